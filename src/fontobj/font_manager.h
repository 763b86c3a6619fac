// The members are defined by concern: the binding and the character cache in font_manager.cpp, the rest in
// font_manager_outlines.cpp, _bitmaps.cpp, _tables.cpp and _metrics.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/exception_barrier.h"
#include "fontobj/big_endian_reader.h"
#include "fontobj/char_block_array.h"
#include "fontobj/text_cell.h"
#include "host/device_context.h"
#include "host/font_manager.h"

// A font's description while it is selected into the context's memory DC.
struct SelectedFont : FontDescription {
    HFONT handle;
    HDC dc;
    bool ansi;
};

// Of a character, or of a glyph index, as GetGlyphBitmapSub draws it. Empty when GDI cannot say.
std::optional<int32_t> DrawnAdvance(const SelectedFont& font, wchar_t code);

// What GetGlyphBitmapSub hands ExtTextOutA for a character that it converts. Empty where it hands GDI the code as it
// is: a glyph index, or a character drawn by the wide call.
std::optional<std::string> NarrowlyDrawnText(const SelectedFont& font, wchar_t character);

// The arguments of ExtTextOut.
struct TextRun {
    HDC dc;
    POINT place;
    UINT options;
    const RECT* rectangle;
    std::wstring_view text;
    const INT* spacing;
};

// Serves one font on one device context, from one thread at a time. It owns neither.
class CFontManager : public CApiFontManager {
public:
    CFontManager() = default;
    explicit CFontManager(CApiDeviceContext* context) : m_pDeviceContext{context} {}
    CFontManager(const CFontManager&) = delete;
    CFontManager& operator=(const CFontManager&) = delete;
    virtual ~CFontManager() = default;

    void* Destroy(uint32_t flags) noexcept override;
    void SetFont(CApiObjFont* font) noexcept override { m_pFont = font; }
    void ResetCharCache() noexcept override;
    void FilterNewChars(wchar_t* text, uint32_t unused) noexcept override;

    uint32_t GetMaxGlyphOutlineSize(const wchar_t* text, uint32_t count, uint32_t format) noexcept override;
    uint32_t GetMaxStringOutlineSize(const wchar_t* text, const MAT2* matrix, uint32_t format) noexcept override;
    uint32_t GetGlyphOutline(wchar_t character, void* buffer, uint32_t size, GLYPHMETRICS* metrics,
                             uint32_t format) noexcept override;
    uint32_t GetTransformedGlyphOutline(wchar_t character, void* buffer, uint32_t size, GLYPHMETRICS* metrics,
                                        const MAT2* matrix, uint32_t format) noexcept override;

    uint32_t GetGlyphBitmapSub(wchar_t character, void* buffer, uint32_t size, GLYPHMETRICS* metrics) noexcept override;
    uint32_t GetStringBitmap(const wchar_t* text, uint16_t count, void* buffer, uint32_t size,
                             GLYPHMETRICS* metrics) noexcept override;
    uint32_t IsBoldSimulation() noexcept override { return 0; }
    bool IsRotatedBoldSimulation() noexcept override;

    uint32_t GetMaxGlyphDataSize(const wchar_t* text) noexcept override;
    uint32_t GetMaxTrueTypeGlyphSize(const wchar_t* text, uint32_t count, uint32_t vertical) noexcept override;
    uint32_t GetTrueTypeGlyph(wchar_t character, int32_t vertical, void* buffer) noexcept override;
    uint32_t GetGlyphData(uint16_t glyph, void* buffer) noexcept override;
    uint16_t GetGlyphIndex(wchar_t character) noexcept override;
    uint16_t GetVerticalGlyphIndex(uint16_t glyph) noexcept override;
    uint32_t GetFontTable(uint32_t tag, uint32_t offset, void* buffer, uint32_t size) noexcept override;
    uint32_t GetFontCodePage() noexcept override;
    uint32_t GetCharsetCodePage(wchar_t unused) noexcept override;
    uint32_t GetFontCharset() noexcept override;
    uint32_t GetFontValue() noexcept override;

    TEXTMETRICW* GetTextMetricW() noexcept override;
    TEXTMETRICA* GetTextMetricA() noexcept override;
    uint32_t GetTextAlign() noexcept override;
    bool GetCharABCWidths(uint32_t first, uint32_t last, ABC* widths) noexcept override;
    bool GetCharWidth(uint32_t first, uint32_t last, int32_t* widths) noexcept override;
    bool GetCharWidthFloat(uint32_t first, uint32_t last, float* widths) noexcept override;
    uint32_t GetKerningPairs(uint32_t count, KERNINGPAIR* pairs) noexcept override;
    uint32_t GetOutlineTextMetricsW(uint32_t size, OUTLINETEXTMETRICW* metrics) noexcept override;
    uint32_t GetOutlineTextMetricsA(uint32_t size, OUTLINETEXTMETRICA* metrics) noexcept override;
    uint32_t GetFontLanguageInfo() noexcept override;
    uint32_t GetTextFaceW(uint32_t count, wchar_t* face) noexcept override;
    uint32_t GetTextFaceA(uint32_t count, char* face) noexcept override;

    // For the font object, when it deletes the handle.
    void ForgetFontHandle() { m_hFont = nullptr; }

private:
    // The frame of most slots: selects the font and runs `body` with it. Gives `failure` when either fails.
    template <class Result, class Body>
    Result WithSelectedFont(Result failure, Body body) noexcept {
        return CatchAll(failure, [&] {
            const std::optional<SelectedFont> font = SelectIntoMemoryDC();
            return font ? static_cast<Result>(body(*font)) : failure;
        });
    }

    std::optional<SelectedFont> SelectIntoMemoryDC();
    void EnsureFontHandle();
    // Null without a font.
    const FontDescription* Description() noexcept;
    bool FontHas(uint32_t flag) noexcept;

    bool IsCached(wchar_t character) const;
    void AddToCache(wchar_t character);

    bool TakesOutlinesFromGdi(const FontDescription& font);
    uint32_t EstimateRasterSize(const SelectedFont& font, std::wstring_view text);

    void DrawGlyph(const SelectedFont& font, HDC dc, POINT place, wchar_t character);
    void DrawTextBoldW(const SelectedFont& font, const TextRun& run);
    void DrawTextBoldA(const SelectedFont& font, const TextRun& run);

    CApiFontDataProvider* Provider();
    // Valid until the provider is asked again. Empty when the font has no such table.
    BigEndianReader ReadTable(uint32_t tag) noexcept;

    // Of the font's widest character, by whichever text metrics there are.
    std::optional<TextExtent> LargestExtent();

    CApiObjFont* m_pFont = nullptr;
    std::unique_ptr<TEXTMETRICA> m_pTextMetricA;
    std::unique_ptr<TEXTMETRICW> m_pTextMetricW;
    HFONT m_hFont = nullptr;  // the font object deletes it
    CharBlockArray m_CharCache;
    uint32_t m_LastBlockCount = 0;  // the other blocks are full
    CApiDeviceContext* m_pDeviceContext = nullptr;
};
