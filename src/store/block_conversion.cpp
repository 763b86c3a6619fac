/*
 * Checks, repairs and converts watermark blocks by way of a private copy. The copy knows how many
 * bytes the real block holds, so fields beyond them read as zero and are never written back.
 * Validation repairs the copy and then judges its header; conversion overlays the source's body on
 * the target's copy and corrects it by the source's version. Either way the real block is written
 * at most once, at the end.
 */
#include "store/block_conversion.h"

#include <algorithm>
#include <cstring>

#include "base/bounded_string.h"
#include "store/block_access.h"
#include "store/block_contents.h"
#include "store/default_watermarks.h"

namespace {

// The first version of each kind.
constexpr uint16_t kOldestVersion = 284;
// These versions steer both repair and conversion: a field is checked or reinterpreted according
// to the version in the block's header.
constexpr uint16_t kVersionWithSelectedIndex = 294;
constexpr uint16_t kVersionWithTodaysOrder = 307;
constexpr uint16_t kVersionWithTerminatedTexts = 309;
constexpr uint16_t kVersionWithLargeDevMode = 324;
constexpr uint16_t kVersionWithImages = 333;

constexpr uint16_t kSmallDriverExtra = 2048;
// A device mode with any other extra size is refused before its block is even looked for.
constexpr uint16_t kDriverExtraSizes[] = {0, kSmallDriverExtra, 9216, 10172};

constexpr uint32_t kLargestImageScale = 1000;
constexpr uint32_t kLargestImageIntensity = 100;

// A copy of the usable bytes of a block, which may be shorter than today's.
class BlockCopy {
public:
    // `Data` is zeroed before this copy. A block may claim fewer bytes than a header has, so the
    // header is then read whole; with no usable bytes it stays zero, and its version 0 fails the
    // later checks.
    BlockCopy(const void* block, const DEVMODEW* devMode) : m_Size{UsableBlockSize(block, devMode)} {
        std::memcpy(&Data, block, m_Size);
        if (m_Size != 0)
            Data.Header = ReadBlockHeader(block);
    }

    size_t Size() const { return m_Size; }

    // `field` is a member of `Data`.
    template <class Field>
    bool Holds(const Field& field) const {
        // The whole field must fit: one that ends at byte 100 is not held by a block of 99 bytes.
        const auto end = reinterpret_cast<const uint8_t*>(&field + 1) - reinterpret_cast<const uint8_t*>(&Data);
        return static_cast<size_t>(end) <= m_Size;
    }

    // The field alone fixes the type, so a plain 0 or an enumerator converts to it.
    template <class Field>
    void SetIfHeld(Field& field, std::type_identity_t<Field> value) {
        if (Holds(field))
            field = value;
    }

    // A sound block is not written to at all: other threads of the host may be reading it.
    void WriteBack(void* block) const {
        if (std::memcmp(block, &Data, m_Size) != 0)
            std::memcpy(block, &Data, m_Size);
    }

    WatermarkPrivateData Data{};

private:
    size_t m_Size;
};

bool HasOurSignature(const PrivateBlockHeader& header) {
    return std::ranges::equal(header.Signature, kWatermarkSignature);
}

// A block newer than today's version is refused as well, since its layout is not known here.
bool IsValidHeader(const PrivateBlockHeader& header) {
    return HasOurSignature(header) && header.Version >= kOldestVersion && header.Version <= kWatermarkBlockVersion &&
           header.MustBeZero == 0 && header.BlockSize > 0;
}

void RepairSelection(BlockCopy& block) {
    WatermarkPrivateData& data = block.Data;
    if (data.PageSelection < kAllPages || data.PageSelection > kListedPages)
        block.SetIfHeld(data.PageSelection, kAllPages);
    if (data.WatermarkOn < 0)
        block.SetIfHeld(data.WatermarkOn, 0);
    if (data.FirstPageCheck < 0)
        block.SetIfHeld(data.FirstPageCheck, 0);
}

// Only the name and the page list are mended here. A lost name takes the index with it, because
// name and index must point to the same predefined watermark.
void RepairTexts(BlockCopy& block, CApiDriverHost& host) {
    WatermarkPrivateData& data = block.Data;
    if (block.Holds(data.WatermarkName) && !IsTerminated(data.WatermarkName)) {
        CopyToField(data.WatermarkName, DefaultBlockName(&host));
        block.SetIfHeld(data.SelectedIndex, 0);
    }
    if (block.Holds(data.PageList) && !IsTerminated(data.PageList))
        CopyToField(data.PageList, "");
}

// A value out of range becomes 0 and is not clamped: a scale of 1000 stays, 1001 turns into 0.
void RepairImageFields(BlockCopy& block) {
    WatermarkPrivateData& data = block.Data;
    if (static_cast<int32_t>(data.ImageColor) < 0)
        block.SetIfHeld(data.ImageColor, 0);
    if (data.ImageScale > kLargestImageScale)
        block.SetIfHeld(data.ImageScale, 0);
    if (data.ImageIntensity > kLargestImageIntensity)
        block.SetIfHeld(data.ImageIntensity, 0);
}

// The copy runs over the target's header too, hence the saved one. Where the source is shorter,
// the target's remaining fields keep their own values.
void CopyBody(const BlockCopy& source, BlockCopy& target) {
    const PrivateBlockHeader header = target.Data.Header;
    std::memcpy(&target.Data, &source.Data, std::min(source.Size(), target.Size()));
    target.Data.Header = header;
}

// The oldest layout has these fields at other offsets, so the plain body copy has put them in the
// wrong place. They are picked up again through the old structure, as far as the source's size
// reaches; the index counts only if the source has exactly the old size.
void MoveOldestFields(const BlockCopy& source, BlockCopy& target) {
    OldestWatermarkBlock oldest;
    std::memcpy(&oldest, &source.Data, sizeof oldest);
    target.SetIfHeld(target.Data.PageListEnd, 0);
    if (source.Size() >= offsetof(OldestWatermarkBlock, FirstPageCheck) + sizeof oldest.FirstPageCheck)
        target.SetIfHeld(target.Data.FirstPageCheck, oldest.FirstPageCheck);
    target.SetIfHeld(target.Data.SelectedIndex, source.Size() == sizeof oldest ? oldest.SelectedIndex : 0);
}

// The two steps add up. A version below 294 first gets index 0, which the second step turns into
// the last predefined one; with four of them, 0 becomes 3 and 1 becomes 2. An index at or above
// the count is left as it is.
void ConvertSelection(uint16_t sourceVersion, BlockCopy& target) {
    WatermarkPrivateData& data = target.Data;
    if (sourceVersion < kVersionWithSelectedIndex) {
        if (data.WatermarkOn == 0 && target.Holds(data.WatermarkName))
            CopyToField(data.WatermarkName, L"");
        target.SetIfHeld(data.SelectedIndex, 0);
    }
    if (sourceVersion < kVersionWithTodaysOrder && data.SelectedIndex < kPredefinedCount)
        target.SetIfHeld(data.SelectedIndex, kPredefinedCount - 1 - data.SelectedIndex);
}

}  // namespace

