#include <algorithm>
#include <cstring>
#include <cwchar>
#include <limits>

#include "base/exception_barrier.h"
#include "store/watermark_list.h"

namespace {

constexpr size_t kAfterTheListed = std::numeric_limits<size_t>::max();

// The record less what the page and the preview rewrite merely to show it. What the preview works out while it draws
// goes into the unedited record as well (`CWMSettings::SetFitted`).
WMSettingsRecord UserChoices(WMSettingsRecord record) {
    std::ranges::fill(record.ColorName, L'\0');
    record.RecalcSpacing = 0;
    if (record.IsPredefined != 0) {
        std::ranges::fill(record.Name, L'\0');
        std::ranges::fill(record.Text, L'\0');
    }
    return record;
}

struct RecordField {
    size_t Offset;
    size_t Bytes;
};

#define WM_FIELD(Field)                                                    \
    RecordField {                                                          \
        offsetof(WMSettingsRecord, Field), sizeof(WMSettingsRecord::Field) \
    }
constexpr RecordField kColorName = WM_FIELD(ColorName);
constexpr RecordField kAngleFromDiagonal = WM_FIELD(AngleFromDiagonal);
constexpr RecordField kColorFields[] = {WM_FIELD(Color), WM_FIELD(ColorNameId)};
constexpr RecordField kAngle = WM_FIELD(Angle);
constexpr RecordField kImageFitToPage = WM_FIELD(ImageFitToPage);
constexpr RecordField kImageScale = WM_FIELD(ImageScale);
// Every field of the record, reserved ones included, in the order of the record.
constexpr RecordField kRecordFields[] = {
    WM_FIELD(Name),          WM_FIELD(Text),           WM_FIELD(TextStringId),      WM_FIELD(FontFace),
    WM_FIELD(Color),         WM_FIELD(ColorName),      WM_FIELD(ColorNameId),       WM_FIELD(Size),
    WM_FIELD(Style),         WM_FIELD(Reserved296),    WM_FIELD(Centered),          WM_FIELD(Reserved301),
    WM_FIELD(OffsetX),       WM_FIELD(OffsetY),        WM_FIELD(AngleFromDiagonal), WM_FIELD(Reserved313),
    WM_FIELD(Angle),         WM_FIELD(AnchorAtCenter), WM_FIELD(Reserved321),       WM_FIELD(Copies),
    WM_FIELD(Spacing),       WM_FIELD(DrawInFront),    WM_FIELD(Reserved334),       WM_FIELD(IsPredefined),
    WM_FIELD(RecalcSpacing), WM_FIELD(CustomColor),    WM_FIELD(CustomColors),      WM_FIELD(IsImage),
    WM_FIELD(Reserved409),   WM_FIELD(ImagePath),      WM_FIELD(Reserved930),       WM_FIELD(ImageColor),
    WM_FIELD(ImageScale),    WM_FIELD(ImageFitToPage), WM_FIELD(Reserved941),       WM_FIELD(ImageIntensity),
};
#undef WM_FIELD

constexpr bool CoversTheRecord(std::span<const RecordField> fields) {
    size_t end = 0;
    for (const RecordField& field : fields) {
        if (field.Offset != end)
            return false;
        end += field.Bytes;
    }
    return end == sizeof(WMSettingsRecord);
}
static_assert(CoversTheRecord(kRecordFields));

bool Differs(const WMSettingsRecord& one, const WMSettingsRecord& other, const RecordField& field) {
    return std::memcmp(reinterpret_cast<const uint8_t*>(&one) + field.Offset,
                       reinterpret_cast<const uint8_t*>(&other) + field.Offset, field.Bytes) != 0;
}

void CopyField(WMSettingsRecord& to, const WMSettingsRecord& from, const RecordField& field) {
    std::memcpy(reinterpret_cast<uint8_t*>(&to) + field.Offset, reinterpret_cast<const uint8_t*>(&from) + field.Offset,
                field.Bytes);
}

bool HasSameChoices(const WMSettingsRecord& one, const WMSettingsRecord& other) {
    const WMSettingsRecord choices[] = {UserChoices(one), UserChoices(other)};
    return std::memcmp(&choices[0], &choices[1], sizeof(WMSettingsRecord)) == 0;
}

// Lays over `base` each field in which `edited` differs from `unedited`: what the user has changed of a record, put
// over another copy of it. What the page and the preview rewrite merely to show a record is no edit. A colour goes
// with its name, an angle with whether it follows the paper's diagonal, and a fit to the page with the scale that it
// showed, which is the user's once they let go of the fit.
void LayEditsOver(WMSettingsRecord& base, const WMSettingsRecord& edited, const WMSettingsRecord& unedited) {
    const WMSettingsRecord choices[] = {UserChoices(edited), UserChoices(unedited)};
    for (const RecordField& field : kRecordFields) {
        if (Differs(choices[0], choices[1], field))
            CopyField(base, edited, field);
    }
    if (std::ranges::any_of(kColorFields, [&](const auto& field) { return Differs(choices[0], choices[1], field); }))
        CopyField(base, edited, kColorName);
    if (Differs(choices[0], choices[1], kAngle))
        CopyField(base, edited, kAngleFromDiagonal);
    if (Differs(choices[0], choices[1], kImageFitToPage))
        CopyField(base, edited, kImageScale);
}

bool HaveSameName(const WMSettingsRecord& one, const WMSettingsRecord& other) {
    return _wcsnicmp(one.Name, other.Name, std::size(one.Name) - 1) == 0;
}

// Puts a record back where it was, but never ahead of a listed namesake, which it would hide from the next load.
void Reinsert(std::vector<WMSettingsRecord>& records, const WMSettingsRecord& record, size_t position) {
    position = std::min(position, records.size());
    for (size_t index = position; index < records.size(); ++index) {
        if (HaveSameName(records[index], record))
            position = index + 1;
    }
    records.insert(records.begin() + static_cast<ptrdiff_t>(position), record);
}

}  // namespace

