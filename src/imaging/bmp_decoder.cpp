#include <array>
#include <bit>
#include <cstdlib>
#include <optional>
#include <vector>

#include "imaging/decoders.h"

static_assert(std::endian::native == std::endian::little, "the headers are read as they lie in the file");

namespace {

enum class Compression : uint32_t { None = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

constexpr uint16_t kFileSignature = 'B' | 'M' << 8;

#pragma pack(push, 2)
// What follows the signature of a BITMAPFILEHEADER.
struct FileHeader {
    uint32_t FileSize;
    uint32_t Reserved;
    uint32_t PixelOffset;
};

// The headers without their leading size.
struct CoreHeader {
    uint16_t Width, Height, Planes, BitCount;
};

struct InfoHeader {
    int32_t Width, Height;
    uint16_t Planes, BitCount;
    Compression Method;
    uint32_t SizeImage;
    int32_t XPixelsPerMeter, YPixelsPerMeter;
    uint32_t ColorsUsed, ColorsImportant;
};
#pragma pack(pop)

struct Masks {
    uint32_t Red, Green, Blue, Alpha;
};

constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kShortestInfoHeaderSize = 16;  // OS/2 may leave out the rest
constexpr uint32_t kLongestInfoHeaderSize = 124;

struct Layout {
    InfoHeader Info{};
    Masks Fields{};
    std::array<PixelColor, 256> Palette{};

    bool IsRle() const { return Info.Method == Compression::Rle8 || Info.Method == Compression::Rle4; }
    bool HasMasks() const {
        return Info.Method == Compression::BitFields || Info.Method == Compression::AlphaBitFields;
    }
    // The picture's row for one counted in the file's order.
    int32_t RowOf(int32_t storedRow) const { return Info.Height < 0 ? storedRow : Info.Height - 1 - storedRow; }
};

bool IsSupported(const InfoHeader& info) {
    const uint16_t bits = info.BitCount;
    switch (info.Method) {
        case Compression::None:
            return bits == 24 || (std::has_single_bit(bits) && bits <= 32);
        case Compression::Rle8:
            return bits == 8;
        case Compression::Rle4:
            return bits == 4;
        case Compression::BitFields:
        case Compression::AlphaBitFields:
            return bits == 16 || bits == 32;
    }
    return false;
}

bool ReadCoreHeader(ByteStream& stream, Layout& layout) {
    CoreHeader core{};
    if (!stream.Read(&core, sizeof core))
        return false;
    layout.Info.Width = core.Width;
    layout.Info.Height = core.Height;
    layout.Info.BitCount = core.BitCount;
    return true;
}

// The masks lie at the same place whether they are a part of a long header or follow a short one.
bool ReadInfoHeader(ByteStream& stream, uint32_t size, Layout& layout) {
    if (size < kShortestInfoHeaderSize || size > kLongestInfoHeaderSize)
        return false;
    const size_t rest = size - sizeof size;
    const uint64_t end = stream.Position() + rest;
    if (!stream.Read(&layout.Info, std::min(rest, sizeof layout.Info)))
        return false;
    if (layout.HasMasks()) {
        const bool withAlpha =
            layout.Info.Method == Compression::AlphaBitFields || rest >= sizeof layout.Info + sizeof layout.Fields;
        if (!stream.Read(&layout.Fields, withAlpha ? sizeof(Masks) : offsetof(Masks, Alpha)))
            return false;
    } else {
        layout.Fields =
            layout.Info.BitCount == 16 ? Masks{0x7C00, 0x03E0, 0x001F, 0} : Masks{0xFF0000, 0xFF00, 0xFF, 0};
    }
    return stream.SkipTo(end);
}

// A palette ends where the pixels begin, even if the header promises more.
bool ReadPalette(ByteStream& stream, size_t entrySize, uint64_t pixelOffset, Layout& layout) {
    const InfoHeader& info = layout.Info;
    uint64_t count = info.ColorsUsed == 0 && info.BitCount <= 8 ? 1U << info.BitCount : info.ColorsUsed;
    if (pixelOffset >= stream.Position())
        count = std::min(count, (pixelOffset - stream.Position()) / entrySize);
    const uint64_t start = stream.Position();
    for (size_t i = 0; i < std::min<uint64_t>(count, layout.Palette.size()); ++i) {
        if (!stream.SkipTo(start + i * entrySize) || !stream.Read(&layout.Palette[i], sizeof(PixelColor)))
            return false;
    }
    return stream.SkipTo(std::max(start + count * entrySize, pixelOffset));
}

// Reads up to the pixels. A packed DIB has no file header, and starts with the size of its own.
std::optional<Layout> ReadLayout(ByteStream& stream) {
    FileHeader file{};
    uint16_t sizeLow = 0;
    uint16_t sizeHigh = 0;
    if (!stream.Read(&sizeLow, sizeof sizeLow))
        return {};
    if (sizeLow == kFileSignature && !(stream.Read(&file, sizeof file) && stream.Read(&sizeLow, sizeof sizeLow)))
        return {};
    if (!stream.Read(&sizeHigh, sizeof sizeHigh) || sizeHigh != 0)
        return {};

    Layout layout;
    const bool isCore = sizeLow == kCoreHeaderSize;
    if (!(isCore ? ReadCoreHeader(stream, layout) : ReadInfoHeader(stream, sizeLow, layout)))
        return {};
    if (!IsSupported(layout.Info) || !ReadPalette(stream, isCore ? 3 : 4, file.PixelOffset, layout))
        return {};
    return layout;
}

// The bits under the mask, stretched to 0..255.
uint8_t Extract(uint32_t pixel, uint32_t mask) {
    return mask != 0 ? static_cast<uint8_t>((uint64_t{pixel & mask} * 255 + mask / 2) / mask) : 0;
}

uint8_t IndexAt(std::span<const uint8_t> line, size_t x, unsigned bitCount) {
    const size_t bit = x * bitCount;
    return static_cast<uint8_t>(line[bit / 8] >> (8 - bitCount - bit % 8) & ((1U << bitCount) - 1));
}

void UnpackRow(const Layout& layout, std::span<const uint8_t> line, int32_t y, Raster& raster) {
    const auto row = raster.Color.Row(y);
    const unsigned bitCount = layout.Info.BitCount;
    if (bitCount == 24) {
        std::memcpy(row.data(), line.data(), row.size_bytes());
    } else if (bitCount <= 8) {
        for (size_t x = 0; x < row.size(); ++x)
            row[x] = layout.Palette[IndexAt(line, x, bitCount)];
    } else {
        const Masks& masks = layout.Fields;
        for (size_t x = 0; x < row.size(); ++x) {
            uint32_t pixel = 0;
            std::memcpy(&pixel, &line[x * bitCount / 8], bitCount / 8);
            row[x] = RgbColor(Extract(pixel, masks.Red), Extract(pixel, masks.Green), Extract(pixel, masks.Blue));
            if (raster.Alpha)
                raster.Alpha.Row(y)[x] = Extract(pixel, masks.Alpha);
        }
    }
}

bool ReadRows(ByteStream& stream, const Layout& layout, Raster& raster) {
    std::vector<uint8_t> line((static_cast<size_t>(layout.Info.Width) * layout.Info.BitCount + 31) / 32 * 4);
    for (int32_t storedRow = 0; storedRow < raster.Color.Height(); ++storedRow) {
        if (!stream.Read(line.data(), line.size()))
            return false;
        UnpackRow(layout, line, layout.RowOf(storedRow), raster);
    }
    // Some programs declare an alpha channel and never fill it.
    if (std::ranges::all_of(raster.Alpha.Bytes(), [](uint8_t alpha) { return alpha == kAlphaClear; }))
        raster.Alpha = {};
    return true;
}

// Pixels that the runs pass over stay clear, as GDI leaves them unpainted.
class RunDecoder {
public:
    RunDecoder(const Layout& layout, Raster& raster) : m_Layout{layout}, m_Raster{raster} {}

