// The other tests rely on these checks being able to fail.

#include <gtest/gtest-spi.h>

#include "base/handles.h"
#include "tests/support/leak_counts.h"
#include "tests/support/modal_dialogs.h"

namespace {

TEST(TestSupport, AnUnansweredMessageBoxFailsInsteadOfHanging) {
    // Passes only if the statement yields exactly one non-fatal failure whose message contains the
    // box's text. No `ModalDialogs` exists yet, so no answer is waiting.
    EXPECT_NONFATAL_FAILURE(MessageBoxW(nullptr, L"Anybody there?", L"Test", MB_YESNO), "Anybody there?");

    ModalDialogs dialogs;
    // Answers are used up in the order given: the first box gets `IDNO`, the second `IDOK`.
    dialogs.Answer(IDNO);
    dialogs.Answer(IDOK);
    EXPECT_EQ(MessageBoxW(nullptr, L"Question", L"Test", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBoxW(nullptr, L"News", L"Test", MB_OK), IDOK);
}

TEST(TestSupport, LeakCountsSeeEachKindOfObject) {
    const int objects = CountGdiObjects();
    const UniquePen pen{CreatePen(PS_SOLID, 1, 0)};
    EXPECT_EQ(CountGdiObjects(), objects + 1);

    const size_t blocks = CountHeapBlocks();
    const auto block = std::make_unique<int>();
    EXPECT_EQ(CountHeapBlocks(), blocks + 1);

    const int windows = CountWindows();
    HWND window = CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    // Not an exact count, since the system may create helper windows along with this one.
    EXPECT_GT(CountWindows(), windows);
    DestroyWindow(window);
}

}  // namespace
