/*
 * Runs a TCommandButtonEventSink through COM connection-point calls without starting Office.
 * Button plays the event source: it is its own connection point, keeps the sink that Advise
 * receives and calls it back through Raise. A test has to connect before it raises, because Raise
 * calls straight through the stored pointer. The handler's answer comes back in cancelDefault, and
 * its success or failure in the status that Invoke returns.
 */
#include <gmock/gmock.h>

#include "platform/uComObject.h"
#include "shared/ComAddInUtils.h"

namespace qv {
namespace {

// A button that is its own connection point, for one sink.
class Button : public TableOnlyObject<IDispatch, IConnectionPointContainer, IConnectionPoint> {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        return ComObject::QueryInterface(iid == office::CommandBarButton::kInterface ? IID_IDispatch : iid, object);
    }
    STDMETHODIMP FindConnectionPoint(REFIID, IConnectionPoint** point) override {
        return QueryInterface(IID_IConnectionPoint, reinterpret_cast<void**>(point));
    }
    STDMETHODIMP Advise(IUnknown* receiver, DWORD* cookie) override {
        *cookie = 7;
        return receiver->QueryInterface(kCommandBarButtonEvents, reinterpret_cast<void**>(&sink));
    }
    STDMETHODIMP Unadvise(DWORD cookie) override {
        // Reacts only to the cookie 7 that Advise gave out, so a sink that disconnects with
        // another number stays visible to the test.
        sink = cookie == 7 ? nullptr : sink;
        return S_OK;
    }
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    STDMETHODIMP GetConnectionInterface(IID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer**) override { return E_NOTIMPL; }
    STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

    HRESULT Raise(DISPID id, WORD flags = DISPATCH_METHOD, bool named = false) {
        VARIANT flag{};
        flag.vt = VT_BOOL | VT_BYREF;
        flag.pboolVal = &cancelDefault;
        const Variant self(static_cast<IDispatch*>(this));
        // Invoke expects positional arguments last to first, so the flag stands before the sender.
        // The named form turns the order round and lets positions say which is which: parameter 0
        // is the sender, 1 the flag.
        VARIANT arguments[] = {named ? self.Raw() : flag, named ? flag : self.Raw()};
        DISPID positions[] = {0, 1};
        DISPPARAMS parameters{arguments, positions, 2, named ? 2U : 0U};
        return sink->Invoke(id, IID_NULL, 0, flags, &parameters, nullptr, nullptr, nullptr);
    }

    IDispatch* sink = nullptr;
    VARIANT_BOOL cancelDefault = VARIANT_FALSE;
};

TEST(EventSink, AClickReachesTheHandlerAndItsAnswerGoesBack) {
    for (const bool named : {false, true}) {
        const auto button = MakeComObject<Button>();
        TCommandButtonEventSink sink([&](const Automation& sender, VARIANT_BOOL& cancelDefault) {
            EXPECT_EQ(sender.Dispatch(), button.Get());
            cancelDefault = VARIANT_TRUE;
        });
        sink.Connect(button->Identity());
        EXPECT_EQ(button->Raise(1, DISPATCH_METHOD, named), S_OK);
        EXPECT_EQ(button->cancelDefault, VARIANT_TRUE);
    }
}

TEST(EventSink, TheSourceSeesEveryFailureAsAStatus) {
    const auto button = MakeComObject<Button>();
    // A C++ exception must not cross a COM call, so the thrown Error has to arrive as its own
    // code, E_ABORT.
    TCommandButtonEventSink sink([](const Automation&, VARIANT_BOOL&) { throw Error(L"сбой", E_ABORT); });
    sink.Connect(button->Identity());
    EXPECT_EQ(button->Raise(1), E_ABORT);
    EXPECT_EQ(button->Raise(2), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(button->Raise(1, DISPATCH_PROPERTYGET), E_FAIL);
}

TEST(EventSink, ItServesOneSourceAtATimeAndLeavesItWhenItEnds) {
    const auto first = MakeComObject<Button>();
    const auto second = MakeComObject<Button>();
    {
        TCommandButtonEventSink sink;
        sink.Connect(first->Identity());
        // The second Connect must release the first button. The sink has no handler here, yet a
        // click still returns S_OK.
        sink.Connect(second->Identity());
        EXPECT_EQ(first->sink, nullptr);
        EXPECT_EQ(second->Raise(1), S_OK);
    }
    EXPECT_EQ(second->sink, nullptr);

    // This object offers IDispatch but no connection point container, so Connect throws.
    const auto mute = MakeComObject<TableOnlyObject<IDispatch>>();
    EXPECT_THAT([&] { TCommandButtonEventSink().Connect(mute.Get()); },
                testing::ThrowsMessage<Error>(testing::StartsWith("Unable to connect TCommandButtonEventSink.\r")));
}

}  // namespace
}  // namespace qv
