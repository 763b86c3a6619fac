#include "ui/window_subclass.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "tests/support/test_window.h"

namespace {

// What the window's own procedure was given.
std::vector<UINT> g_Received;

LRESULT CALLBACK OwnProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_USER)
        g_Received.push_back(message);
    if (message == WM_NCDESTROY)
        g_Received.push_back(message);
    return message == WM_USER ? 5 : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

// Named as a page's handler would be, outside any anonymous namespace.
struct SubclassHolder {
    // WM_USER: throws at once; WM_USER + 1: throws after passing the message on; WM_NCDESTROY: throws at once.
    static LRESULT ThrowingHandler(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* subclass = WindowSubclass::ObjectOf<WindowSubclass>(window);
        if (message == WM_USER + 1)
            subclass->CallPrevious(message, wParam, lParam);
        if (message == WM_USER || message == WM_USER + 1 || message == WM_NCDESTROY)
            throw std::runtime_error{"a fault of ours"};
        return subclass->CallPrevious(message, wParam, lParam);
    }
};

namespace {

TEST(WindowSubclass, AFaultingHandlerStillPassesTheMessageOnOnce) {
    HWND window = CreateTestWindow(L"SubclassTestWindow", OwnProcedure);
    ASSERT_NE(window, nullptr);
    WindowSubclass subclass;
    subclass.Attach<SubclassHolder::ThrowingHandler>(window, &subclass);
    g_Received.clear();

    EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 5);
    EXPECT_EQ(SendMessageW(window, WM_USER + 1, 0, 0), 0);
    EXPECT_EQ(SendMessageW(window, WM_USER + 2, 0, 0), 0);
    DestroyWindow(window);
    EXPECT_THAT(g_Received, testing::ElementsAre(WM_USER, WM_USER + 1, WM_USER + 2, WM_NCDESTROY));
    EXPECT_EQ(subclass.Window(), nullptr);
    RemoveTestWindowClass(L"SubclassTestWindow");
}

}  // namespace
