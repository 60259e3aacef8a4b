// What a user does in the dialog that links a sheet.
#pragma once

#include <dlgs.h>

#include "support/uDialogDriver.h"

namespace qv::test {

inline constexpr const wchar_t* kRangeDialog = L"Установка связи с листом (Excel)";

// Chooses the file in the system's own dialog.
inline void OpenWorkbook(DialogDriver& dialogs, ShownDialog dialog, const std::wstring& path) {
    dialogs.Expect(L"Открыть", [path](ShownDialog files) {
        files.Item(cmb13).SetText(path);
        files.Send(WM_COMMAND, IDOK);
    });
    dialog.Press(L"Открыть...");
}

}  // namespace qv::test
