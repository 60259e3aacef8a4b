// A VARIANT that owns its content.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/uComPtr.h"

namespace qv {

class Variant {
public:
    // The constructors are implicit so that the arguments of a late-bound call read as plain values.
    Variant() = default;
    Variant(bool value);
    Variant(int value);
    Variant(long value) : Variant(static_cast<int>(value)) {}
    Variant(double value);
    Variant(std::wstring_view text);
    Variant(const std::wstring& text) : Variant(std::wstring_view(text)) {}
    Variant(const wchar_t* text) : Variant(std::wstring_view(text)) {}
    Variant(IDispatch* object);
    template <class Code>
    requires std::is_enum_v<Code> Variant(Code code) : Variant(static_cast<int>(code)) {}
    // Any other pointer would silently become a Boolean.
    Variant(const void*) = delete;

    static Variant Null();
    // An optional argument that is left out.
    static Variant Missing();
    // A copy of somebody else's value; a by-reference value is read through.
    static Variant CopyOf(const VARIANT& value);
    // Arrays with bounds from 0.
    static Variant ArrayOf(const std::vector<Variant>& elements);
    static Variant ArrayOfTexts(const std::vector<std::wstring>& texts);

    Variant(const Variant& other);
    Variant(Variant&& other) noexcept : value_(other.Detach()) {}
    Variant& operator=(Variant other) noexcept;
    ~Variant() { VariantClear(&value_); }

    VARTYPE Type() const { return value_.vt; }
    bool IsEmptyOrNull() const { return Type() == VT_EMPTY || Type() == VT_NULL; }
    bool IsMissing() const { return Type() == VT_ERROR && value_.scode == DISP_E_PARAMNOTFOUND; }

    // Conversions by the rules of automation; they raise for a value that has none.
    bool AsBool() const;
    int AsInt() const;
    double AsDouble() const;
    std::wstring AsText() const;         // Null gives the empty text
    ComPtr<IDispatch> AsObject() const;  // empty and Null give no object
    std::vector<Variant> AsArray() const;

    const VARIANT& Raw() const { return value_; }
    // For an out argument: clears the present value.
    VARIANT* Put();
    VARIANT Detach() noexcept;

private:
    Variant ConvertedTo(VARTYPE type) const;

    VARIANT value_{};
};

}  // namespace qv
