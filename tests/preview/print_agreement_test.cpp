// The preview must show the watermark where, as and as large as the printed page has it: an image against the page
// that the preview draws, a text against the pitch of the grid.
#include <cmath>
#include <complex>
#include <functional>
#include <numeric>

#include "base/angles.h"
#include "base/bounded_string.h"
#include "output/watermark.h"
#include "standin/host/print_host.h"
#include "store/block_contents.h"
#include "tests/preview/preview_fixture.h"

namespace {

using Point = std::complex<double>;

struct Ink {
    Point center;     // as fractions of the page
    Point direction;  // a unit vector along the ink, toward its thin end
    double length;    // the spread along that direction, in pixels
};

std::vector<Point> RedPixels(const standin::Raster& raster) {
    std::vector<Point> points;
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            if (GetRValue(raster.At(x, y)) - GetGValue(raster.At(x, y)) > 128)
                points.emplace_back(x + 0.5, y + 0.5);
        }
    }
    return points;
}

Ink MeasureInk(const standin::Raster& raster, const RECT& page) {
    const std::vector<Point> points = RedPixels(raster);
    EXPECT_GT(points.size(), 100U);
    const auto mean = [&points](auto term) {
        Point sum;
        for (const Point point : points)
            sum += term(point);
        return sum / static_cast<double>(points.size());
    };
    const Point center = mean([](Point point) { return point; });
    // Squaring doubles an angle, so the two ends of the long axis add up; the skew then tells them apart.
    const Point axis = std::polar(1.0, std::arg(mean([&](Point point) { return std::pow(point - center, 2); })) / 2);
    const double skew = mean([&](Point point) { return std::pow(((point - center) / axis).real(), 3); }).real();
    const double spread = mean([&](Point point) { return std::pow(((point - center) / axis).real(), 2); }).real();
    return {{(center.real() - page.left) / Width(page), (center.imag() - page.top) / Height(page)},
            skew > 0 ? axis : -axis,
            std::sqrt(spread)};
}

class PrintAgreement : public PreviewFixture {
protected:
    PrintAgreement() {
        control = {304, 470};
        driver.SetResolution(100);
    }

    // Its length is in widths of the paper.
    Ink PrintedInk() {
        WatermarkPrivateData& block = driver.ResetWatermark();
        block.WatermarkOn = 1;
        CopyRecordToBlock(mark, block);
        CWatermark printPath;
        const standin::Raster page = RenderPage(standin::PrintHost{driver}.PrintPage(printPath));
        Ink ink = MeasureInk(page, {0, 0, page.width, page.height});
        ink.length /= page.width;
        return ink;
    }

    // `pageWidth` gives the width in the preview that stands for the paper's, and the tolerances how closely the
    // ink's length against it must agree with the print's, in each pose and on the average of the poses: the preview
    // places each pixel, and a turned text each glyph, on whole pixels, which makes a single pose a few percent
    // longer or shorter.
    void ExpectAgreement(const std::function<double(const Rendering&)>& pageWidth, double poseTolerance,
                         double averageTolerance) {
        std::vector<double> lengths;
        const std::pair<int, POINT> poses[] = {
            {0, {0, 0}}, {55, {15, -20}}, {90, {-25, 10}}, {200, {10, 25}}, {315, {-15, -15}}};
        for (const bool landscape : {false, true}) {
            driver.SetLandscape(landscape);
            for (const auto& [angle, offset] : poses) {
                SCOPED_TRACE(testing::Message() << "landscape " << landscape << ", angle " << angle);
                mark.Angle = angle;
                mark.OffsetX = offset.x;
                mark.OffsetY = offset.y;
                const Rendering preview = Render();
                const Ink shown = MeasureInk(preview, preview.BoundsOf(kWhite));
                const Ink printed = PrintedInk();
                EXPECT_NEAR(shown.center.real(), printed.center.real(), 0.03);
                EXPECT_NEAR(shown.center.imag(), printed.center.imag(), 0.03);
                EXPECT_NEAR(ToDegrees(std::arg(shown.direction / printed.direction)), 0, 3);
                lengths.push_back(shown.length / pageWidth(preview) / printed.length);
                EXPECT_NEAR(lengths.back(), 1, poseTolerance);
            }
        }
        EXPECT_NEAR(std::reduce(lengths.begin(), lengths.end()) / static_cast<double>(lengths.size()), 1,
                    averageTolerance)
            << testing::PrintToString(lengths);
    }
};

TEST_F(PrintAgreement, OfAText) {
    CopyToField(mark.Text, L"MM- - -");
    mark.Size = 80;
    mark.DrawInFront = 1;
    ExpectAgreement([](const Rendering& preview) { return preview.cell.cx; }, 0.1, 0.02);
}

// How much longer or shorter a text shows against the pitch of the grid than it prints, every 5 degrees, as the README
// gives it: a level or upright text falls on the pixels otherwise than a turned one, and a landscape document's page
// is drawn smaller within its cell.
TEST_F(PrintAgreement, OfATextsLengthAtEveryAngle) {
    CopyToField(mark.Text, L"MM- - -");
    mark.Size = 80;
    mark.DrawInFront = 1;
    struct Range {
        bool landscape, levelOrUpright;
        double shortest, longest;
    };
    const Range ranges[] = {
        {false, true, 1.00, 1.03},
        {false, false, 0.95, 1.01},
        {true, true, 1.04, 1.06},
        {true, false, 0.90, 0.98},
    };
    for (const Range& range : ranges) {
        driver.SetLandscape(range.landscape);
        for (int angle = range.levelOrUpright ? 0 : 5; angle < 360; angle += range.levelOrUpright ? 90 : 5) {
            if (!range.levelOrUpright && angle % 90 == 0)
                continue;
            mark.Angle = angle;
            const Rendering preview = Render();
            const double length = MeasureInk(preview, preview.BoundsOf(kWhite)).length / preview.cell.cx;
            const double ratio = length / PrintedInk().length;
            EXPECT_GE(ratio, range.shortest) << "landscape " << range.landscape << ", angle " << angle;
            EXPECT_LE(ratio, range.longest) << "landscape " << range.landscape << ", angle " << angle;
        }
    }
}

TEST_F(PrintAgreement, OfAnImage) {
    // A wedge along the top edge, which neither a turn nor a mirror maps onto itself.
    UseImage({300, 150}, [](int x, int y) { return x + 2 * y < 300 ? kRed : kWhite; });
    // An image far larger than the page fills the page that the preview draws, which its clip is.
    const auto drawnPageWidth = [this](const Rendering&) {
        const WMSettingsRecord image = mark;
        mark.Angle = mark.OffsetX = mark.OffsetY = 0;
        mark.ImageScale = 1000;
        const double width = Width(Render().BoundsOf(kRed));
        mark = image;
        return width;
    };
    ExpectAgreement(drawnPageWidth, 0.03, 0.01);
}

}  // namespace
