// The keyboard on the push buttons: Enter and an access letter press the button that has the focus.

#include "host/resource_ids.h"
#include "ui/dialog_items.h"
#include "ui/page/settings_page.h"

namespace {

struct ButtonKeys {
    uint32_t id;
    AccessKeyIndex letter;
};

// In the order of `PushButton`.
constexpr ButtonKeys kButtonKeys[] = {{IDC_NEW, kAccessKeyNew},
                                      {IDC_DELETE, kAccessKeyDelete},
                                      {IDC_SAVE, kAccessKeyNew},
                                      {IDC_BROWSE, kAccessKeyNew},
                                      {IDC_EXTRA_BUTTON, kAccessKeyExtra}};

// With Ctrl or Alt held, a letter is another shortcut, or a character of the keyboard's third level (AltGr is both).
bool IsAccessLetter(WPARAM key, const AccessLetter& letter) {
    return letter.MatchesKey(key) && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
}

// The previous procedures of the buttons that were subclassed last. They serve a button that has outlived its page and
// has been given our procedure again, by someone who subclassed it after us and let go after us.
WNDPROC g_ButtonProcs[std::size(kButtonKeys)];
bool g_ButtonFocus[std::size(kButtonKeys)];

}  // namespace

void ApiControlSetWatermark::SubclassButtons() {
    const auto item = [this](PushButton button) { return DialogItem(m_hDlg, kButtonKeys[button].id); };
    m_ButtonSubclasses[kNewButton].Attach<NewButtonProc>(item(kNewButton), this);
    m_ButtonSubclasses[kDeleteButton].Attach<DeleteButtonProc>(item(kDeleteButton), this);
    m_ButtonSubclasses[kSaveButton].Attach<SaveButtonProc>(item(kSaveButton), this);
    m_ButtonSubclasses[kBrowseButton].Attach<BrowseButtonProc>(item(kBrowseButton), this);
    m_ButtonSubclasses[kExtraButton].Attach<ExtraButtonProc>(item(kExtraButton), this);
    for (size_t button = 0; button < kButtonCount; ++button) {
        if (const WindowSubclass& subclass = m_ButtonSubclasses[button]; subclass.Window() != nullptr)
            g_ButtonProcs[button] = subclass.Previous();
    }
}

LRESULT ApiControlSetWatermark::NewButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ButtonProc(kNewButton, window, message, wParam, lParam);
}

LRESULT ApiControlSetWatermark::DeleteButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ButtonProc(kDeleteButton, window, message, wParam, lParam);
}

LRESULT ApiControlSetWatermark::SaveButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ButtonProc(kSaveButton, window, message, wParam, lParam);
}

LRESULT ApiControlSetWatermark::BrowseButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ButtonProc(kBrowseButton, window, message, wParam, lParam);
}

LRESULT ApiControlSetWatermark::ExtraButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ButtonProc(kExtraButton, window, message, wParam, lParam);
}

LRESULT ApiControlSetWatermark::ButtonProc(PushButton button, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* page = WindowSubclass::ObjectOf<ApiControlSetWatermark>(window);
    if (page == nullptr)
        return CallWindowProcW(g_ButtonProcs[button], window, message, wParam, lParam);
    bool& hasFocus = g_ButtonFocus[button];
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS)
        hasFocus = message == WM_SETFOCUS;
    if (message == WM_GETDLGCODE) {
        // Otherwise Enter would go to the sheet's default button.
        if (hasFocus && (wParam == VK_RETURN || button == kExtraButton))
            return DLGC_WANTMESSAGE;
        if (button == kExtraButton)
            return DLGC_UNDEFPUSHBUTTON;
    }
    if (message == WM_KEYDOWN)
        page->OnButtonKey(button, wParam);
    return page->m_ButtonSubclasses[button].CallPrevious(message, wParam, lParam);
}

void ApiControlSetWatermark::OnButtonKey(PushButton button, WPARAM key) {
    if (key == VK_RETURN || IsAccessLetter(key, g_AccessLetters[kButtonKeys[button].letter])) {
        // The key's character is already in the queue, and as a mnemonic it would press a button once more.
        MSG character;
        PeekMessageW(&character, m_ButtonSubclasses[button].Window(), WM_CHAR, WM_CHAR, PM_REMOVE | PM_QS_POSTMESSAGE);
        RunButton(button);
    } else if (key == VK_TAB) {
        // Tab comes here only when no dialog manager has taken it.
        SendMessageW(m_hDlg, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0 ? 1 : 0, FALSE);
    }
}

// After a refusal the focus stays where the user has to act.
void ApiControlSetWatermark::RunButton(PushButton button) {
    const bool enabled = IsItemEnabled(kButtonKeys[button].id);
    switch (button) {
        case kNewButton:
            if (!enabled || NewWatermark() != 0)
                FocusItem(IDC_WATERMARK_LIST);
            break;
        case kSaveButton:
            if (!enabled || SaveWatermark() != 0)
                FocusItem(IDC_WATERMARK_LIST);
            break;
        case kDeleteButton:
            if (enabled)
                DeleteWatermark(false);
            break;
        case kBrowseButton:
            if (enabled)
                BrowseImageFile();
            FocusItem(IDC_IMAGE_PATH);
            break;
        default:
            if (enabled) {
                FocusItem(IDC_EXTRA_BUTTON);
                PostMessageW(m_hDlg, WM_COMMAND, IDC_EXTRA_BUTTON, 0);
            }
            break;
    }
}
