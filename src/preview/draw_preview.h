#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "base/handles.h"
#include "host/driver_host.h"
#include "preview/page_cells.h"

class CRasterImage;
class CWMSettings;
struct PageBox;
struct SheetGrid;
struct VisiblePart;
struct WatermarkPose;

// A miniature of the printed sheet. An object serves one paint and reads everything afresh.
//
// Drawing writes back into the watermark what it works out: the offsets that keep a starting corner in place, the
// spacing on request, the fitted scale, and grey for an image whose colours cannot be printed.
class CDrawPreview {
public:
    // Any of the pointers may be null; what needs it is then left undrawn.
    CDrawPreview(HWND pageDialog, const DriverSettingsRecord* driverSettings, CApiHostEnvironment* hostEnvironment,
                 CApiDriverHost* driverHost, const DEVMODEW* devMode, CWMSettings* settings, uint32_t watermarkOn,
                 HMODULE resModule);
    CDrawPreview(const CDrawPreview&) = delete;
    CDrawPreview& operator=(const CDrawPreview&) = delete;
    virtual ~CDrawPreview();

    // Renders off screen, then copies the result to where the dialog's control lies.
    void DrawPreviewControl(const PAINTSTRUCT* paint, uint32_t controlId);
    // Leaves the sheet's bitmap selected into `dc`, which must be deleted before this object.
    void RenderSheet(HDC dc, HDC paintDC, int32_t width, int32_t height);

    // For the move and rotate tools; 0 until something has been drawn.
    int32_t GetCellWidth() const { return TruncateToInt(m_CellWidth); }
    int32_t GetCellHeight() const { return TruncateToInt(m_CellHeight); }
    POINT* GetAnchorPoint(POINT* anchor) const;

    bool UsesCodePage() const { return m_CodePage != 0; }
    // Without a code page these copy character by character, unless forced to convert.
    char* CopyString(std::span<char> out, std::wstring_view text, bool force) const;
    wchar_t* CopyString(std::span<wchar_t> out, std::string_view text, bool force) const;

    static void DrawFrame(HDC dc, const RECT& rect);
    static void DrawFrameBold(HDC dc, const RECT& rect);
    static void DrawDottedFrame(HDC dc, const RECT& rect);

private:
    // From here on the driver's settings, the host and the device mode are there.

    // The sheet: draw_preview.cpp
    enum class Paper { Document, Output };
    struct FittedPaper {
        SizeF size;
        double widthInMillimetres;
    };

    void LoadPaperSizes();
    bool IsPortraitDocument() const;
    bool IsAnsiHost() const;
    SheetGrid Grid() const;
    uint32_t PageCount() const;
    FittedPaper FitPaper(int32_t areaWidth, int32_t areaHeight, bool portrait, Paper paper) const;
    RECT PlaceSheet(int32_t areaWidth, int32_t areaHeight, bool portrait);
    bool SelectSheetBitmap(HDC dc, HDC paintDC, int32_t width, int32_t height);
    static void DrawSheet(HDC dc, const RECT& sheet);
    void DrawSheetContents(HDC dc, std::span<const PageCellRecord> cells, const RECT& sheet);

    // The pages: draw_pages.cpp
    using NumberPoints = std::vector<POINT>;  // by page number
    std::vector<PageCellRecord> LayoutPages(HDC dc, const RECT& pageArea, int32_t columns, int32_t rows);
    void DrawPages(HDC dc, std::span<const PageCellRecord> cells, const RECT& sheet) const;
    void DrawPageLines(HDC dc, const PageCellRecord& cell, const RECT& sheet) const;
    void SetNumberPoint(const PageCellRecord& cell, std::span<POINT> points) const;
    static void DrawOrderArrow(HDC dc, POINT from, POINT to, uint32_t pageCount);
    void DrawPageNumber(HDC dc, const PageCellRecord& cell) const;

