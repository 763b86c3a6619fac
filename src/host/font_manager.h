// The host framework's service for the glyphs, tables and metrics of one font. The module implements it.
//
// A slot that fills a buffer gives the size needed when the buffer is null. Unless it says otherwise, a slot that
// fails gives 0, false or null.
#pragma once

#include <cstdint>

#include "host/font_object.h"

// What `GetFontLanguageInfo` gives when there is no font to ask.
inline constexpr uint32_t kNoFontLanguageInfo = GCP_ERROR;

class CApiFontManager {
public:
    virtual void* Destroy(uint32_t flags) noexcept = 0;    // 0
    virtual void SetFont(CApiObjFont* font) noexcept = 0;  // 1
    virtual void ResetCharCache() noexcept = 0;            // 2
    // Reduces the text to the characters that no call has seen since the last reset, each once.
    virtual void FilterNewChars(wchar_t* text, uint32_t unused) noexcept = 0;  // 3

    // The buffer that the largest glyph of a text needs in the slots 8, 9, 12 and 11, in that order.
    virtual uint32_t GetMaxGlyphOutlineSize(const wchar_t* text, uint32_t count, uint32_t format) noexcept = 0;  // 4
    virtual uint32_t GetMaxStringOutlineSize(const wchar_t* text, const MAT2* matrix,
                                             uint32_t format) noexcept = 0;                                         // 5
    virtual uint32_t GetMaxGlyphDataSize(const wchar_t* text) noexcept = 0;                                         // 6
    virtual uint32_t GetMaxTrueTypeGlyphSize(const wchar_t* text, uint32_t count, uint32_t vertical) noexcept = 0;  // 7

    // As GDI's GetGlyphOutline, GDI_ERROR included. Where GDI has no outline they give the raster of slot 10.
    virtual uint32_t GetGlyphOutline(wchar_t character, void* buffer, uint32_t size, GLYPHMETRICS* metrics,
                                     uint32_t format) noexcept = 0;  // 8
    virtual uint32_t GetTransformedGlyphOutline(wchar_t character, void* buffer, uint32_t size, GLYPHMETRICS* metrics,
                                                const MAT2* matrix, uint32_t format) noexcept = 0;  // 9
    // One bit a pixel, 1 for ink, top row first, rows of whole 32-bit words, cropped to the bytes that hold ink.
    virtual uint32_t GetGlyphBitmapSub(wchar_t character, void* buffer, uint32_t size,
                                       GLYPHMETRICS* metrics) noexcept = 0;  // 10

    virtual uint32_t GetTrueTypeGlyph(wchar_t character, int32_t vertical, void* buffer) noexcept = 0;  // 11
    virtual uint32_t GetGlyphData(uint16_t glyph, void* buffer) noexcept = 0;                           // 12
    virtual uint16_t GetGlyphIndex(wchar_t character) noexcept = 0;                                     // 13
    virtual uint16_t GetVerticalGlyphIndex(
        uint16_t glyph) noexcept = 0;  // 14: the glyph itself where it has no substitute
    virtual uint32_t GetFontTable(uint32_t tag, uint32_t offset, void* buffer, uint32_t size) noexcept = 0;  // 15

    // Only the one that suits the device context's text mode answers.
    virtual TEXTMETRICW* GetTextMetricW() noexcept = 0;  // 16
    virtual TEXTMETRICA* GetTextMetricA() noexcept = 0;  // 17

    virtual uint32_t GetTextAlign() noexcept = 0;                                                      // 18
    virtual bool GetCharABCWidths(uint32_t first, uint32_t last, ABC* widths) noexcept = 0;            // 19
    virtual bool GetCharWidth(uint32_t first, uint32_t last, int32_t* widths) noexcept = 0;            // 20
    virtual bool GetCharWidthFloat(uint32_t first, uint32_t last, float* widths) noexcept = 0;         // 21
    virtual uint32_t GetKerningPairs(uint32_t count, KERNINGPAIR* pairs) noexcept = 0;                 // 22
    virtual uint32_t GetOutlineTextMetricsW(uint32_t size, OUTLINETEXTMETRICW* metrics) noexcept = 0;  // 23
    virtual uint32_t GetOutlineTextMetricsA(uint32_t size, OUTLINETEXTMETRICA* metrics) noexcept = 0;  // 24
    virtual uint32_t GetFontLanguageInfo() noexcept = 0;                                               // 25
    virtual uint32_t GetTextFaceW(uint32_t count, wchar_t* face) noexcept = 0;                         // 26
    virtual uint32_t GetTextFaceA(uint32_t count, char* face) noexcept = 0;                            // 27
    virtual uint32_t GetFontCodePage() noexcept = 0;                   // 28: by the font's tables
    virtual uint32_t GetCharsetCodePage(wchar_t unused) noexcept = 0;  // 29: by its description
    virtual uint32_t GetFontCharset() noexcept = 0;                    // 30
    virtual uint32_t GetFontValue() noexcept = 0;                      // 31
    virtual uint32_t IsBoldSimulation() noexcept = 0;                  // 32
    virtual bool IsRotatedBoldSimulation() noexcept = 0;               // 33

    // In the format of slot 10.
    virtual uint32_t GetStringBitmap(const wchar_t* text, uint16_t count, void* buffer, uint32_t size,
                                     GLYPHMETRICS* metrics) noexcept = 0;  // 34

protected:
    ~CApiFontManager() = default;
};
