/*
 * Looks papers up by index through ReadPapers and converts sizes to inches. An index below the
 * length of the standard table names a standard paper, and those from there on name records in a
 * store. The count and the records are separate values there, so the tests let them contradict
 * each other and check which papers are still found. The fixture's driver also notes how much is
 * read at once.
 */
#include "preview/paper_sizes.h"

#include <gmock/gmock.h>

#include "host/stored_values.h"
#include "standin/host/driver_host.h"
#include "tests/support/win32_values.h"

namespace {

using testing::FieldsAre;

constexpr uint16_t kFirstCustom = std::size(standin::kStandardPapers);
constexpr SIZE kA4{2100, 2970};
// The size that ReadPapers gives for an index without a record.
constexpr SIZE kMissing{};

// Records the room that each read of the custom papers offers, and fills no more than that room, as the host does.
class MeasuringDriver : public standin::DriverHost {
public:
    // The value is first read whole into a buffer of its own and then cut to the room offered,
    // because DriverHost would refuse a buffer that is too small. Questions for the length, which
    // have no buffer, and other values go straight to DriverHost.
    bool GetUserStoreValue(const char* name, void* buffer, uint32_t* size) override {
        if (buffer == nullptr || std::string_view{name} != kCustomPaperDataValue)
            return DriverHost::GetUserStoreValue(name, buffer, size);
        // This must come first, since the calls below overwrite *size with the full length of the
        // value.
        offered.push_back(*size);
        std::vector<uint8_t> whole(DriverHost::GetUserStoreValue(name, nullptr, size) ? *size : 0);
        if (!DriverHost::GetUserStoreValue(name, whole.data(), size))
            return false;
        *size = std::min<uint32_t>(offered.back(), *size);
        std::copy_n(whole.data(), *size, static_cast<uint8_t*>(buffer));
        return true;
    }

    std::vector<uint32_t> offered;
};

class PaperSizes : public testing::Test {
protected:
    // Two papers: 1000 x 1500 tenths of a millimetre, and 8.5 x 2 inches.
    template <class Record = CustomPaperSizeRecord>
    static void StoreCustomPapers(standin::ValueStore& store, uint32_t count = 2) {
        // The number after the two sides gives their unit: 1 for tenths of a millimetre, 0 for
        // thousandths of an inch. So 8500 is read back as 8.5 * 254 = 2159, and 2000 as 508.
        const Record records[] = {{{}, 1000, 1500, 1, {}}, {{}, 8500, 2000, 0, {}}};
        store.SetNumber(kCustomPaperCountValue, count);
        store.Set(kCustomPaperDataValue, REG_BINARY, records, sizeof records);
    }

    std::pair<SIZE, SIZE> Read(uint16_t document, uint16_t output) {
        driver.Settings().DocumentPaperIndex = document;
        driver.Settings().OutputPaperIndex = output;
        const PaperPair papers = ReadPapers(driver, driver.Settings());
        return {{papers.document.Width, papers.document.Height}, {papers.output.Width, papers.output.Height}};
    }

    MeasuringDriver driver;
};

TEST_F(PaperSizes, CustomPapersFollowTheTable) {
    EXPECT_THAT(Read(0, 3), FieldsAre(kA4, SIZE{2970, 4200}));
    EXPECT_THAT(Read(0, kFirstCustom), FieldsAre(kA4, kMissing));

    StoreCustomPapers(driver.userStore);
    EXPECT_THAT(Read(kFirstCustom, kFirstCustom + 1), FieldsAre(SIZE{1000, 1500}, SIZE{2159, 508}));

    // With this language the records are read in the other layout. The second record is the one to
    // check, because its place depends on the length of the first.
    driver.language = LANG_VIETNAMESE;
    StoreCustomPapers<LongCustomPaperSizeRecord>(driver.userStore);
    EXPECT_THAT(Read(0, kFirstCustom + 1), FieldsAre(kA4, SIZE{2159, 508}));
}

TEST_F(PaperSizes, RecordsBeyondTheCountOrTheBytesAreMissing) {
    StoreCustomPapers(driver.userStore, 1);
    EXPECT_THAT(Read(kFirstCustom + 1, kFirstCustom), FieldsAre(kMissing, SIZE{1000, 1500}));
    // A count far too high does not hide the two stored records, but an index past them still
    // finds nothing.
    StoreCustomPapers(driver.userStore, 0xFFFFFFFF);
    EXPECT_THAT(Read(kFirstCustom + 2, kFirstCustom), FieldsAre(kMissing, SIZE{1000, 1500}));
}

TEST_F(PaperSizes, AsksForNoMoreRecordsThanTheCountAndTheIndexCanName) {
    constexpr uint32_t kRecord = sizeof(CustomPaperSizeRecord);
    // The room offered is the smallest of the count, the number of records stored and 65536, which
    // is how many values a 16-bit index can take.
    const struct {
        uint32_t count;
        uint32_t stored;
        uint32_t offered;
    } cases[] = {
        {1, 3, kRecord},
        {2, 2, 2 * kRecord},
        {5, 2, 2 * kRecord},
        {0xFFFFFFFF, 70000, 65536 * kRecord},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.count);
        const std::vector<CustomPaperSizeRecord> records(test.stored, {{}, 1000, 1500, 1, {}});
        driver.userStore.SetNumber(kCustomPaperCountValue, test.count);
        driver.userStore.Set(kCustomPaperDataValue, REG_BINARY, records.data(), test.stored * kRecord);
        driver.offered.clear();
        EXPECT_THAT(Read(kFirstCustom, 0), FieldsAre(SIZE{1000, 1500}, kA4));
        // Exactly one read is expected for the pair, whose output paper is a standard one.
        EXPECT_THAT(driver.offered, testing::ElementsAre(test.offered));
    }
}

