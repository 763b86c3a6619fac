// What each field of a watermark's record is: whose it is, what may fit it to this machine, and what goes with it. The
// edit test, the laying of edits over a stored record, the refit and the preview's write-back all read this one table,
// so adding a field to the record is adding one row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "host/stored_values.h"

// The item numbers of a record's fields; 7 and 12 name none.
enum WMItem : uint32_t {
    kItemText = 0,
    kItemName = 1,
    kItemFontFace = 2,
    kItemColor = 3,
    kItemColorName = 4,
    kItemSize = 5,
    kItemStyle = 6,
    kItemReserved296 = 8,  // read only
    kItemCentered = 9,
    kItemOffsetX = 10,
    kItemOffsetY = 11,
    kItemAngleFromDiagonal = 13,
    kItemAngle = 14,
    kItemAnchorAtCenter = 15,
    kItemCopies = 16,
    kItemSpacing = 17,
    kItemDrawInFront = 18,
    kItemReserved334 = 19,
    kItemRecalcSpacing = 20,
    kItemImagePath = 21,
    kItemIsImage = 22,
    kItemImageColor = 23,
    kItemImageScale = 24,
    kItemImageFitToPage = 25,
    kItemImageIntensity = 26,
    kNoItem = 0xFFFFFFFF,  // reached through the record only
};

// The fields of the record, in its order: one row each in the table below.
enum class RecordFieldId : uint8_t {
    kName,
    kText,
    kTextStringId,
    kFontFace,
    kColor,
    kColorName,
    kColorNameId,
    kSize,
    kStyle,
    kReserved296,
    kCentered,
    kReserved301,
    kOffsetX,
    kOffsetY,
    kAngleFromDiagonal,
    kReserved313,
    kAngle,
    kAnchorAtCenter,
    kReserved321,
    kCopies,
    kSpacing,
    kDrawInFront,
    kReserved334,
    kIsPredefined,
    kRecalcSpacing,
    kCustomColor,
    kCustomColors,
    kIsImage,
    kReserved409,
    kImagePath,
    kReserved930,
    kImageColor,
    kImageScale,
    kImageFitToPage,
    kReserved941,
    kImageIntensity,
    kCount,
};

enum class FieldRole : uint8_t {
    kChoice,  // the user's: stored as they chose it
    kShown,   // rewritten to show the record: a colour's name in the language of now, a request to work the spacing out
    kKept,    // nobody here changes it: reserved bytes, and what made a predefined watermark; stored as it was read
};

enum class ItemType : uint8_t { kNone, kNumber, kWideText, kNarrowText };

// One bit for each field.
using RecordFieldSet = uint64_t;
static_assert(static_cast<size_t>(RecordFieldId::kCount) <= 64);

constexpr RecordFieldSet FieldBit(RecordFieldId id) {
    return RecordFieldSet{1} << static_cast<unsigned>(id);
}

struct RecordField {
    RecordFieldId Id = RecordFieldId::kCount;
    size_t Offset = 0;
    size_t Bytes = 0;
    WMItem Item = kNoItem;
    ItemType Type = ItemType::kNone;
    FieldRole Role = FieldRole::kChoice;
    // This machine may change it to fit the watermark to its paper, fonts and colours, or as the preview draws it.
    bool Fitted = false;
    // Only shown on a predefined watermark, which is titled in the language of now.
    bool ShownOnPredefined = false;
    // Stored with it whenever it is stored as an edit: what the user chose together, such as a colour with its name.
    RecordFieldSet Companions = 0;
    // What the preview works this field out from; its value is the user's when they changed that field.
    RecordFieldId WorkedOutFrom = RecordFieldId::kCount;
};

std::span<const RecordField> RecordFields();
const RecordField& RecordFieldOf(RecordFieldId id);
// Null for an item number that names no field.
const RecordField* RecordFieldOfItem(uint32_t item);

// Where the field lies in that record.
const uint8_t* BytesOf(const RecordField& field, const WMSettingsRecord& record);
// Whether the field holds a choice of the user's in that record.
bool IsChoice(const RecordField& field, const WMSettingsRecord& record);
bool DiffersIn(const RecordField& field, const WMSettingsRecord& one, const WMSettingsRecord& other);
void CopyRecordField(const RecordField& field, WMSettingsRecord& to, const WMSettingsRecord& from);

// Whether the two records hold the same choices of the user's.
bool HasSameChoices(const WMSettingsRecord& one, const WMSettingsRecord& other);
// Lays over `base` each choice in which `edited` differs from `unedited`, with its companions: what the user has
// changed of a record, put over another copy of it.
void LayEditsOver(WMSettingsRecord& base, const WMSettingsRecord& edited, const WMSettingsRecord& unedited);
// The user's choice as this machine shows it: the fields that fit it to this machine from `fitted`, the title of a
// predefined watermark from `shown`, and the rest from `choice`.
WMSettingsRecord FittedChoice(const WMSettingsRecord& choice, const WMSettingsRecord& fitted,
                              const WMSettingsRecord& shown);
