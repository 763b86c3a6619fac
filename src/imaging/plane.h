// Pixels in memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <utility>

// In the byte order of a DIB.
struct PixelColor {
    uint8_t Blue;
    uint8_t Green;
    uint8_t Red;

    bool operator==(const PixelColor&) const = default;
};
static_assert(sizeof(PixelColor) == 3);

constexpr PixelColor RgbColor(uint8_t red, uint8_t green, uint8_t blue) {
    return {blue, green, red};
}

inline constexpr PixelColor kWhitePixel = RgbColor(255, 255, 255);
inline constexpr uint8_t kAlphaClear = 0;
inline constexpr uint8_t kAlphaOpaque = 255;

// A rectangle of samples, laid out as a DIB is: the bottom row first, each row padded to four bytes.
template <class Sample>
class Plane {
public:
    Plane() = default;

    // All zero, in storage of at least `room` bytes. Empty when the size is refused or memory is short.
    Plane(int64_t width, int64_t height, size_t room = 0) {
        const size_t bytes = BytesFor(width, height);
        if (bytes == 0)
            return;
        m_StorageSize = std::max(bytes, room);
        m_pBytes.reset(static_cast<uint8_t*>(std::calloc(m_StorageSize + kSlack, 1)));
        Reshape(width, height);
    }

    // 0 for a size that is refused: a side is not positive, or the bytes exceed 32 bits.
    static size_t BytesFor(int64_t width, int64_t height) {
        if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX)
            return 0;
        const size_t stride = StrideFor(width);
        return stride <= (UINT32_MAX - kSlack) / height ? stride * height : 0;
    }

    // The rows lie at the front of the storage. A new shape must fit into it, and moves no byte.
    std::span<uint8_t> Storage() { return {m_pBytes.get(), m_pBytes ? m_StorageSize : 0}; }
    void Reshape(int64_t width, int64_t height) {
        m_Width = static_cast<int32_t>(width);
        m_Height = static_cast<int32_t>(height);
    }

    explicit operator bool() const { return m_pBytes != nullptr; }
    int32_t Width() const { return m_pBytes ? m_Width : 0; }
    int32_t Height() const { return m_pBytes ? m_Height : 0; }
    size_t Stride() const { return StrideFor(Width()); }

    std::span<uint8_t> Bytes() { return {m_pBytes.get(), Stride() * Height()}; }
    std::span<const uint8_t> Bytes() const { return {m_pBytes.get(), Stride() * Height()}; }

    // Row 0 is the top one.
    std::span<Sample> Row(int32_t y) { return {RowStart(y), static_cast<size_t>(m_Width)}; }
    std::span<const Sample> Row(int32_t y) const { return {RowStart(y), static_cast<size_t>(m_Width)}; }

private:
    // Lets the last three-byte sample be read as one word, like the others.
    static constexpr size_t kSlack = 1;

    static size_t StrideFor(int64_t width) { return (width * sizeof(Sample) + 3) / 4 * 4; }

    struct Free {
        void operator()(uint8_t* bytes) const { std::free(bytes); }
    };

    Sample* RowStart(int32_t y) const {
        return reinterpret_cast<Sample*>(m_pBytes.get() + StrideFor(m_Width) * (m_Height - 1 - y));
    }

    std::unique_ptr<uint8_t, Free> m_pBytes;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    size_t m_StorageSize = 0;
};

using ColorPlane = Plane<PixelColor>;
using AlphaPlane = Plane<uint8_t>;

// Of a picture whose file gives no resolution, in dots per inch.
inline constexpr int32_t kDefaultDotsPerInch = 96;
inline constexpr double kMetersPerInch = 0.0254;

// What a decoder makes and an operation works on.
struct Raster {
    ColorPlane Color;
    AlphaPlane Alpha;             // not premultiplied; empty for an opaque picture
    int32_t XPixelsPerMeter = 0;  // 0 where the file does not say
    int32_t YPixelsPerMeter = 0;
};
