// One watermark of the list.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "host/driver_host.h"
#include "host/stored_values.h"
#include "store/record_fields.h"

class CWMSettings {
public:
    CWMSettings() = default;
    explicit CWMSettings(CApiDriverHost* host) : m_pHost{host} {}
    explicit CWMSettings(const WMSettingsRecord* record) { SetRecord(record); }
    // The unedited record belongs to the node of a list, so a copy tracks none.
    CWMSettings(const CWMSettings& other) : m_Record{other.m_Record}, m_pHost{other.m_pHost} {}
    CWMSettings& operator=(const CWMSettings& other) {
        if (this != &other) {
            m_Record = other.m_Record;
            m_pHost = other.m_pHost;
        }
        return *this;
    }

    WMSettingsRecord* GetRecord() { return &m_Record; }
    const WMSettingsRecord* GetRecord() const { return &m_Record; }
    void SetRecord(const WMSettingsRecord* record);

    // The address of the item's field, or null.
    void* GetItem(uint32_t item);
    // A number is read at the width of its field; a text up to its terminator, and cut to the field. No range is
    // checked.
    void SetItem(uint32_t item, const void* value);

    // The same without the casts. An item of another type reads as 0 or empty, and is not written.
    int32_t GetNumber(WMItem item) const;
    void SetNumber(WMItem item, int32_t value);
    // A number that fits the watermark to the printer or the page, which the user has not chosen. Unless the user has
    // changed that item, it goes into the unedited record too, so that it does not count as an edit. A field that the
    // record's table does not let this machine fit takes it as an edit.
    void SetFitted(WMItem item, int32_t value);
    // The same for the face: one of this machine's in place of a face that it lacks.
    void SetFitted(WMItem item, std::string_view face);
    // Whether the user has changed a choice of theirs in the item: it differs from what the record would hold if nobody
    // had edited it; always, without that record. What is only shown is never edited.
    bool IsEdited(WMItem item) const;
    // Numbers that the preview works out, each from the field that the record's table names: the user's own where
    // they edited that field, else fitting as above. Decided once, before any is written, so that a field may be
    // worked out from itself. At most 64 values.
    void SetWorkedOut(std::initializer_list<std::pair<WMItem, int32_t>> values);
    // What the record would hold if nobody had edited it, or null.
    void TrackUnedited(WMSettingsRecord* unedited) { m_pUnedited = unedited; }
    std::wstring_view GetText(WMItem item) const;
    void SetText(WMItem item, std::wstring_view text);
    std::string_view GetFontFace() const;
    void SetFontFace(std::string_view face);

    // Makes the record that of a new watermark.
    void SetDefaults(CApiDriverHost* host, const DriverSettingsRecord* settings);

    // Both buffers hold `kHostStringCapacity` characters. False only when one of them is null.
    bool LoadString(uint32_t id, wchar_t* wide, char* narrow) const;
    static char* CopyString(char* narrow, const wchar_t* wide);

    // The size of the record's text in 1/960 inch. On a null argument or a failure, `cx` and `cy` stay as they were.
    static void GetTextExtent(CApiDriverHost* host, const WMSettingsRecord* record, const DEVMODEW* devMode,
                              const DriverSettingsRecord* settings, uint32_t* cx, uint32_t* cy);

private:
    // Writes the item, into the unedited record too while the user has not changed it there.
    template <class Write>
    void Fit(WMItem item, Write write);
    bool DiffersFromUnedited(const RecordField& field) const;

    WMSettingsRecord m_Record{};
    CApiDriverHost* m_pHost = nullptr;
    WMSettingsRecord* m_pUnedited = nullptr;
};

// Bold and italic count only in a style that has no other bit set.
bool IsBoldStyle(uint32_t style);
bool IsItalicStyle(uint32_t style);

// Ends every text of a record from outside within its field.
void TerminateTexts(WMSettingsRecord& record);
