// CObjBitmap: its palette, and the selection of bitmap and palette into one DC at a time.
#include <algorithm>
#include <utility>

#include "fontobj/dib_format.h"
#include "fontobj/obj_bitmap.h"

namespace {

HPALETTE CreatePaletteOf(std::span<const RGBQUAD> colors) {
    constexpr WORD kPaletteVersion = 0x300;
    struct {
        WORD version;
        WORD count;
        PALETTEENTRY entries[kMaxBitmapColors];
    } palette{kPaletteVersion, static_cast<WORD>(colors.size()), {}};
    std::ranges::transform(colors, palette.entries, [](RGBQUAD color) {
        return PALETTEENTRY{color.rgbRed, color.rgbGreen, color.rgbBlue, 0};
    });
    return CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette));
}

// The DC is remembered for as long as something displaced has to go back into it.
void ForgetIdleDC(CObjBitmapState& state) {
    if (state.PreviousBitmap == nullptr && state.PreviousPalette == nullptr)
        state.SelectedDC = nullptr;
}

}  // namespace

// True for 24 bits as well, which then get no palette.
bool CObjBitmap::MayNeedPalette() const {
    return m_pState->Header.biBitCount % 16 != 0;
}

HPALETTE CObjBitmap::GetPaletteHandle() {
    if (m_pState == nullptr)
        return nullptr;
    const BITMAPINFOHEADER& header = m_pState->Header;
    if (m_pState->Palette == nullptr && MayNeedPalette()) {
        const uint32_t count =
            std::min(DibColorCount(header.biBitCount, BI_RGB, header.biClrUsed), m_pState->ColorCapacity());
        if (count != 0)
            m_pState->Palette = CreatePaletteOf(Colors().first(count));
    }
    return m_pState->Palette;
}

bool CObjBitmap::SelectPalette(HDC dc) {
    if (m_pState == nullptr)
        return false;
    if (dc == nullptr && m_pState->PreviousPalette == nullptr)
        return true;
    RestorePalette();
    if (GetPaletteHandle() == nullptr)
        return !MayNeedPalette();
    if (dc == nullptr)
        return true;
    // One DC is remembered, so the bitmap cannot stay in another.
    if (dc != m_pState->SelectedDC)
        RestoreBitmap();
    RealizeInto(dc);
    return m_pState->PreviousPalette != nullptr;
}

HBITMAP CObjBitmap::SelectBitmap(HDC dc) {
    if (m_pState == nullptr)
        return nullptr;
    if (dc == nullptr && m_pState->PreviousPalette == nullptr && m_pState->PreviousBitmap == nullptr)
        return m_pState->BitmapHandle;
    if (GetBitmapHandle() == nullptr)
        return nullptr;
    RestoreBitmap();
    RestorePalette();
    if (dc != nullptr) {
        m_pState->PreviousBitmap = SelectObject(dc, m_pState->BitmapHandle);
        m_pState->SelectedDC = dc;
        if (GetPaletteHandle() != nullptr)
            RealizeInto(dc);
    }
    return m_pState->BitmapHandle;
}

void CObjBitmap::RealizeInto(HDC dc) {
    m_pState->PreviousPalette = ::SelectPalette(dc, m_pState->Palette, FALSE);
    RealizePalette(dc);
    m_pState->SelectedDC = dc;
    ForgetIdleDC(*m_pState);
}

// The host may have deleted the DC, or selected something else into it, since.
void CObjBitmap::RestoreBitmap() {
    HGDIOBJ previous = std::exchange(m_pState->PreviousBitmap, nullptr);
    if (previous != nullptr && GetCurrentObject(m_pState->SelectedDC, OBJ_BITMAP) == m_pState->BitmapHandle)
        SelectObject(m_pState->SelectedDC, previous);
    ForgetIdleDC(*m_pState);
}

void CObjBitmap::RestorePalette() {
    HPALETTE previous = std::exchange(m_pState->PreviousPalette, nullptr);
    if (previous != nullptr && GetCurrentObject(m_pState->SelectedDC, OBJ_PAL) == m_pState->Palette)
        ::SelectPalette(m_pState->SelectedDC, previous, FALSE);
    ForgetIdleDC(*m_pState);
}

void CObjBitmap::ReleasePalette() {
    RestorePalette();
    if (m_pState->Palette != nullptr)
        DeleteObject(std::exchange(m_pState->Palette, nullptr));
}
