#include "store/wm_settings.h"

#include <cstring>
#include <cwchar>

#include "base/bounded_string.h"
#include "base/handles.h"
#include "host/watermark_block.h"
#include "store/default_watermarks.h"
#include "store/host_strings.h"

namespace {

constexpr int kExtentUnitsPerInch = 960;
constexpr int kPointsPerInch = 72;

enum class ItemType { None, Number, WideText, NarrowText };

struct ItemField {
    ItemType Type = ItemType::None;
    size_t Offset = 0;
    size_t Bytes = 0;
};

constexpr ItemField FieldOf(uint32_t item) {
#define WM_ITEM(Field, Type) \
    case kItem##Field:       \
        return {ItemType::Type, offsetof(WMSettingsRecord, Field), sizeof(WMSettingsRecord::Field)};

    switch (item) {
        WM_ITEM(Text, WideText)
        WM_ITEM(Name, WideText)
        WM_ITEM(FontFace, NarrowText)
        WM_ITEM(Color, Number)
        WM_ITEM(ColorName, WideText)
        WM_ITEM(Size, Number)
        WM_ITEM(Style, Number)
        WM_ITEM(Reserved296, Number)
        WM_ITEM(Centered, Number)
        WM_ITEM(OffsetX, Number)
        WM_ITEM(OffsetY, Number)
        WM_ITEM(AngleFromDiagonal, Number)
        WM_ITEM(Angle, Number)
        WM_ITEM(AnchorAtCenter, Number)
        WM_ITEM(Copies, Number)
        WM_ITEM(Spacing, Number)
        WM_ITEM(DrawInFront, Number)
        WM_ITEM(Reserved334, Number)
        WM_ITEM(RecalcSpacing, Number)
        WM_ITEM(ImagePath, WideText)
        WM_ITEM(IsImage, Number)
        WM_ITEM(ImageColor, Number)
        WM_ITEM(ImageScale, Number)
        WM_ITEM(ImageFitToPage, Number)
        WM_ITEM(ImageIntensity, Number)
        default:
            return {};
    }
#undef WM_ITEM
}

const void* AddressOf(const WMSettingsRecord& record, const ItemField& field) {
    return reinterpret_cast<const uint8_t*>(&record) + field.Offset;
}

std::wstring_view WideTextWithin(const void* text, size_t bytes) {
    const auto* characters = static_cast<const wchar_t*>(text);
    return {characters, wcsnlen(characters, bytes / sizeof(wchar_t))};
}

LOGFONTA MeasuringFont(const WMSettingsRecord& record) {
    LOGFONTA font{};
    font.lfHeight = MulDiv(static_cast<int>(record.Size), -kExtentUnitsPerInch, kPointsPerInch);
    font.lfWeight = IsBoldStyle(record.Style) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = IsItalicStyle(record.Style) ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    font.lfQuality = CLEARTYPE_QUALITY;
    CopyToField(font.lfFaceName, FieldText(record.FontFace));
    return font;
}

UniqueDC CreateMeasuringDC() {
    const UniqueDC display{CreateDCA("DISPLAY", nullptr, nullptr, nullptr)};
    return UniqueDC{CreateCompatibleDC(display.get())};
}

}  // namespace

bool IsBoldStyle(uint32_t style) {
    return (style & ~kStyleItalic) == kStyleBold;
}

bool IsItalicStyle(uint32_t style) {
    return (style & ~kStyleBold) == kStyleItalic;
}

void TerminateTexts(WMSettingsRecord& record) {
    Terminate(record.Name);
    Terminate(record.Text);
    Terminate(record.FontFace);
    Terminate(record.ColorName);
    Terminate(record.ImagePath);
}

void CWMSettings::SetRecord(const WMSettingsRecord* record) {
    if (record != nullptr)
        m_Record = *record;
}

void* CWMSettings::GetItem(uint32_t item) {
    const ItemField field = FieldOf(item);
    return field.Type != ItemType::None ? reinterpret_cast<uint8_t*>(&m_Record) + field.Offset : nullptr;
}

void CWMSettings::SetItem(uint32_t item, const void* value) {
    if (value == nullptr || item == kItemReserved296)
        return;
    const ItemField field = FieldOf(item);
    switch (field.Type) {
        case ItemType::Number:
            std::memmove(GetItem(item), value, field.Bytes);
            break;
        case ItemType::WideText:
            SetText(static_cast<WMItem>(item), WideTextWithin(value, field.Bytes));
            break;
        case ItemType::NarrowText: {
            const auto* face = static_cast<const char*>(value);
            SetFontFace({face, strnlen(face, field.Bytes)});
            break;
        }
        case ItemType::None:
            break;
    }
}