    // Image shift and zoom: draw_shift_and_zoom.cpp
    void ComputeShiftRatios();
    // Gives the page area, and draws the arrows that show the shift.
    RECT ComputeShiftedPage(HDC dc, const RECT& sheet) const;
    static void DrawShiftArrowsRight(HDC dc, const RECT& strip);
    static void DrawShiftArrowsDown(HDC dc, const RECT& strip);
    static void DrawShiftArrowsLeft(HDC dc, const RECT& strip);
    static void DrawShiftArrowsUp(HDC dc, const RECT& strip);
    void DrawZoomedPage(HDC dc, const RECT& sheet) const;
    void DrawContentBars(HDC dc, const RECT& page, POINT sheetEnd) const;

    // Either kind of watermark: draw_watermark.cpp. From here on the watermark is there too.
    // Clips to a page on the sheet and marks its centre, for as long as it lives.
    class PageScope {
    public:
        PageScope(HDC dc, const PageBox& box, const RECT& sheet);
        PageScope(const PageScope&) = delete;
        PageScope& operator=(const PageScope&) = delete;
        ~PageScope();

    private:
        HDC m_hDC;
    };

    static void SetPageClip(HDC dc, const RECT* rect);
    double Zoom() const { return m_pDriverSettings->ZoomPercent * 0.01; }
    double WatermarkAngle() const;
    std::optional<PageBox> FindPageBox(const PageCellRecord& cell, const RECT& sheet) const;
    // Sets the anchor, the module-wide state and the watermark's offsets. Gives the shift from the page's centre.
    POINT PlaceWatermark(const PageBox& box, const WatermarkPose& pose);

    // draw_text_watermark.cpp
    void DrawTextWatermark(HDC dc, const PageCellRecord& cell, const RECT& sheet);
    LONG ComputeFontHeight(HDC dc) const;
    UniqueFont CreateTextFont(HDC dc) const;
    int32_t UpdateSpacing(const PageBox& box, SizeF inkSize);

    // draw_image_watermark.cpp
    struct ImageOptions;

    void DrawImageWatermark(HDC dc, const PageCellRecord& cell, const RECT& sheet);
    // False when the image has yet to be prepared for this page.
    bool DrawCachedImage(HDC dc, const PageCellRecord& cell, const RECT& sheet);
    void ReleaseCachedImage();
    void CacheImage(const PageBox& box);
    ImageOptions LoadWatermarkImage(CRasterImage& image) const;
    std::optional<VisiblePart> PlaceImage(const CRasterImage& image, const ImageOptions& options, const PageBox& box);
    bool PrepareImage(CRasterImage& image, const ImageOptions& options, const VisiblePart& part);

    HWND m_hPageDialog;
    UniqueBitmap m_hSheetBitmap;
    const DriverSettingsRecord* m_pDriverSettings;
    CApiHostEnvironment* m_pHostEnvironment;
    CApiDriverHost* m_pDriverHost;
    HGDIOBJ m_hOldBitmap = nullptr;
    const DEVMODEW* m_pDevMode;
    CWMSettings* m_pSettings;
    uint32_t m_WatermarkOn;
    uint32_t m_CodePage;
    HMODULE m_hResModule;

    double m_CellWidth = 0;  // the pitch of the grid
    double m_CellHeight = 0;
    POINT m_Anchor{};
    double m_FontScale = 0;
    double m_MmPerPixel = 0;
    PaperSizeRecord m_OutputPaper{};
    PaperSizeRecord m_DocumentPaper{};

    // The image as it was finished for one page; it serves every page of that size.
    std::unique_ptr<CRasterImage> m_pCachedImage;
    bool m_ImageNotCached = false;  // there is nothing to draw
    SIZE m_CachedImageSize{};
    POINT m_CachedImagePos{};
    RECT m_CachedCellRect{};

    double m_ShiftRatioX = 0;
    double m_ShiftRatioY = 0;
};
