#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "host/win32.h"

// Answers the modal dialogs, message boxes included, that this thread shows while the object lives. A dialog that has
// no answer is closed and fails the test, and so does an answer that is left over. The newest object is in charge.
class ModalDialogs {
public:
    // Runs inside the dialog's message loop and must make it end.
    using Handler = std::function<void(HWND dialog)>;

    struct Shown {
        std::wstring caption;
        std::wstring text;  // of a message box
    };

    ModalDialogs();
    ModalDialogs(const ModalDialogs&) = delete;
    ModalDialogs& operator=(const ModalDialogs&) = delete;
    ~ModalDialogs();

    // Each call queues the answer to one dialog.
    void Answer(int buttonId);
    void Handle(Handler handler);

    static void Press(HWND dialog, int buttonId);

    // For the dialogs that come when the queue is empty.
    Handler otherwise;
    std::vector<Shown> shown;

private:
    static LRESULT CALLBACK OnWindowEvent(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OnMessageHandled(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OnMessageFetched(int code, WPARAM wParam, LPARAM lParam);
    void Serve(HWND dialog);

    ModalDialogs* m_pOuter;
    HHOOK m_hWindowHook = nullptr;
    HHOOK m_hFetchedHook = nullptr;
    std::deque<Handler> m_Answers;
};

std::wstring WindowText(HWND window);
