#include "standins/automation/uAutomationObject.h"

#include <algorithm>
#include <ranges>

#include "platform/uBstr.h"
#include "platform/uGuard.h"
#include "standins/automation/uEventSource.h"

namespace qv::standin {
namespace {

class Enumerator : public ComObject<IEnumVARIANT> {
public:
    Enumerator(std::wstring className, std::vector<Variant> items)
        : className_(std::move(className)), items_(std::move(items)) {}

    STDMETHODIMP Next(ULONG wanted, VARIANT* items, ULONG* fetched) override {
        return ComGuard([&] {
            TheInstruments().CountCall(className_, L"_NewEnum.Next");
            ULONG count = 0;
            while (count < wanted && next_ < items_.size()) {
                items[count++] = items_[next_++].Detach();
            }
            if (fetched != nullptr) {
                *fetched = count;
            }
            return count == wanted ? S_OK : S_FALSE;
        });
    }
    STDMETHODIMP Skip(ULONG) override { return E_NOTIMPL; }
    STDMETHODIMP Reset() override { return E_NOTIMPL; }
    STDMETHODIMP Clone(IEnumVARIANT**) override { return E_NOTIMPL; }

private:
    std::wstring className_;
    std::vector<Variant> items_;
    std::size_t next_ = 0;
};

// The place of the member or parameter with that name. Names are Latin, and their case does not matter.
DISPID IndexOf(const auto& named, std::wstring_view name) {
    const auto sameLetter = [](wchar_t left, wchar_t right) { return (left | 0x20) == (right | 0x20); };
    const auto found =
        std::ranges::find_if(named, [&](const auto& each) { return std::ranges::equal(each.name, name, sameLetter); });
    return found == named.end() ? DISPID_UNKNOWN : static_cast<DISPID>(found - named.begin());
}

void Trace(const std::wstring& className, const ClassMember& member, bool isPut, const DISPPARAMS& given) {
    std::vector<std::wstring> named;
    for (const DISPID id : std::span(given.rgdispidNamedArgs, given.cNamedArgs)) {
        if (id != DISPID_PROPERTYPUT) {
            named.push_back(member.parameters.at(id).name);
        }
    }
    const wchar_t* use = isPut ? L"put" : member.invokedAs == DISPATCH_METHOD ? L"call" : L"get";
    TraceCall(className, member.name, use, given.cArgs - given.cNamedArgs, named);
}

}  // namespace

STDMETHODIMP AutomationObject::QueryInterface(REFIID iid, void** object) {
    return ComGuard([&] {
        if (iid == IID_IConnectionPointContainer && Events() != nullptr) {
            return Events()->NewContainer(*this)->QueryInterface(iid, object);
        }
        const bool isOwn = std::ranges::find(Table().interfaces, iid) != Table().interfaces.end();
        return ComObject::QueryInterface(isOwn ? IID_IDispatch : iid, object);
    });
}

STDMETHODIMP AutomationObject::GetTypeInfoCount(UINT* count) {
    *count = 0;
    return S_OK;
}

STDMETHODIMP AutomationObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    return ComGuard([&] {
        std::fill_n(ids, count, DISPID_UNKNOWN);
        const DISPID id = IndexOf(Table().members, names[0]) + 1;
        const ClassMember* member = FindMember(id);
        if (member == nullptr) {
            TraceCall(Table().name, names[0], L"call", 0, {});
            return DISP_E_UNKNOWNNAME;
        }
        ids[0] = id;
        for (UINT index = 1; index < count; ++index) {
            ids[index] = IndexOf(member->parameters, names[index]);
        }
        return std::count(ids, ids + count, DISPID_UNKNOWN) == 0 ? S_OK : DISP_E_UNKNOWNNAME;
    });
}

STDMETHODIMP AutomationObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                                      EXCEPINFO* exception, UINT*) {
    const ClassMember* member = FindMember(id);
    const bool isPut = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    if (member == nullptr || (isPut ? !member->write : (flags & member->invokedAs) == 0)) {
        return DISP_E_MEMBERNOTFOUND;
    }
    // An event that the call raises may make the caller drop its reference.
    const ComPtr<IDispatch> keepAlive = this;
    try {
        Variant value = Run(*member, isPut, *parameters);
        if (result != nullptr) {
            *result = value.Detach();
        }
        return S_OK;
    } catch (...) {
        const Error error = CurrentError();
        if (exception == nullptr || HRESULT_FACILITY(error.Code()) == FACILITY_DISPATCH) {
            return error.Code();
        }
        *exception = {};
        exception->bstrSource = Bstr(Table().name).Detach();
        exception->bstrDescription = Bstr(error.Message()).Detach();
        exception->scode = error.Code();
        return DISP_E_EXCEPTION;
    }
}

const ClassMember* AutomationObject::FindMember(DISPID id) const {
    const std::vector<ClassMember>& members = Table().members;
    const std::size_t index = id == DISPID_NEWENUM ? IndexOf(members, L"_NewEnum") : id - 1;
    const bool exists = index < members.size() && members[index].sinceVersion <= TheInstruments().version;
    return exists ? &members[index] : nullptr;
}

Variant AutomationObject::Run(const ClassMember& member, bool isPut, const DISPPARAMS& parameters) {
    const Arguments arguments(member.parameters, parameters, isPut);
    if (member.belongsToOffice) {
        Trace(Table().name, member, isPut, parameters);
        TheInstruments().CountCall(Table().name, member.name);
    }
    if (IsDeleted()) {
        RaiseDeleted();
    }
    if (isPut) {
        member.write(*this, arguments.Assigned());
        return {};
    }
    return member.read(*this, arguments);
}

std::vector<Parameter> ParseParameters(std::wstring_view list) {
    std::vector<Parameter> parameters;
    for (const auto part : std::views::split(list, L',')) {
        const std::wstring name(part.begin(), part.end());
        parameters.push_back({name.substr(0, name.find(L'?')), name.ends_with(L'?')});
    }
    return parameters;
}

Variant NewEnumerator(std::wstring className, std::vector<Variant> items) {
    Variant result;
    VARIANT& raw = *result.Put();
    raw.punkVal = MakeComObject<Enumerator>(std::move(className), std::move(items)).Detach();
    raw.vt = VT_UNKNOWN;
    return result;
}

void RaiseDeleted() {
    Raise(5825, L"Объект был удален.");
}

void RaiseNoSuchItem() {
    Raise(5941, L"Запрашиваемый номер семейства не существует.");
}

}  // namespace qv::standin
