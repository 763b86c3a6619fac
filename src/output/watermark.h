#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/feature_set.h"
#include "host/lifetime.h"
#include "host/watermark_block.h"
#include "imaging/raster_image.h"
#include "output/placement.h"
#include "output/text_outline.h"

// In device dots at the page's scale, before the watermark's own size.
struct TrueSize {
    float width = 0;
    float height = 0;
};

// An image turned for the device, and the size of what it shows.
struct PreparedImage {
    CRasterImage image;
    TrueSize size;  // not from its pixels, which may have been made at least one on each side
};

// The print-time feature set. It only reads the host's records; the host calls it from one thread at a time. The host
// may move its records while the module calls it, so each one is copied as soon as the host hands it over.
class CWatermark final : public CApiWatermark {
public:
    CWatermark();
    CWatermark(const CWatermark&) = delete;
    CWatermark& operator=(const CWatermark&) = delete;

    void* Destroy(uint32_t flags) noexcept override { return DestroyObject(this, flags); }
    void SetPrintHost(CApiPrintHost* printHost) noexcept override { m_pPrintHost = printHost; }
    void Reserved2() noexcept override {}
    void SetUserValue(uint32_t value) noexcept override { m_UserValue = value; }
    uint32_t GetUserValue() noexcept override { return m_UserValue; }
    void* Reserved5() noexcept override { return nullptr; }
    uint32_t OutputPage(uint32_t outputType, CApiDrawObject* drawObject, CApiPrintHost* printHost, uint32_t phase,
                        RECT printableArea, float scale, uint32_t pageNumber,
                        const PrintPageInfo* info) noexcept override;

    bool HasCodePage() const { return m_CodePage != 0; }
    void CopyString(std::span<char> out, const wchar_t* text, uint8_t force) const;
    static void WidenString(std::span<wchar_t> out, const char* text);
    void CopyWideString(std::span<wchar_t> out, const wchar_t* text) const;

private:
    // watermark.cpp
    bool FetchHostRecords(CApiPrintHost* printHost);
    void DrawBetweenBeginAndEnd();
    uint32_t DrawPage();
    PageTurn FetchPageTurn() const;
    std::optional<HostInfoRecord> FetchHostInfo() const;
    UniqueApiObject<CApiObjClip> CreatePrintableClip() const;
    bool IsPostScript(const HostInfoRecord& hostInfo) const;
    void Submit(const HostInfoRecord& hostInfo, const PathDrawParams& params) const;
    void Submit(const HostInfoRecord& hostInfo, const BitmapDrawParams& params) const;
    template <class ToRenderer, class ToDrawObject>
    void SubmitThrough(const HostInfoRecord& hostInfo, ToRenderer toRenderer, ToDrawObject toDrawObject) const;

    // text_watermark.cpp
    void DrawTextCopies();
    bool FetchOutline();
    uint32_t DrawTextOutline(int32_t x, int32_t y) const;
    void SetUpBrush(const HostInfoRecord& hostInfo, PathDrawParams& params) const;

    // image_watermark.cpp
    uint32_t DrawApprovedImage();
    PreparedImage PrepareImage(ImageType type, int32_t angle) const;
    uint32_t DrawImage(ImageType type) const;

    const DriverSettingsRecord* m_pDriverSettings = nullptr;  // `m_SettingsCopy`, or null without the record
    const WatermarkPrivateData* m_pPrivateData = nullptr;     // `m_BlockCopy`, or null without a block
    CApiPrintHost* m_pPrintHost = nullptr;
    CApiDrawObject* m_pDrawObject = nullptr;
    uint32_t m_UserValue = 0;
    const DEVMODEW* m_pDevMode = nullptr;  // `m_DevModeCopy`
    uint32_t m_OutputType = 0;
    RECT m_PrintableArea{};
    float m_Scale = 1;
    CApiDriverHost* m_pDriverHost = nullptr;
    SIZE m_PageSize{};
    PrintPageInfo m_PageInfo{};  // carries over from the first phase of a page to the others
    uint32_t m_CodePage;
    int32_t m_OutlineSize = 0;
    std::vector<uint8_t> m_pOutline;

    WatermarkPrivateData m_BlockCopy{};
    DriverSettingsRecord m_SettingsCopy{};
    DEVMODEW m_DevModeCopy{};
    std::optional<TextOutline> m_ParsedOutline;
    int32_t m_WorkingAngle = 0;
};
