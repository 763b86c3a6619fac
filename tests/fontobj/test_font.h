#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "fontobj/gdi_font.h"
#include "fontobj/obj_font.h"
#include "standin/host/font_host.h"

inline constexpr wchar_t kTestFace[] = L"Liberation Sans";

inline wchar_t* NewName(std::wstring_view name) {
    auto* copy = new wchar_t[name.size() + 1]{};
    name.copy(copy, name.size());
    return copy;
}

// An installed TrueType font of 100 pixels on a context of its own. Change it before its first use.
class TestFont : private standin::DeviceContext, public CObjFont {
public:
    explicit TestFont(bool ansiMode = false, uint32_t flags = FontDescription::kOutline) : CObjFont{&Context()} {
        ansi = ansiMode;
        description.FaceName = NewName(kTestFace);
        description.Height = 100;
        description.Weight = FW_NORMAL;
        description.Flags = flags;
    }

    CApiFontDataProvider* GetFontDataProvider() noexcept override { return &provider; }

    standin::DeviceContext& Context() { return *this; }
    CApiFontManager* operator->() { return GetFontManager(); }

    FontDescription& description = *GetFontDesc();
    standin::FontDataProvider provider{kTestFace};
};

// What a slot delivers into a buffer of the size that it asks for.
struct Glyph {
    template <class Slot>
    static Glyph From(Slot slot) {
        Glyph glyph;
        const uint32_t needed = slot(nullptr, 0, &glyph.metrics);
        glyph.bytes.resize(needed != GDI_ERROR ? needed : 0);
        if (!glyph.bytes.empty())
            glyph.bytes.resize(slot(glyph.bytes.data(), needed, &glyph.metrics));
        return glyph;
    }

    static Glyph Drawn(CApiFontManager* manager, wchar_t character) {
        return From([&](auto... target) { return manager->GetGlyphBitmapSub(character, target...); });
    }

    static Glyph Outline(CApiFontManager* manager, wchar_t character, uint32_t format) {
        return From([&](auto... target) { return manager->GetGlyphOutline(character, target..., format); });
    }

    bool operator==(const Glyph& other) const {
        return bytes == other.bytes && std::memcmp(&metrics, &other.metrics, sizeof metrics) == 0;
    }

    std::vector<uint8_t> bytes;
    GLYPHMETRICS metrics{};
};

// The same font straight from GDI.
class ReferenceFont {
public:
    explicit ReferenceFont(const wchar_t* face = kTestFace, BYTE charset = ANSI_CHARSET)
        : m_Font{CreateFontW(-100, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset, OUT_TT_PRECIS, 0, PROOF_QUALITY, 0,
                             face)} {}

    HDC DC() const { return m_DC.get(); }

    WORD GlyphOf(wchar_t character) const {
        WORD glyph = 0;
        GetGlyphIndicesW(DC(), &character, 1, &glyph, 0);
        return glyph;
    }

    Glyph Outline(wchar_t character, uint32_t format, const MAT2& matrix = kIdentityMatrix) const {
        return Glyph::From([&](void* buffer, uint32_t size, GLYPHMETRICS* metrics) {
            return GetGlyphOutlineW(DC(), character, format, metrics, size, buffer, &matrix);
        });
    }

private:
    UniqueFont m_Font;
    UniqueDC m_DC{CreateCompatibleDC(nullptr)};
    ScopedSelection m_Selected{m_DC.get(), m_Font.get()};
};

// For the suites whose parameter is the ANSI mode.
inline std::string TextModeName(const testing::TestParamInfo<bool>& mode) {
    return mode.param ? "Ansi" : "Wide";
}
