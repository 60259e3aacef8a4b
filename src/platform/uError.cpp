#include "platform/uError.h"

#include <array>
#include <cwchar>
#include <new>

#include "platform/uBstr.h"
#include "platform/uCodePage.h"
#include "platform/uComPtr.h"
#include "platform/uText.h"

namespace qv {

Error::Error(std::wstring message, HRESULT code)
    : message_(std::move(message)), utf8_(Encode(message_, CP_UTF8)), code_(code) {}

std::wstring StatusText(HRESULT code) {
    std::array<wchar_t, 512> text{};
    if (FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text.data(),
                       text.size(), nullptr) == 0) {
        std::swprintf(text.data(), text.size(), L"OLE error %08lX", static_cast<unsigned long>(code));
    }
    return Trim(text.data());
}

void Check(HRESULT code) {
    if (FAILED(code)) {
        throw Error(StatusText(code), code);
    }
}

void CheckCall(HRESULT code) {
    if (SUCCEEDED(code)) {
        return;
    }
    ComPtr<IErrorInfo> info;
    Bstr description;
    if (GetErrorInfo(0, &info) == S_OK) {
        info->GetDescription(description.Put());
    }
    throw Error(description.View().empty() ? StatusText(code) : description.Text(), code);
}

void ThrowLastError() {
    const DWORD error = GetLastError();
    const HRESULT code = error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error);
    throw Error(StatusText(code), code);
}

Error CurrentError() {
    try {
        throw;
    } catch (const Error& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return Error(StatusText(E_OUTOFMEMORY), E_OUTOFMEMORY);
    } catch (const std::exception& error) {
        return Error(Decode(error.what(), CP_UTF8), E_UNEXPECTED);
    } catch (...) {
        return Error(StatusText(E_UNEXPECTED), E_UNEXPECTED);
    }
}

}  // namespace qv
