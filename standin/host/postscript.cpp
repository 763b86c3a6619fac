/*
 * Writes recorded pages as one PostScript document, with the recorded pixel coordinates unchanged.
 * WritePageSetup changes user space to suit them, with y downward, and PageWriter then turns the
 * items into operators in recorded order. A path or bitmap is wrapped in gsave and grestore, so
 * its clip, colour and scale end with it; raw output goes in without that wrapping.
 */
#include "standin/host/postscript.h"

#include <sstream>

namespace standin {
namespace {

constexpr double kPointsPerInch = 72;

class PageWriter {
public:
    explicit PageWriter(std::ostream& out) : m_Out{out} {}

    void operator()(const std::string& raw) { m_Out << raw; }

    void operator()(const FilledPath& path) {
        BeginClipped(path.clip);
        m_Out << GetRValue(path.color) / 255.0 << ' ' << GetGValue(path.color) / 255.0 << ' '
              << GetBValue(path.color) / 255.0 << ' ';
        // The three colour numbers stay on the operand stack until setcolor takes them together
        // with the uncoloured pattern. Given true, imagemask paints the one bits and leaves the
        // zeros clear.
        if (path.pattern) {
            m_Out << "<< /PatternType 1 /PaintType 2 /TilingType 1 /BBox [0 0 8 8] /XStep 8 /YStep 8\n"
                     "/PaintProc { pop 8 8 true matrix <";
            for (const uint32_t row : *path.pattern)
                WriteHex(static_cast<uint8_t>(row));
            m_Out << "> imagemask } >> matrix makepattern [/Pattern /DeviceRGB] setcolorspace setcolor\n";
        } else {
            m_Out << "setrgbcolor\n";
        }
        for (const Polygon& polygon : path.polygons) {
            for (const POINT& point : polygon)
                m_Out << point.x << ' ' << point.y << (&point == polygon.data() ? " moveto\n" : " lineto\n");
            m_Out << "closepath\n";
        }
        m_Out << "fill grestore\n";
    }

    // PostScript cannot mix with the page, so white is masked out instead.
    void operator()(const DrawnBitmap& bitmap) {
        const BitmapDrawParams& params = bitmap.params;
        const auto [width, height] = params.SourceSize;
        BeginClipped(bitmap.clip);
        // Scaling makes the target the unit square, onto which ImageMatrix maps the samples with
        // the first row at the top, because y runs down. The braces make the interpreter read the
        // whole procedure before image starts taking data from the same file; flushfile then skips
        // to the closing >.
        m_Out << params.Origin.x << ' ' << params.Origin.y << " translate " << params.Size.cx << ' ' << params.Size.cy
              << " scale /DeviceRGB setcolorspace\n<< /ImageType 4 /MaskColor [255 255 255] /BitsPerComponent 8"
              << " /Decode [0 1 0 1 0 1]\n/Width " << width << " /Height " << height << " /ImageMatrix [" << width
              << " 0 0 " << height << " 0 0]\n/DataSource currentfile /ASCIIHexDecode filter >>\n"
              << "{ dup image /DataSource get flushfile } exec\n";
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const COLORREF pixel = bitmap.Pixel(x, y);
                for (const BYTE channel : {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)})
                    WriteHex(channel);
                // 32 pixels make 192 digits, which keeps lines under the 255 characters that
                // document structuring allows.
                if (x % 32 == 31 || x == width - 1)
                    m_Out << '\n';
            }
        }
        m_Out << ">\ngrestore\n";
    }

private:
    void BeginClipped(const RECT& clip) {
        m_Out << "gsave " << clip.left << ' ' << clip.top << ' ' << clip.right - clip.left << ' '
              << clip.bottom - clip.top << " rectclip\n";
    }

    void WriteHex(uint8_t byte) {
        constexpr char kDigits[] = "0123456789abcdef";
        m_Out.put(kDigits[byte / 16]).put(kDigits[byte % 16]);
    }

    std::ostream& m_Out;
};

// Sets the paper, and user space to the device's pixels.
void WritePageSetup(std::ostream& out, const PrintedPage& page) {
    // At 600 dots per inch a pixel is 0.12 points.
    const double pixel = kPointsPerInch / page.resolution;
    const auto [width, height] = page.ReaderSize();
    out << "<< /PageSize [" << width * pixel << ' ' << height * pixel << "] >> setpagedevice\n"
        << "0 " << height * pixel << " translate " << pixel << ' ' << -pixel << " scale\n";
    // Turns the device's axes: its point (x, y) lands at (width - y, x) on the reader's page.
    if (page.landscape)
        out << width << " 0 translate 90 rotate\n";
}

}  // namespace

std::string EncodePostScript(std::span<const PrintedPage> pages) {
    std::ostringstream out;
    out << "%!PS-Adobe-3.0\n%%LanguageLevel: 3\n%%Pages: " << pages.size() << "\n%%EndComments\n";
    int number = 0;
    for (const PrintedPage& page : pages) {
        ++number;
        out << "%%Page: " << number << ' ' << number << '\n';
        // showpage restores the default user space, so the setup is repeated for each page.
        WritePageSetup(out, page);
        for (const PrintedPage::Item& item : page.items)
            std::visit(PageWriter{out}, item);
        out << "showpage\n";
    }
    out << "%%EOF\n";
    return out.str();
}

}  // namespace standin
