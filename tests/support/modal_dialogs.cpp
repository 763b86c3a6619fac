/*
 * Answers modal dialogs through a relay of three thread hooks. The creation of a dialog turns on a
 * temporary hook that waits for WM_INITDIALOG and, if the dialog is modal, posts a private message
 * to it; once the dialog's own loop fetches that message, Serve records the texts and runs the
 * next answer. The outermost object owns the two lasting hooks, while g_pInCharge points to the
 * newest, so nested objects must go in reverse order of their creation.
 */
#include "tests/support/modal_dialogs.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

constexpr int kMessageBoxTextId = 0xFFFF;

ModalDialogs* g_pInCharge = nullptr;
// A hook on sent messages makes each of them many times slower, so it is set only while a dialog is being made.
HHOOK g_hHandledHook = nullptr;

// A registered message has a number of its own, so it cannot be mistaken for one of the dialog's.
UINT ServeMessage() {
    static const UINT message = RegisterWindowMessageW(L"VlWMarkTests.ServeDialog");
    return message;
}

}  // namespace

// Cuts at 1023 characters. A null window gives an empty string, which Serve relies on for dialogs
// with no message box text.
std::wstring WindowText(HWND window) {
    wchar_t text[1024];
    return {text, static_cast<size_t>(GetWindowTextW(window, text, std::size(text)))};
}

ModalDialogs::ModalDialogs() : m_pOuter{std::exchange(g_pInCharge, this)} {
    if (m_pOuter == nullptr) {
        m_hWindowHook = SetWindowsHookExW(WH_CBT, OnWindowEvent, nullptr, GetCurrentThreadId());
        m_hFetchedHook = SetWindowsHookExW(WH_GETMESSAGE, OnMessageFetched, nullptr, GetCurrentThreadId());
    }
}

ModalDialogs::~ModalDialogs() {
    g_pInCharge = m_pOuter;
    if (m_pOuter == nullptr) {
        UnhookWindowsHookEx(m_hWindowHook);
        UnhookWindowsHookEx(m_hFetchedHook);
    }
    if (!m_Answers.empty())
        ADD_FAILURE() << m_Answers.size() << " expected dialog(s) never came";
}

void ModalDialogs::Answer(int buttonId) {
    Handle([buttonId](HWND dialog) { Press(dialog, buttonId); });
}

void ModalDialogs::Handle(Handler handler) {
    m_Answers.push_back(std::move(handler));
}

void ModalDialogs::Press(HWND dialog, int buttonId) {
    // A message box whose only button is OK may give it the id of Cancel.
    if (GetDlgItem(dialog, buttonId) == nullptr && buttonId == IDOK && GetDlgItem(dialog, IDYES) == nullptr)
        buttonId = IDCANCEL;
    HWND button = GetDlgItem(dialog, buttonId);
    if (button == nullptr) {
        ADD_FAILURE() << "the dialog has no button " << buttonId;
        EndDialog(dialog, IDCANCEL);
        return;
    }
    // Posted, so the handler returns before the dialog acts on the click.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

LRESULT ModalDialogs::OnWindowEvent(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && g_hHandledHook == nullptr) {
        const CREATESTRUCTW& window = *reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs;
        // WC_DIALOG is a class atom in the form of a pointer, so comparing pointers is enough.
        if (window.lpszClass == WC_DIALOG && (window.style & WS_CHILD) == 0)
            g_hHandledHook = SetWindowsHookExW(WH_CALLWNDPROCRET, OnMessageHandled, nullptr, GetCurrentThreadId());
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT ModalDialogs::OnMessageHandled(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && message->message == WM_INITDIALOG &&
        (GetWindowLongW(message->hwnd, GWL_STYLE) & WS_CHILD) == 0) {
        // Of the dialogs that stand alone, only a modal one takes its owner's input away or has a modal frame.
        HWND owner = GetWindow(message->hwnd, GW_OWNER);
        if ((GetWindowLongW(message->hwnd, GWL_STYLE) & DS_MODALFRAME) != 0 || (owner && !IsWindowEnabled(owner)))
            PostMessageW(message->hwnd, ServeMessage(), 0, 0);
        // Goes after the first stand-alone dialog's WM_INITDIALOG, modal or not; the next creation
        // sets it again.
        UnhookWindowsHookEx(std::exchange(g_hHandledHook, nullptr));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT ModalDialogs::OnMessageFetched(int code, WPARAM wParam, LPARAM lParam) {
    auto* message = reinterpret_cast<MSG*>(lParam);
    // A peek that leaves the message in the queue is passed over, or the dialog would be served
    // twice.
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == ServeMessage()) {
        // Nothing is left for the dialog's procedure to handle.
        message->message = WM_NULL;
        g_pInCharge->Serve(message->hwnd);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void ModalDialogs::Serve(HWND dialog) {
    shown.push_back({WindowText(dialog), WindowText(GetDlgItem(dialog, kMessageBoxTextId))});
    if (!m_Answers.empty()) {
        // Leaves the queue before it runs, so that a further dialog it brings up gets the next
        // answer.
        const Handler handler = std::move(m_Answers.front());
        m_Answers.pop_front();
        handler(dialog);
    } else if (otherwise) {
        otherwise(dialog);
    } else {
        ADD_FAILURE() << "unanswered dialog " << testing::PrintToString(shown.back().caption) << ": "
                      << testing::PrintToString(shown.back().text);
        EndDialog(dialog, IDCANCEL);
    }
}
