/*
 * Times how long the preview control takes to paint an image and a text watermark. PreviewWindow
 * keeps the driver, the environment and a window with the control, while each Paint builds a new
 * CDrawPreview on them, so building it is part of the time measured. RunImage holds its times
 * against limits; RunText only reports them and cannot put the program over a limit.
 */
#include <stdexcept>

#include "base/bounded_string.h"
#include "bench/benchmark.h"
#include "bench/photograph_file.h"
#include "host/resource_ids.h"
#include "preview/draw_preview.h"
#include "standin/host/driver_host.h"
#include "store/wm_settings.h"

namespace {

constexpr SIZE kControlSize{304, 470};

// A window that holds nothing but the preview control.
class PreviewWindow {
public:
    PreviewWindow() {
        // The window already exists here, since its member initializer runs before this body. For
        // a child window the menu argument carries the control's identifier.
        CreateWindowW(L"STATIC", L"", WS_CHILD, 0, 0, kControlSize.cx, kControlSize.cy, m_hWindow,
                      reinterpret_cast<HMENU>(IDC_PREVIEW), nullptr, nullptr);
    }
    PreviewWindow(const PreviewWindow&) = delete;
    PreviewWindow& operator=(const PreviewWindow&) = delete;
    // Destroying the parent destroys the child control too, so no handle to the child is kept.
    ~PreviewWindow() { DestroyWindow(m_hWindow); }

    // Without a resource module there is no placeholder, so an anchor shows that the watermark itself was placed.
    void Paint(CWMSettings& watermark, uint16_t pagesPerSheet) {
        m_Driver.Settings().PagesPerSheet = pagesPerSheet;
        const WindowDC dc{m_hWindow};
        PAINTSTRUCT paint{};
        // Stands in for what BeginPaint would supply, so that a paint can be timed without a
        // WM_PAINT message.
        paint.hdc = dc.get();
        CDrawPreview preview{
            m_hWindow, &m_Driver.Settings(), &m_Environment, &m_Driver, m_Driver.GetDevMode(), &watermark, 1, nullptr};
        preview.DrawPreviewControl(&paint, IDC_PREVIEW);
        if (POINT anchor; preview.GetAnchorPoint(&anchor)->x == 0)
            throw std::runtime_error("the preview did not draw the watermark");
    }

    CWMSettings NewWatermark() {
        CWMSettings watermark{&m_Driver};
        watermark.SetDefaults(&m_Driver, &m_Driver.Settings());
        return watermark;
    }

private:
    standin::DriverHost m_Driver;
    standin::HostEnvironment m_Environment;
    HWND m_hWindow = CreateWindowW(L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, kControlSize.cx, kControlSize.cy,
                                   nullptr, nullptr, nullptr, nullptr);
};

void RunImage() {
    const PhotographFile file;
    PreviewWindow window;
    CWMSettings watermark = window.NewWatermark();
    watermark.GetRecord()->IsImage = 1;
    CopyToField(watermark.GetRecord()->ImagePath, file.Path());
    // Copied once the image path is set, so that both settings show the same file and differ only
    // in how it is scaled.
    CWMSettings enlarged = watermark;
    enlarged.GetRecord()->ImageFitToPage = 0;
    enlarged.GetRecord()->ImageScale = 70;

    const std::vector<double> times =
        BestTimes(25, {[&] { standin::BareJpegDecode(file.Bytes()); }, [&] { window.Paint(watermark, 1); },
                       [&] { window.Paint(enlarged, 1); }, [&] { window.Paint(watermark, 25); }});
    ReportRatio("paint of a 12-megapixel JPEG / bare decode", times[1], times[0], 1.4);
    ReportRatio("the same, running off the page / bare decode", times[2], times[0], 1.4);
    // Measured against one page, not against the decode: painting 25 pages may take at most a
    // fifth longer than painting one.
    ReportRatio("25 pages per sheet / one page", times[3], times[1], 1.2);

    // Pixels a little taller than wide are made square only in the cut and reduced part.
    const PhotographFile square{PhotographBmp(72, 72), "square.bmp"};
    const PhotographFile oblong{PhotographBmp(72, 73), "oblong.bmp"};
    // Set before the copy below, so that both BMP paints are turned alike and differ only in their
    // file.
    watermark.GetRecord()->Angle = 30;
    CWMSettings oblongMark = watermark;
    CopyToField(watermark.GetRecord()->ImagePath, square.Path());
    CopyToField(oblongMark.GetRecord()->ImagePath, oblong.Path());
    const std::vector<double> bmpTimes =
        BestTimes(10, {[&] { window.Paint(watermark, 1); }, [&] { window.Paint(oblongMark, 1); }});
    ReportRatio("BMP at 30 degrees, oblong pixels / square ones", bmpTimes[1], bmpTimes[0], 1.2);
}

void RunText() {
    PreviewWindow window;
    CWMSettings watermark = window.NewWatermark();
    // Each step of a turn needs another font, which GDI cannot have in its cache.
    const auto turn = [&](uint16_t pagesPerSheet) {
        // Both works advance the same angle. Their 100 rounds make 200 steps, fewer than the 360
        // after which an angle would come round again.
        watermark.GetRecord()->Angle = (watermark.GetRecord()->Angle + 1) % 360;
        window.Paint(watermark, pagesPerSheet);
    };
    const std::vector<double> times = BestTimes(100, {[&] { turn(1); }, [&] { turn(25); }});
    ReportTime("paint of a text while it is turned", times[0]);
    ReportTime("the same at 25 pages per sheet", times[1]);
}

// The names also set the order of running: "preview of a text" comes first, because a space sorts
// before the "n" of "an".
const Benchmark kImageBenchmark{"preview of an image", RunImage};
const Benchmark kTextBenchmark{"preview of a text", RunText};

}  // namespace
