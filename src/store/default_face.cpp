/*
 * Picks a font face by the effective language of the user interface. East Asian languages come
 * from a small table, Thai has a fixed face, and the rest get the caller's choice.
 */
#include "store/default_face.h"

#include <algorithm>

#include "host/resource_ids.h"
#include "host/stored_values.h"
#include "store/host_strings.h"
#include "store/ui_language.h"

namespace {

constexpr CjkFace kCjkFaces[] = {
    {LANG_JAPANESE, "MS PGothic", IDS_FACE_JAPANESE},
    {LANG_KOREAN, "Gulim", IDS_FACE_KOREAN},
    {kLangSimplifiedChinese, "SimSun", IDS_FACE_SIMPLIFIED_CHINESE},
    {kLangTraditionalChinese, "MingLiU", IDS_FACE_TRADITIONAL_CHINESE},
};

}  // namespace

// The result points into a constant table, so it stays valid and must not be freed.
const CjkFace* FindCjkFace(uint8_t language) {
    const CjkFace* found = std::ranges::find(kCjkFaces, language, &CjkFace::Language);
    return found != std::end(kCjkFaces) ? found : nullptr;
}

std::string DefaultFace(CApiDriverHost* host, std::string_view otherwise, DWORD windowsMajorVersion) {
    const uint8_t language = EffectivePrimaryLanguage(host);
    const CjkFace* face = FindCjkFace(language);
    if (face == nullptr)
        return std::string{language == LANG_THAI ? "Microsoft Sans Serif" : otherwise};
    if (windowsMajorVersion >= kWindows2000)
        return face->EnglishName;

    // Older systems know a face by its localised name only.
    char localized[sizeof(WMSettingsRecord::FontFace)];
    // The buffer has the size of the record's field, which is what makes the result fit there.
    NarrowHostString(localized, LoadHostString(host, face->LocalizedNameId, kFaceStringCapacity));
    return localized;
}
