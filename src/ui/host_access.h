// The page and the dialogs reach the host through their owner, and ask it anew before every call. A missing owner,
// host or environment gives null or 0.
#pragma once

#include "host/control_set.h"

inline CApiDriverHost* HostOf(CApiCtrlSetCollection* owner) {
    return owner != nullptr ? owner->GetHost() : nullptr;
}

inline CApiHostEnvironment* EnvironmentOf(CApiCtrlSetCollection* owner) {
    return owner != nullptr ? owner->GetHostEnvironment() : nullptr;
}

// Calls a slot of the host that takes no arguments: AskHost(owner, &CApiDriverHost::GetDeviceRecord).
template <class Result>
Result AskHost(CApiCtrlSetCollection* owner, Result (CApiDriverHost::*slot)()) {
    CApiDriverHost* host = HostOf(owner);
    return host != nullptr ? (host->*slot)() : Result{};
}

// Whatever the info record's override says.
inline UiLanguageCode HostLanguageOf(CApiCtrlSetCollection* owner) {
    return LOWORD(AskHost(owner, &CApiDriverHost::GetUILanguage));
}

inline uint32_t HostKindOf(CApiCtrlSetCollection* owner) {
    CApiHostEnvironment* environment = EnvironmentOf(owner);
    return environment != nullptr ? environment->GetHostKind() : 0;
}

inline bool HasAnsiHost(CApiCtrlSetCollection* owner) {
    return HostKindOf(owner) == kHostKindAnsi;
}
