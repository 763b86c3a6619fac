// CObjBitmap: its palette, and the selection of bitmap and palette, each into one DC at a time.
#include <algorithm>
#include <utility>

#include "base/exception_barrier.h"
#include "fontobj/bitmap_registry.h"
#include "fontobj/dib_format.h"
#include "fontobj/obj_bitmap.h"

namespace {

// The struct is a LOGPALETTE with room for kMaxBitmapColors entries, so `colors` must not be
// longer than that.
HPALETTE CreatePaletteOf(std::span<const RGBQUAD> colors) {
    constexpr WORD kPaletteVersion = 0x300;
    struct {
        WORD version;
        WORD count;
        PALETTEENTRY entries[kMaxBitmapColors];
    } palette{kPaletteVersion, static_cast<WORD>(colors.size()), {}};
    // RGBQUAD stores blue first and PALETTEENTRY red first, so the fields are copied by name.
    std::ranges::transform(colors, palette.entries, [](RGBQUAD color) {
        return PALETTEENTRY{color.rgbRed, color.rgbGreen, color.rgbBlue, 0};
    });
    return CreatePalette(reinterpret_cast<const LOGPALETTE*>(&palette));
}

}  // namespace

// True for 24 bits as well, which then get no palette.
bool CObjBitmap::MayNeedPalette() const {
    // 8 % 16 is 8, so 8 bits may need a palette; 16 and 32 bits leave 0 and do not.
    return m_pState->Header.biBitCount % 16 != 0;
}

HPALETTE CObjBitmap::GetPaletteHandle() noexcept {
    return CatchAll(HPALETTE{}, [&]() -> HPALETTE {
        if (m_pState == nullptr)
            return nullptr;
        const BITMAPINFOHEADER& header = m_pState->Header;
        // The palette is created at the first request and kept until ReleasePalette.
        if (m_pState->Palette == nullptr && MayNeedPalette()) {
            // The header may claim more colours than the table holds, and first(count) must stay
            // within the table.
            const uint32_t count =
                std::min(DibColorCount(header.biBitCount, BI_RGB, header.biClrUsed), m_pState->ColorCapacity());
            if (count != 0)
                m_pState->Palette = CreatePaletteOf(Colors().first(count));
        }
        return m_pState->Palette;
    });
}

bool CObjBitmap::SelectPalette(HDC dc) noexcept {
    return CatchAll(false, [&] {
        if (m_pState == nullptr)
            return false;
        if (dc == nullptr && m_pState->PreviousPalette == nullptr)
            return true;
        RestorePalette();
        // With no palette to select, depths divisible by 16 count as success and the others as
        // failure, 24 bits included.
        if (GetPaletteHandle() == nullptr)
            return !MayNeedPalette();
        if (dc == nullptr)
            return true;
        RealizeInto(dc);
        // RealizeInto leaves a previous palette behind only if the selection worked.
        return m_pState->PreviousPalette != nullptr;
    });
}

HBITMAP CObjBitmap::SelectBitmap(HDC dc) noexcept {
    return CatchAll(HBITMAP{}, [&]() -> HBITMAP {
        if (m_pState == nullptr)
            return nullptr;
        // With nothing to put back, this returns early, so that asking with a null DC does not
        // create a bitmap.
        if (dc == nullptr && m_pState->PreviousPalette == nullptr && m_pState->PreviousBitmap == nullptr)
            return m_pState->BitmapHandle;
        // This may create the section. A plain buffer has no handle, so the call ends here and the
        // selections stay as they are.
        if (GetBitmapHandle() == nullptr)
            return nullptr;
        RestoreBitmap();
        RestorePalette();
        if (dc != nullptr) {
            m_pState->PreviousBitmap = SelectObject(dc, m_pState->BitmapHandle);
            // The DC is kept only together with a displaced bitmap, so RestoreBitmap finds both or
            // neither.
            m_pState->SelectedDC = m_pState->PreviousBitmap != nullptr ? dc : nullptr;
            if (GetPaletteHandle() != nullptr)
                RealizeInto(dc);
        }
        return m_pState->BitmapHandle;
    });
}

// Without the DC in the registry, the palette could not be put back: it is not selected then.
void CObjBitmap::RealizeInto(HDC dc) {
    if (!SetPaletteDCOf(this, dc))
        return;
    // The global function is meant; without the colons the member of the same name would be found.
    m_pState->PreviousPalette = ::SelectPalette(dc, m_pState->Palette, FALSE);
    RealizePalette(dc);
    // A failed selection displaced nothing, so the DC is taken out of the registry again.
    if (m_pState->PreviousPalette == nullptr)
        SetPaletteDCOf(this, nullptr);
}

// The host may have deleted the DC, or selected something else into it, since.
void CObjBitmap::RestoreBitmap() {
    // Both fields are cleared first, so a second call does nothing. The previous bitmap goes back
    // only if the DC still holds ours.
    HGDIOBJ previous = std::exchange(m_pState->PreviousBitmap, nullptr);
    HDC dc = std::exchange(m_pState->SelectedDC, nullptr);
    if (previous != nullptr && GetCurrentObject(dc, OBJ_BITMAP) == m_pState->BitmapHandle)
        SelectObject(dc, previous);
}

void CObjBitmap::RestorePalette() {
    HPALETTE previous = std::exchange(m_pState->PreviousPalette, nullptr);
    // The DC has to be read before the next line clears its entry.
    HDC dc = PaletteDCOf(this);
    SetPaletteDCOf(this, nullptr);
    if (previous != nullptr && GetCurrentObject(dc, OBJ_PAL) == m_pState->Palette)
        ::SelectPalette(dc, previous, FALSE);
}

void CObjBitmap::ReleasePalette() {
    // A palette must not be deleted while a DC still has it selected, so it is taken out first.
    RestorePalette();
    if (m_pState->Palette != nullptr)
        DeleteObject(std::exchange(m_pState->Palette, nullptr));
}
