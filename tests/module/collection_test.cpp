// The watermark block, as the host has it checked, converted and upgraded through the loaded module.

#include <gmock/gmock.h>

#include <cstring>
#include <random>
#include <stdexcept>

#include "base/bounded_string.h"
#include "host/control_set.h"
#include "module/control_set_collection.h"
#include "standin/host/driver_host.h"
#include "standin/host/loaded_module.h"
#include "tests/support/guarded_buffer.h"
#include "tests/support/raw_slots.h"

namespace {

using Block = WatermarkPrivateData;
using Edit = std::function<void(Block&)>;
using standin::DeviceMode;

// Comparing raw bytes also covers reserved fields and padding, so a stray write anywhere in the
// block fails a test.
std::vector<uint8_t> BytesOf(const Block& block) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&block);
    return {bytes, bytes + sizeof block};
}

// Version and size are just what the header claims. The object itself is a full, zeroed Block, so
// a test can claim 196 or 100000 bytes without changing the memory behind it.
Block EmptyBlock(uint16_t version = 346, uint32_t size = 836) {
    Block block{};
    block.Header = {{'d', 'P', 'l', 'V'}, 20000, 0, version, {}, size};
    return block;
}

// What InitPrivateData is expected to leave when it finds no block or refuses the one it finds.
Block DefaultBlock(std::wstring_view name = L"CONFIDENTIAL 1") {
    Block block = EmptyBlock();
    CopyToField(block.WatermarkName, name);
    return block;
}

// Differs from the default block in several fields, so a kept block can't pass for a replaced one.
// ImageScale 1000 and ImageIntensity 100 are the highest values that survive conversion: 1001 and
// 101 are reset to 0.
Block UsedBlock(uint16_t version = 346, uint32_t size = 836) {
    Block block = EmptyBlock(version, size);
    block.PageSelection = kListedPages;
    block.WatermarkOn = 1;
    CopyToField(block.WatermarkName, L"Mine");
    CopyToField(block.PageList, "1,3");
    block.SelectedIndex = 1;
    block.ImageScale = 1000;
    block.ImageIntensity = 100;
    return block;
}

// Writes all 836 bytes, whatever the header claims.
Block& Plant(DeviceMode& devMode, const Block& block) {
    // With the old block gone, a lookup by this id can't find it instead of the new one.
    devMode.Remove(kWatermarkBlockId);
    return *devMode.Create<Block>(kWatermarkBlockId) = block;
}

// Gives each test its own host, module and collection, with the host already set.
class Collection : public testing::Test {
protected:
    Collection() { collection->SetHost(&host); }

    // Converts between two fresh device modes. The result is returned by value because the
    // converted block lies in the local target, which ends with this call.
    Block Convert(const Block& from, const Block& to, uint16_t driverExtra = DeviceMode::kFullDriverExtra) {
        DeviceMode source{driverExtra};
        DeviceMode target;
        Plant(source, from);
        const Block& converted = Plant(target, to);
        collection->ConvertPrivateData(&host, source.Public(), target.Public());
        return converted;
    }

    // The cast is unchecked, so it relies on kControlSetClass naming this very class in the
    // module.
    const CControlSetWatermark& Inside() const { return static_cast<CControlSetWatermark&>(*collection); }

    // The order matters: members are destroyed from the last to the first, so the collection goes
    // while its code is still loaded and its host still exists.
    standin::DriverHost host;
    standin::LoadedModule module;
    UniqueApiObject<CApiCtrlSetCollection> collection = module.Create<CApiCtrlSetCollection>(kControlSetClass);
};

TEST_F(Collection, AnswersByRawSlot) {
    standin::HostEnvironment environment;
    void* object = module.getClass("capictrlsetcollection", 14);
    ASSERT_NE(object, nullptr);
    CallSlot<void>(object, 1, 77U);
    CallSlot<void>(object, 4, &environment);
    EXPECT_EQ(CallSlot<uint32_t>(object, 2), 77U);
    EXPECT_EQ(CallSlot<void*>(object, 6), &environment);
    // Bit 2 makes the count 1, bit 1 alone gives 0, and a mask with neither bit gives -1.
    for (const auto& [mask, count] : {std::pair<uint8_t, int32_t>{0, -1}, {1, 0}, {2, 1}, {3, 1}, {4, -1}})
        EXPECT_EQ(CallSlot<int32_t>(object, 3, mask), count);
    // An index past the count and an empty mask both give null.
    EXPECT_EQ(CallSlot<void*>(object, 5, 1U, uint8_t{3}), nullptr);
    EXPECT_EQ(CallSlot<void*>(object, 5, 0U, uint8_t{0}), nullptr);
    // Mask 1 counts no control set, yet hands out the page, which knows its owner.
    void* page = CallSlot<void*>(object, 5, 0U, uint8_t{1});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(CallSlot<void*>(page, 21), object);

    // The block that it adds is looked up through the stored host.
    EXPECT_EQ(CallSlot<void*>(object, 9, &host), nullptr);
    ASSERT_NE(host.Watermark(), nullptr);
    // Slot 9 returned null above although it added the block, as no host was stored. Once slot 7
    // has stored one, the same call returns the block.
    CallSlot<void>(object, 7, &host);
    EXPECT_EQ(CallSlot<void*>(object, 8), &host);
    EXPECT_EQ(CallSlot<void*>(object, 9, &host), host.Watermark());
    EXPECT_EQ(CallSlot<void*>(object, 0, 1U), object);
}

