/*
 * Turns a PNG from a byte stream into a colour plane and, where the file has transparency, an
 * alpha plane. Decode goes through header, allocation, resolution and pixels in that order, since
 * each stage needs the one before. An error in libpng ends in a longjmp to m_OnError, so both
 * reading stages run inside CatchJump and a failure in either yields an empty raster.
 */
#include <png.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "imaging/decoders.h"
#include "imaging/error_jump.h"

namespace {

struct PixelWithAlpha {
    PixelColor Color;
    uint8_t Alpha;
};

// The pixels that one pass over the file delivers.
struct Pass {
    int32_t Left, Top, StepX, StepY;
};

constexpr Pass kWholeImage[] = {{0, 0, 1, 1}};
constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

class PngDecoder {
public:
    explicit PngDecoder(ByteStream& stream) : m_Stream{stream} {}
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;
    ~PngDecoder() { png_destroy_read_struct(&m_pPng, &m_pInfo, nullptr); }

    Raster Decode(const RasterAllocator& allocator) {
        if (!CatchJump(m_OnError, [this] { ReadHeader(); }))
            return {};
        // A tRNS chunk gives transparency to files whose colour type has none, such as palette
        // pictures.
        const bool hasAlpha = (png_get_color_type(m_pPng, m_pInfo) & PNG_COLOR_MASK_ALPHA) != 0 ||
                              png_get_valid(m_pPng, m_pInfo, PNG_INFO_tRNS) != 0;
        Raster raster =
            allocator.Allocate(png_get_image_width(m_pPng, m_pInfo), png_get_image_height(m_pPng, m_pInfo), hasAlpha);
        if (!raster.Color)
            return {};
        ReadResolution(raster);

        // Allocated outside CatchJump, because a longjmp would skip its destructor. A full row
        // also has room for the shorter rows of an interlaced pass.
        std::vector<PixelWithAlpha> line(raster.Color.Width());
        return CatchJump(m_OnError, [&] { ReadPixels(raster, line); }) ? std::move(raster) : Raster{};
    }

private:
    [[noreturn]] static void OnError(png_structp png, png_const_charp /*message*/) {
        std::longjmp(static_cast<PngDecoder*>(png_get_error_ptr(png))->m_OnError, 1);
    }

    static void OnWarning(png_structp /*png*/, png_const_charp /*message*/) {}

    static void OnRead(png_structp png, png_bytep buffer, size_t size) {
        if (!static_cast<ByteStream*>(png_get_io_ptr(png))->Read(buffer, size))
            png_error(png, "truncated");
    }

