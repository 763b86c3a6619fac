/*
 * Prints one watermark on a simulated host, keeps the names of the host calls of the latest print,
 * and expects at teardown that the host has no object left alive.
 */
#pragma once

#include <gmock/gmock.h>

#include "output/watermark.h"
#include "standin/host/glyph_outline.h"
#include "standin/host/print_host.h"
#include "tests/support/win32_values.h"

// One copy of a triangle on an area of 2000 x 3000 pixels, where a unit of the outline is one pixel.
class PrintFixture : public testing::Test {
protected:
    PrintFixture() {
        block.WatermarkOn = 1;
        block.TextSize = 120;
        block.Copies = 1;
        printer.printableArea = {100, 200, 2100, 3200};
        printer.outline = standin::MakeOutlineBlob({{{{0, 0}, {100, 0}, {0, 50}}}});
        // Returning true makes the host refuse the call, so a test chooses a failure by naming its
        // slot in `refused`.
        printer.onCall = [this](std::string_view slot) {
            calls.emplace_back(slot);
            return slot == refused;
        };
    }

    ~PrintFixture() override { EXPECT_EQ(printer.LiveObjects(), 0); }

    standin::PrintedPage Print(uint32_t pageNumber = 1) {
        calls.clear();
        return printer.PrintPage(watermark, pageNumber);
    }

    std::vector<standin::FilledPath> PrintPaths(uint32_t pageNumber = 1) {
        return Print(pageNumber).All<standin::FilledPath>();
    }

    standin::DriverHost driver;
    // This refers into `driver`, and `printer` is built from it, so `driver` must be declared
    // before both.
    WatermarkPrivateData& block = driver.ResetWatermark();
    standin::PrintHost printer{driver};
    CWatermark watermark;
    std::vector<std::string> calls;
    std::string_view refused;
};
