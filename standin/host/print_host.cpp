/*
 * Plays the print host for a watermark and records what it draws as a PrintedPage instead of
 * printing it. PrintPage runs the three phases; meanwhile the module creates paths, clips, brushes
 * and bitmaps here, fills them in and draws them through Device or Renderer, and both end in
 * Record. Raw bytes from WriteOutput join the same list, so items keep the order of the calls. A
 * call that Refuses turns down gives null, false or zero, or does nothing.
 */
#include "standin/host/print_host.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/bounded_string.h"
#include "host/lifetime.h"
#include "standin/host/glyph_outline.h"

namespace standin {

// Counts the objects that the module has yet to destroy. The count lives in the host, which must
// therefore outlive them.
template <class Interface>
class PrintHost::Counted : public Interface {
public:
    explicit Counted(PrintHost& host) : m_Host{host} { ++host.m_LiveObjects; }
    virtual ~Counted() { --m_Host.m_LiveObjects; }
    void* Destroy(uint32_t flags) override { return DestroyObject(this, flags); }

protected:
    PrintHost& m_Host;
};

class PrintHost::Path final : public Counted<CApiObjPath> {
public:
    using Counted::Counted;

    void SetPathData(uint32_t size, uintptr_t, uintptr_t, const void* subpaths, uintptr_t) override {
        if (m_Host.Refuses(__func__))
            return;
        const auto* at = static_cast<const uint8_t*>(subpaths);
        // The size is in bytes. Headers and points follow each other without gaps: a subpath of 4
        // points takes the header plus 4 * 8 bytes, and the next header starts there. A further
        // call appends, and polygons and kinds stay parallel.
        for (const uint8_t* end = at + size; at < end;) {
            const auto* header = reinterpret_cast<const SubpathHeader*>(at);
            const auto* points = reinterpret_cast<const POINT*>(header + 1);
            kinds.push_back(header->Kind);
            polygons.emplace_back(points, points + header->PointCount);
            at = reinterpret_cast<const uint8_t*>(points + header->PointCount);
        }
    }

    std::vector<Polygon> polygons;
    std::vector<uint32_t> kinds;
};

class PrintHost::Clip final : public Counted<CApiObjClip> {
public:
    using Counted::Counted;

    void SetRect(const RECT* rect, uintptr_t, uintptr_t) override {
        if (!m_Host.Refuses(__func__))
            area = *rect;
    }

    RECT area{};
};

class PrintHost::Brush final : public Counted<CApiObjBrush> {
public:
    using Counted::Counted;

    void Reset(uintptr_t) override { m_Host.Refuses(__func__); }
    void SetContext(uint64_t) override { m_Host.Refuses(__func__); }
    // The getters hand out pointers into the brush for the module to write through; Record reads
    // the values at the time of drawing.
    BrushColor* GetColor() override { return m_Host.Refuses(__func__) ? nullptr : &color; }
    uint32_t* GetPatternColor() override { return m_Host.Refuses(__func__) ? nullptr : &patternColor; }
    uint32_t* GetPatternBits() override { return m_Host.Refuses(__func__) || !pattern ? nullptr : pattern->data(); }
    // Until this call GetPatternBits gives null and Record uses the solid colour. The arguments
    // are ignored.
    void CreatePattern(uint32_t, uint32_t, uint32_t, uint32_t, uintptr_t) override {
        if (!m_Host.Refuses(__func__))
            pattern.emplace();
    }

    BrushColor color{};
    uint32_t patternColor = 0;
    std::optional<Pattern> pattern;
};

// The print path uses three of a bitmap's slots.
class PrintHost::Bitmap final : public CApiObjBitmap {
public:
    explicit Bitmap(PrintHost& host) : m_Host{host} {}

    BITMAPINFOHEADER* GetInfoHeader() override { return m_Host.Refuses(__func__) ? nullptr : &picture.info.header; }
    RGBQUAD* GetColorTable() override { return m_Host.Refuses(__func__) ? nullptr : picture.info.colors; }
    bool SetBits(const void* source, uint32_t size, uint32_t) override {
        if (m_Host.Refuses(__func__))
            return false;
        // Success is reported even when the pixels are not kept, so the module gets the same
        // answer with or without keepsPixels.
        if (m_Host.keepsPixels)
            picture.bits.assign(static_cast<const uint8_t*>(source), static_cast<const uint8_t*>(source) + size);
        return true;
    }

