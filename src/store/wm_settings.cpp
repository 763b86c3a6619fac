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

// The field that an item number names; no type for a number that names none.
RecordField FieldOf(uint32_t item) {
    const RecordField* field = RecordFieldOfItem(item);
    return field != nullptr ? *field : RecordField{};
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
    const RecordField field = FieldOf(item);
    return field.Type != ItemType::kNone ? reinterpret_cast<uint8_t*>(&m_Record) + field.Offset : nullptr;
}

void CWMSettings::SetItem(uint32_t item, const void* value) {
    if (value == nullptr || item == kItemReserved296)
        return;
    const RecordField field = FieldOf(item);
    switch (field.Type) {
        case ItemType::kNumber:
            std::memmove(GetItem(item), value, field.Bytes);
            break;
        case ItemType::kWideText:
            SetText(static_cast<WMItem>(item), WideTextWithin(value, field.Bytes));
            break;
        case ItemType::kNarrowText: {
            const auto* face = static_cast<const char*>(value);
            SetFontFace({face, strnlen(face, field.Bytes)});
            break;
        }
        case ItemType::kNone:
            break;
    }
}

// Windows is little-endian: a narrow field is the first bytes of the number.
int32_t CWMSettings::GetNumber(WMItem item) const {
    int32_t value = 0;
    if (const RecordField field = FieldOf(item); field.Type == ItemType::kNumber)
        std::memcpy(&value, BytesOf(field, m_Record), field.Bytes);
    return value;
}

void CWMSettings::SetNumber(WMItem item, int32_t value) {
    if (FieldOf(item).Type == ItemType::kNumber)
        SetItem(item, &value);
}

bool CWMSettings::IsEdited(WMItem item) const {
    const RecordField field = FieldOf(item);
    return field.Type != ItemType::kNone && IsChoice(field, m_Record) && DiffersFromUnedited(field);
}

bool CWMSettings::DiffersFromUnedited(const RecordField& field) const {
    return m_pUnedited == nullptr || DiffersIn(field, m_Record, *m_pUnedited);
}

// The table says which fields this machine fits; the rest are the user's.
template <class Write>
void CWMSettings::Fit(WMItem item, Write write) {
    const RecordField field = FieldOf(item);
    const bool unedited = field.Fitted && !DiffersFromUnedited(field);
    write();
    if (unedited)
        CopyRecordField(field, *m_pUnedited, m_Record);
}

void CWMSettings::SetFitted(WMItem item, int32_t value) {
    if (FieldOf(item).Type == ItemType::kNumber)
        Fit(item, [&] { SetItem(item, &value); });
}

void CWMSettings::SetFitted(WMItem item, std::string_view face) {
    if (FieldOf(item).Type == ItemType::kNarrowText)
        Fit(item, [&] { SetFontFace(face); });
}

// The preview calls this at each paint, so the decisions go into a set of bits, one for each value.
void CWMSettings::SetWorkedOut(std::initializer_list<std::pair<WMItem, int32_t>> values) {
    uint64_t theUsers = 0;
    uint64_t bit = 1;
    for (const auto& [item, value] : values) {
        // A request to work the spacing out is the user's when they made it, though it is only shown.
        const RecordFieldId cause = FieldOf(item).WorkedOutFrom;
        if (cause == RecordFieldId::kCount || DiffersFromUnedited(RecordFieldOf(cause)))
            theUsers |= bit;
        bit <<= 1;
    }
    bit = 1;
    for (const auto& [item, value] : values) {
        if ((theUsers & bit) != 0)
            SetNumber(item, value);
        else
            SetFitted(item, value);
        bit <<= 1;
    }
}

std::wstring_view CWMSettings::GetText(WMItem item) const {
    const RecordField field = FieldOf(item);
    return field.Type == ItemType::kWideText ? WideTextWithin(BytesOf(field, m_Record), field.Bytes) : L"";
}

void CWMSettings::SetText(WMItem item, std::wstring_view text) {
    if (const RecordField field = FieldOf(item); field.Type == ItemType::kWideText)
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
