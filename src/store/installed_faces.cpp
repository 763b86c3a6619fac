#include "store/installed_faces.h"

#include "base/bounded_string.h"
#include "base/exception_barrier.h"
#include "base/handles.h"

namespace {

int CALLBACK CollectFace(const LOGFONTA* font, const TEXTMETRICA* /*metrics*/, DWORD type, LPARAM parameter) noexcept {
    return CatchAll(0, [&] {
        auto& faces = *reinterpret_cast<FaceNames*>(parameter);  // NOLINT(performance-no-int-to-ptr)
        if ((type & TRUETYPE_FONTTYPE) != 0)
            faces.emplace(FieldText(font->lfFaceName));
        return 1;
    });
}

}  // namespace

FaceNames InstalledTrueTypeFaces() {
    FaceNames faces;
    LOGFONTA everyFamily{};
    everyFamily.lfCharSet = DEFAULT_CHARSET;
    const WindowDC screen{nullptr};
    if (!screen ||
        EnumFontFamiliesExA(screen.get(), &everyFamily, CollectFace, reinterpret_cast<LPARAM>(&faces), 0) == 0)
        faces.clear();
    return faces;
}
