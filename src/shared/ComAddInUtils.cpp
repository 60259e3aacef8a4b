#include "shared/ComAddInUtils.h"

#include "platform/uGuard.h"

namespace qv {

EventArguments::EventArguments(const DISPPARAMS& parameters) {
    // Positional arguments arrive last to first; the identifier of a named one is its position.
    for (UINT index = parameters.cArgs; index > 0; --index) {
        arguments_.push_back(&parameters.rgvarg[index - 1]);
    }
    for (UINT index = 0; index < parameters.cNamedArgs && index < parameters.cArgs; ++index) {
        const auto position = static_cast<UINT>(parameters.rgdispidNamedArgs[index]);
        if (position < parameters.cArgs) {
            arguments_[position] = &parameters.rgvarg[index];
        }
    }
}

Automation EventArguments::Object(std::size_t index) const {
    return Automation(Variant::CopyOf(At(index)).AsObject());
}

VARIANT_BOOL& EventArguments::Flag(std::size_t index) const {
    const VARIANT& argument = At(index);
    Check(argument.vt == (VT_BOOL | VT_BYREF) ? S_OK : DISP_E_TYPEMISMATCH);
    return Out(argument.pboolVal);
}

const VARIANT& EventArguments::At(std::size_t index) const {
    Check(index < arguments_.size() ? S_OK : DISP_E_BADPARAMCOUNT);
    return *arguments_[index];
}

void TBaseSink::Connect(IUnknown* source) {
    Disconnect();
    try {
        ComPtr<IConnectionPoint> point;
        Check(Query<IConnectionPointContainer>(source)->FindConnectionPoint(sinkIID_, &point));
        Check(point->Advise(this, &cookie_));
        connectionPoint_ = point;
        source_ = source;
    } catch (const Error& error) {
        throw Error(L"Unable to connect " + className_ + L".\r" + error.Message(), error.Code());
    }
}

void TBaseSink::Disconnect() noexcept {
    // A source that has gone away refuses this, and then there is nothing left to undo.
    if (connectionPoint_) {
        connectionPoint_->Unadvise(cookie_);
    }
    connectionPoint_.Reset();
    source_.Reset();
}

STDMETHODIMP TBaseSink::QueryInterface(REFIID iid, void** object) {
    return ComGuard([&] {
        const bool known = iid == IID_IUnknown || iid == IID_IDispatch || iid == sinkIID_;
        Out(object) = known ? static_cast<IDispatch*>(this) : nullptr;
        return known ? S_OK : E_NOINTERFACE;
    });
}

STDMETHODIMP TBaseSink::GetTypeInfoCount(UINT* count) {
    return ComGuard([&] {
        Out(count) = 0;
        return E_NOTIMPL;
    });
}

STDMETHODIMP TBaseSink::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    return ComGuard([&] {
        Out(info) = nullptr;
        return E_NOTIMPL;
    });
}

STDMETHODIMP TBaseSink::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                               UINT*) {
    return ComGuard([&] {
        if ((flags & DISPATCH_METHOD) == 0) {
            throw Error(className_ + L" only supports sinking of method calls!");
        }
        return DoInvoke(id, EventArguments(Out(parameters)));
    });
}

HRESULT TCommandButtonEventSink::DoInvoke(DISPID id, const EventArguments& arguments) {
    constexpr DISPID kClick = 1;
    if (id != kClick) {
        return DISP_E_MEMBERNOTFOUND;
    }
    const auto button = office::ViewAs<office::CommandBarButton>(arguments.Object(0));
    Check(button ? S_OK : E_NOINTERFACE);
    if (onButtonClick_) {
        onButtonClick_(button, arguments.Flag(1));
    }
    return S_OK;
}

}  // namespace qv
