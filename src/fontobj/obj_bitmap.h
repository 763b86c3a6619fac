// The members are defined by concern: the format in obj_bitmap.cpp, the rest in obj_bitmap_pixels.cpp and
// obj_bitmap_selection.cpp.
#pragma once

#include <span>

#include "host/bitmap_object.h"
#include "host/bitmap_state.h"

// A device-independent bitmap whose pixels lie in a DIB section or in plain memory, as the host's context decides.
// Its layout is fixed (see host/bitmap_state.h), so it releases its handles itself instead of holding owners.
class CObjBitmap final : public CApiObjBitmap {
public:
    // When memory is short it has no state, and every slot fails.
    CObjBitmap();
    // For placement at the start of a block that has room for the state, the colour table and the pixels. The block
    // stays the caller's.
    CObjBitmap(HANDLE section, uint32_t offset, int32_t width, int32_t height, uint32_t bitCount, uint32_t compression,
               uint32_t colorsUsed);
    CObjBitmap(const CObjBitmap&) = delete;
    CObjBitmap& operator=(const CObjBitmap&) = delete;
    ~CObjBitmap();

    void SetBitmapContext(CApiBitmapContext* context, uint32_t fallbackMode);

    void* Destroy(uint32_t flags) noexcept override;
    bool IsValid() noexcept override;
    uint32_t GetStride() noexcept override;
    BITMAPINFOHEADER* GetInfoHeader() noexcept override { return m_pState != nullptr ? &m_pState->Header : nullptr; }
    RGBQUAD* GetColorTable() noexcept override { return m_pState != nullptr ? m_pState->ColorTable : nullptr; }
    uint32_t GetColorUsage() noexcept override { return m_pState != nullptr ? m_pState->ColorUsage : 0; }
    uint32_t GetStateValue() noexcept override { return m_pState != nullptr ? m_pState->ReservedValue : 0; }
    bool TestStateFlag() noexcept override;
    void SetColorUsage(uint32_t usage) noexcept override;
    bool SetSize(uint32_t width, uint32_t height, int32_t bitCount, int32_t planes) noexcept override;
    bool SetTrueColor() noexcept override;
    // Changes nothing unless `other` is another of the module's bitmaps.
    CApiObjBitmap* CopyFormat(CApiObjBitmap* other) noexcept override;

    HBITMAP GetBitmapHandle() noexcept override;
    uint32_t CreateDIB(HDC dc) noexcept override;
    void* GetBits() noexcept override { return m_pState != nullptr ? m_pState->Bits : nullptr; }
    bool SetBits(const void* source, uint32_t size, uint32_t offset) noexcept override;
    bool SetJPEGBits(const void* data, uint32_t size, uint32_t offset) noexcept override;

    HPALETTE GetPaletteHandle() noexcept override;
    // The bitmap and its palette may each be in a DC of its own. With a null DC, SelectPalette puts back what the
    // palette displaced, and SelectBitmap what both displaced.
    bool SelectPalette(HDC dc) noexcept override;
    HBITMAP SelectBitmap(HDC dc) noexcept override;

private:
    std::span<RGBQUAD> Colors() const { return {m_pState->ColorTable, m_pState->ColorCapacity()}; }

    bool CreatePlainBuffer();
    bool AllocateGlobalBits();
    HBITMAP CreateSection(HDC dc);
    bool WriteBits(const void* source, uint32_t size, uint32_t offset);
    void HoldBits(void* bits, uint32_t size);
    void HoldInlineBits();
    void FreeGlobalBits();
    void ReleaseBits();

    bool MayNeedPalette() const;
    void RealizeInto(HDC dc);
    void RestoreBitmap();
    void RestorePalette();
    void ReleasePalette();

    bool m_PlainBuffer = false;  // the bits come from GlobalAlloc
    uint32_t m_PlainBufferSize = 0;
    CObjBitmapState* m_pState = nullptr;
};

static_assert(sizeof(CObjBitmap) + sizeof(CObjBitmapState) == kInlineBitmapSize);
