/*
 * Creates a GDI font from a description, through CreateFontW or CreateFontA as kWideFace decides.
 * Both paths share one argument list and differ only in the character type of the face name.
 */
#include "fontobj/gdi_font.h"

#include "base/bounded_string.h"
#include "base/code_page.h"
#include "base/rounding.h"

namespace {

template <class Create, class Char>
UniqueFont CreateWith(Create create, const FontDescription& font, const Char* face) {
    // GDI reads a positive height as cell height and a negative one as character height, so 40 is
    // passed as -40 without kCellHeight. Negating in 64 bits keeps the lowest int32_t from
    // overflowing.
    const int32_t height = font.Has(FontDescription::kCellHeight) ? font.Height : SaturateToInt(-int64_t{font.Height});
    const int32_t weight = font.Has(FontDescription::kSemibold) ? FW_SEMIBOLD : font.Weight;
    return UniqueFont{create(height, font.Width, font.Escapement, font.Orientation, weight,
                             font.Has(FontDescription::kItalic), font.Has(FontDescription::kUnderline),
                             font.Has(FontDescription::kStrikeout), font.CharSet, OUT_TT_PRECIS, CLIP_EMBEDDED,
                             PROOF_QUALITY, font.PitchAndFamily, face)};
}

}  // namespace

UniqueFont CreateGdiFont(const FontDescription& font) {
    if (font.Has(FontDescription::kWideFace)) {
        wchar_t face[LF_FACESIZE];
        CopyToField(face, TextOrEmpty(font.FaceName));
        return CreateWith(CreateFontW, font, face);
    }
    char face[LF_FACESIZE];
    NarrowByLowByte(face, TextOrEmpty(font.FaceName));
    return CreateWith(CreateFontA, font, face);
}