    void ReadHeader() {
        m_pPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, OnWarning);
        // Given a null first argument this returns null too, so one check covers both allocations.
        // OnError is not registered yet, hence the direct jump.
        m_pInfo = png_create_info_struct(m_pPng);
        if (m_pInfo == nullptr)
            std::longjmp(m_OnError, 1);
        png_set_error_fn(m_pPng, this, OnError, OnWarning);
        png_set_read_fn(m_pPng, &m_Stream, OnRead);
        // Texts and profiles are of no use here, and may unpack to any size.
        png_set_keep_unknown_chunks(m_pPng, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        // The call above also turns off the optional chunks that libpng knows, except tRNS. So
        // pHYs must be let in again afterwards, or ReadResolution would find none.
        png_set_keep_unknown_chunks(m_pPng, PNG_HANDLE_CHUNK_AS_DEFAULT, reinterpret_cast<png_const_bytep>("pHYs"), 1);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
        // An attacker gets the checksums right; a fuzzer does not.
        png_set_crc_action(m_pPng, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
        png_set_option(m_pPng, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
        png_read_info(m_pPng, m_pInfo);
    }

    // A file of no unit gives only the shape of its pixels. The finer axis then has the default resolution.
    void ReadResolution(Raster& raster) const {
        png_uint_32 across = 0;
        png_uint_32 down = 0;
        int unit = PNG_RESOLUTION_UNKNOWN;
        if (png_get_pHYs(m_pPng, m_pInfo, &across, &down, &unit) == 0 || across == 0 || down == 0)
            return;
        if (unit == PNG_RESOLUTION_METER) {
            raster.XPixelsPerMeter = static_cast<int32_t>(std::min<png_uint_32>(across, INT32_MAX));
            raster.YPixelsPerMeter = static_cast<int32_t>(std::min<png_uint_32>(down, INT32_MAX));
        } else if (across != down) {
            // At least a dot per inch, so that a very coarse axis is no resolution of none, which would be the default.
            const double finer = kDefaultDotsPerInch / kMetersPerInch / std::max(across, down);
            // With 1 across and 2 down, `finer` is about 1889.8, which gives 1890 and 3780 pixels
            // per metre, or 48 and 96 dots per inch.
            const auto perMeter = [&](png_uint_32 aspect) {
                return static_cast<int32_t>(std::max(std::lround(finer * aspect), std::lround(1 / kMetersPerInch)));
            };
            raster.XPixelsPerMeter = perMeter(across);
            raster.YPixelsPerMeter = perMeter(down);
        }
    }

    // The passes are put together here, as libpng would need a second copy of the picture for it.
    void ReadPixels(Raster& raster, std::span<PixelWithAlpha> line) {
        // Whatever the file's format, each pixel comes out as the four bytes of PixelWithAlpha:
        // palettes and low depths are expanded, 16 bits cut to 8, grey spread over three channels,
        // and a missing alpha filled in as opaque.
        png_set_expand(m_pPng);
        png_set_scale_16(m_pPng);
        png_set_gray_to_rgb(m_pPng);
        png_set_bgr(m_pPng);
        png_set_filler(m_pPng, kAlphaOpaque, PNG_FILLER_AFTER);
        // Must follow the transformations, as png_get_rowbytes then reports the converted row. The
        // check below keeps png_read_row within `line`.
        png_read_update_info(m_pPng, m_pInfo);
        if (png_get_rowbytes(m_pPng, m_pInfo) != line.size_bytes())
            png_error(m_pPng, "unexpected pixel format");

        const bool interlaced = png_get_interlace_type(m_pPng, m_pInfo) != PNG_INTERLACE_NONE;
        for (const Pass& pass : interlaced ? std::span<const Pass>{kAdam7} : kWholeImage) {
            // libpng delivers no rows for a pass without columns, so reading here would consume
            // the next pass. In a picture 4 pixels wide, the second pass, which starts at column
            // 4, is such a one.
            if (pass.Left >= raster.Color.Width())
                continue;
            for (int32_t y = pass.Top; y < raster.Color.Height(); y += pass.StepY) {
                png_read_row(m_pPng, reinterpret_cast<png_bytep>(line.data()), nullptr);
                Scatter(line, pass, raster.Color.Row(y), &PixelWithAlpha::Color);
                if (raster.Alpha)
                    Scatter(line, pass, raster.Alpha.Row(y), &PixelWithAlpha::Alpha);
            }
        }
        // Reads on to the end chunk, so a file cut off after its last row is refused too.
        png_read_end(m_pPng, nullptr);
    }

    template <class Sample>
    static void Scatter(std::span<const PixelWithAlpha> line, const Pass& pass, std::span<Sample> row,
                        Sample PixelWithAlpha::*sample) {
        // `line` is packed, the row has gaps: for pass {2, 0, 4, 4} and a width of 10, line[0]
        // goes to column 2 and line[1] to column 6.
        const size_t step = pass.StepX;
        for (size_t x = pass.Left, i = 0; x < row.size(); x += step, ++i)
            row[x] = line[i].*sample;
    }

    ByteStream& m_Stream;
    png_structp m_pPng = nullptr;
    png_infop m_pInfo = nullptr;
    std::jmp_buf m_OnError{};
};

}  // namespace

Raster DecodePng(ByteStream& stream, const RasterAllocator& allocator) {
    return PngDecoder{stream}.Decode(allocator);
}
