// Print objects side by side, one for each thread, as a spooler prints several jobs at once.

#include <gmock/gmock.h>

#include <thread>

#include "base/bounded_string.h"
#include "host/feature_set.h"
#include "standin/host/image_files.h"
#include "standin/host/print_host.h"
#include "tests/acceptance/expect_no_leak.h"
#include "tests/acceptance/user_tasks.h"

namespace {

// What differs from one page to the next within a job. Job::Print sets the output type, the
// orientation, the angle and the kind anew for each page, so the order of the pages must not
// matter.
struct PageKind {
    const char* name;
    uint32_t outputType;
    bool landscape;
    const wchar_t* picture;  // null for the text
    int16_t angle;
};

// Texts and each kind of picture, upright, turned and on turned pages.
const PageKind kKinds[] = {
    {"text", 0, false, nullptr, 30},
    {"PostScript text", kOutputPostScript, false, nullptr, 0},
    {"turned text", 0, true, nullptr, 300},
    {"JPEG", 0, false, L"photo.jpg", 15},
    {"PNG", kOutputPostScript, true, L"seal.png", 0},
    {"BMP", 0, false, L"logo.bmp", 90},
};

// Copies the object's raw bytes, so it suits flat values only: a pointer inside would be compared
// as an address.
template <class Value>
void Append(std::string& bytes, const Value& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Everything that the page shows, as bytes to compare.
std::string Fingerprint(const standin::PrintedPage& page) {
    std::string bytes;
    for (const standin::PrintedPage::Item& item : page.items) {
        // An item holds one alternative at a time, so at most one of the three branches adds bytes
        // for it.
        if (const auto* text = std::get_if<std::string>(&item))
            bytes += *text;
        if (const auto* path = std::get_if<standin::FilledPath>(&item)) {
            Append(bytes, path->params);
            Append(bytes, path->color);
            for (const standin::Polygon& polygon : path->polygons)
                bytes.append(reinterpret_cast<const char*>(polygon.data()), polygon.size() * sizeof(POINT));
        }
        if (const auto* bitmap = std::get_if<standin::DrawnBitmap>(&item)) {
            Append(bytes, bitmap->params);
            Append(bytes, bitmap->info.header);
            bytes.append(bitmap->bits.begin(), bitmap->bits.end());
        }
    }
    return bytes;
}

// One job's driver, print host and print object, on the thread that prints it.
class Job {
public:
    // Fills in what all kinds share, for texts and images alike, because one job prints both. The
    // fields that vary are left to Print.
    Job(const standin::LoadedModule& module, const TemporaryFolder& folder)
        : m_Folder{folder}, m_Watermark{module.Create<CApiWatermark>(kFeatureSetClass)} {
        m_Host.SetResolution(150);
        WatermarkPrivateData& block = m_Host.ResetWatermark();
        block.WatermarkOn = 1;
        CopyToField(block.Text, L"DRAFT");
        CopyToField(block.FontFace, "Arial");
        block.TextSize = 72;
        block.Copies = 3;
        block.Color = RGB(200, 0, 0);
        block.ImageColor = 1;
        block.ImageScale = 100;
        block.ImageIntensity = 50;
    }

    std::string Print(const PageKind& kind, uint32_t pageNumber) {
        WatermarkPrivateData& block = *m_Host.Watermark();
        block.IsImage = kind.picture != nullptr;
        block.Angle = kind.angle;
        if (kind.picture != nullptr)
            CopyToField(block.ImagePath, m_Folder.Path() + kind.picture);
        m_Host.SetLandscape(kind.landscape);
        m_Printer.outputType = kind.outputType;
        return Fingerprint(m_Printer.PrintPage(*m_Watermark, pageNumber));
    }

private:
    // The folder is only referred to and must outlive the job. The printer is built on the host,
    // so the host has to be declared before it.
    const TemporaryFolder& m_Folder;
    standin::DriverHost m_Host;
    standin::PrintHost m_Printer{m_Host};
    UniqueApiObject<CApiWatermark> m_Watermark;
};

TEST(PrintThreads, EachPageComesOutAsItDoesAloneAndNothingPilesUp) {
    const TemporaryFolder folder;
    // With x below 120 and y below 80, the products stay at or below 238 and 237, so each channel
    // fits a byte.
    const auto photo = [](int x, int y) { return RGB(x * 2, y * 3, (x + y) % 256); };
    folder.Write(L"photo.jpg", standin::EncodeJpeg({120, 80, photo, 96}));
    folder.Write(L"seal.png",
                 standin::EncodePng({60, 60, [](int x, int y) { return x < y ? RGB(0, 90, 0) : 0xFF000000; }}));
    WritePicture(folder, L"logo.bmp", RGB(0, 0, 255));
    const standin::LoadedModule module;

    // The expected pages, in the order of kKinds, printed before any thread starts. The block
    // around the job ends it before the others begin.
    std::vector<std::string> alone;
    {
        Job job{module, folder};
        for (const PageKind& kind : kKinds)
            alone.push_back(job.Print(kind, 1));
    }
    // Two empty fingerprints would be equal, and the comparisons below would then prove nothing.
    for (size_t kind = 0; kind < alone.size(); ++kind)
        ASSERT_GT(alone[kind].size(), 100U) << kKinds[kind].name;

    const int pages = NumberFromEnvironment("WM_THREAD_PAGES", 60);
    for (const int threads : {2, 8}) {
        SCOPED_TRACE(threads);
        // For each thread, the kinds of the pages that came out otherwise.
        std::vector<std::vector<std::string>> differing(threads);
        std::vector<std::thread> printing;
        for (int thread = 0; thread < threads; ++thread) {
            // The loop variable is captured by value because it changes while the threads run. The
            // rest is captured by reference and lives until they are joined.
            printing.emplace_back([&, thread] {
                Job job{module, folder};
                for (int page = 0; page < pages; ++page) {
                    // Neighbouring threads start on different kinds, so unlike pages are printed
                    // at the same time. Thread 3 on page 4 gets 7 % 6 = 1, the PostScript text.
                    const size_t kind = static_cast<size_t>(thread + page) % std::size(kKinds);
                    // The page number differs from the 1 used for the expected page, and the
                    // output must not depend on it. Each thread adds only to its own list, so no
                    // lock is needed.
                    if (job.Print(kKinds[kind], static_cast<uint32_t>(page + 1)) != alone[kind])
                        differing[thread].emplace_back(kKinds[kind].name);
                }
            });
        }
        // The lists may be read only once all threads have ended.
        for (std::thread& thread : printing)
            thread.join();
        EXPECT_THAT(differing, testing::Each(testing::IsEmpty()));
    }

    Job job{module, folder};
    int page = 0;
    // The counter lives outside the lambda, so successive rounds go through the kinds in turn and
    // not one kind alone.
    ExpectNoLeak(NumberFromEnvironment("WM_THREAD_SOAK_PAGES", 120), [&] {
        const size_t kind = static_cast<size_t>(page++) % std::size(kKinds);
        EXPECT_EQ(job.Print(kKinds[kind], 1), alone[kind]);
    });
}

}  // namespace