    void* Destroy(uint32_t) override { std::abort(); }  // it is the host's to free
    HBITMAP GetBitmapHandle() override { return nullptr; }
    bool IsValid() override { return false; }
    uint32_t GetStride() override { return 0; }
    HPALETTE GetPaletteHandle() override { return nullptr; }
    uint32_t CreateDIB(HDC) override { return 0; }
    void* GetBits() override { return nullptr; }
    uint32_t GetColorUsage() override { return 0; }
    uint32_t GetStateValue() override { return 0; }
    void SetColorUsage(uint32_t) override {}
    bool SetSize(uint32_t, uint32_t, int32_t, int32_t) override { return false; }
    bool SelectPalette(HDC) override { return false; }
    HBITMAP SelectBitmap(HDC) override { return nullptr; }
    CApiObjBitmap* CopyFormat(CApiObjBitmap*) override { return this; }
    bool TestStateFlag() override { return false; }
    bool SetJPEGBits(const void*, uint32_t, uint32_t) override { return false; }
    bool SetTrueColor() override { return false; }

    DrawnBitmap picture;

private:
    PrintHost& m_Host;
};

class PrintHost::Device final : public CApiDrawObject {
public:
    explicit Device(PrintHost& host) : m_Host{host} {}

    bool BeginDraw() override { return !m_Host.Refuses(__func__); }
    void EndDraw() override { m_Host.Refuses(__func__); }
    void DrawBitmap(uint32_t, const BitmapDrawParams* params, uint8_t) override {
        if (!m_Host.Refuses(__func__))
            m_Host.Record(*params);
    }
    void DrawPath(uint32_t, const PathDrawParams* params) override {
        if (!m_Host.Refuses(__func__))
            m_Host.Record(*params);
    }

private:
    PrintHost& m_Host;
};

class PrintHost::Renderer final : public CApiDeviceRenderer {
public:
    explicit Renderer(PrintHost& host) : m_Host{host} {}