bool ValidatePrivateData(CApiDriverHost* host, DEVMODEW* devMode) {
    // A device mode without a block is fine, but only if its extra size is a known one.
    if (host == nullptr || devMode == nullptr || std::ranges::count(kDriverExtraSizes, devMode->dmDriverExtra) == 0)
        return false;
    void* found = host->FindPrivateBlockInDevMode(devMode, kWatermarkBlockId);
    if (found == nullptr)
        return true;

    BlockCopy block{found, devMode};
    const uint16_t version = block.Data.Header.Version;
    // Blocks of these versions do not belong in the small device mode; the refusal comes before
    // any repair, so the block stays untouched.
    if (version >= kVersionWithLargeDevMode && devMode->dmDriverExtra == kSmallDriverExtra)
        return false;

    RepairSelection(block);
    if (version >= kVersionWithTerminatedTexts)
        RepairTexts(block, *host);
    if (version >= kVersionWithImages)
        RepairImageFields(block);
    // The repairs are written before the header is judged, so a false result does not mean that
    // nothing changed.
    block.WriteBack(found);
    return IsValidHeader(block.Data.Header);
}

void ConvertBlock(CApiDriverHost& host, DEVMODEW* source, DEVMODEW* target) {
    if (source == nullptr || target == nullptr)
        return;
    const void* sourceBlock = host.FindPrivateBlockInDevMode(source, kWatermarkBlockId);
    void* targetBlock = host.FindPrivateBlockInDevMode(target, kWatermarkBlockId);
    if (sourceBlock == nullptr || targetBlock == nullptr)
        return;
    const BlockCopy from{sourceBlock, source};
    // Also ends here when the source has no usable bytes, as its copied header then has version 0.
    if (from.Data.Header.Version < kOldestVersion)
        return;

    BlockCopy to{targetBlock, target};
    // The order counts: the old fields must replace what the body copy left, and the index must be
    // in its new place before it is renumbered.
    CopyBody(from, to);
    if (from.Data.Header.BlockSize <= sizeof(OldestWatermarkBlock))
        MoveOldestFields(from, to);
    ConvertSelection(from.Data.Header.Version, to);
    to.WriteBack(targetBlock);
}

bool IsOlderBlock(const void* block, const DEVMODEW* devMode) {
    const PrivateBlockHeader header = BlockCopy{block, devMode}.Data.Header;
    return HasOurSignature(header) && header.Version >= kOldestVersion && header.Version < kWatermarkBlockVersion;
}

bool HasTodaysSize(const void* block, const DEVMODEW* devMode) {
    // The usable size is capped at today's, so a block that claims more would pass the first test;
    // the second one demands the exact claim. It also reads the header only after the first has
    // shown that there is room.
    return UsableBlockSize(block, devMode) == sizeof(WatermarkPrivateData) &&
           ReadBlockHeader(block).BlockSize == sizeof(WatermarkPrivateData);
}

bool IsCurrentBlock(const void* block, const DEVMODEW* devMode) {
    if (!HasTodaysSize(block, devMode))
        return false;
    const PrivateBlockHeader header = ReadBlockHeader(block);
    return HasOurSignature(header) && header.Version == kWatermarkBlockVersion;
}
