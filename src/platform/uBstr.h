// The texts and Booleans of COM methods.
#pragma once

#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "platform/uWin32.h"

namespace qv {

// The text of a BSTR that somebody else owns; null is the empty text.
inline std::wstring TextOf(BSTR text) {
    return text == nullptr ? std::wstring() : std::wstring(text, SysStringLen(text));
}

inline VARIANT_BOOL ToVariantBool(bool value) {
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::wstring_view text) : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {
        if (text_ == nullptr) {
            throw std::bad_alloc();
        }
    }
    Bstr(Bstr&& other) noexcept : text_(other.Detach()) {}
    Bstr& operator=(Bstr&& other) noexcept {
        std::swap(text_, other.text_);
        return *this;
    }
    ~Bstr() { SysFreeString(text_); }

    BSTR Get() const { return text_; }
    std::wstring_view View() const { return {text_, SysStringLen(text_)}; }
    std::wstring Text() const { return TextOf(text_); }

    // For an out argument: frees the present text.
    BSTR* Put() {
        SysFreeString(Detach());
        return &text_;
    }
    // For an in-out argument: the callee frees the present text when it replaces it.
    BSTR* InOut() { return &text_; }
    BSTR Detach() { return std::exchange(text_, nullptr); }

private:
    BSTR text_ = nullptr;
};

}  // namespace qv
