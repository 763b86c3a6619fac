/*
 * Prints one page over and over through a single print object and print host, first as a text and
 * then as an image, and checks after each kind that the host has no live objects left.
 */
#include "standin/host/glyph_outline.h"
#include "standin/host/print_host.h"
#include "tests/acceptance/expect_no_leak.h"
#include "tests/acceptance/user_tasks.h"

namespace {

TEST(Leaks, PrintingTenThousandPages) {
    const TemporaryFolder folder;
    standin::DriverHost host;
    host.SetResolution(75);
    WatermarkPrivateData& block = SwitchWatermarkOn(host, folder);

    const standin::LoadedModule module;
    const auto watermark = module.Create<CApiWatermark>(kFeatureSetClass);
    standin::PrintHost printer{host};
    // Traced once: the host's own work for each page would be most of this test's time.
    printer.outline = standin::MakeOutlineBlob(standin::TraceText(L"DRAFT", "Arial", 0, TextOutlineBlob::kUnitsPerEm));
    for (const bool isImage : {false, true}) {
        SCOPED_TRACE(isImage ? "an image" : "a text");
        // The block is a reference into the host's settings, so the print object made above draws
        // the other kind from here on.
        block.IsImage = isImage;
        ExpectNoLeak(10'000, [&] { EXPECT_FALSE(printer.PrintPage(*watermark).items.empty()); });
        EXPECT_EQ(printer.LiveObjects(), 0);
    }
}

}  // namespace
