// Image files such as a user might choose, made in memory for the tests and the benchmarks.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace standin {

using FileBytes = std::vector<uint8_t>;

struct Picture {
    int width = 0;
    int height = 0;
    // From the top left: a COLORREF, whose top byte may say how clear the pixel is. Only PNG keeps that.
    std::function<uint32_t(int x, int y)> pixel;
    int dotsPerInch = 0;  // 0 for none
    // In place of a resolution, only the shape of the pixels: how many of them a length of no stated unit holds across
    // and down. Only PNG keeps it.
    int aspectAcross = 0;
    int aspectDown = 0;
};

inline constexpr uint32_t kClearPixel = 0xFF000000;

FileBytes EncodeBmp(const Picture& picture);
FileBytes EncodeJpeg(const Picture& picture);
// Of that many components, colours for 4, of no known colour space for others.
FileBytes EncodeJpeg(const Picture& picture, int components);
FileBytes EncodePng(const Picture& picture);

// The start of a PNG file that claims a colour picture of that size, up to where its pixels would begin: what a reader
// of the header takes in, without the memory and the time of the pixels.
FileBytes PngHeader(uint32_t width, uint32_t height);

// Twelve megapixels with gradients and grain, which cost a decoder what a photograph does.
Picture Photograph();

// The least that any reader of a sound JPEG file must do: libjpeg's plain decode into new memory, which is then freed.
void BareJpegDecode(std::span<const uint8_t> file);

}  // namespace standin
