#include <algorithm>
#include <array>
#include <cstdio>  // for jpeglib.h
#include <vector>

#include "imaging/decoders.h"
#include "imaging/error_jump.h"
#include "imaging/exif_density.h"

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace {

// Encoders write about ten. Each costs a pass over the whole picture, however few bytes it has.
constexpr int kMaxScans = 100;

constexpr int kExifMarker = JPEG_APP0 + 1;
constexpr size_t kLongestSegment = 65533;  // after its two bytes of length
constexpr uint8_t kJfifUnitInch = 1;
constexpr uint8_t kJfifUnitCentimeter = 2;

using CmykPixel = std::array<uint8_t, 4>;

// Oddities that sound files have. After any other warning, libjpeg would make up the pixels that it cannot read.
bool IsHarmlessWarning(int code) {
    return code == JWRN_ADOBE_XFORM || code == JWRN_EXTRANEOUS_DATA || code == JWRN_JFIF_MAJOR ||
           code == JWRN_NOT_SEQUENTIAL;
}

int32_t ToPixelsPerMeter(double dotsPerInch) {
    return static_cast<int32_t>(std::min(dotsPerInch * 100 / kCentimetersPerInch + 0.5, double{INT32_MAX}));
}

// Files with an Adobe marker store 255 for no ink, the others 0.
void ConvertCmyk(std::span<const CmykPixel> line, bool inverted, std::span<PixelColor> row) {
    const int flip = inverted ? 0 : 255;
    std::ranges::transform(line, row.begin(), [flip](const CmykPixel& ink) {
        const auto light = [&](size_t i) {
            return static_cast<uint8_t>(((ink[i] ^ flip) * (ink[3] ^ flip) + 127) / 255);
        };
        return RgbColor(light(0), light(1), light(2));
    });
}

class JpegDecoder {
public:
    explicit JpegDecoder(ByteStream& stream) : m_Stream{stream} {
        m_Jpeg.client_data = this;
        m_Jpeg.err = jpeg_std_error(&m_Errors);
        m_Errors.error_exit = [](j_common_ptr jpeg) { Of(jpeg).Fail(); };
        m_Errors.emit_message = OnMessage;
        m_Errors.output_message = [](j_common_ptr) {};
        m_Source.init_source = m_Source.term_source = [](j_decompress_ptr) {};
        m_Source.fill_input_buffer = OnFill;
        m_Source.skip_input_data = [](j_decompress_ptr jpeg, long count) { Of(jpeg).Skip(std::max(count, 0L)); };
        m_Source.resync_to_restart = jpeg_resync_to_restart;
        m_Progress.progress_monitor = OnProgress;
    }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;
    ~JpegDecoder() { jpeg_destroy_decompress(&m_Jpeg); }

    Raster Decode(const RasterAllocator& allocator) {
        if (!CatchJump(m_OnError, [this] { ReadHeader(); }))
            return {};
        Raster raster = allocator.Allocate(m_Jpeg.image_width, m_Jpeg.image_height, false);
        if (!raster.Color)
            return {};
        const Density density = GetDensity();
        raster.XPixelsPerMeter = ToPixelsPerMeter(density.X);
        raster.YPixelsPerMeter = ToPixelsPerMeter(density.Y);

        std::vector<CmykPixel> inkLine(m_Jpeg.out_color_space == JCS_CMYK ? m_Jpeg.image_width : 0);
        return CatchJump(m_OnError, [&] { ReadPixels(raster.Color, inkLine); }) ? std::move(raster) : Raster{};
    }

private:
    template <class Jpeg>
    static JpegDecoder& Of(Jpeg* jpeg) {
        return *static_cast<JpegDecoder*>(jpeg->client_data);
    }

    [[noreturn]] void Fail() { std::longjmp(m_OnError, 1); }

    static void OnMessage(j_common_ptr jpeg, int level) {
        if (level < 0 && !IsHarmlessWarning(jpeg->err->msg_code))
            Of(jpeg).Fail();
    }

    static void OnProgress(j_common_ptr jpeg) {
        if (Of(jpeg).m_Jpeg.input_scan_number > kMaxScans)
            Of(jpeg).Fail();
    }

    static boolean OnFill(j_decompress_ptr jpeg) {
        const auto piece = Of(jpeg).m_Stream.Take();
        if (piece.empty())
            Of(jpeg).Fail();
        jpeg->src->next_input_byte = piece.data();
        jpeg->src->bytes_in_buffer = piece.size();
        return TRUE;
    }

    // libjpeg would keep every such segment until the end, however many a file has. The directory and its values may
    // lie anywhere in the segment, behind a long description for one, so the first Exif segment is read whole.
    static boolean OnExifMarker(j_decompress_ptr jpeg) {
        JpegDecoder& self = Of(jpeg);
        const size_t high = self.NextByte();
        const size_t length = std::max<size_t>(high << 8 | self.NextByte(), 2) - 2;
        if (self.m_ExifDensity.X != 0) {
            self.Skip(length);
            return TRUE;
        }
        const auto segment = std::span{self.m_ExifSegment}.first(length);
        self.Read(segment);
        self.m_ExifDensity = ReadExifDensity(segment);
        return TRUE;
    }

    void Read(std::span<uint8_t> bytes) {
        while (!bytes.empty()) {
            if (m_Source.bytes_in_buffer == 0)
                OnFill(&m_Jpeg);
            const size_t count = std::min(bytes.size(), m_Source.bytes_in_buffer);
            std::copy_n(m_Source.next_input_byte, count, bytes.begin());
            bytes = bytes.subspan(count);
            m_Source.next_input_byte += count;
            m_Source.bytes_in_buffer -= count;
        }
    }

    uint8_t NextByte() {
        Skip(1);
        return m_Source.next_input_byte[-1];
    }

    void Skip(size_t count) {
        while (count > m_Source.bytes_in_buffer) {
            count -= m_Source.bytes_in_buffer;
            OnFill(&m_Jpeg);
        }
        m_Source.next_input_byte += count;
        m_Source.bytes_in_buffer -= count;
    }

    void ReadHeader() {
        jpeg_create_decompress(&m_Jpeg);
        m_Jpeg.src = &m_Source;
        m_Jpeg.progress = &m_Progress;
        jpeg_set_marker_processor(&m_Jpeg, kExifMarker, OnExifMarker);
        jpeg_read_header(&m_Jpeg, TRUE);
        if (m_Jpeg.out_color_space != JCS_CMYK)
            m_Jpeg.out_color_space = JCS_EXT_BGR;
        // What the decode would refuse only once it starts: a colour space that it cannot convert, and components whose
        // sampling does not divide the largest. The header check stops before the decode starts, so it refuses them
        // here, as the decode does.
        if (m_Jpeg.jpeg_color_space == JCS_UNKNOWN)
            Fail();
        for (int index = 0; index < m_Jpeg.num_components; ++index) {
            const jpeg_component_info& component = m_Jpeg.comp_info[index];
            if (m_Jpeg.max_h_samp_factor % component.h_samp_factor != 0 ||
                m_Jpeg.max_v_samp_factor % component.v_samp_factor != 0)
                Fail();
        }
    }

    Density GetDensity() const {
        if (m_Jpeg.density_unit != kJfifUnitInch && m_Jpeg.density_unit != kJfifUnitCentimeter)
            return m_ExifDensity;
        const double unitsPerInch = m_Jpeg.density_unit == kJfifUnitCentimeter ? kCentimetersPerInch : 1;
        return {m_Jpeg.X_density * unitsPerInch, m_Jpeg.Y_density * unitsPerInch};
    }

    // Only a CMYK picture has an `inkLine`; the others are decoded in place.
    void ReadPixels(ColorPlane& plane, std::span<CmykPixel> inkLine) {
        jpeg_start_decompress(&m_Jpeg);
        for (int32_t y = 0; y < plane.Height(); ++y) {
            JSAMPROW line = inkLine.empty() ? reinterpret_cast<JSAMPROW>(plane.Row(y).data())
                                            : reinterpret_cast<JSAMPROW>(inkLine.data());
            if (jpeg_read_scanlines(&m_Jpeg, &line, 1) != 1)
                Fail();
            ConvertCmyk(inkLine, m_Jpeg.saw_Adobe_marker != 0, plane.Row(y));
        }
        jpeg_finish_decompress(&m_Jpeg);
    }

    ByteStream& m_Stream;
    jpeg_decompress_struct m_Jpeg{};
    jpeg_error_mgr m_Errors{};
    jpeg_source_mgr m_Source{};
    jpeg_progress_mgr m_Progress{};
    Density m_ExifDensity;
    // Taken before libjpeg starts, as nothing may throw through it.
    std::vector<uint8_t> m_ExifSegment = std::vector<uint8_t>(kLongestSegment);
    std::jmp_buf m_OnError{};
};

}  // namespace

Raster DecodeJpeg(ByteStream& stream, const RasterAllocator& allocator) {
    return JpegDecoder{stream}.Decode(allocator);
}