    void DrawBitmap(const BitmapDrawParams* params, uintptr_t) override {
        // The prefix tells this call from Device's, since __func__ would give the same name for
        // both.
        if (!m_Host.Refuses("Renderer.DrawBitmap"))
            m_Host.Record(*params);
    }
    void DrawPath(const PathDrawParams* params) override {
        if (!m_Host.Refuses("Renderer.DrawPath"))
            m_Host.Record(*params);
    }

private:
    PrintHost& m_Host;
};

PrintHost::PrintHost(DriverHost& driver)
    : m_Driver{driver}, m_Device{std::make_unique<Device>(*this)}, m_Renderer{std::make_unique<Renderer>(*this)} {}

// Defined here because the unique_ptr members need the complete nested classes to delete them.
PrintHost::~PrintHost() = default;

PrintedPage PrintHost::PrintPage(CApiWatermark& watermark, uint32_t pageNumber) {
    const DEVMODEW& devMode = *m_Driver.devMode.Public();
    const SIZE extent = m_Driver.PageExtent();
    m_Page.landscape = devMode.dmOrientation != DMORIENT_PORTRAIT;
    // In landscape the device's axes are swapped against the extent: 4960 by 7016 becomes 7016 by
    // 4960.
    m_Page.size = m_Page.landscape ? SIZE{extent.cy, extent.cx} : extent;
    m_Page.resolution = devMode.dmYResolution;
    m_PageFlags = m_Page.landscape ? kPageLandscapeOutput : 0;

    // A sixth of an inch: 100 pixels at 600 dots per inch.
    const LONG margin = m_Page.resolution / 6;
    const RECT area = printableArea.value_or(RECT{margin, margin, m_Page.size.cx - margin, m_Page.size.cy - margin});
    const PrintPageInfo info = pageInfo.value_or(PrintPageInfo{pageNumber, 0});
    watermark.SetPrintHost(this);
    for (const uint32_t phase : {kPhaseBeginPage, kPhaseDraw, kPhaseEndPage})
        watermark.OutputPage(outputType, DrawObject(), this, phase, area, scale, pageNumber, &info);

    // Not before the last phase, because the module may use its bitmaps and the cached outline in
    // all three. The exchange leaves an empty page for the next call.
    m_Bitmaps.clear();
    m_PageOutline.reset();
    return std::exchange(m_Page, {});
}

// Without a draw object, GetDeviceRenderer remains as the way to draw.
CApiDrawObject* PrintHost::DrawObject() {
    return hasDrawObject ? m_Device.get() : nullptr;
}

// The casts hold as long as the objects come from this host's Create methods. Their contents are
// copied, since the module may destroy them right after drawing, and the pointers are cleared so
// that the record keeps none that could dangle.
void PrintHost::Record(const PathDrawParams& params) {
    const auto& path = *static_cast<const Path*>(params.Path);
    const auto& brush = *static_cast<const Brush*>(params.Brush);
    FilledPath filled{.params = params,
                      .clip = static_cast<const Clip*>(params.Clip)->area,
                      .polygons = path.polygons,
                      .subpathKinds = path.kinds,
                      .color = brush.pattern ? brush.patternColor : brush.color.Color,
                      .pattern = brush.pattern};
    filled.params.Path = nullptr;
    filled.params.Clip = nullptr;
    filled.params.Brush = nullptr;
    m_Page.items.emplace_back(std::move(filled));
}

void PrintHost::Record(const BitmapDrawParams& params) {
    // Moving avoids a copy of the pixels but empties the bitmap, so one bitmap serves one draw.
    // The parameters and clip are filled in afterwards, as the move would overwrite them.
    DrawnBitmap drawn = std::move(static_cast<Bitmap*>(params.Bitmap)->picture);
    drawn.params = params;
    drawn.clip = static_cast<const Clip*>(params.Clip)->area;
    drawn.params.Bitmap = nullptr;
    drawn.params.Clip = nullptr;
    m_Page.items.emplace_back(std::move(drawn));
}

std::vector<uint8_t> PrintHost::PrepareOutline() {
    const WatermarkPrivateData* block = m_Driver.Watermark();
    if (block == nullptr)
        return {};
    const std::vector<Polygon> polygons =
        TraceText(FieldText(block->Text), FieldText(block->FontFace), block->Style, TextOutlineBlob::kUnitsPerEm);
    // No polygons means no block at all, not a block without contours.
    return polygons.empty() ? std::vector<uint8_t>{} : MakeOutlineBlob(polygons);
}

int32_t PrintHost::GetDataBlock(uint32_t kind, void* buffer) {
    if (Refuses(__func__) || kind != TextOutlineBlob::kDataBlockKind)
        return 0;
    // Promises a size when asked for it, then gives 0 and writes nothing once a buffer is passed.
    if (announcedOutlineSize)
        return buffer == nullptr ? *announcedOutlineSize : 0;
    // A null buffer asks for the size, and a second call brings a buffer with room for it.
    // Building the outline once per page makes both answers agree; an empty outline gives 0.
    if (!m_PageOutline)
        m_PageOutline = outline ? *outline : PrepareOutline();
    if (buffer != nullptr)
        std::ranges::copy(*m_PageOutline, static_cast<uint8_t*>(buffer));
    return static_cast<int32_t>(m_PageOutline->size());
}

void PrintHost::WriteOutput(const char* bytes, uint32_t count) {
    // The count decides the length, so zero bytes survive.
    if (!Refuses(__func__))
        m_Page.items.emplace_back(std::string{bytes, count});
}

const uint32_t* PrintHost::GetPageFlags() {
    return Refuses(__func__) ? nullptr : &m_PageFlags;
}

CApiDeviceRenderer* PrintHost::GetDeviceRenderer() {
    return Refuses(__func__) ? nullptr : m_Renderer.get();
}

CApiDriverHost* PrintHost::GetDriverHost() {
    return Refuses(__func__) ? nullptr : &m_Driver;
}

uint64_t PrintHost::GetBrushContext() {
    return Refuses(__func__) ? 0 : kBrushContext;
}

CApiObjBitmap* PrintHost::CreateBitmap(uint32_t) {
    // The host owns the bitmaps until PrintPage ends. Holding them by unique_ptr keeps the
    // returned addresses valid while the vector grows.
    return Refuses(__func__) ? nullptr : m_Bitmaps.emplace_back(std::make_unique<Bitmap>(*this)).get();
}

CApiObjBrush* PrintHost::CreateBrush(uintptr_t) {
    // Brushes, paths and clips belong to the caller, who frees them through Destroy.
    return Refuses(__func__) ? nullptr : new Brush{*this};
}

CApiObjPath* PrintHost::CreatePath(uintptr_t) {
    return Refuses(__func__) ? nullptr : new Path{*this};
}

CApiObjClip* PrintHost::CreateClip(uintptr_t) {
    return Refuses(__func__) ? nullptr : new Clip{*this};
}

}  // namespace standin
