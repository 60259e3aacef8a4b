// What every .rc file with a dialog template includes, after `#pragma code_page(65001)`.
#pragma once

#include <windows.h>

#include <commctrl.h>

// A control that the code never asks for.
#define IDC_STATIC (-1)

#define DIALOG_STYLE (WS_POPUP | WS_CAPTION | DS_MODALFRAME)
#define SIZABLE_DIALOG_STYLE (WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME)
#define PANEL_STYLE (WS_CHILD | WS_VISIBLE | DS_CONTROL)
#define TREE_STYLE (WS_TABSTOP | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP)
#define TREE_BRANCHES (TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT)
#define DIALOG_FONT FONT 8, "MS Shell Dlg"