TEST_F(Collection, CreatesTheDefaultBlock) {
    EXPECT_EQ(BytesOf(*collection->InitPrivateData(&host)), BytesOf(DefaultBlock()));
    // Without this, InitPrivateData would find its own valid block and keep it, and the language
    // below would have no effect.
    host.devMode.Remove(kWatermarkBlockId);
    host.language = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
    EXPECT_EQ(BytesOf(*collection->InitPrivateData(&host)), BytesOf(DefaultBlock(L"CONFIDENTIAL")));
}

// Each pair holds the block found and the block expected. Versions 284 to 346 are taken and their
// neighbours 283 and 347 replaced. Version 345 just gets today's number, while 300 also has its
// index 1 turned into 2. A foreign signature leads to the default block, and so do the claimed
// sizes 196, 840 and 100000 at version 300.
TEST_F(Collection, KeepsUpgradesOrReplacesTheBlockThatItFinds) {
    Block reordered = UsedBlock();
    reordered.SelectedIndex = 2;
    Block foreign = UsedBlock();
    foreign.Header.Signature[0] = 'x';
    const std::pair<Block, Block> cases[] = {
        {UsedBlock(346), UsedBlock()},
        {UsedBlock(345), UsedBlock()},
        {UsedBlock(300), reordered},
        {UsedBlock(283), DefaultBlock()},
        {UsedBlock(347), DefaultBlock()},
        {foreign, DefaultBlock()},
        {UsedBlock(300, 196), DefaultBlock()},
        {UsedBlock(300, 840), DefaultBlock()},
        {UsedBlock(300, 100000), DefaultBlock()},
    };
    for (const auto& test : cases) {
        Plant(host.devMode, test.first);
        const Block* block = collection->InitPrivateData(&host);
        // The result must be the block inside the host's device mode, not a copy of it.
        ASSERT_EQ(block, host.Watermark());
        EXPECT_EQ(BytesOf(*block), BytesOf(test.second)) << &test - cases;
    }
}

// The upgrade converts the block through a copy of the device mode. Where the conversion refuses the device mode, the
// copy still holds the block as it was, which then only takes today's version.
TEST_F(Collection, UpgradesByTheSizeOfTheDeviceModesPrivatePart) {
    // The index shows which path ran: 2 means that version 300 was converted, 1 that the block
    // just took the new version.
    Block reordered = UsedBlock();
    reordered.SelectedIndex = 2;
    struct Case {
        uint16_t driverExtra;
        Block found;
        Block result;
    };
    // Private parts of 9216 and 2048 bytes are converted, so version 300 ends with index 2. With
    // 5804 bytes the conversion is refused and index 1 stays. A block claiming 196 bytes is still
    // replaced there.
    const Case cases[] = {
        {9216, UsedBlock(300), reordered},   {2048, UsedBlock(300), reordered},
        {2048, UsedBlock(330), UsedBlock()}, {5804, UsedBlock(300), UsedBlock()},
        {5804, UsedBlock(), UsedBlock()},    {5804, UsedBlock(300, 196), DefaultBlock()},
    };
    for (const Case& test : cases) {
        // The size of the private part is fixed on construction, so each case needs a new device
        // mode, which also drops the block of the case before.
        host.devMode = DeviceMode{test.driverExtra};
        Plant(host.devMode, test.found);
        const Block* block = collection->InitPrivateData(&host);
        ASSERT_NE(block, nullptr) << &test - cases;
        EXPECT_EQ(BytesOf(*block), BytesOf(test.result)) << &test - cases;
    }
}

