#include <algorithm>
#include <cstring>
#include <cwchar>
#include <limits>

#include "base/exception_barrier.h"
#include "store/watermark_list.h"

namespace {

constexpr size_t kAfterTheListed = std::numeric_limits<size_t>::max();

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
