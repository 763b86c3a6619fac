#include "store/record_fields.h"

#include <algorithm>
#include <cstring>

namespace {

using enum RecordFieldId;
using enum FieldRole;
using enum ItemType;

#define WM_ROW(Field, ...)                                                                                     \
    RecordField {                                                                                              \
        .Id = k##Field, .Offset = offsetof(WMSettingsRecord, Field), .Bytes = sizeof(WMSettingsRecord::Field), \
        __VA_ARGS__                                                                                            \
    }

// The fitting named here is done by the list's load and refit (the paper's diagonal, a face that this machine lacks,
// the colours of the output) and by the preview (the corner kept in place by a turn, the spacing of copies, the scale
// of an image fitted to the page, grey on a grey printer).
constexpr RecordField kRecordFields[] = {
    WM_ROW(Name, .Item = kItemName, .Type = kWideText, .ShownOnPredefined = true),
    WM_ROW(Text, .Item = kItemText, .Type = kWideText, .ShownOnPredefined = true),
    WM_ROW(TextStringId, .Role = kKept),
    WM_ROW(FontFace, .Item = kItemFontFace, .Type = kNarrowText, .Fitted = true),
    WM_ROW(Color, .Item = kItemColor, .Type = kNumber, .Fitted = true,
           .Companions = FieldBit(kColorName) | FieldBit(kColorNameId)),
    WM_ROW(ColorName, .Item = kItemColorName, .Type = kWideText, .Role = kShown, .Fitted = true),
    WM_ROW(ColorNameId, .Fitted = true, .Companions = FieldBit(kColor) | FieldBit(kColorName)),
    WM_ROW(Size, .Item = kItemSize, .Type = kNumber),
    WM_ROW(Style, .Item = kItemStyle, .Type = kNumber),
    WM_ROW(Reserved296, .Item = kItemReserved296, .Type = kNumber, .Role = kKept),
    WM_ROW(Centered, .Item = kItemCentered, .Type = kNumber, .Fitted = true),
    WM_ROW(Reserved301, .Role = kKept),
    WM_ROW(OffsetX, .Item = kItemOffsetX, .Type = kNumber, .Fitted = true, .WorkedOutFrom = kAngle),
    WM_ROW(OffsetY, .Item = kItemOffsetY, .Type = kNumber, .Fitted = true, .WorkedOutFrom = kAngle),
    WM_ROW(AngleFromDiagonal, .Item = kItemAngleFromDiagonal, .Type = kNumber, .Fitted = true,
           .Companions = FieldBit(kAngle)),
    WM_ROW(Reserved313, .Role = kKept),
    WM_ROW(Angle, .Item = kItemAngle, .Type = kNumber, .Fitted = true, .Companions = FieldBit(kAngleFromDiagonal)),
    WM_ROW(AnchorAtCenter, .Item = kItemAnchorAtCenter, .Type = kNumber),
    WM_ROW(Reserved321, .Role = kKept),
    WM_ROW(Copies, .Item = kItemCopies, .Type = kNumber),
    WM_ROW(Spacing, .Item = kItemSpacing, .Type = kNumber, .Fitted = true, .WorkedOutFrom = kRecalcSpacing),
    WM_ROW(DrawInFront, .Item = kItemDrawInFront, .Type = kNumber),
    WM_ROW(Reserved334, .Item = kItemReserved334, .Type = kNumber, .Role = kKept),
    WM_ROW(IsPredefined, .Role = kKept),
    WM_ROW(RecalcSpacing, .Item = kItemRecalcSpacing, .Type = kNumber, .Role = kShown, .Fitted = true,
           .WorkedOutFrom = kRecalcSpacing),
    WM_ROW(CustomColor, .Companions = FieldBit(kCustomColors)),
    WM_ROW(CustomColors, .Companions = FieldBit(kCustomColor)),
    WM_ROW(IsImage, .Item = kItemIsImage, .Type = kNumber),
    WM_ROW(Reserved409, .Role = kKept),
    WM_ROW(ImagePath, .Item = kItemImagePath, .Type = kWideText),
    WM_ROW(Reserved930, .Role = kKept),
    WM_ROW(ImageColor, .Item = kItemImageColor, .Type = kNumber, .Fitted = true),
    WM_ROW(ImageScale, .Item = kItemImageScale, .Type = kNumber, .Fitted = true, .WorkedOutFrom = kImageFitToPage),
    // The scale that a fit showed is the user's once they let go of the fit.
    WM_ROW(ImageFitToPage, .Item = kItemImageFitToPage, .Type = kNumber, .Companions = FieldBit(kImageScale)),
    WM_ROW(Reserved941, .Role = kKept),
    WM_ROW(ImageIntensity, .Item = kItemImageIntensity, .Type = kNumber),
};
#undef WM_ROW

// Each field once, in the order of the record and of `RecordFieldId`, with nothing left out.
constexpr bool CoversTheRecord() {
    size_t end = 0;
    for (size_t index = 0; index < std::size(kRecordFields); ++index) {
        const RecordField& field = kRecordFields[index];
        if (static_cast<size_t>(field.Id) != index || field.Offset != end)
            return false;
        end += field.Bytes;
    }
    return end == sizeof(WMSettingsRecord) && std::size(kRecordFields) == static_cast<size_t>(kCount);
}
static_assert(CoversTheRecord());

// A field with an item number has a type, and only one field has that number.
constexpr bool ItemsAreTyped() {
    for (const RecordField& field : kRecordFields) {
        if ((field.Item == kNoItem) != (field.Type == kNone))
            return false;
        for (const RecordField& other : kRecordFields) {
            if (&other != &field && field.Item != kNoItem && other.Item == field.Item)
                return false;
        }
    }
    return true;
}
static_assert(ItemsAreTyped());

}  // namespace

