// Help and the final layout belong to the host's user-interface module. A module or function that is missing leaves a
// request without effect.
#pragma once

#include "host/control_set.h"

inline constexpr uint32_t kPageHelpId = 4503;
inline constexpr uint32_t kPasswordHelpId = 256;

// For WM_CONTEXTMENU. Gives 1. The second form uses a module handle that the caller kept.
uint32_t CallHostSmallHelp(CApiCtrlSetCollection* owner, HWND window, uint32_t helpId);
uint32_t CallHostSmallHelp(HMODULE uiModule, CApiCtrlSetCollection* owner, HWND window, uint32_t helpId);

// For WM_HELP. Gives 1, or 0 on an ANSI host, which has no such help.
uint32_t CallHostBigHelp(CApiCtrlSetCollection* owner, const HELPINFO* request, uint32_t helpId);

// The layout id is the id of the dialog's plain template (IDD_PAGE, IDD_PASSWORD). Gives 1.
uint32_t CallHostRelayout(CApiCtrlSetCollection* owner, HWND dialog, uint32_t layoutId);
