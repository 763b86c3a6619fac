#include "ui/host_help.h"

#include "base/module_function.h"
#include "ui/host_access.h"

namespace {

HMODULE UiModuleOf(CApiCtrlSetCollection* owner) {
    return AskHost(owner, &CApiDriverHost::GetUIModuleHandle);
}

}  // namespace

uint32_t CallHostSmallHelp(CApiCtrlSetCollection* owner, HWND window, uint32_t helpId) {
    return CallHostSmallHelp(UiModuleOf(owner), owner, window, helpId);
}

uint32_t CallHostSmallHelp(HMODULE uiModule, CApiCtrlSetCollection* owner, HWND window, uint32_t helpId) {
    if (auto* help = FindModuleFunction<SmallHelpFunction>(uiModule, kSmallHelpExport))
        help(window, helpId, owner);
    return 1;
}

uint32_t CallHostBigHelp(CApiCtrlSetCollection* owner, const HELPINFO* request, uint32_t helpId) {
    if (HasAnsiHost(owner))
        return 0;
    auto* help = FindModuleFunction<BigHelpFunction>(UiModuleOf(owner), kBigHelpExport);
    if (help != nullptr && request != nullptr)
        help(request->hItemHandle, helpId, request->iCtrlId, owner);
    return 1;
}

uint32_t CallHostRelayout(CApiCtrlSetCollection* owner, HWND dialog, uint32_t layoutId) {
    if (auto* relayout = FindModuleFunction<RelayoutFunction>(UiModuleOf(owner), kRelayoutExport))
        relayout(dialog, layoutId, owner);
    return 1;
}
