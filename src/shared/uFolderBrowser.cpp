/*
 * Turns the shell's folder dialog into a path, with the empty text when there is none to give.
 */
#include "shared/uFolderBrowser.h"

#include <shlobj.h>

#include <array>

#include "platform/uGuard.h"

namespace qv {

std::wstring BrowseForDirectory(HWND owner) {
    BROWSEINFOW request{};
    request.hwndOwner = owner;
    request.lpszTitle = L"Укажите каталог";
    request.ulFlags = BIF_RETURNONLYFSDIRS;

    auto* const folder = SHBrowseForFolderW(&request);
    // The shell allocates the item list and the caller has to free it; CoTaskMemFree accepts the
    // null of a cancelled dialog.
    const Finally release([&] { CoTaskMemFree(folder); });
    std::array<wchar_t, MAX_PATH> path{};
    return folder != nullptr && SHGetPathFromIDListW(folder, path.data()) ? path.data() : L"";
}

}  // namespace qv