TEST_F(Collection, ConvertsOnlyAValidSource) {
    // The target starts with WatermarkOn at 0 and the source has 1, so a nonzero value afterwards
    // proves that the block was copied.
    const auto converts = [this](const Block& source, uint16_t driverExtra) {
        return Convert(source, EmptyBlock(), driverExtra).WatermarkOn != 0;
    };
    Block flagged = UsedBlock();
    flagged.Header.MustBeZero = 1;
    // With 9216 private bytes the versions 284 to 346 convert. With 2048 bytes the last one is
    // 323, and 4096 bytes are refused even for today's version.
    EXPECT_TRUE(converts(UsedBlock(284), 9216));
    EXPECT_TRUE(converts(UsedBlock(323), 2048));
    EXPECT_FALSE(converts(UsedBlock(324), 2048));
    EXPECT_FALSE(converts(UsedBlock(), 4096));
    EXPECT_FALSE(converts(UsedBlock(283), 9216));
    EXPECT_FALSE(converts(UsedBlock(347), 9216));
    EXPECT_FALSE(converts(flagged, 9216));
}

TEST_F(Collection, RepairsAndConvertsByTheSourcesVersion) {
    struct Case {
        uint16_t version;
        Edit source;
        Edit result;  // how the target differs from the source
    };
    const Edit nothing = [](Block&) {};
    // PageSelection 4 and the two values of -1 are out of range, and each is expected to come back
    // as 0.
    const Edit badNumbers = [](Block& b) { b.PageSelection = 4, b.WatermarkOn = b.FirstPageCheck = -1; };
    const Edit badImage = [](Block& b) { b.ImageColor = 0x80000000, b.ImageScale = 1001, b.ImageIntensity = 101; };
    const Edit badTexts = [](Block& b) {
        // Filling the arrays to their last element leaves no terminator, which is what makes these
        // texts bad.
        std::ranges::fill(b.WatermarkName, L'x'), std::ranges::fill(b.PageList, '1');
    };
    // Neighbouring versions show where a rule starts or ends. Image values are checked at 333 but
    // not at 332, and texts are repaired at 309 but not at 308. Index 1 stays 1 at 307, becomes 2
    // at 306 and 3 at 293, while index 4 at 294 stays. At 293 a watermark that is off also loses
    // its name.
    const Case cases[] = {
        {346, badNumbers, [](Block& b) { b.PageSelection = b.WatermarkOn = b.FirstPageCheck = 0; }},
        {333, badImage, [](Block& b) { b.ImageColor = b.ImageScale = b.ImageIntensity = 0; }},
        {332, badImage, nothing},
        {309, badTexts,
         [](Block& b) {
             CopyToField(b.WatermarkName, L"CONFIDENTIAL 1");
             CopyToField(b.PageList, "");
             // A name that is replaced by the default takes the selection back to index 0.
             b.SelectedIndex = 0;
         }},
        {308, badTexts, nothing},
        {307, nothing, nothing},
        {306, nothing, [](Block& b) { b.SelectedIndex = 2; }},
        {294, [](Block& b) { b.SelectedIndex = 4; }, nothing},
        {293, nothing, [](Block& b) { b.SelectedIndex = 3; }},
        {293, [](Block& b) { b.WatermarkOn = 0; },
         [](Block& b) { b.SelectedIndex = 3, CopyToField(b.WatermarkName, L""); }},
    };
    for (const Case& test : cases) {
        Block source = UsedBlock(test.version);
        test.source(source);
        Block expected = source;
        // Each conversion sets today's version, so it is applied here and the cases list just the
        // other differences.
        expected.Header.Version = 346;
        test.result(expected);
        EXPECT_EQ(BytesOf(Convert(source, EmptyBlock())), BytesOf(expected)) << &test - cases;
    }
}

TEST_F(Collection, ConvertsTheOldestLayoutAndKeepsWithinShortBlocks) {
    Block source = UsedBlock(310, 196);
    source.PageListEnd = 9;
    const uint32_t lastWords[] = {5, 2};
    // Offsets 188 and 192 hold the last two words of a 196-byte block. The conversion must read 5
    // as FirstPageCheck and 2 as SelectedIndex, so they are planted by offset and not through the
    // fields of Block.
    std::memcpy(reinterpret_cast<uint8_t*>(&source) + 188, lastWords, sizeof lastWords);
    Block target = EmptyBlock();
    // The 196 bytes of the source don't reach ImageScale or ImageIntensity, so the target must
    // keep its own 50 and 0, not take the 1000 and 100 that lie behind the claimed end.
    target.ImageScale = 50;

    Block expected = source;
    // The target's header stays as it was; the source's version and size are not copied.
    expected.Header = target.Header;
    expected.PageListEnd = expected.ImageIntensity = 0;
    expected.FirstPageCheck = 5;
    expected.SelectedIndex = 2;
    expected.ImageScale = 50;
    EXPECT_EQ(BytesOf(Convert(source, target)), BytesOf(expected));

    // A block of 192 bytes still holds the word at 188 but no longer the one at 192, so
    // FirstPageCheck is 5 and SelectedIndex stays 0.
    source.Header.BlockSize = 192;
    EXPECT_EQ(Convert(source, target).FirstPageCheck, 5);
    EXPECT_EQ(Convert(source, target).SelectedIndex, 0U);

    // A target that claims 20 bytes has room for PageSelection and no later field. The other
    // planted bytes must stay zero, which shows that nothing was written past the claimed size.
    expected = EmptyBlock(346, 20);
    expected.PageSelection = kListedPages;
    EXPECT_EQ(BytesOf(Convert(source, EmptyBlock(346, 20))), BytesOf(expected));
}

