// The rules of the host's password lock.
#pragma once

#include "host/control_set.h"

// Beside the sheet's buttons, in the sheet's client coordinates.
POINT LockIconPosition(SIZE page, int32_t okWidth, int32_t cancelWidth, bool rightToLeft);

enum class UnlockAnswer { kRight, kWrong, kCancelled };

// Shows the password dialog and judges the entry. It keeps the two texts of the host's info record up to date.
UnlockAnswer AskForPassword(HWND parent, DriverSettingsRecord* settings, CApiCtrlSetCollection* owner);

void ClearLockBits(HostInfoRecord& hostInfo, bool defaultsMode);
