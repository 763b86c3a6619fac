/*
 * Creates and destroys the bitmap object and keeps its format: header, colour table and colour
 * usage. All of this lies in the state behind m_pState, which is either a heap block or memory
 * directly after the object in the caller's block; an inline flag tells them apart. SetSize and
 * CopyFormat release the pixels and the palette that belong to the old format, and later calls
 * create new ones on demand. Both constructors register the object and the destructor removes it
 * again.
 */
#include "fontobj/obj_bitmap.h"

#include <algorithm>
#include <new>

#include "base/exception_barrier.h"
#include "fontobj/bitmap_registry.h"
#include "fontobj/dib_format.h"
#include "fontobj/trace_scope.h"
#include "host/lifetime.h"

namespace {

constexpr uint32_t kFullColorTableBytes = kMaxBitmapColors * sizeof(RGBQUAD);

// The state is the first member of the block that holds it.
HeapBitmapState* HeapBlockOf(CObjBitmapState* state) {
    return reinterpret_cast<HeapBitmapState*>(state);
}

// 0 keeps the field's value, and no field stays 0.
template <class Field, class Value>
void SetDimension(Field& field, Value value) {
    // SetSize(0, 200, 0, 0) on a bitmap of 100 by 50 with 24 bits and one plane changes only the
    // height.
    if (value != 0)
        field = static_cast<Field>(value);
    if (field == 0)
        field = 1;
}

}  // namespace

CObjBitmap::CObjBitmap() {
    const TraceScope scope{"CObjBitmap::CObjBitmap()1"};
    // Registered before the allocation, so that the destructor has an entry to remove even if
    // there is no state.
    RegisterBitmap(this);
    auto* block = new (std::nothrow) HeapBitmapState{};
    if (block == nullptr)
        return;
    m_pState = &block->State;
    m_pState->Header.biSize = sizeof(BITMAPINFOHEADER);
    // The flags word also carries the byte size of the colour table.
    m_pState->Flags = kFullColorTableBytes;
}

CObjBitmap::CObjBitmap(HANDLE section, uint32_t offset, int32_t width, int32_t height, uint32_t bitCount,
                       uint32_t compression, uint32_t colorsUsed)
    : m_pState{new (this + 1) CObjBitmapState{}} {
    RegisterBitmap(this);
    BITMAPINFOHEADER& header = m_pState->Header;
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biBitCount = static_cast<WORD>(bitCount);
    header.biPlanes = 1;
    header.biCompression = compression;

    const uint32_t tableBytes = DibColorCount(bitCount, compression, colorsUsed) * sizeof(RGBQUAD);
    m_pState->Flags = CObjBitmapState::kInline | tableBytes;
    m_pState->Section = section;
    // Rounds up to a multiple of 4, which CreateDIBSection requires of an offset into a section: a
    // sum of 1001 becomes 1004.
    m_pState->BitsOffset = (offset + kInlineBitmapSize + tableBytes + 3) / 4 * 4;
    // HoldInlineBits reads the offset and this size, so both must be set before it. A size that
    // cannot be worked out becomes 0.
    m_pState->InlineBitsSize = DibImageSize(header).value_or(0);
    HoldInlineBits();
}

CObjBitmap::~CObjBitmap() {
    const TraceScope scope{"CObjBitmap::~CObjBitmap()"};
    if (m_pState != nullptr) {
        // Both releases work through the state, so they come before its deletion. ReleasePalette
        // also looks up its DC in the registry, so unregistering comes last.
        ReleaseBits();
        ReleasePalette();
        if (!m_pState->IsInline())
            delete HeapBlockOf(m_pState);
    }
    UnregisterBitmap(this);
}

// A bitmap in the caller's block leaves the block to the caller.
void* CObjBitmap::Destroy(uint32_t flags) noexcept {
    return DestroyObject(this, m_pState != nullptr && m_pState->IsInline() ? 0 : flags);
}

void CObjBitmap::SetBitmapContext(CApiBitmapContext* context, uint32_t fallbackMode) {
    if (m_pState == nullptr)
        return;
    m_pState->Context = context;
    m_pState->FallbackMode = fallbackMode;
}

bool CObjBitmap::IsValid() noexcept {
    // A negative height is valid: it marks a bitmap stored top row first.
    return m_pState != nullptr && m_pState->Header.biWidth != 0 && m_pState->Header.biHeight != 0;
}

uint32_t CObjBitmap::GetStride() noexcept {
    return CatchAll(0U, [&] {
        return m_pState != nullptr ? DibStride(m_pState->Header.biWidth, m_pState->Header.biBitCount).value_or(0) : 0;
    });
}

bool CObjBitmap::TestStateFlag() noexcept {
    return CatchAll(false, [&] { return m_pState != nullptr && HasAny(m_pState->Flags, CObjBitmapState::kStateFlag); });
}

void CObjBitmap::SetColorUsage(uint32_t usage) noexcept {
    if (m_pState != nullptr)
        m_pState->ColorUsage = usage;
}

bool CObjBitmap::SetSize(uint32_t width, uint32_t height, int32_t bitCount, int32_t planes) noexcept {
    return CatchAll(false, [&] {
        if (m_pState == nullptr)
            return false;
        // The changes are made on a copy, so a size that cannot be computed leaves the header,
        // pixels and palette as they were.
        BITMAPINFOHEADER header = m_pState->Header;
        SetDimension(header.biWidth, width);
        SetDimension(header.biHeight, height);
        SetDimension(header.biBitCount, bitCount);
        SetDimension(header.biPlanes, planes);
        const std::optional<uint32_t> size = DibImageSize(header);
        if (!size)
            return false;
        header.biSizeImage = *size;

        ReleaseBits();
        ReleasePalette();
        m_pState->Header = header;
        return true;
    });
}

bool CObjBitmap::SetTrueColor() noexcept {
    if (m_pState == nullptr)
        return false;
    // biSizeImage keeps its old value here; SetSize and the creation of the pixels write it anew.
    m_pState->Header.biBitCount = 24;
    m_pState->Header.biPlanes = 1;
    m_pState->Header.biCompression = BI_RGB;
    m_pState->ColorUsage = DIB_RGB_COLORS;
    return true;
}

CApiObjBitmap* CObjBitmap::CopyFormat(CApiObjBitmap* other) noexcept {
    return CatchAll(static_cast<CApiObjBitmap*>(this), [&]() -> CApiObjBitmap* {
        // The print host's bitmaps have the same interface, but another inside.
        if (m_pState == nullptr || m_pState->IsInline() || other == this || !IsModuleBitmap(other))
            return this;
        const auto* source = static_cast<const CObjBitmap*>(other);
        if (source->m_pState == nullptr)
            return this;

        // The handles and the buffer must go first, since resetting the block would lose them.
        ReleaseBits();
        ReleasePalette();
        *HeapBlockOf(m_pState) = {};
        m_pState->Context = source->m_pState->Context;
        m_pState->ColorUsage = source->m_pState->ColorUsage;
        m_pState->Header = source->m_pState->Header;
        // The source's flags are not copied: they describe its own storage, and an inline source
        // may have a shorter table than this block. The pixels are not copied either.
        m_pState->Flags = kFullColorTableBytes;
        std::ranges::copy(source->Colors(), Colors().begin());
        return this;
    });
}
