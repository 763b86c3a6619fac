/*
 * Encodes a Picture, whose colours come from a callback, as a BMP, JPEG or PNG file in memory, and
 * decodes a JPEG as a baseline of work. The encoders fetch and write one row at a time, so no full
 * bitmap stands in memory beside the file. Resolution goes out in the unit of the format: pixels
 * per metre for BMP and PNG, dots per inch for JPEG. PngHeader builds its chunks by hand and has
 * no pixels behind them.
 */
#include "standin/host/image_files.h"

#include <windows.h>

#include <png.h>
#include <zlib.h>

#include <cmath>
#include <cstdio>  // for jpeglib.h
#include <cstdlib>
#include <memory>
#include <string_view>

// clang-format off
#include <jpeglib.h>
// clang-format on

namespace standin {
namespace {

LONG PixelsPerMeter(const Picture& picture) {
    return std::lround(picture.dotsPerInch / 0.0254);
}

void Append(FileBytes& file, const void* bytes, size_t size) {
    file.insert(file.end(), static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + size);
}

void AppendBigEndian(FileBytes& file, uint32_t number) {
    for (int shift = 24; shift >= 0; shift -= 8)
        file.push_back(static_cast<uint8_t>(number >> shift));
}

// Red, green, blue and alpha.
std::vector<uint32_t> RgbaRow(const Picture& picture, int y) {
    // A COLORREF holds red in its low byte, so in little-endian memory the bytes already run red,
    // green, blue. The XOR turns clearness into alpha: top byte 0 becomes 0xFF, opaque, and 0xFF
    // becomes 0.
    std::vector<uint32_t> row(picture.width);
    for (int x = 0; x < picture.width; ++x)
        row[x] = picture.pixel(x, y) ^ kClearPixel;
    return row;
}

}  // namespace

FileBytes EncodeBmp(const Picture& picture) {
    const LONG density = PixelsPerMeter(picture);
    const BITMAPINFOHEADER info{sizeof info, picture.width, picture.height, 1, 24, BI_RGB, 0, density, density, 0, 0};
    // BMP rows fill whole four-byte units: 5 pixels take 15 bytes, and (15 + 3) / 4 * 4 gives 16.
    const DWORD stride = (picture.width * 3 + 3) / 4 * 4;
    const DWORD start = sizeof(BITMAPFILEHEADER) + sizeof info;
    const BITMAPFILEHEADER header{'B' | 'M' << 8, start + stride * picture.height, 0, 0, start};

    FileBytes file(start);
    memcpy(file.data(), &header, sizeof header);
    memcpy(file.data() + sizeof header, &info, sizeof info);
    // The positive height in the header means that the bottom row comes first.
    for (int y = picture.height - 1; y >= 0; --y) {
        const size_t end = file.size() + stride;
        for (const uint32_t color : RgbaRow(picture, y))
            file.insert(file.end(), {GetBValue(color), GetGValue(color), GetRValue(color)});
        // Adds the zero padding, 1 byte for a row of 5 pixels.
        file.resize(end);
    }
    return file;
}

FileBytes EncodeJpeg(const Picture& picture) {
    return EncodeJpeg(picture, 4);
}

FileBytes EncodeJpeg(const Picture& picture, int components) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    // Given a null buffer, jpeg_mem_dest allocates one with malloc and grows it as needed. The
    // final address and size are set by jpeg_finish_compress, and the block is the caller's to
    // free.
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);

    jpeg.image_width = picture.width;
    jpeg.image_height = picture.height;
    jpeg.input_components = components;
    jpeg.in_color_space = components == 4 ? JCS_EXT_RGBX : JCS_UNKNOWN;
    // Picks its defaults from in_color_space, so that is set before; it also resets the density,
    // so that is set after.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 90, TRUE);
    if (picture.dotsPerInch != 0) {
        jpeg.density_unit = 1;
        jpeg.X_density = jpeg.Y_density = static_cast<UINT16>(picture.dotsPerInch);
    }
    jpeg_start_compress(&jpeg, TRUE);
    for (int y = 0; y < picture.height; ++y) {
        // Other components than colours are mid grey.
        std::vector<uint32_t> row =
            components == 4 ? RgbaRow(picture, y) : std::vector<uint32_t>(picture.width, 0x80808080);
        // A row has four bytes per pixel whatever the component count, so components may not
        // exceed 4; with fewer, libjpeg reads just the front of the row.
        auto* line = reinterpret_cast<JSAMPROW>(row.data());
        jpeg_write_scanlines(&jpeg, &line, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);

    FileBytes file(bytes, bytes + size);
    std::free(bytes);
    return file;
}

