// Receivers of Office's events.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "office/uCommandBars.h"

namespace qv {

// The arguments of one event, in the order of its declaration. One that is missing or of another type raises.
class EventArguments {
public:
    explicit EventArguments(const DISPPARAMS& parameters);

    Automation Object(std::size_t index) const;
    // A by-reference Boolean, such as Cancel: what is written to it goes back to the event's source.
    VARIANT_BOOL& Flag(std::size_t index) const;

private:
    const VARIANT& At(std::size_t index) const;

    std::vector<const VARIANT*> arguments_;
};

// A sink counts no references: its owner decides how long it lives, and it disconnects itself when it ends.
class TBaseSink : public IDispatch {
public:
    TBaseSink(const TBaseSink&) = delete;
    TBaseSink& operator=(const TBaseSink&) = delete;
    virtual ~TBaseSink() { Disconnect(); }

    // Moves the sink to this source. A failure raises and leaves it unconnected.
    void Connect(IUnknown* source);
    void Disconnect() noexcept;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* argumentError) override;

protected:
    // The class name is for error texts.
    TBaseSink(const IID& sinkIID, const wchar_t* className) : sinkIID_(sinkIID), className_(className) {}

    // S_OK, or DISP_E_MEMBERNOTFOUND for an event that the interface does not have. It may raise.
    virtual HRESULT DoInvoke(DISPID id, const EventArguments& arguments) = 0;

private:
    IID sinkIID_;
    std::wstring className_;
    ComPtr<IUnknown> source_;
    ComPtr<IConnectionPoint> connectionPoint_;
    DWORD cookie_ = 0;
};

inline constexpr IID kCommandBarButtonEvents = office::OfficeInterface(0x000C0351);

class TCommandButtonEventSink final : public TBaseSink {
public:
    using ClickHandler = std::function<void(const office::CommandBarButton& button, VARIANT_BOOL& cancelDefault)>;

    explicit TCommandButtonEventSink(ClickHandler onButtonClick = {})
        : TBaseSink(kCommandBarButtonEvents, L"TCommandButtonEventSink"), onButtonClick_(std::move(onButtonClick)) {}

private:
    HRESULT DoInvoke(DISPID id, const EventArguments& arguments) override;

    ClickHandler onButtonClick_;
};

}  // namespace qv
