#include "standins/automation/uEventSource.h"

#include "platform/uBstr.h"
#include "platform/uComObject.h"
#include "platform/uGuard.h"
#include "standins/automation/uInstruments.h"

namespace qv::standin {

// A source has one connection point, so one object serves as the point and as its container.
class EventSource::Connection : public ComObject<IConnectionPointContainer, IConnectionPoint> {
public:
    Connection(EventSource& source, IDispatch& owner) : source_(source), owner_(&owner) {}

    STDMETHODIMP FindConnectionPoint(REFIID events, IConnectionPoint** point) override {
        *point = nullptr;
        return events == source_.events_ ? QueryInterface(IID_PPV_ARGS(point)) : CONNECT_E_NOCONNECTION;
    }

    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override {
        return ComGuard([&] {
            TheInstruments().CountCall(L"IConnectionPoint", L"Advise");
            ComPtr<IDispatch> receiver;
            if (FAILED(sink->QueryInterface(source_.events_, reinterpret_cast<void**>(receiver.GetAddressOf())))) {
                return CONNECT_E_CANNOTCONNECT;
            }
            Out(cookie) = ++source_.lastCookie_;
            source_.sinks_[*cookie] = receiver;
            ++TheInstruments().connectedSinks;
            return S_OK;
        });
    }

    STDMETHODIMP Unadvise(DWORD cookie) override {
        if (source_.sinks_.erase(cookie) == 0) {
            return CONNECT_E_NOCONNECTION;
        }
        --TheInstruments().connectedSinks;
        return S_OK;
    }

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    STDMETHODIMP GetConnectionInterface(IID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer**) override { return E_NOTIMPL; }
    STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

private:
    EventSource& source_;
    ComPtr<IDispatch> owner_;
};

EventSource::~EventSource() {
    TheInstruments().connectedSinks -= static_cast<int>(sinks_.size());
}

void EventSource::Fire(DISPID event, const std::vector<Variant>& arguments) {
    std::vector<VARIANT> values;
    for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument) {
        values.push_back(argument->Raw());
    }
    DISPPARAMS parameters{values.data(), nullptr, static_cast<UINT>(values.size()), 0};

    // A handler may connect and disconnect sinks, its own too. Those that it connects miss this event.
    const DWORD newest = lastCookie_;
    for (auto next = sinks_.begin(); next != sinks_.end() && next->first <= newest;) {
        const DWORD cookie = next->first;
        const HRESULT status = next->second->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters,
                                                    nullptr, nullptr, nullptr);
        if (FAILED(status) && status != DISP_E_MEMBERNOTFOUND) {
            TheInstruments().escapedErrors.push_back(L"event " + std::to_wstring(event) + L": " + StatusText(status));
        }
        next = sinks_.upper_bound(cookie);
    }
}

ComPtr<IConnectionPointContainer> EventSource::NewContainer(IDispatch& owner) {
    return MakeComObject<Connection>(*this, owner);
}

Variant ByReference(VARIANT_BOOL& flag) {
    Variant result;
    VARIANT& raw = *result.Put();
    raw.vt = VT_BOOL | VT_BYREF;
    raw.pboolVal = &flag;
    return result;
}

}  // namespace qv::standin
