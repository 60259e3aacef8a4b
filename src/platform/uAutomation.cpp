#include "platform/uAutomation.h"

#include <ranges>

#include "platform/uBstr.h"

namespace qv {
namespace {

Error CalleeError(EXCEPINFO& info) {
    if (info.pfnDeferredFillIn != nullptr) {
        info.pfnDeferredFillIn(&info);
    }
    const std::wstring description = TextOf(info.bstrDescription);
    for (BSTR text : {info.bstrSource, info.bstrDescription, info.bstrHelpFile}) {
        SysFreeString(text);
    }
    const HRESULT code = FAILED(info.scode) ? info.scode : DISP_E_EXCEPTION;
    return Error(description.empty() ? StatusText(code) : description, code);
}

void CheckMember(const wchar_t* member, HRESULT code) {
    if (FAILED(code)) {
        throw Error(member + (L": " + StatusText(code)), code);
    }
}

Variant InvokeById(IDispatch& object, const wchar_t* member, DISPID id, WORD flags, DISPPARAMS parameters) {
    Variant result;
    EXCEPINFO info{};
    const bool wantsResult = (flags & DISPATCH_PROPERTYGET) != 0;
    const HRESULT code = object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                                       wantsResult ? result.Put() : nullptr, &info, nullptr);
    if (code == DISP_E_EXCEPTION) {
        throw CalleeError(info);
    }
    CheckMember(member, code);
    return result;
}

}  // namespace

void Automation::Put(const wchar_t* property, const Variant& value) const {
    Invoke(property, DISPATCH_PROPERTYPUT, {ToArgument(value)});
}

Variant Automation::Invoke(const wchar_t* member, WORD flags, std::initializer_list<Named> arguments) const {
    // COM wants the named arguments first and the positional ones last to first: the whole list reversed.
    std::vector<LPOLESTR> names{const_cast<LPOLESTR>(member)};
    std::vector<VARIANT> values;
    for (const Named& argument : std::views::reverse(arguments)) {
        values.push_back(argument.value.Raw());
        if (argument.name != nullptr) {
            names.push_back(const_cast<LPOLESTR>(argument.name));
        }
    }

    std::vector<DISPID> ids(names.size());
    CheckMember(member, Object().GetIDsOfNames(IID_NULL, names.data(), static_cast<UINT>(names.size()),
                                               LOCALE_USER_DEFAULT, ids.data()));
    if (flags == DISPATCH_PROPERTYPUT) {
        ids.push_back(DISPID_PROPERTYPUT);
    }
    const auto namedCount = static_cast<UINT>(ids.size() - 1);
    return InvokeById(
        Object(), member, ids[0], flags,
        {values.data(), namedCount > 0 ? &ids[1] : nullptr, static_cast<UINT>(values.size()), namedCount});
}

std::vector<Variant> Automation::Enumerate() const {
    const Variant source = InvokeById(Object(), L"_NewEnum", DISPID_NEWENUM, kGetOrCall, {});
    Check(source.Type() == VT_UNKNOWN || source.Type() == VT_DISPATCH ? S_OK : DISP_E_TYPEMISMATCH);
    const auto enumerator = Query<IEnumVARIANT>(source.Raw().punkVal);

    std::vector<Variant> items;
    for (;;) {
        Variant item;
        ULONG fetched = 0;
        // A walk that breaks off must not pass for a short collection.
        CheckCall(enumerator->Next(1, item.Put(), &fetched));
        if (item.Type() == VT_EMPTY) {
            return items;
        }
        items.push_back(std::move(item));
    }
}

IDispatch& Automation::Object() const {
    Check(object_ ? S_OK : E_POINTER);
    return *object_.Get();
}

}  // namespace qv
