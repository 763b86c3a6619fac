// The image formats that the module reads, and which of them a path names.
#pragma once

#include <cstdint>
#include <string_view>

enum class ImageType : uint32_t { None = 0, Bmp = 1, Gif = 2, Jpeg = 3, Png = 4 };

// By the file's own extension, in either case. Failing that, by an extension anywhere in the path ("logo.png.old"),
// where PNG goes before GIF, JPEG and BMP.
ImageType ImageTypeFromPath(std::wstring_view path);

// The decoder for a stored path: one that names no type is tried as BMP.
ImageType DecoderTypeForPath(std::wstring_view path);
