/*
 * Prints sample pages through the module and writes them as numbered PNG files or one PostScript
 * file. The options are first turned into a watermark block inside the host and into printer
 * settings, and only then is the module loaded. A picture given on the command line must pass a
 * trial page before the real ones are printed. The profile is read but not saved, so the options
 * hold for this run alone.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/bounded_string.h"
#include "base/code_page.h"
#include "standin/host/loaded_module.h"
#include "standin/host/page_list_check.h"
#include "standin/host/page_raster.h"
#include "standin/host/postscript.h"
#include "standin/host/print_host.h"
#include "standin/wmhost/commands.h"

namespace {

namespace fs = std::filesystem;

// The default is not checked against the range, and both bounds have to fit into 16 bits for the
// cast to keep the value.
int16_t TakeShort(CommandLine& options, std::wstring_view name, int lowest, int highest, int otherwise) {
    return static_cast<int16_t>(options.TakeNumber(name, lowest, highest).value_or(otherwise));
}

COLORREF ParseColor(const std::wstring& text) {
    // stoul alone would also take a sign, leading blanks, a 0x prefix or trailing rubbish, so the
    // form is checked first.
    if (text.size() != 6 || text.find_first_not_of(L"0123456789abcdefABCDEF") != std::wstring::npos)
        throw UsageError{"--color takes six hexadecimal digits, RRGGBB"};
    const unsigned long value = std::stoul(text, nullptr, 16);
    // RGB keeps the low byte of each argument: for FF8000, value >> 8 is FF80, of which 80 remains
    // as green. A COLORREF has red in its lowest byte, so the result is 0x000080FF.
    return RGB(value >> 16, value >> 8, value);
}

void TakeTextOptions(CommandLine& options, const std::wstring& text, WatermarkPrivateData& block) {
    CopyToField(block.Text, text);
    // One character less than LF_FACESIZE leaves room for the terminating null.
    NarrowInto(block.FontFace, options.TakeText(L"--font", LF_FACESIZE - 1).value_or(L"Arial"), CP_ACP);
    block.Color = ParseColor(options.TakeText(L"--color").value_or(L"C8C8C8"));
    block.Style = (options.TakeFlag(L"--bold") ? kStyleBold : 0) | (options.TakeFlag(L"--italic") ? kStyleItalic : 0);
    block.TextSize = TakeShort(options, L"--size", 1, 300, 90);
    block.Copies = TakeShort(options, L"--copies", 1, 20, 1);
    block.Spacing = TakeShort(options, L"--spacing", 0, 508, 60);
}

void TakeImageOptions(CommandLine& options, const fs::path& file, WatermarkPrivateData& block) {
    // The block gets the full path, which does not depend on the current directory.
    const std::wstring path = fs::absolute(file).wstring();
    // A path exactly as long as the field is refused too, since its terminating null would not
    // fit.
    if (path.size() >= std::size(block.ImagePath) || !fs::is_regular_file(file))
        throw std::runtime_error("cannot read " + ToUtf8(file.wstring()));
    CopyToField(block.ImagePath, path);
    block.IsImage = 1;
    block.ImageFitToPage = options.TakeFlag(L"--fit");
    // With --fit, --scale is not taken and stays among the options that RunPrint rejects.
    if (block.ImageFitToPage == 0)
        block.ImageScale = TakeShort(options, L"--scale", 1, 1000, 100);
    block.ImageColor = !options.TakeFlag(L"--gray");
    block.ImageIntensity = TakeShort(options, L"--intensity", 1, 100, 25);
}

void TakePageSelection(CommandLine& options, WatermarkPrivateData& block) {
    const std::wstring pages = options.TakeText(L"--pages").value_or(L"all");
    if (pages == L"all") {
        block.PageSelection = kAllPages;
    } else if (pages == L"first") {
        block.PageSelection = kFirstPageOnly;
    } else if (pages == L"rest") {
        block.PageSelection = kAllButFirstPage;
    } else if (standin::IsPageListThePageTakes(pages)) {
        block.PageSelection = kListedPages;
        // Reached only after the list check has accepted the wide text.
        NarrowByLowByte(block.PageList, pages);
    } else {
        throw UsageError{"--pages takes all, first, rest or a list such as 1,3,5-7, not '" + ToUtf8(pages) + "'"};
    }
}

// Tells RunPrint whether a new picture was given, the one case that needs a trial page.
enum class WatermarkOption { kNone, kText, kImage };

// Without --text or --image, the watermark of the profile's device mode stays.
WatermarkOption TakeWatermarkOptions(CommandLine& options, standin::DriverHost& driver) {
    const std::optional<std::wstring> text = options.TakeText(L"--text", std::size(WatermarkPrivateData{}.Text) - 1);
    // With --text present, --image is left untaken, so the two do not mix in one block.
    const std::optional<std::wstring> image = text ? std::nullopt : options.TakeText(L"--image");
    if (!text && !image)
        return WatermarkOption::kNone;

    // The reset waits until a new watermark is certain; before this point the profile's own block
    // is untouched. Without --text or --image, options such as --angle and --pages are not taken
    // either.
    WatermarkPrivateData& block = driver.ResetWatermark();
    block.WatermarkOn = 1;
    if (text)
        TakeTextOptions(options, *text, block);
    else
        TakeImageOptions(options, *image, block);
    // The default depends on the kind: 55 degrees for a text, 0 for a picture.
    block.Angle = TakeShort(options, L"--angle", 0, 360, text ? 55 : 0);
    block.OffsetX = TakeShort(options, L"--right", -150, 150, 0);
    block.OffsetY = TakeShort(options, L"--down", -150, 150, 0);
    TakePageSelection(options, block);
    return text ? WatermarkOption::kText : WatermarkOption::kImage;
}

// The module tells the host nothing when it cannot print a picture: the pages just come out without it. A trial page on
// which the picture is sure to show finds it out, so that the user learns why before any page is written.
void ExpectPrintablePicture(standin::DriverHost& driver, CApiWatermark& watermark) {
    WatermarkPrivateData& block = *driver.Watermark();
    // A copy, not a reference, since the block is changed in place for the trial and must come
    // back as the user chose it.
    const WatermarkPrivateData chosen = block;
    // A page list, a large offset or an odd scale could keep a good picture off the trial page.
    // With these out of the way, a page without a bitmap means that the picture itself failed.
    block.PageSelection = kAllPages;
    block.ImageFitToPage = 1;
    block.OffsetX = block.OffsetY = 0;
    const bool shown = !standin::PrintHost{driver}.PrintPage(watermark).All<standin::DrawnBitmap>().empty();
    // Restored before the result is judged, so the real pages use the chosen settings.
    block = chosen;
    if (!shown) {
        throw std::runtime_error("the module cannot print the picture in " + ToUtf8(FieldText(block.ImagePath)) +
                                 ": it is of another type than its name gives (BMP, GIF, JPEG or PNG), it is damaged, "
                                 "or it has more pixels than the module takes");
    }
}

void WriteOutputFile(const std::wstring& name, const std::string& contents) {
    // Binary mode keeps Windows from turning each line feed byte of a PNG into two bytes.
    std::ofstream file{fs::path{name}, std::ios::binary};
    file << contents;
    // Closing flushes the buffer, so a full disk shows in the stream state tested next. The same
    // test catches a file that could not be opened.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + ToUtf8(name));
    std::puts(ToUtf8(name).c_str());
}

}  // namespace

void RunPrint(CommandLine& options, const standin::Profile& profile) {
    standin::DriverHost driver;
    profile.Load(driver);
    const bool givesPicture = TakeWatermarkOptions(options, driver) == WatermarkOption::kImage;
    TakeDeviceOptions(options, driver);
    const int count = options.TakeNumber(L"--count", 1, 999).value_or(1);
    const std::wstring out = options.TakeText(L"--out").value_or(L"page.png");
    // Every option has been taken by now, so a wrong one ends the command before the module is
    // loaded or a file written.
    options.RejectTheRest();
    // The endings are compared with case: page.PNG is refused.
    const bool postScript = out.ends_with(L".ps");
    if (!postScript && !out.ends_with(L".png"))
        throw UsageError{"--out takes a name that ends in .png or .ps"};

    const standin::LoadedModule module;
    const auto watermark = module.Create<CApiWatermark>(kFeatureSetClass);
    if (!watermark)
        throw std::runtime_error("the module gave no feature set");
    // A picture that comes from the profile gets no trial.
    if (givesPicture)
        ExpectPrintablePicture(driver, *watermark);
    standin::PrintHost printer{driver};
    printer.outputType = postScript ? kOutputPostScript : kPlainOutputTypes[0];

    std::vector<standin::PrintedPage> document;
    for (int number = 1; number <= count; ++number) {
        standin::PrintedPage page = printer.PrintPage(*watermark, number);
        AddSampleContent(page, L"Sample page " + std::to_wstring(number) + L" of " + std::to_wstring(count));
        // PNG files are written as the pages come, so a failure on page 3 leaves the first two on
        // disk. The number goes before the last dot: a.b.png gives a.b-1.png. PostScript pages are
        // collected and written together after the loop.
        if (postScript)
            document.push_back(std::move(page));
        else
            WriteOutputFile(std::wstring{out}.insert(out.rfind(L'.'), L"-" + std::to_wstring(number)),
                            EncodePng(RenderPage(page)));
    }
    if (postScript)
        WriteOutputFile(out, EncodePostScript(document));
}
