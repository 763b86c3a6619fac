#pragma once

#include <memory>

#include "host/feature_set.h"
#include "standin/host/driver_host.h"
#include "standin/host/printed_page.h"

namespace standin {

// The print path of the stand-in: it takes the module through a page and records what it draws. Its call hook also
// sees the calls to the drawing object, the renderer and the objects that it creates.
class PrintHost final : public CApiPrintHost, public CallHook {
public:
    static constexpr uint64_t kBrushContext = 0x1122334455667788;

    explicit PrintHost(DriverHost& driver);
    ~PrintHost();

    // Runs the three phases of a page on the driver's paper, in its orientation.
    PrintedPage PrintPage(CApiWatermark& watermark, uint32_t pageNumber = 1);

    CApiDrawObject* DrawObject();
    // The paths, clips and brushes that the module has not released.
    int LiveObjects() const { return m_LiveObjects; }

    void WriteOutput(const char* bytes, uint32_t count) override;
    const uint32_t* GetPageFlags() override;
    CApiDeviceRenderer* GetDeviceRenderer() override;
    CApiDriverHost* GetDriverHost() override;
    uint64_t GetBrushContext() override;
    CApiObjBitmap* CreateBitmap(uint32_t) override;
    CApiObjBrush* CreateBrush(uintptr_t) override;
    CApiObjPath* CreatePath(uintptr_t) override;
    CApiObjClip* CreateClip(uintptr_t) override;
    int32_t GetDataBlock(uint32_t kind, void* buffer) override;

    uint32_t outputType = 0;
    float scale = 1;
    bool hasDrawObject = true;
    bool keepsPixels = true;  // off, a benchmark sees only the module's own work
    // Where these are not set: the paper less a sixth of an inch, the page's own number, the watermark's text.
    std::optional<RECT> printableArea;
    std::optional<PrintPageInfo> pageInfo;
    std::optional<std::vector<uint8_t>> outline;
    // Answered for the outline's size in place of its own, by a host that then copies nothing.
    std::optional<int32_t> announcedOutlineSize;

private:
    template <class Interface>
    class Counted;
    class Path;
    class Clip;
    class Brush;
    class Bitmap;
    class Device;
    class Renderer;

    void Record(const PathDrawParams& params);
    void Record(const BitmapDrawParams& params);
    std::vector<uint8_t> PrepareOutline();

    DriverHost& m_Driver;
    std::unique_ptr<Device> m_Device;
    std::unique_ptr<Renderer> m_Renderer;
    std::vector<std::unique_ptr<Bitmap>> m_Bitmaps;
    std::optional<std::vector<uint8_t>> m_PageOutline;
    PrintedPage m_Page;
    uint32_t m_PageFlags = 0;
    int m_LiveObjects = 0;
};

}  // namespace standin