// The stand-in's store, like the registry, refuses a buffer smaller than the value: data left longer than its count
// after a paper was deleted must still give the papers that the count names.
TEST(CustomPapersOfAStrictStore, DataLongerThanTheCountGivesTheCountsRecords) {
    // Index 1 is missing under a count of 1 although its record is stored. 65536 stored records
    // still work, but one more makes even the first paper missing: the room stops at 65536
    // records, and this store then gives nothing. MeasuringDriver fills what room there is, so
    // 70000 records work there.
    const struct {
        uint32_t count;
        uint32_t stored;
        uint16_t index;
        SIZE paper;
    } cases[] = {
        {1, 2, 0, {1000, 1500}}, {1, 2, 1, kMissing},    {2, 3, 1, {2159, 508}},
        {2, 3, 2, kMissing},     {3, 2, 1, {2159, 508}}, {0xFFFFFFFF, 65536, 100, {2159, 508}},
        {1, 65537, 0, kMissing},
    };
    standin::DriverHost driver;
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.count << " of " << test.stored << ", paper " << test.index);
        std::vector<CustomPaperSizeRecord> records(test.stored, {{}, 8500, 2000, 0, {}});
        // The first record differs from the others, so that reading the wrong one shows.
        records.front() = {{}, 1000, 1500, 1, {}};
        driver.userStore.SetNumber(kCustomPaperCountValue, test.count);
        driver.userStore.Set(kCustomPaperDataValue, REG_BINARY, records.data(), records.size() * sizeof records[0]);
        driver.Settings().DocumentPaperIndex = kFirstCustom + test.index;
        driver.Settings().OutputPaperIndex = 0;
        const PaperPair papers = ReadPapers(driver, driver.Settings());
        EXPECT_EQ((SIZE{papers.document.Width, papers.document.Height}), test.paper);
    }
}

TEST_F(PaperSizes, TheSharedStoreNeedsBothSwitches) {
    StoreCustomPapers(driver.sharedStore);
    for (const bool readOnly : {false, true}) {
        for (const bool asked : {false, true}) {
            driver.userStoreReadOnly = readOnly;
            driver.Settings().SharedCustomPapers = asked;
            // The user's store holds no papers here, so a width of 1000 can come only from the
            // shared one.
            EXPECT_EQ(Read(0, kFirstCustom).second.cx, readOnly && asked ? 1000 : 0);
        }
    }
}

TEST(PaperExtent, OfACustomPaperIsItsSize) {
    PaperSizeRecord paper{};
    paper.Width = 254;
    paper.Height = 25400;
    // 25400 tenths of a millimetre are 100 inches and 254 are one; with false the height comes
    // first.
    EXPECT_THAT(ExtentInInches(paper, false, 1200), FieldsAre(100, 1));
    paper.LandscapeExtent = {6000, 600};
    // Once it is filled in, LandscapeExtent takes precedence over the size. It is in pixels: 6000
    // / 1200 = 5 inches.
    EXPECT_THAT(ExtentInInches(paper, false, 1200), FieldsAre(5, 0.5));
}

}  // namespace