// Windows is little-endian: a narrow field is the first bytes of the number.
int32_t CWMSettings::GetNumber(WMItem item) const {
    int32_t value = 0;
    if (const ItemField field = FieldOf(item); field.Type == ItemType::Number)
        std::memcpy(&value, AddressOf(m_Record, field), field.Bytes);
    return value;
}

void CWMSettings::SetNumber(WMItem item, int32_t value) {
    if (FieldOf(item).Type == ItemType::Number)
        SetItem(item, &value);
}

bool CWMSettings::IsEdited(WMItem item) const {
    const ItemField field = FieldOf(item);
    return m_pUnedited == nullptr ||
           std::memcmp(AddressOf(m_Record, field), AddressOf(*m_pUnedited, field), field.Bytes) != 0;
}

template <class Write>
void CWMSettings::Fit(WMItem item, Write write) {
    const ItemField field = FieldOf(item);
    const bool unedited = !IsEdited(item);
    write();
    if (unedited)
        std::memcpy(reinterpret_cast<uint8_t*>(m_pUnedited) + field.Offset, AddressOf(m_Record, field), field.Bytes);
}

void CWMSettings::SetFitted(WMItem item, int32_t value) {
    if (FieldOf(item).Type == ItemType::Number)
        Fit(item, [&] { SetItem(item, &value); });
}

void CWMSettings::SetFitted(WMItem item, std::string_view face) {
    if (FieldOf(item).Type == ItemType::NarrowText)
        Fit(item, [&] { SetFontFace(face); });
}

void CWMSettings::SetWorkedOut(WMItem cause, std::initializer_list<std::pair<WMItem, int32_t>> values) {
    const bool edited = IsEdited(cause);
    for (const auto& [item, value] : values) {
        if (edited)
            SetNumber(item, value);
        else
            SetFitted(item, value);
    }
}

std::wstring_view CWMSettings::GetText(WMItem item) const {
    const ItemField field = FieldOf(item);
    return field.Type == ItemType::WideText ? WideTextWithin(AddressOf(m_Record, field), field.Bytes) : L"";
}

void CWMSettings::SetText(WMItem item, std::wstring_view text) {
    if (const ItemField field = FieldOf(item); field.Type == ItemType::WideText)
        CopyToField({static_cast<wchar_t*>(GetItem(item)), field.Bytes / sizeof(wchar_t)}, text);
}

std::string_view CWMSettings::GetFontFace() const {
    return FieldText(m_Record.FontFace);
}

void CWMSettings::SetFontFace(std::string_view face) {
    CopyToField(m_Record.FontFace, face);
}

void CWMSettings::SetDefaults(CApiDriverHost* host, const DriverSettingsRecord* settings) {
    m_Record = host != nullptr ? MakeNewWatermark(*host, settings) : WMSettingsRecord{};
}

bool CWMSettings::LoadString(uint32_t id, wchar_t* wide, char* narrow) const {
    if (wide == nullptr || narrow == nullptr)
        return false;
    LoadHostStringInto({wide, kHostStringCapacity}, m_pHost, id);
    CopyString(narrow, wide);
    return true;
}

char* CWMSettings::CopyString(char* narrow, const wchar_t* wide) {
    if (narrow != nullptr)
        NarrowHostString({narrow, kHostStringCapacity}, TextOrEmpty(wide));
    return narrow;
}

void CWMSettings::GetTextExtent(CApiDriverHost* host, const WMSettingsRecord* record, const DEVMODEW* devMode,
                                const DriverSettingsRecord* settings, uint32_t* cx, uint32_t* cy) {
    if (host == nullptr || record == nullptr || devMode == nullptr || settings == nullptr || cx == nullptr ||
        cy == nullptr)
        return;
    const UniqueDC dc = CreateMeasuringDC();
    const LOGFONTA description = MeasuringFont(*record);
    const UniqueFont font{CreateFontIndirectA(&description)};
    const ScopedSelection selected{dc.get(), font.get()};

    const std::wstring_view text = FieldText(record->Text);
    SIZE extent{};
    if (selected && GetTextExtentPoint32W(dc.get(), text.data(), static_cast<int>(text.size()), &extent)) {
        *cx = static_cast<uint32_t>(extent.cx);
        *cy = static_cast<uint32_t>(extent.cy);
    }
}
