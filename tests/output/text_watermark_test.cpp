/*
 * Prints text watermarks through the fixture's host and checks what reaches the page: points,
 * colours, patterns, bracket strings and the order of the host calls. Each test changes the
 * settings block, the outline or the host and then prints, often several times with the same
 * watermark object, so a print must pick up the current values. Unusable outlines and refused
 * calls are expected to end in an empty page or a reduced one, not in a broken path.
 */
#include <climits>
#include <cmath>
#include <cstring>

#include "tests/output/print_fixture.h"

using standin::FilledPath;
using standin::Pattern;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using TextWatermark = PrintFixture;

TEST_F(TextWatermark, CallsTheHostInOrderAndFillsTheParameters) {
    printer.outputType = kOutputPostScript;
    block.Color = RGB(255, 0, 0);
    const standin::PrintedPage page = Print();

    // The list starts at BeginDraw and drops the last recorded call, which comes after EndDraw.
    const std::vector<std::string> drawing{std::ranges::find(calls, "BeginDraw"), calls.end() - 1};
    EXPECT_THAT(drawing,
                ElementsAre("BeginDraw", "GetDataBlock", "GetDataBlock", "GetPageFlags", "GetDriverHost", "CreatePath",
                            "SetPathData", "GetBrushContext", "CreateClip", "SetRect", "CreateBrush", "Reset",
                            "SetContext", "GetColor", "CreatePattern", "GetPatternBits", "GetPatternColor",
                            "WriteOutput", "DrawPath", "WriteOutput", "EndDraw"));
    EXPECT_THAT(page.All<std::string>(), ElementsAre("%%BeginFeature: Watermark\n", "%%EndFeature\n"));

    const FilledPath path = page.All<FilledPath>().at(0);
    EXPECT_EQ(path.params.BrushContext, standin::PrintHost::kBrushContext);
    // The bounds are those of the whole sheet, while the clip is the printable area.
    EXPECT_THAT(path.params.Bounds, FieldsAre(0, 0, 2480, 3508));
    EXPECT_THAT(path.clip, FieldsAre(100, 200, 2100, 3200));
}

TEST_F(TextWatermark, ScalesThenTurnsCounterClockwiseThenMoves) {
    block.TextSize = 240;
    block.Angle = 90;
    block.OffsetX = 10;
    block.OffsetY = -10;
    printer.scale = 1.5;
    // 240 / 120 * 1.5 enlarges the triangle three times, to 300 by 150. The offsets move the
    // centre (1100, 1700) by 10 % of 2000 and -10 % of 3000 to (1300, 1400). The turn comes before
    // that move, so the side of 300 runs straight up from there to y = 1100.
    EXPECT_THAT(PrintPaths().at(0).polygons.at(0),
                ElementsAre(POINT{1300, 1400}, POINT{1300, 1100}, POINT{1450, 1400}));

    // Centered overrides the offsets, which are still set from above.
    block.Centered = 1;
    EXPECT_EQ(PrintPaths().at(0).polygons.at(0).at(0), (POINT{1100, 1700}));
}

TEST_F(TextWatermark, OnALandscapePageTurnsTheTextAndItsRowOfCopies) {
    driver.SetLandscape(true);
    block.Copies = 3;
    block.Spacing = 254;
    printer.scale = 0.125;
    block.TextSize = 960;
    // 960 / 120 * 0.125 leaves the triangle at its own size. The spacing of 254 mm is 10 inches,
    // or 3000 pixels at 300 dpi, and the scale makes that 375, so the outer copies start at x =
    // 1100 - 375 and 1100 + 375. At angle 0 an upright page would stack the copies; the turn puts
    // them side by side.
    const std::vector<FilledPath> paths = PrintPaths();
    ASSERT_THAT(paths, SizeIs(3));
    EXPECT_THAT(paths[0].polygons.at(0), ElementsAre(POINT{1100, 1700}, POINT{1100, 1600}, POINT{1150, 1700}));
    EXPECT_EQ(paths[1].polygons.at(0).at(0), (POINT{725, 1700}));
    EXPECT_EQ(paths[2].polygons.at(0).at(0), (POINT{1475, 1700}));
    EXPECT_THAT(paths[0].params.Bounds, FieldsAre(0, 0, 2480, 3508));
}

