// The module lives for days in the spooler and in applications, so nothing may pile up.
//
// WM_LEAK_ROUNDS=200 opens the page that often, which takes about two minutes.

#include <gtest/gtest.h>

#include "standin/host/print_host.h"
#include "tests/acceptance/user_tasks.h"
#include "tests/support/leak_counts.h"

namespace {

// Windows keeps caches whose size wavers. A leak of one block in each round is far above this.
constexpr size_t kHeapWaver = 20;

void ExpectNoLeak(int rounds, const std::function<void()>& round) {
    for (int warmUp = 0; warmUp < 5; ++warmUp)
        round();
    const int gdiObjects = CountGdiObjects();
    const int windows = CountWindows();
    const size_t heapBlocks = CountHeapBlocks();
    for (int done = 0; done < rounds && !testing::Test::HasFailure(); ++done)
        round();
    EXPECT_EQ(CountGdiObjects(), gdiObjects);
    EXPECT_EQ(CountWindows(), windows);
    EXPECT_LE(CountHeapBlocks(), heapBlocks + kHeapWaver);
}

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

TEST(Leaks, PrintingTenThousandPages) {
    const TemporaryFolder folder;
    standin::DriverHost host;
    host.SetResolution(75);
    WatermarkPrivateData& block = SwitchWatermarkOn(host, folder);

    const standin::LoadedModule module;
    const auto watermark = module.Create<CApiWatermark>(kFeatureSetClass);
    standin::PrintHost printer{host};
    for (const bool isImage : {false, true}) {
        SCOPED_TRACE(isImage ? "an image" : "a text");
        block.IsImage = isImage;
        ExpectNoLeak(10'000, [&] { EXPECT_FALSE(printer.PrintPage(*watermark).items.empty()); });
        EXPECT_EQ(printer.LiveObjects(), 0);
    }
}

}  // namespace
