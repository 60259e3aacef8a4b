// The one exception type of the libraries, and the way from status codes to it.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "platform/uWin32.h"

namespace qv {

class Error : public std::exception {
public:
    explicit Error(std::wstring message, HRESULT code = E_FAIL);

    const std::wstring& Message() const noexcept { return message_; }
    HRESULT Code() const noexcept { return code_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    std::wstring message_;
    std::string utf8_;
    HRESULT code_;
};

// The system's description of a status code.
std::wstring StatusText(HRESULT code);

// Raises for a failure code, with the system's text.
void Check(HRESULT code);

// The same for a method of a COM object: the text is the callee's own when it left one.
void CheckCall(HRESULT code);

// Raises the thread's last Win32 error.
[[noreturn]] void ThrowLastError();

// Inside a catch block: whatever is being handled, as an Error.
Error CurrentError();

}  // namespace qv