TEST_F(TextWatermark, MarksTheSubpathThatEndsTheOutline) {
    printer.outline = standin::MakeOutlineBlob({{{{0, 0}, {1, 1}}, {{2, 2}}, {{3, 3}, {4, 4}, {5, 5}}}});
    FilledPath path = PrintPaths().at(0);
    // The subpath at the end carries 0x100 on top of the 0xB0 that all three have.
    EXPECT_THAT(path.subpathKinds, ElementsAre(0xB0, 0xB0, 0x1B0));
    EXPECT_THAT(path.polygons, ElementsAre(SizeIs(2), ElementsAre(POINT{1102, 1702}), SizeIs(3)));

    // The last byte belongs to the last point, which now no longer ends a subpath. The three
    // points left open are dropped, and the subpath before them does not take over the 0x100.
    printer.outline->back() = 0xFE;
    EXPECT_THAT(PrintPaths().at(0).subpathKinds, ElementsAre(0xB0, 0xB0));
}

TEST_F(TextWatermark, DrawsNothingFromAnOutlineThatDoesNotFitItsBlock) {
    // The count stands in the first four bytes. The outline holds three points, so a count of 4
    // already asks for more than is there.
    for (const int32_t count : {4, -1, INT_MAX, INT_MIN, 0x1C71C71D}) {
        std::memcpy(printer.outline->data(), &count, sizeof count);
        EXPECT_THAT(Print().items, IsEmpty()) << count;
    }
    // Both sizes are too short to hold even the count.
    for (const size_t size : {3, 0}) {
        printer.outline->resize(size);
        EXPECT_THAT(Print().items, IsEmpty()) << size;
    }
}

TEST_F(TextWatermark, AnOutlineInWhichNoPointEndsASubpathIsNoOutline) {
    printer.outputType = kOutputPostScript;
    printer.outline->back() = 0xFE;
    const std::vector<uint8_t> noPoints = standin::MakeOutlineBlob({});
    // The list holds copies, so assigning to printer.outline inside the loop does not change what
    // is still to come.
    for (const std::vector<uint8_t>& outline : {*printer.outline, noPoints}) {
        printer.outline = outline;
        // PostScript output would add the bracket strings, so an empty page also shows that the
        // outline is judged before they are written.
        EXPECT_THAT(Print().items, IsEmpty()) << outline.size();
        EXPECT_THAT(calls, testing::Not(Contains("CreatePath")));
    }
}

TEST_F(TextWatermark, AnOutlineThatTheHostFailsToCopyIsNoOutline) {
    printer.outputType = kOutputPostScript;
    block.Copies = 3;
    int fetches = 0;
    // This hook replaces the fixture's and must therefore record the calls itself. It refuses the
    // second GetDataBlock call, the one that copies the outline.
    printer.onCall = [&](std::string_view slot) {
        calls.emplace_back(slot);
        return slot == "GetDataBlock" && ++fetches == 2;
    };
    const standin::PrintedPage page = Print();
    // The three copies share one attempt: the failure is not tried again for each of them.
    EXPECT_EQ(fetches, 2);
    EXPECT_THAT(page.items, IsEmpty());
    EXPECT_THAT(calls, testing::Not(Contains("CreatePath")));
}

TEST_F(TextWatermark, ClampsCoordinatesThatDoNotFit) {
    printer.outline = standin::MakeOutlineBlob({{standin::Polygon{{INT_MAX, INT_MIN}}}});
    printer.scale = 2;
    // 2 * INT_MAX + 1100 stops at the end of the range instead of wrapping to a negative number.
    EXPECT_EQ(PrintPaths().at(0).polygons.at(0).at(0), (POINT{INT_MAX, INT_MIN}));
    printer.scale = NAN;
    // A NaN spoils the whole sum, centre included, so the result is 0 and not (1100, 1700).
    EXPECT_EQ(PrintPaths().at(0).polygons.at(0).at(0), (POINT{0, 0}));
}

