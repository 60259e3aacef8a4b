#include "platform/uVariant.h"

#include "platform/uBstr.h"

namespace qv {
namespace {

Variant NewArray(VARTYPE elementType, std::size_t count) {
    SAFEARRAY* array = SafeArrayCreateVector(elementType, 0, static_cast<ULONG>(count));
    Check(array != nullptr ? S_OK : E_OUTOFMEMORY);
    Variant result;
    VARIANT& raw = *result.Put();
    raw.vt = VT_ARRAY | elementType;
    raw.parray = array;
    return result;
}

Variant ElementOf(SAFEARRAY* array, VARTYPE elementType, LONG index) {
    Variant element;
    VARIANT& raw = *element.Put();
    // A decimal fills the whole variant; every other plain value lies in its union.
    const bool whole = elementType == VT_VARIANT || elementType == VT_DECIMAL;
    Check(SafeArrayGetElement(array, &index, whole ? static_cast<void*>(&raw) : &raw.llVal));
    if (elementType != VT_VARIANT) {
        raw.vt = elementType;
    }
    return element;
}

}  // namespace

Variant::Variant(bool value) {
    value_.vt = VT_BOOL;
    value_.boolVal = ToVariantBool(value);
}

Variant::Variant(int value) {
    value_.vt = VT_I4;
    value_.lVal = value;
}

Variant::Variant(double value) {
    value_.vt = VT_R8;
    value_.dblVal = value;
}

Variant::Variant(std::wstring_view text) {
    value_.bstrVal = Bstr(text).Detach();
    value_.vt = VT_BSTR;
}

Variant::Variant(IDispatch* object) {
    value_.vt = VT_DISPATCH;
    value_.pdispVal = ComPtr<IDispatch>(object).Detach();
}

Variant Variant::Null() {
    Variant result;
    result.value_.vt = VT_NULL;
    return result;
}

Variant Variant::Missing() {
    Variant result;
    result.value_.vt = VT_ERROR;
    result.value_.scode = DISP_E_PARAMNOTFOUND;
    return result;
}

Variant Variant::CopyOf(const VARIANT& value) {
    Variant result;
    Check(VariantCopyInd(&result.value_, const_cast<VARIANT*>(&value)));
    return result;
}

Variant Variant::ArrayOf(const std::vector<Variant>& elements) {
    Variant result = NewArray(VT_VARIANT, elements.size());
    for (LONG index = 0; const Variant& element : elements) {
        Check(SafeArrayPutElement(result.value_.parray, &index, const_cast<VARIANT*>(&element.value_)));
        ++index;
    }
    return result;
}

Variant Variant::ArrayOfTexts(const std::vector<std::wstring>& texts) {
    Variant result = NewArray(VT_BSTR, texts.size());
    for (LONG index = 0; const std::wstring& text : texts) {
        Check(SafeArrayPutElement(result.value_.parray, &index, Bstr(text).Get()));
        ++index;
    }
    return result;
}

Variant::Variant(const Variant& other) {
    Check(VariantCopy(&value_, const_cast<VARIANT*>(&other.value_)));
}

Variant& Variant::operator=(Variant other) noexcept {
    std::swap(value_, other.value_);
    return *this;
}

bool Variant::AsBool() const {
    return ConvertedTo(VT_BOOL).value_.boolVal != VARIANT_FALSE;
}

int Variant::AsInt() const {
    return ConvertedTo(VT_I4).value_.lVal;
}

double Variant::AsDouble() const {
    return ConvertedTo(VT_R8).value_.dblVal;
}

std::wstring Variant::AsText() const {
    if (IsEmptyOrNull()) {
        return {};
    }
    return Type() == VT_BSTR ? TextOf(value_.bstrVal) : TextOf(ConvertedTo(VT_BSTR).value_.bstrVal);
}

ComPtr<IDispatch> Variant::AsObject() const {
    if (IsEmptyOrNull()) {
        return nullptr;
    }
    Check(Type() == VT_DISPATCH || Type() == VT_UNKNOWN ? S_OK : DISP_E_TYPEMISMATCH);
    if (Type() == VT_DISPATCH || value_.punkVal == nullptr) {
        return value_.pdispVal;
    }
    return Query<IDispatch>(value_.punkVal);
}

std::vector<Variant> Variant::AsArray() const {
    const auto elementType = static_cast<VARTYPE>(Type() & VT_TYPEMASK);
    const bool isVector = (Type() & (VT_ARRAY | VT_BYREF)) == VT_ARRAY && SafeArrayGetDim(value_.parray) == 1;
    Check(isVector && elementType != VT_RECORD ? S_OK : DISP_E_TYPEMISMATCH);

    const SAFEARRAYBOUND bounds = value_.parray->rgsabound[0];
    std::vector<Variant> elements;
    elements.reserve(bounds.cElements);
    for (ULONG offset = 0; offset < bounds.cElements; ++offset) {
        elements.push_back(ElementOf(value_.parray, elementType, static_cast<LONG>(bounds.lLbound + offset)));
    }
    return elements;
}

VARIANT* Variant::Put() {
    VariantClear(&value_);
    return &value_;
}

VARIANT Variant::Detach() noexcept {
    return std::exchange(value_, VARIANT{});
}

Variant Variant::ConvertedTo(VARTYPE type) const {
    Variant result;
    Check(VariantChangeType(&result.value_, const_cast<VARIANT*>(&value_), 0, type));
    return result;
}

}  // namespace qv