FileBytes EncodePng(const Picture& picture) {
    FileBytes file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto write = [](png_structp writer, png_bytep bytes, size_t size) {
        Append(*static_cast<FileBytes*>(png_get_io_ptr(writer)), bytes, size);
    };
    // The flush callback is empty but not null, because for null libpng would flush the io pointer
    // as a FILE.
    png_set_write_fn(png, &file, write, [](png_structp) {});
    png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // A PNG has one pHYs chunk, so a resolution wins over the bare pixel shape. It must be set
    // before png_write_info writes the header chunks.
    if (picture.dotsPerInch != 0)
        png_set_pHYs(png, info, PixelsPerMeter(picture), PixelsPerMeter(picture), PNG_RESOLUTION_METER);
    else if (picture.aspectAcross != 0)
        png_set_pHYs(png, info, picture.aspectAcross, picture.aspectDown, PNG_RESOLUTION_UNKNOWN);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(RgbaRow(picture, y).data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

FileBytes PngHeader(uint32_t width, uint32_t height) {
    FileBytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length counts the data alone, 13 for IHDR, while the checksum covers type and data, so
    // start is taken after the length. It is an index because the inserts may move the vector's
    // storage.
    const auto chunk = [&file](std::string_view type, const FileBytes& data) {
        AppendBigEndian(file, static_cast<uint32_t>(data.size()));
        const size_t start = file.size();
        file.insert(file.end(), type.begin(), type.end());
        file.insert(file.end(), data.begin(), data.end());
        AppendBigEndian(file, crc32(0, &file[start], static_cast<uInt>(file.size() - start)));
    };
    FileBytes header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    header.insert(header.end(), {8, PNG_COLOR_TYPE_RGB, 0, 0, 0});
    chunk("IHDR", header);
    chunk("IDAT", {});
    return file;
}

Picture Photograph() {
    const auto pixel = [](int x, int y) {
        // Hashing the pixel's index gives grain that is the same in every run. The top four bits
        // make it 0 to 15, and no channel overflows its byte: red peaks at 3999 / 18 + 15 = 237,
        // green at 2999 / 13 + 15 = 245, blue at 60 + 90 + 15 = 165.
        uint32_t hash = static_cast<uint32_t>(y * 4000 + x) * 0x9E3779B1U;
        hash = (hash ^ hash >> 15) * 0x85EBCA6BU;
        const int grain = static_cast<int>(hash >> 28);
        return RGB(x / 18 + grain, y / 13 + grain, (x / 50 + y / 50) % 2 * 60 + 90 + grain);
    };
    return {4000, 3000, pixel, 300};
}

void BareJpegDecode(std::span<const uint8_t> file) {
    jpeg_error_mgr errors{};
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&jpeg, TRUE);
    jpeg_start_decompress(&jpeg);
    const size_t stride = size_t{jpeg.output_width} * jpeg.output_components;
    const auto pixels = std::make_unique_for_overwrite<JSAMPLE[]>(stride * jpeg.output_height);
    // jpeg_read_scanlines advances output_scanline, which both places the next row and ends the
    // loop.
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW line = &pixels[stride * jpeg.output_scanline];
        jpeg_read_scanlines(&jpeg, &line, 1);
    }
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
}

}  // namespace standin
