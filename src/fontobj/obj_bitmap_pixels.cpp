// CObjBitmap: the memory that holds the pixels. It is a DIB section, a plain buffer, a buffer for a JPEG stream or
// the caller's block, never two of them.
#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "base/exception_barrier.h"
#include "base/handles.h"
#include "base/trace.h"
#include "fontobj/dib_format.h"
#include "fontobj/obj_bitmap.h"
#include "fontobj/trace_scope.h"

namespace {

constexpr LONG kFallbackRows = 256;
constexpr uint8_t kWhite = 0xFF;

// GDI reads as many colours as the header names, which may be more than an inline table has. It gets this copy.
struct FullBitmapInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colors[kMaxBitmapColors] = {};

    FullBitmapInfo(const BITMAPINFOHEADER& source, std::span<const RGBQUAD> table) : header{source} {
        header.biSize = sizeof header;
        header.biClrUsed = std::min(header.biClrUsed, static_cast<DWORD>(table.size()));
        std::ranges::copy(table, colors);
    }
};

}  // namespace

HBITMAP CObjBitmap::GetBitmapHandle() noexcept {
    return CatchAll(HBITMAP{}, [&]() -> HBITMAP {
        if (m_pState == nullptr)
            return nullptr;
        // A plain buffer never has a handle, and making it again would wipe it.
        if (m_pState->BitmapHandle == nullptr && !m_PlainBuffer)
            CreateDIB(nullptr);
        return m_pState->BitmapHandle;
    });
}

uint32_t CObjBitmap::CreateDIB(HDC dc) noexcept {
    return CatchAll(0U, [&]() -> uint32_t {
        const TraceScope scope{"CObjBitmap::CreateDIB()"};
        if (m_pState == nullptr || m_pState->Context == nullptr)
            return 0;
        CApiBitmapTarget* target = m_pState->Context->GetTarget();
        if (target == nullptr)
            return 0;
        // Only the low 32 bits of a GDI handle count.
        return target->UseDibSection() ? HandleToULong(CreateSection(dc)) : CreatePlainBuffer();
    });
}

bool CObjBitmap::CreatePlainBuffer() {
    ReleaseBits();
    HoldBits(nullptr, 0);
    const bool empty = DibImageSize(m_pState->Header) == 0U;
    if (!empty && !AllocateGlobalBits() && m_pState->FallbackMode == kAllowBandFallback) {
        m_pState->Header.biHeight = kFallbackRows;
        AllocateGlobalBits();
    }
    m_pState->Header.biSizeImage = m_PlainBufferSize;
    return m_PlainBuffer;
}

bool CObjBitmap::AllocateGlobalBits() {
    const uint32_t size = DibImageSize(m_pState->Header).value_or(0);
    void* bits = size != 0 ? GlobalAlloc(GMEM_FIXED, size) : nullptr;
    if (bits == nullptr)
        return false;
    std::memset(bits, kWhite, size);
    HoldBits(bits, size);
    m_PlainBuffer = true;
    m_PlainBufferSize = size;
    return true;
}

HBITMAP CObjBitmap::CreateSection(HDC dc) {
    const std::optional<uint32_t> size = DibImageSize(m_pState->Header);
    if (!IsValid() || !size)
        return nullptr;
    ReleaseBits();

    // Palette indices mean nothing without a DC.
    std::optional<WindowDC> screen;
    if (dc == nullptr && m_pState->ColorUsage == DIB_PAL_COLORS)
        dc = screen.emplace(nullptr).get();

    const FullBitmapInfo info{m_pState->Header, Colors()};
    void* bits = nullptr;
    m_pState->BitmapHandle = CreateDIBSection(dc, reinterpret_cast<const BITMAPINFO*>(&info), m_pState->ColorUsage,
                                              &bits, m_pState->Section, m_pState->BitsOffset);
    if (m_pState->BitmapHandle != nullptr)
        HoldBits(bits, *size);
    m_pState->Header.biSizeImage = *size;
    return m_pState->BitmapHandle;
}

bool CObjBitmap::SetBits(const void* source, uint32_t size, uint32_t offset) noexcept {
    return CatchAll(false, [&] {
        const TraceScope scope{"CObjBitmap::SetBits()"};
        if (m_pState == nullptr || (m_pState->Bits == nullptr && CreateDIB(nullptr) == 0))
            return false;
        if (source == nullptr || m_pState->Bits == nullptr) {
            DebugTrace("*** SRC or DST bitmap is NULL \n");
            return false;
        }
        return WriteBits(source, size, offset);
    });
}

bool CObjBitmap::SetJPEGBits(const void* data, uint32_t size, uint32_t offset) noexcept {
    return CatchAll(false, [&] {
        const TraceScope scope{"CObjBitmap::SetJPEGBits()"};
        if (m_pState == nullptr)
            return false;
        const uint32_t streamSize = m_pState->Header.biSizeImage;
        if (m_pState->Bits == nullptr && streamSize != 0) {
            HoldBits(new (std::nothrow) uint8_t[streamSize](), streamSize);
            if (m_pState->Bits != nullptr)
                m_pState->Flags |= CObjBitmapState::kOwnsJpegBits;
        }
        if (m_pState->Bits == nullptr) {
            DebugTrace("SetJPEGBits() buffer allocation failed!\n");
            return false;
        }
        return data != nullptr && WriteBits(data, size, offset);
    });
}

bool CObjBitmap::WriteBits(const void* source, uint32_t size, uint32_t offset) {
    // An inline JPEG bitmap has no bit count to work a size out from. Its block is as large as its header says,
    // until SetSize gives it a bit count and writes a size of its own there.
    const bool sizedByCaller = m_pState->IsInline() && m_pState->BitsSize == 0 && m_pState->Header.biBitCount == 0;
    const uint32_t held = sizedByCaller ? m_pState->Header.biSizeImage : m_pState->BitsSize;
    if (offset > held || size > held - offset)
        return false;
    std::memmove(m_pState->Bits + offset, source, size);
    return true;
}

void CObjBitmap::HoldBits(void* bits, uint32_t size) {
    m_pState->Bits = static_cast<uint8_t*>(bits);
    m_pState->BitsSize = bits != nullptr ? size : 0;
}

void CObjBitmap::HoldInlineBits() {
    HoldBits(reinterpret_cast<uint8_t*>(this) + m_pState->BitsOffset, m_pState->InlineBitsSize);
}

void CObjBitmap::FreeGlobalBits() {
    if (!std::exchange(m_PlainBuffer, false))
        return;
    GlobalFree(m_pState->Bits);
    HoldBits(nullptr, 0);
    m_PlainBufferSize = 0;
}

// An inline bitmap is left with the pixels in its block, any other with none.
void CObjBitmap::ReleaseBits() {
    FreeGlobalBits();
    if (m_pState->BitmapHandle != nullptr) {
        RestoreBitmap();
        DeleteObject(std::exchange(m_pState->BitmapHandle, nullptr));
    }
    if (HasAny(m_pState->Flags, CObjBitmapState::kOwnsJpegBits))
        delete[] m_pState->Bits;
    m_pState->Flags &= ~CObjBitmapState::kOwnsJpegBits;

    if (m_pState->IsInline())
        HoldInlineBits();
    else
        HoldBits(nullptr, 0);
}
