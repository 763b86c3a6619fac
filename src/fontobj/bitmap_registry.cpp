#include "fontobj/bitmap_registry.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "base/exception_barrier.h"

namespace {

struct RegisteredBitmap {
    const CApiObjBitmap* bitmap;
    HDC paletteDC;
};

// Each bitmap is used on one thread at a time, but the print path and the settings page may run on two.
class BitmapRegistry {
public:
    static BitmapRegistry& Instance() {
        static BitmapRegistry registry;
        return registry;
    }

    // `body` gets the bitmap's entry, or null.
    template <class Body>
    auto WithEntry(const CApiObjBitmap* bitmap, Body body) {
        const std::lock_guard locked{m_Lock};
        const auto found = std::ranges::find(m_Bitmaps, bitmap, &RegisteredBitmap::bitmap);
        return body(found != m_Bitmaps.end() ? &*found : nullptr);
    }

    void Add(const CApiObjBitmap* bitmap) {
        const std::lock_guard locked{m_Lock};
        m_Bitmaps.push_back({bitmap, nullptr});
    }

    void Remove(const CApiObjBitmap* bitmap) {
        const std::lock_guard locked{m_Lock};
        std::erase_if(m_Bitmaps, [&](const RegisteredBitmap& entry) { return entry.bitmap == bitmap; });
    }

private:
    std::mutex m_Lock;
    std::vector<RegisteredBitmap> m_Bitmaps;
};

}  // namespace

bool RegisterBitmap(const CApiObjBitmap* bitmap) noexcept {
    return CatchAll(false, [&] {
        BitmapRegistry::Instance().Add(bitmap);
        return true;
    });
}

void UnregisterBitmap(const CApiObjBitmap* bitmap) noexcept {
    CatchAll([&] { BitmapRegistry::Instance().Remove(bitmap); });
}

bool IsModuleBitmap(const CApiObjBitmap* bitmap) noexcept {
    return CatchAll(false, [&] {
        return BitmapRegistry::Instance().WithEntry(bitmap,
                                                    [](const RegisteredBitmap* entry) { return entry != nullptr; });
    });
}

HDC PaletteDCOf(const CApiObjBitmap* bitmap) noexcept {
    return CatchAll(HDC{}, [&] {
        return BitmapRegistry::Instance().WithEntry(
            bitmap, [](const RegisteredBitmap* entry) { return entry != nullptr ? entry->paletteDC : nullptr; });
    });
}

bool SetPaletteDCOf(const CApiObjBitmap* bitmap, HDC dc) noexcept {
    return CatchAll(false, [&] {
        return BitmapRegistry::Instance().WithEntry(bitmap, [&](RegisteredBitmap* entry) {
            if (entry != nullptr)
                entry->paletteDC = dc;
            return entry != nullptr;
        });
    });
}
