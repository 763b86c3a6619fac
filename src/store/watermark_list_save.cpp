#include <algorithm>
#include <cstring>
#include <cwchar>
#include <limits>
#include <span>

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

bool HasSameChoices(const WMSettingsRecord& one, const WMSettingsRecord& other) {
    const WMSettingsRecord choices[] = {UserChoices(one), UserChoices(other)};
    return std::memcmp(&choices[0], &choices[1], sizeof(WMSettingsRecord)) == 0;
}

// Whether the user's edits, the bytes in which a record differs from its unedited one, are the same in both pairs.
// What fits a record to this machine changes a byte of both records of a pair, or of neither, and so counts for
// nothing.
bool HaveSameEdits(const WMSettingsRecord& record, const WMSettingsRecord& unedited, const WMSettingsRecord& then,
                   const WMSettingsRecord& uneditedThen) {
    const WMSettingsRecord choices[] = {UserChoices(record), UserChoices(unedited), UserChoices(then),
                                        UserChoices(uneditedThen)};
    const auto bytes = [&](size_t index) { return std::as_bytes(std::span{&choices[index], 1}); };
    for (size_t at = 0; at < sizeof(WMSettingsRecord); ++at) {
        const bool edited = bytes(0)[at] != bytes(1)[at];
        if (edited != (bytes(2)[at] != bytes(3)[at]) || (edited && bytes(0)[at] != bytes(2)[at]))
            return false;
    }
    return true;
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
    std::vector<WMSettingsRecord> records = RecordsToStore(shared);
    size_t listed = records.size();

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
            records = RecordsToStore(shared, now.Records);
            listed = records.size();
            records.insert(records.end(), now.Records.begin(), now.Records.end());
        } else if (!changed && !(part.State == StoredListState::Absent && now.State == StoredListState::Absent)) {
            return;
        }
    }
    if (WriteStoredList(*m_pHost, store, records)) {
        for (const WMSettingsRecord& found : std::span{records}.subspan(listed))
            part.Unlisted.push_back({kAfterTheListed, found});
        part.State = StoredListState::Read;
        part.HasUnsavedChanges = false;
        NoteStored(shared);
    }
}

// From here on, what differs from what was stored is a change of the user's.
void CWMarkLinkFromToReg::NoteStored(bool shared) {
    for (const auto& entry : m_Entries) {
        if ((entry->Node.FromSharedStore != 0) == shared)
            entry->AtLastSave = {*entry->Node.Settings.GetRecord(), entry->Unedited};
    }
}

bool CWMarkLinkFromToReg::HasUnstoredEdits() const {
    return HasUnsavedChanges() || std::ranges::any_of(m_Entries, [](const auto& entry) {
               return entry->AtLastSave ? !HaveSameEdits(*entry->Node.Settings.GetRecord(), entry->Unedited,
                                                         entry->AtLastSave->Record, entry->AtLastSave->Unedited)
                                        : !IsUnedited(*entry);
           });
}

bool CWMarkLinkFromToReg::IsUnedited(const Entry& entry) {
    return HasSameChoices(*entry.Node.Settings.GetRecord(), entry.Unedited);
}

bool CWMarkLinkFromToReg::HasUserChanged(bool shared) {
    return PartOf(shared).HasUnsavedChanges || std::ranges::any_of(m_Entries, [shared](const auto& entry) {
               return (entry->Node.FromSharedStore != 0) == shared && !IsUnedited(*entry);
           });
}

// A predefined watermark that stood in for the list and that nobody changed gives way to its namesake in that list,
// which is the user's own version: `found` holds what has been read of the list now, the unlisted records the rest.
std::vector<WMSettingsRecord> CWMarkLinkFromToReg::RecordsToStore(bool shared,
                                                                  std::span<const WMSettingsRecord> found) {
    const Part& part = PartOf(shared);
    const auto isFound = [&](const WMSettingsRecord& record) {
        return std::ranges::any_of(found, [&](const auto& other) { return HaveSameName(other, record); }) ||
               std::ranges::any_of(part.Unlisted,
                                   [&](const auto& other) { return HaveSameName(other.Record, record); });
    };
    std::vector<WMSettingsRecord> records;
    for (const auto& entry : m_Entries) {
        if ((entry->Node.FromSharedStore != 0) != shared)
            continue;
        const bool unedited = IsUnedited(*entry);
        const WMSettingsRecord& record = *entry->Node.Settings.GetRecord();
        if (entry->StandsIn && unedited && isFound(record))
            continue;
        records.push_back(entry->Stored && unedited ? *entry->Stored : record);
    }
    for (const UnlistedRecord& unlisted : part.Unlisted)
        Reinsert(records, unlisted.Record, unlisted.Position);
    return records;
}
