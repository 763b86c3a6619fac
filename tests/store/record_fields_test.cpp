// Whatever this machine fits, a save stores what the user chose: each field of the record, edited or fitted, on a
// grey setting, a landscape paper and without the face.

#include "store/record_fields.h"

#include <functional>

#include "tests/store/list_fixture.h"

namespace {

uint8_t* BytesAt(WMSettingsRecord& record, const RecordField& field) {
    return reinterpret_cast<uint8_t*>(&record) + field.Offset;
}

// Another value of the field, as an edit or a fit would write it.
void Change(WMSettingsRecord& record, const RecordField& field) {
    switch (field.Type) {
        case ItemType::kWideText:
            std::memset(BytesAt(record, field), 0, field.Bytes);
            std::memcpy(BytesAt(record, field), L"Changed", sizeof L"Changed");
            break;
        case ItemType::kNarrowText:
            std::memset(BytesAt(record, field), 0, field.Bytes);
            std::memcpy(BytesAt(record, field), "Changed Sans", sizeof "Changed Sans");
            break;
        default:
            ++*BytesAt(record, field);
            break;
    }
}

int32_t NumberIn(WMSettingsRecord& record, const RecordField& field) {
    int32_t value = 0;
    std::memcpy(&value, BytesAt(record, field), field.Bytes);
    return value;
}

// What a user chooses of a watermark, each field with a value of its own, and reserved bytes that are not zero.
WMSettingsRecord Chosen() {
    WMSettingsRecord record = Mark(L"Mine");
    record.Color = record.CustomColor = 0x0000FF;
    record.ColorNameId = IDS_COLOR_RED;
    CopyToField(record.ColorName, L"Red");
    CopyToField(record.Text, L"Urgent");
    CopyToField(record.ImagePath, L"C:\\logo.png");
    record.Style = kStyleBold;
    record.Centered = 1;
    record.OffsetX = 3;
    record.OffsetY = 4;
    record.Angle = 10;
    record.AnchorAtCenter = 1;
    record.Copies = 2;
    record.Spacing = 12;
    record.ImageColor = 1;
    record.ImageScale = 80;
    record.ImageIntensity = 40;
    record.Reserved296 = 2;
    record.Reserved334 = 1;
    record.Reserved941[1] = 7;
    std::ranges::fill(record.CustomColors, 0xFFFFFF);
    return record;
}

// What the preview and the font list fit through the settings object; the list fits the rest itself.
constexpr WMItem kFittedHere[] = {kItemFontFace, kItemOffsetX,    kItemOffsetY,
                                  kItemSpacing,  kItemImageColor, kItemImageScale};

using RecordFieldTable = ListFixture;

TEST_F(RecordFieldTable, ASaveStoresTheEditWithItsCompanionsAndNoFittedValue) {
    const struct {
        const char* machine;
        std::function<void(standin::DriverHost&, WMSettingsRecord&)> make;
    } machines[] = {
        {"a grey setting",
         [](standin::DriverHost& host, WMSettingsRecord&) {
             host.Settings().ColorSetting = DriverSettingsRecord::kColorSettingMonochrome;
         }},
        {"a landscape paper",
         [](standin::DriverHost& host, WMSettingsRecord& record) {
             host.SetLandscape(true);
             record.AngleFromDiagonal = 1;
         }},
        {"a missing face",
         [](standin::DriverHost&, WMSettingsRecord& record) { CopyToField(record.FontFace, "Nowhere"); }},
    };
    for (const RecordField& field : RecordFields()) {
        if (!IsChoice(field, Chosen()))
            continue;
        for (const bool edit : {true, false}) {
            if (!edit && std::ranges::find(kFittedHere, field.Item) == std::end(kFittedHere))
                continue;
            for (const auto& machine : machines) {
                SCOPED_TRACE(std::to_string(field.Offset) + (edit ? " edited on " : " fitted on ") + machine.machine);
                host.Settings().ColorSetting = 0;
                host.SetLandscape(false);
                WMSettingsRecord stored = Chosen();
                machine.make(host, stored);
                host.userStore = StoreOf({stored});
                ASSERT_TRUE(list.LoadFromRegistry());
                CWMSettings& mark = list.GetNodeByIndex(0)->Settings;

                WMSettingsRecord expected = stored;
                if (edit) {
                    // A user's edit writes the field with its companions, as a colour with its name and its id.
                    WMSettingsRecord edited = *mark.GetRecord();
                    for (const RecordField& each : RecordFields()) {
                        if (each.Id == field.Id || (field.Companions & FieldBit(each.Id)) != 0) {
                            Change(edited, each);
                            CopyRecordField(each, expected, edited);
                        }
                    }
                    mark.SetRecord(&edited);
                } else if (field.Type == ItemType::kNarrowText) {
                    mark.SetFitted(field.Item, "Fitted Sans");
                } else {
                    mark.SetFitted(field.Item, NumberIn(*mark.GetRecord(), field) + 1);
                }

                list.RefitToMachine();
                Add(Mark(L"New"));
                EXPECT_TRUE(list.SaveToRegistry());
                EXPECT_EQ(host.userStore, StoreOf({expected, Mark(L"New")}));
                // And once more after this machine has fitted the list to the host's settings of before.
                host.Settings().ColorSetting = 0;
                host.SetLandscape(false);
                list.RefitToMachine();
                Add(Mark(L"Newer"));
                EXPECT_TRUE(list.SaveToRegistry());
                EXPECT_EQ(host.userStore, StoreOf({expected, Mark(L"New"), Mark(L"Newer")}));
            }
        }
    }
}

}  // namespace
