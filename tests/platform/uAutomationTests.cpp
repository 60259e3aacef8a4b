/*
 * Calls COM objects by name and checks what crosses the border in each direction: arguments,
 * failures, collections, exceptions and arrays. Echo is the callee for the argument and failure
 * tests. It answers a name with its length as the id, so a test picks the callee's behaviour and
 * predicts the ids through the names it uses. ErrorOf turns a thrown Error into a value whose
 * message and code can be compared.
 */
#include <gmock/gmock.h>

#include "platform/uAutomation.h"
#include "platform/uBstr.h"
#include "platform/uComObject.h"
#include "platform/uGuard.h"

namespace qv {
namespace {

// Writes down the arguments of each call in the order in which they arrive. The identifier of a name is its length.
class Echo : public TableOnlyObject<IDispatch> {
public:
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        // The first name is the method and the others are its named arguments, so "ab" arrives in
        // Invoke as 2 and "abcd" as 4.
        for (UINT index = 0; index < count; ++index) {
            ids[index] = static_cast<DISPID>(std::wcslen(names[index]));
        }
        return names[0] == std::wstring(L"Unknown") ? DISP_E_UNKNOWNNAME : S_OK;
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* call, VARIANT*, EXCEPINFO* info, UINT*) override {
        // Five letters, as in "Raise", select the failing path. Detach hands the string over to
        // the caller, who has to free it under the COM rules.
        if (id == 5) {
            info->bstrDescription = Bstr(L"Объект был удален.").Detach();
            info->scode = E_ABORT;
            return DISP_E_EXCEPTION;
        }
        seen.clear();
        for (UINT index = 0; index < call->cArgs; ++index) {
            const Variant value = Variant::CopyOf(call->rgvarg[index]);
            // Named arguments take the first places in the array, so the index alone tells whether
            // a value has an id in front of it.
            seen += index < call->cNamedArgs ? std::to_wstring(call->rgdispidNamedArgs[index]) + L"=" : L"";
            seen += (value.IsMissing() ? L"?" : value.AsText()) + L" ";
        }
        return S_OK;
    }

    std::wstring seen;
};

template <class Body>
Error ErrorOf(Body body) {
    try {
        body();
    } catch (const Error& error) {
        return error;
    }
    return Error(L"no error", S_OK);
}

TEST(Automation, ArgumentsArriveAsComWantsThem) {
    const auto echo = MakeComObject<Echo>();
    const Automation object(Query<IDispatch>(echo));

    object.Call(L"Add", 1, Variant::Missing(), L"три", Named{L"ab", 4}, Named{L"abcd", L"пять"});
    // COM wants the arguments last first, so the named ones lead and the positional ones follow
    // from "три" back to 1. The missing argument keeps its place as a question mark.
    EXPECT_EQ(echo->seen, L"4=пять 2=4 три ? 1 ");
    object.Put(L"Tag", L"x");
    // A property value travels as a named argument with an id reserved for puts.
    EXPECT_EQ(echo->seen, std::to_wstring(DISPID_PROPERTYPUT) + L"=x ");
}

TEST(Automation, FailuresCarryTheCalleesText) {
    const Automation object(Query<IDispatch>(MakeComObject<Echo>()));

    const Error raised = ErrorOf([&] { object.Call(L"Raise"); });
    EXPECT_EQ(raised.Message(), L"Объект был удален.");
    EXPECT_EQ(raised.Code(), E_ABORT);
    EXPECT_TRUE(ErrorOf([&] { object.Call(L"Unknown"); }).Message().starts_with(L"Unknown: "));
    EXPECT_EQ(ErrorOf([] { Automation().Call(L"Add"); }).Code(), E_POINTER);
}

TEST(Automation, ACollectionIsWalkedThroughItsEnumerator) {
    const Automation document(CreateInstance<IDispatch>(L"Msxml2.DOMDocument"));
    ASSERT_TRUE(document.Call<bool>(L"loadXML", L"<r><a/><b/></r>"));

    const auto nodes = document.Call<Automation>(L"selectNodes", L"r/*").Items<Automation>();
    ASSERT_EQ(nodes.size(), 2U);
    EXPECT_EQ(nodes[1].Get<std::wstring>(L"nodeName"), L"b");
}

TEST(Guard, AnExceptionCrossesABorderAsAStatusWithItsText) {
    const HRESULT status = ComGuard([] { throw Error(L"Нет связи", E_ACCESSDENIED); });
    EXPECT_EQ(status, E_ACCESSDENIED);
    // The status has no room for text, so the message has to reach CheckCall by another way.
    EXPECT_EQ(ErrorOf([&] { CheckCall(status); }).Message(), L"Нет связи");
    EXPECT_EQ(ComGuard([] { throw std::bad_alloc(); }), E_OUTOFMEMORY);
    EXPECT_EQ(ComGuard([] { throw 7; }), E_UNEXPECTED);
}

TEST(Variant, ArraysAreReadWhateverTheirBoundsAndElementType) {
    Variant fromOne;
    VARIANT& raw = *fromOne.Put();
    raw.vt = VT_ARRAY | VT_I4;
    raw.parray = SafeArrayCreateVector(VT_I4, 1, 2);
    // The array's own bounds start at 1, but the raw data and AsArray both count from 0, so index
    // 1 is the second element in each.
    static_cast<LONG*>(raw.parray->pvData)[1] = 42;
    EXPECT_EQ(fromOne.AsArray().at(1).AsText(), L"42");

    const Variant nested = Variant::ArrayOf({Variant::ArrayOfTexts({L"а", L"б"})});
    EXPECT_EQ(nested.AsArray().at(0).AsArray().at(1).AsText(), L"б");
    EXPECT_THROW(Variant(L"text").AsArray(), Error);
}

}  // namespace
}  // namespace qv