TEST_F(Collection, AttachingCopiesTheBlockUnderTodaysHeader) {
    Plant(host.devMode, UsedBlock(300, 196));
    collection->AttachHost(&host);
    // Attaching doesn't renumber: index 1 of version 300 stays 1, where InitPrivateData would make
    // it 2. The image values lie beyond the claimed 196 bytes, so the copy has 0 for them.
    Block expected = UsedBlock();
    expected.ImageScale = expected.ImageIntensity = 0;
    EXPECT_EQ(BytesOf(Inside().GetBlockCopy()), BytesOf(expected));
}

TEST_F(Collection, FollowsADeviceModeThatTheHostMoves) {
    Plant(host.devMode, UsedBlock());
    collection->InitPrivateData(&host);
    collection->AttachHost(&host);
    // Kept as an address to ask about later. After the move it must not be dereferenced.
    const Block* old = Inside().GetCurrentBlock();
    host.MoveDevMode(*collection);

    EXPECT_EQ(Inside().GetCurrentBlock(), host.Watermark());
    EXPECT_EQ(BytesOf(*host.Watermark()), BytesOf(UsedBlock()));
    EXPECT_EQ(BytesOf(Inside().GetBlockCopy()), BytesOf(UsedBlock()));
    // So that a module that still reads it crashes.
    MEMORY_BASIC_INFORMATION pages{};
    // VirtualQuery reports on the page without reading the memory behind the address, which would
    // fault.
    ASSERT_NE(VirtualQuery(old, &pages, sizeof pages), 0U);
    EXPECT_EQ(pages.Protect, DWORD{PAGE_NOACCESS});
}

TEST_F(Collection, ARefreshDuringARemovalHoldsNoBlock) {
    Plant(host.devMode, UsedBlock(300));
    // Makes the collection hold the block first, so the null seen during the removal shows that it
    // let go of it. Version 300 is what forces the upgrade, and with it the removal.
    collection->RefreshPrivateData();
    std::vector<const Block*> held;
    host.onCall = [&](std::string_view slot) {
        if (slot == "RemovePrivateBlock") {
            collection->RefreshPrivateData();
            held.push_back(Inside().GetCurrentBlock());
        }
        // False lets the host carry on with the call; true would make it fail.
        return false;
    };
    collection->InitPrivateData(&host);
    // This also checks that the upgrade removes a block exactly once.
    EXPECT_THAT(held, testing::ElementsAre(nullptr));
    collection->RefreshPrivateData();
    EXPECT_EQ(Inside().GetCurrentBlock(), host.Watermark());
}

TEST_F(Collection, NoFailureOfTheHostComesBackToIt) {
    for (const bool throws : {false, true}) {
        // Fails the first host call, then the second, and so on. Each round counts its calls anew,
        // and calls starts at 1 just to enter the loop. If the rounds make three calls, failing
        // runs through 0, 1 and 2.
        for (int failing = 0, calls = 1; failing < calls; ++failing) {
            Plant(host.devMode, UsedBlock(300));
            calls = 0;
            host.onCall = [&](std::string_view) {
                const bool fails = calls++ == failing;
                // One call per round fails, either by an exception or by the slot's own way of
                // reporting failure.
                return fails && throws ? throw std::runtime_error{"host"} : fails;
            };
            EXPECT_NO_THROW({
                collection->InitPrivateData(&host);
                collection->AttachHost(&host);
                collection->RefreshPrivateData();
                collection->ConvertPrivateData(&host, host.devMode.Public(), host.defaultDevMode.Public());
            }) << failing;
            // The hook refers to the loop's local variables and must not outlive them. It would
            // also count or fail the cleanup calls.
            host.onCall = nullptr;
            // A failure between adding and removing may leave more than one block, so removal goes
            // on until none is found.
            while (host.Watermark() != nullptr)
                host.devMode.Remove(kWatermarkBlockId);
        }
    }
}

