#include <gif_lib.h>

#include <array>
#include <memory>
#include <vector>

#include "imaging/decoders.h"

namespace {

struct CloseGif {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

// The rows that one pass over the frame delivers.
struct Pass {
    int32_t Top, Step;
};

constexpr Pass kWholeFrame[] = {{0, 1}};
constexpr Pass kInterlaced[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

// giflib reads a frame's code size last of all its header, and keeps it to itself.
struct GifSource {
    ByteStream& Stream;
    uint8_t LastByte = 0;
};

int OnRead(GifFileType* gif, GifByteType* buffer, int size) {
    auto& source = *static_cast<GifSource*>(gif->UserData);
    if (size <= 0 || !source.Stream.Read(buffer, size))
        return 0;
    source.LastByte = buffer[size - 1];
    return size;
}

// What common readers show for a frame that has no colours of its own and finds none on the screen.
std::array<PixelColor, 256> GrayRamp(unsigned codeSize) {
    std::array<PixelColor, 256> ramp{};
    const unsigned last = (1U << std::min(codeSize, 8U)) - 1;
    for (unsigned i = 0; last != 0 && i <= last; ++i) {
        const auto gray = static_cast<uint8_t>(i * 255 / last);
        ramp[i] = RgbColor(gray, gray, gray);
    }
    return ramp;
}

bool ReadExtension(GifFileType& gif, GraphicsControlBlock& control) {
    int code = 0;
    GifByteType* block = nullptr;  // a length, then that many bytes
    if (DGifGetExtension(&gif, &code, &block) != GIF_OK)
        return false;
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr)
        DGifExtensionToGCB(block[0], block + 1, &control);
    while (block != nullptr) {
        if (DGifGetExtensionNext(&gif, &block) != GIF_OK)
            return false;
    }
    return true;
}

bool FindFirstFrame(GifFileType& gif, GraphicsControlBlock& control) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(&gif, &record) == GIF_OK) {
        if (record == IMAGE_DESC_RECORD_TYPE)
            return DGifGetImageDesc(&gif) == GIF_OK && gif.Image.Width > 0 && gif.Image.Height > 0;
        if (record != EXTENSION_RECORD_TYPE || !ReadExtension(gif, control))
            break;
    }
    return false;
}

bool ReadFrame(GifFileType& gif, unsigned codeSize, int clearIndex, Raster& raster) {
    const GifImageDesc& frame = gif.Image;
    const ColorMapObject* colors = frame.ColorMap != nullptr ? frame.ColorMap : gif.SColorMap;
    std::array<PixelColor, 256> palette = GrayRamp(codeSize);
    if (colors != nullptr) {
        palette = {};
        std::transform(colors->Colors, colors->Colors + colors->ColorCount, palette.begin(),
                       [](const GifColorType& color) { return RgbColor(color.Red, color.Green, color.Blue); });
    }

    std::vector<GifPixelType> line(frame.Width);
    for (const Pass& pass : frame.Interlace ? std::span<const Pass>{kInterlaced} : kWholeFrame) {
        for (int32_t y = frame.Top + pass.Top; y < frame.Top + frame.Height; y += pass.Step) {
            if (DGifGetLine(&gif, line.data(), frame.Width) != GIF_OK)
                return false;
            std::ranges::transform(line, raster.Color.Row(y).begin() + frame.Left,
                                   [&](GifPixelType index) { return palette[index]; });
            if (raster.Alpha) {
                std::ranges::transform(line, raster.Alpha.Row(y).begin() + frame.Left, [&](GifPixelType index) {
                    return index == clearIndex ? kAlphaClear : kAlphaOpaque;
                });
            }
        }
    }
    return true;
}

}  // namespace

// The picture is the logical screen, widened where the frame sticks out of it and clear where the frame leaves it bare.
Raster DecodeGif(ByteStream& stream, const RasterAllocator& allocator) {
    int error = 0;
    GifSource source{stream};
    const std::unique_ptr<GifFileType, CloseGif> gif{DGifOpen(&source, OnRead, &error)};
    GraphicsControlBlock control{};
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    if (!gif || !FindFirstFrame(*gif, control))
        return {};
    const unsigned codeSize = source.LastByte;

    const GifImageDesc& frame = gif->Image;
    const int width = std::max(gif->SWidth, frame.Left + frame.Width);
    const int height = std::max(gif->SHeight, frame.Top + frame.Height);
    const bool hasAlpha =
        control.TransparentColor != NO_TRANSPARENT_COLOR || frame.Width < width || frame.Height < height;
    Raster raster = allocator.Allocate(width, height, hasAlpha);
    return raster.Color && ReadFrame(*gif, codeSize, control.TransparentColor, raster) ? std::move(raster) : Raster{};
}
