// The host framework's logical font, which the module implements, and the host's source of its TrueType data.
// No export creates the module's CObjFont or its CFontManager: they are linked in, ready for a host that makes them.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/font_description.h"
#include "host/unused_slots.h"

class CApiFontManager;

// A table's four characters in memory order, as GDI takes them.
constexpr uint32_t FontTableTag(std::string_view name) {
    uint32_t tag = 0;
    for (auto character = name.rbegin(); character != name.rend(); ++character)
        tag = (tag << 8) | static_cast<uint8_t>(*character);
    return tag;
}

static_assert(FontTableTag("head") == 0x64616568);

// What it returns is valid until the next call. `size` must be 0 beforehand.
class CApiFontDataProvider {
public:
    WM_UNUSED_SLOT(0)
    virtual const void* GetFontTable(uint32_t tag, uint32_t* size) = 0;  // 1
    WM_UNUSED_SLOT(2)
    virtual const void* GetGlyphData(uint16_t glyph, uint32_t* size) = 0;  // 3
    virtual uint32_t GetFontValue() = 0;                                   // 4

protected:
    ~CApiFontDataProvider() = default;
};

// The modes of `CalculateXForm`; any other turns nothing.
inline constexpr uint32_t kTurnFontClockwise = 1;
inline constexpr uint32_t kTurnFontCounterclockwise = 2;

class CApiObjFont {
public:
    virtual void* Destroy(uint32_t flags) noexcept = 0;                                                     // 0
    virtual HFONT GetFontHandle() noexcept = 0;                                                             // 1
    virtual FontDescription* GetFontDesc() noexcept = 0;                                                    // 2
    virtual uint32_t GetUserValue() noexcept = 0;                                                           // 3
    virtual void SetUserValue(uint32_t value) noexcept = 0;                                                 // 4
    virtual void CalculateXForm(int32_t resolution, bool rotate, uint32_t mode, float scale) noexcept = 0;  // 5
    virtual CApiFontManager* GetFontManager() noexcept = 0;                                                 // 6
    virtual CApiFontDataProvider* GetFontDataProvider() noexcept = 0;                                       // 7

protected:
    ~CApiObjFont() = default;
};