// A device mode that ends at a guard page, with a damaged block at or across that end.
class DamagedDevMode {
public:
    explicit DamagedDevMode(std::mt19937& random) {
        // Half of the time there is room for exactly one block. Otherwise it is 16 to 892 bytes,
        // so the block is cut off by the end or has up to 56 bytes to spare.
        const auto room = static_cast<uint32_t>(random() % 2 == 0 ? sizeof(Block) : 16 + random() % 220 * 4);
        // The claimed size is chosen apart from the real room, so a header often promises more
        // bytes than can be read.
        const uint32_t sizes[] = {836, 836, 196, static_cast<uint32_t>(random() % 900),
                                  static_cast<uint32_t>(random())};
        // Versions run from 280 to 349, a little beyond both ends of the accepted 284 to 346.
        std::vector<uint8_t> block =
            BytesOf(UsedBlock(static_cast<uint16_t>(280 + random() % 70), sizes[random() % 5]));
        // Up to four runs of one repeated byte overwrite the block, header included. The length is
        // clipped so that a run never leaves the vector.
        for (uint32_t runs = random() % 5; runs > 0; --runs) {
            const size_t start = random() % block.size();
            std::memset(&block[start], static_cast<int>(random() % 256),
                        std::min<size_t>(random() % 600, block.size() - start));
        }

        DeviceMode devMode{9216};
        // A block is found by stepping over the sizes of those before it. This size puts the
        // damaged block at 9216 - room, for example at 8380 when room is 836.
        devMode.Create<DriverSettingsRecord>(kDriverSettingsBlockId)->Header.BlockSize = 9216 - room;
        std::ranges::copy(devMode.Bytes(), m_Buffer.Bytes().begin());
        // The last room bytes end where the buffer ends, so reading one byte too many faults. The
        // smaller size is copied because either one can be the larger.
        std::memcpy(m_Buffer.Bytes().last(room).data(), block.data(), std::min<size_t>(room, block.size()));
    }

    DEVMODEW* Public() const { return m_Buffer.As<DEVMODEW>(); }

private:
    // Has to be as long as the device mode copied into it, which has 9216 private bytes.
    GuardedBuffer m_Buffer{sizeof(DEVMODEW) + 9216};
};

// Its device mode is not its own, so it only keeps the block that it is given.
struct BorrowingHost : standin::DriverHost {
    DEVMODEW* GetDevMode() override { return borrowed; }
    uint32_t GetDevModeSize() override { return borrowed->dmSize + borrowed->dmDriverExtra; }
    void* FindPrivateBlock(uint32_t id, uintptr_t) override {
        // An added block wins over the damaged one, which stays in the borrowed device mode
        // because removal does nothing here.
        return added ? &*added : standin::FindBlock(borrowed, id);
    }
    void RemovePrivateBlock(uint32_t, uintptr_t) override {}
    // Copies a whole Block, so a caller that passes a shorter one would be caught reading too far.
    void AddPrivateBlock(const void* block) override { added = *static_cast<const Block*>(block); }

    DEVMODEW* borrowed = nullptr;
    std::optional<Block> added;
};

TEST_F(Collection, SurvivesDamagedBlocks) {
    // The fixed seed gives the same blocks on each run, so the round number in a failure is enough
    // to find the case again.
    std::mt19937 random{1};
    BorrowingHost borrower;
    collection->SetHost(&borrower);
    for (int round = 0; round < 10000; ++round) {
        const DamagedDevMode source{random};
        const DamagedDevMode target{random};
        collection->ConvertPrivateData(&host, source.Public(), target.Public());

        borrower.borrowed = target.Public();
        // Otherwise the block added in an earlier round would hide this round's damaged one.
        borrower.added.reset();
        collection->AttachHost(&borrower);
        const Block& copy = Inside().GetBlockCopy();
        ASSERT_TRUE(IsTerminated(copy.WatermarkName) && IsTerminated(copy.Text) && IsTerminated(copy.FontFace) &&
                    IsTerminated(copy.ImagePath))
            << round;

        const Block* block = collection->InitPrivateData(&borrower);
        ASSERT_NE(block, nullptr) << round;
        // Copying reads the block to its last byte, so a result that crosses the guard page faults
        // here.
        const Block whole = *block;
        ASSERT_EQ(std::pair(whole.Header.Version, whole.Header.BlockSize), std::pair(uint16_t{346}, 836U)) << round;
    }
    // The borrower ends with this test but the collection lives on in the fixture, so it must not
    // keep a pointer to it.
    collection->SetHost(&host);
}

}  // namespace