const uint8_t* BytesOf(const RecordField& field, const WMSettingsRecord& record) {
    return reinterpret_cast<const uint8_t*>(&record) + field.Offset;
}

std::span<const RecordField> RecordFields() {
    return kRecordFields;
}

const RecordField& RecordFieldOf(RecordFieldId id) {
    return kRecordFields[static_cast<size_t>(id)];
}

const RecordField* RecordFieldOfItem(uint32_t item) {
    const auto* found = std::ranges::find(kRecordFields, static_cast<WMItem>(item), &RecordField::Item);
    return item != kNoItem && found != std::end(kRecordFields) ? found : nullptr;
}

bool IsChoice(const RecordField& field, const WMSettingsRecord& record) {
    return field.Role == kChoice && !(field.ShownOnPredefined && record.IsPredefined != 0);
}

bool DiffersIn(const RecordField& field, const WMSettingsRecord& one, const WMSettingsRecord& other) {
    return std::memcmp(BytesOf(field, one), BytesOf(field, other), field.Bytes) != 0;
}

void CopyRecordField(const RecordField& field, WMSettingsRecord& to, const WMSettingsRecord& from) {
    std::memcpy(reinterpret_cast<uint8_t*>(&to) + field.Offset, BytesOf(field, from), field.Bytes);
}

bool HasSameChoices(const WMSettingsRecord& one, const WMSettingsRecord& other) {
    return std::ranges::none_of(kRecordFields, [&](const RecordField& field) {
        return (IsChoice(field, one) || IsChoice(field, other)) && DiffersIn(field, one, other);
    });
}

void LayEditsOver(WMSettingsRecord& base, const WMSettingsRecord& edited, const WMSettingsRecord& unedited) {
    RecordFieldSet laid = 0;
    for (const RecordField& field : kRecordFields) {
        if (IsChoice(field, edited) && DiffersIn(field, edited, unedited))
            laid |= FieldBit(field.Id) | field.Companions;
    }
    for (const RecordField& field : kRecordFields) {
        if ((laid & FieldBit(field.Id)) != 0)
            CopyRecordField(field, base, edited);
    }
}

WMSettingsRecord FittedChoice(const WMSettingsRecord& choice, const WMSettingsRecord& fitted,
                              const WMSettingsRecord& shown) {
    WMSettingsRecord result = choice;
    for (const RecordField& field : kRecordFields) {
        if (field.Fitted)
            CopyRecordField(field, result, fitted);
        else if (field.ShownOnPredefined && !IsChoice(field, shown))
            CopyRecordField(field, result, shown);
    }
    return result;
}