bool CWMarkLinkFromToReg::SaveToRegistry() {
    return m_pHost != nullptr && CatchAll(false, [this] {
               SavePart(ValueStoreKind::Shared);
               SavePart(ValueStoreKind::User);
               return true;
           });
}

void CWMarkLinkFromToReg::SavePart(ValueStoreKind store) {
    const bool shared = store == ValueStoreKind::Shared;
    Part& part = PartOf(shared);
    PartRecords toStore = RecordsToStore(shared);
    std::vector<WMSettingsRecord>& records = toStore.Records;
    size_t listed = records.size();

    // The store may have been written since the load, by another user or another page: only a change is written.
    if (part.State == StoredListState::Read && !HasUserChanged(shared))
        return;
    if (part.State != StoredListState::Read) {
        if (records.empty()) {
            part.HasUnsavedChanges = false;
            return;
        }
        // A read that failed during the load may work now, and a store that failed altogether looked empty. What is
        // found now is kept behind the list's own records; only a list that is still missing, or that still cannot
        // be read when the user has changed the list, is replaced.
        const StoredList now = ReadStoredList(*m_pHost, store);
        const bool changed = HasUserChanged(shared);
        if (now.State == StoredListState::Read) {
            if (!changed)
                return;
            toStore = RecordsToStore(shared, now.Records);
            listed = records.size();
            records.insert(records.end(), now.Records.begin(), now.Records.end());
        } else if (!changed && !(part.State == StoredListState::Absent && now.State == StoredListState::Absent)) {
            return;
        }
    }
    if (WriteStoredList(*m_pHost, store, records)) {
        for (const WMSettingsRecord& found : std::span{records}.subspan(listed))
            part.Unlisted.push_back({kAfterTheListed, found});
        // From now on the store holds these bytes, whatever fits the node to this machine later.
        for (Entry* written : toStore.Written) {
            written->Stored = written->Chosen = RecordToStore(*written);
            written->Unedited = *written->Node.Settings.GetRecord();
        }
        part.State = StoredListState::Read;
        part.HasUnsavedChanges = false;
    }
}

bool CWMarkLinkFromToReg::HasUnstoredEdits() const {
    return HasUnsavedChanges() || std::ranges::any_of(m_Entries, [](const auto& entry) { return !IsUnedited(*entry); });
}

bool CWMarkLinkFromToReg::IsUnedited(const Entry& entry) {
    return HasSameChoices(*entry.Node.Settings.GetRecord(), entry.Unedited) &&
           (!entry.Stored || HasSameChoices(entry.Chosen, *entry.Stored));
}

WMSettingsRecord CWMarkLinkFromToReg::ChoiceOf(const Entry& entry) {
    WMSettingsRecord choice = entry.Chosen;
    LayEditsOver(choice, *entry.Node.Settings.GetRecord(), entry.Unedited);
    return choice;
}

bool CWMarkLinkFromToReg::HasUserChanged(bool shared) {
    return PartOf(shared).HasUnsavedChanges || std::ranges::any_of(m_Entries, [shared](const auto& entry) {
               return (entry->Node.FromSharedStore != 0) == shared && !IsUnedited(*entry);
           });
}

// A predefined watermark that stood in for the list and that nobody changed gives way to its namesake in that list,
// which is the user's own version: `found` holds what has been read of the list now, the unlisted records the rest.
WMSettingsRecord CWMarkLinkFromToReg::RecordToStore(const Entry& entry) {
    return entry.Stored ? ChoiceOf(entry) : *entry.Node.Settings.GetRecord();
}

CWMarkLinkFromToReg::PartRecords CWMarkLinkFromToReg::RecordsToStore(bool shared,
                                                                     std::span<const WMSettingsRecord> found) {
    const Part& part = PartOf(shared);
    const auto isFound = [&](const WMSettingsRecord& record) {
        return std::ranges::any_of(found, [&](const auto& other) { return HaveSameName(other, record); }) ||
               std::ranges::any_of(part.Unlisted,
                                   [&](const auto& other) { return HaveSameName(other.Record, record); });
    };
    PartRecords result;
    for (const auto& entry : m_Entries) {
        if ((entry->Node.FromSharedStore != 0) != shared)
            continue;
        if (entry->StandsIn && IsUnedited(*entry) && isFound(*entry->Node.Settings.GetRecord()))
            continue;
        result.Records.push_back(RecordToStore(*entry));
        result.Written.push_back(entry.get());
    }
    for (const UnlistedRecord& unlisted : part.Unlisted)
        Reinsert(result.Records, unlisted.Record, unlisted.Position);
    return result;
}
