#include "shared/uSystemInfo.h"

#include <array>

#include "platform/uWin32.h"

#define SECURITY_WIN32
#include <security.h>

namespace qv {
namespace {

// The name that a Win32 call writes into a buffer; empty when it fails.
template <class Read>
std::wstring ReadName(Read read) {
    std::array<wchar_t, 1024> name{};
    DWORD size = name.size();
    return read(name.data(), &size) ? name.data() : L"";
}

}  // namespace

std::wstring GetCurrentComputerName() {
    return ReadName(GetComputerNameW);
}

std::wstring GetCurrentUserName() {
    const std::wstring qualified =
        ReadName([](wchar_t* name, DWORD* size) { return GetUserNameExW(NameSamCompatible, name, size); });
    return qualified.empty() ? ReadName(GetUserNameW) : qualified;
}

}  // namespace qv
