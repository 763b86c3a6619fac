/*
 * Sets up a text watermark, renders the preview into a memory DC and reads the pixels back for the
 * tests to measure. The image helpers turn the same record into an image mark by writing a PNG
 * file and pointing the record at it, so they must run before Render.
 */
#include "tests/preview/preview_fixture.h"

#include "base/bounded_string.h"
#include "preview/preview_state.h"

// Each hit joins the box as a rectangle of one pixel, with right and bottom exclusive. UnionRect
// ignores an empty rectangle, so a first hit at (3, 4) gives {3, 4, 4, 5} and not a box that
// starts at the origin.
RECT Rendering::BoundsOf(COLORREF color) const {
    RECT bounds{};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const RECT pixel{x, y, x + 1, y + 1};
            if (At(x, y) == color)
                UnionRect(&bounds, &bounds, &pixel);
        }
    }
    return bounds;
}

PreviewFixture::PreviewFixture() {
    // This global outlives the fixture, so it is set here whatever the test before left in it.
    g_PreviewDirty = true;
    CopyToField(mark.Text, L"HHH");
    CopyToField(mark.FontFace, "Arial");
    mark.Color = kRed;
    mark.Size = 120;
    mark.Style = kStyleBold;
    mark.Copies = 1;
    mark.AnchorAtCenter = 1;
}

void PreviewFixture::UseImage(SIZE size, const std::function<COLORREF(int, int)>& colorAt) {
    standin::Raster picture{size.cx, size.cy, {}};
    for (int i = 0; i < size.cx * size.cy; ++i)
        picture.pixels.push_back(colorAt(i % size.cx, i / size.cx));
    const std::string file = standin::EncodePng(picture);
    CopyToField(mark.ImagePath,
                folder.Write(L"mark.png", {reinterpret_cast<const uint8_t*>(file.data()), file.size()}));
    mark.IsImage = 1;
    mark.ImageColor = 1;
    mark.ImageScale = 100;
    mark.ImageIntensity = 100;
}

void PreviewFixture::UseTwoColorImage(SIZE size) {
    UseImage(size, [size](int x, int) { return x < size.cx / 2 ? kRed : kBlue; });
}

CDrawPreview PreviewFixture::MakePreview(HWND dialog) {
    return {dialog, &layout, &environment, &driver, driver.devMode.Public(), &watermark, watermarkOn, resources};
}

Rendering PreviewFixture::Render(CDrawPreview& preview) const {
    const WindowDC screen{nullptr};
    const UniqueDC dc{CreateCompatibleDC(nullptr)};
    preview.RenderSheet(dc.get(), screen.get(), control.cx, control.cy);

    Rendering rendering;
    rendering.width = control.cx;
    rendering.height = control.cy;
    rendering.pixels.resize(static_cast<size_t>(control.cx) * control.cy);
    // The negative height asks for the rows from the top down, so that the first pixel is the top
    // left one.
    BITMAPINFO format{{sizeof(BITMAPINFOHEADER), control.cx, -control.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    // RenderSheet leaves its bitmap selected in the DC, and this fetches it from there.
    const auto bitmap = static_cast<HBITMAP>(GetCurrentObject(dc.get(), OBJ_BITMAP));
    GetDIBits(dc.get(), bitmap, 0, control.cy, rendering.pixels.data(), &format, DIB_RGB_COLORS);
    // A DIB has its blue where a COLORREF has its red.
    for (COLORREF& pixel : rendering.pixels)
        pixel = RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel));

    rendering.cell = {preview.GetCellWidth(), preview.GetCellHeight()};
    preview.GetAnchorPoint(&rendering.anchor);
    return rendering;
}

Rendering PreviewFixture::Render() {
    CDrawPreview preview = MakePreview();
    return Render(preview);
}
