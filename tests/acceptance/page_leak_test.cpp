// WM_LEAK_ROUNDS=200 opens the page that often.

#include "tests/acceptance/expect_no_leak.h"
#include "tests/acceptance/user_tasks.h"

namespace {

TEST(Leaks, OpeningUsingAndDestroyingThePage) {
    const TemporaryFolder folder;
    const std::wstring picture = WritePicture(folder, L"logo.bmp", RGB(0, 0, 255));
    standin::DriverHost host;
    PageDriver page{host};
    int round = 0;
    ExpectNoLeak(NumberFromEnvironment("WM_LEAK_ROUNDS", 40), [&] {
        host.userStore = {};
        page.Reopen();
        CreateTextWatermark(page, L"T", L"X");
        page.Drag(page.PreviewCenter(), {100, 100});
        // Only now and then the tooltip: Wine's common controls lose two heap blocks for each window that has one.
        if (round++ % 25 == 10)
            SendMessageW(page.Item(IDC_STYLE_TOOLBAR), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        CreateImageWatermark(page, L"I", picture);
        EXPECT_TRUE(page.Apply());
        page.Activate();
        page.Close();
    });
}

}  // namespace
