/*
 * Places the icon of the password lock, judges an entry and clears the lock's bits. A right answer
 * leaves those bits as they are; clearing them is a separate call.
 */
#include "ui/page/password_lock.h"

#include "ui/host_access.h"
#include "ui/password_dialog.h"

// With a page 400 wide and both buttons 75 wide, x is 400 - 75 - 150 + 21 = 196, or 75 + 75 + 50 =
// 200 from right to left.
POINT LockIconPosition(SIZE page, int32_t okWidth, int32_t cancelWidth, bool rightToLeft) {
    // The distances suit the host's sheet.
    const LONG x = rightToLeft ? cancelWidth + okWidth + 50 : page.cx - okWidth - 2 * cancelWidth + 21;
    return {x, page.cy + 2};
}

UnlockAnswer AskForPassword(HWND parent, DriverSettingsRecord* settings, CApiCtrlSetCollection* owner) {
    CIDTrkPsdConfDlg dialog;
    const uint32_t result = dialog.DoModal(parent, settings, owner);
    // An accepted entry that fails the checks below counts as wrong.
    const UnlockAnswer refusal =
        result == CIDTrkPsdConfDlg::kCancelled ? UnlockAnswer::kCancelled : UnlockAnswer::kWrong;

    HostInfoRecord* hostInfo = AskHost(owner, &CApiDriverHost::GetHostInfo);
    if (hostInfo == nullptr)
        return refusal;
    const StoredPassword stored{HostOf(owner)};
    // This also runs after a cancelled dialog, so the record follows the store whatever the
    // answer.
    if (FieldText(hostInfo->StoredPassword) != stored.Text())
        CopyToField(hostInfo->StoredPassword, stored.Text());

    // The record's entry may be left over from another time, so it never decides alone.
    const bool matches = stored.Matches(dialog.EnteredText()) && stored.Matches(FieldText(hostInfo->EnteredPassword));
    if (result != CIDTrkPsdConfDlg::kAccepted || !(matches || dialog.ErasedPassword()))
        return refusal;
    // Emptied on success, so that this entry is not left over for a later call.
    CopyToField(hostInfo->EnteredPassword, "");
    return UnlockAnswer::kRight;
}

void ClearLockBits(HostInfoRecord& hostInfo, bool defaultsMode) {
    constexpr uint32_t kLocks =
        HostInfoRecord::kStatePasswordLock | HostInfoRecord::kStateLockActive | HostInfoRecord::kStateFeatureLocks;
    // Defaults mode also drops `kStateNoColor`; the other bits of `State` stay.
    hostInfo.State &= ~(defaultsMode ? kLocks | HostInfoRecord::kStateNoColor : kLocks);
    hostInfo.LockFlags &= ~HostInfoRecord::kLockEngaged;
}
