#include "standin/resources/ui_calls.h"

namespace {

standin::UiCallObserver* g_pObserver = nullptr;
void* g_pContext = nullptr;

void Report(const standin::UiCall& call) {
    if (g_pObserver != nullptr)
        g_pObserver(call, g_pContext);
}

}  // namespace

extern "C" {

__declspec(dllexport) void ObserveUiCalls(standin::UiCallObserver* observer, void* context) {
    g_pObserver = observer;
    g_pContext = context;
}

__declspec(dllexport) void CallSmallHelp(HWND window, uint32_t helpId, CApiCtrlSetCollection* owner) {
    Report({kSmallHelpExport, window, helpId, 0, owner});
}

__declspec(dllexport) void CallBigHelp(HANDLE item, uint32_t helpId, int32_t controlId, CApiCtrlSetCollection* owner) {
    Report({kBigHelpExport, item, helpId, controlId, owner});
}

__declspec(dllexport) void ReLayOutDlg_Controls(HWND dialog, uint32_t layoutId, CApiCtrlSetCollection* owner) {
    Report({kRelayoutExport, dialog, layoutId, 0, owner});
}
}