TEST_F(TextWatermark, ChoosesBrushAndBracketByOutputAndDevice) {
    constexpr COLORREF kRed = 0x0000FF;
    // Red on a device without colour becomes 0xE6E6E6 when the fill is plain, but stays red under
    // a pattern; the grey 0x808080 passes unchanged. In these cases a device that renders itself
    // gets neither pattern nor bracket, even for types 3 and 7.
    const struct {
        uint32_t outputType;
        bool rendersItself;
        bool noColor;
        COLORREF color;
        COLORREF printed;
        bool pattern;
        bool bracket;
    } cases[] = {
        {0, false, false, kRed, kRed, false, false},    {3, false, false, 0, 0, false, true},
        {3, false, true, kRed, kRed, true, true},       {3, true, false, kRed, kRed, false, false},
        {7, false, false, 0, 0, true, false},           {7, true, false, kRed, kRed, false, false},
        {0, false, true, kRed, 0xE6E6E6, false, false}, {0, false, true, 0x808080, 0x808080, false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        printer.outputType = test.outputType;
        // Both flags are written anew for every case, so that none carries over into the next.
        driver.info.RenderFlags = test.rendersItself ? HostInfoRecord::kDeviceRenders : 0;
        driver.info.State = test.noColor ? HostInfoRecord::kStateNoColor : 0;
        block.Color = test.color;

        const standin::PrintedPage page = Print();
        const FilledPath path = page.All<FilledPath>().at(0);
        EXPECT_EQ(path.color, test.printed);
        EXPECT_EQ(path.pattern.has_value(), test.pattern);
        EXPECT_EQ(path.params.FillFlags, test.pattern ? 0x10001U : 1U);
        EXPECT_EQ(path.params.ForegroundMix, test.pattern ? 13U : 9U);
        EXPECT_EQ(path.params.BackgroundMix, path.params.ForegroundMix);
        EXPECT_THAT(page.All<std::string>(), SizeIs(test.bracket ? 2 : 0));
        EXPECT_THAT(calls, Contains(test.rendersItself ? "Renderer.DrawPath" : "DrawPath"));
    }
}

TEST_F(TextWatermark, StripesThePatternAtTheFineResolution) {
    printer.outputType = kOutputPatternFill;
    // The rows alternate here, while at the fine resolution below all of them are equal.
    EXPECT_EQ(PrintPaths().at(0).pattern, (Pattern{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}));
    driver.Settings().ResolutionFlags = DriverSettingsRecord::kResolutionFine;
    EXPECT_THAT(PrintPaths().at(0).pattern.value(), testing::Each(0xAAU));
}

TEST_F(TextWatermark, ReleasesWhatItCreatedWhenAnObjectIsMissing) {
    for (const std::string_view missing : {"CreatePath", "CreateClip", "CreateBrush"}) {
        refused = missing;
        EXPECT_THAT(Print().items, IsEmpty()) << missing;
        // Asking after each print ties a leak to the refused call; the fixture's destructor could
        // not tell which one it was.
        EXPECT_EQ(printer.LiveObjects(), 0) << missing;
    }
    refused = "GetColor";
    // A refused colour does not stop the drawing: the path still comes out, with its mix left at
    // 0.
    EXPECT_EQ(PrintPaths().at(0).params.ForegroundMix, 0U);
}

TEST_F(TextWatermark, WithoutADrawingObjectWritesOnlyTheBracket) {
    printer.outputType = kOutputPostScript;
    printer.hasDrawObject = false;
    const standin::PrintedPage page = Print();
    // Unlike an unusable outline, a missing drawing object does not hold back the opening and
    // closing strings.
    EXPECT_THAT(page.All<std::string>(), SizeIs(2));
    EXPECT_THAT(page.All<FilledPath>(), IsEmpty());
}

}  // namespace