    bool Read(ByteStream& stream) {
        std::array<uint8_t, 2> pair{};
        while (m_Y < m_Raster.Color.Height()) {
            if (!stream.Read(pair.data(), pair.size()))
                return false;
            const auto [count, value] = pair;
            if (count == 0 && value == kEndOfBitmap)
                break;
            if (count != 0) {
                for (unsigned i = 0; i < count; ++i)
                    Put(IndexAt({&pair[1], 1}, i % (8 / BitCount()), BitCount()));
            } else if (!ReadEscape(stream, value)) {
                return false;
            }
        }
        return true;
    }

private:
    static constexpr uint8_t kEndOfLine = 0;
    static constexpr uint8_t kEndOfBitmap = 1;
    static constexpr uint8_t kMove = 2;

    unsigned BitCount() const { return m_Layout.Info.BitCount; }

    // Any other code is the number of pixels that follow as they are, padded to two bytes.
    bool ReadEscape(ByteStream& stream, uint8_t code) {
        std::array<uint8_t, 256> bytes{};
        if (code == kEndOfLine) {
            m_X = 0;
            ++m_Y;
        } else if (code == kMove) {
            if (!stream.Read(bytes.data(), 2))
                return false;
            m_X += bytes[0];
            m_Y += bytes[1];
        } else {
            if (!stream.Read(bytes.data(), (size_t{code} * BitCount() + 15) / 16 * 2))
                return false;
            for (size_t i = 0; i < code; ++i)
                Put(IndexAt(bytes, i, BitCount()));
        }
        return true;
    }

    // Encoders do write beyond the right edge, as far as the row's padding.
    void Put(uint8_t index) {
        if (m_X >= static_cast<size_t>(m_Raster.Color.Width()))
            return;
        const int32_t y = m_Layout.RowOf(m_Y);
        m_Raster.Color.Row(y)[m_X] = m_Layout.Palette[index];
        m_Raster.Alpha.Row(y)[m_X] = kAlphaOpaque;
        ++m_X;
    }

    const Layout& m_Layout;
    Raster& m_Raster;
    size_t m_X = 0;
    int32_t m_Y = 0;  // in the file's order
};

}  // namespace

Raster DecodeBmp(ByteStream& stream, const RasterAllocator& allocator) {
    const std::optional<Layout> layout = ReadLayout(stream);
    if (!layout)
        return {};
    const InfoHeader& info = layout->Info;
    const bool hasAlpha = layout->IsRle() || layout->Fields.Alpha != 0;
    Raster raster = allocator.Allocate(info.Width, std::abs(int64_t{info.Height}), hasAlpha);
    if (!raster.Color)
        return {};
    raster.XPixelsPerMeter = info.XPixelsPerMeter;
    raster.YPixelsPerMeter = info.YPixelsPerMeter;
    const bool complete =
        layout->IsRle() ? RunDecoder{*layout, raster}.Read(stream) : ReadRows(stream, *layout, raster);
    return complete ? std::move(raster) : Raster{};
}
