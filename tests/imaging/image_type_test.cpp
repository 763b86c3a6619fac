/*
 * Runs one table of paths through both lookups, with endings in mixed case, in folder names and
 * inside longer names.
 */
#include "imaging/image_type.h"

#include <gmock/gmock.h>

namespace {

using enum ImageType;

TEST(ImageTypeOfPath, IsTheFilesOwnExtensionOrElseOneAnywhereInThePath) {
    const std::pair<const wchar_t*, ImageType> cases[] = {
        {L"a.bmp", Bmp},
        {L"a.Dib", Bmp},
        {L"a.gif", Gif},
        {L"a.Jpg", Jpeg},
        {L"a.jpeg", Jpeg},
        {L"a.jpe", Jpeg},
        {L"a.jfif", Jpeg},
        {L"a.PNG", Png},
        {L"a.gifs\\b.bmp", Bmp},
        {L"a.png.jpg", Jpeg},
        {L"a.png.txt", Png},
        {L"a.png\\b.gif.old", Png},
        {L"a.gif\\b.jpg_", Gif},
        {L"a.jpg\\b.bmp_", Jpeg},
        {L"a.tif", None},
        {L"png", None},
        {L"", None},
    };
    for (const auto& [path, type] : cases) {
        EXPECT_EQ(ImageTypeFromPath(path), type) << path;
        // The decoder's lookup gives the same type, except that a path without a known extension
        // falls back to Bmp instead of None.
        EXPECT_EQ(DecoderTypeForPath(path), type == None ? Bmp : type) << path;
    }
}

}  // namespace
