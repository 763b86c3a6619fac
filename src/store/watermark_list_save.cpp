#include <algorithm>
#include <cstring>
#include <cwchar>
#include <functional>
#include <limits>

#include "base/exception_barrier.h"
#include "store/watermark_list.h"

namespace {

bool HaveSameName(const WMSettingsRecord& one, const WMSettingsRecord& other) {
    return _wcsnicmp(one.Name, other.Name, std::size(one.Name) - 1) == 0;
}

bool HaveSameBytes(const WMSettingsRecord& one, const WMSettingsRecord& other) {
    return std::memcmp(&one, &other, sizeof one) == 0;
}

// Whether the record is the one of a predefined watermark that stood in for it.
bool IsStandInFor(const WMSettingsRecord& record, const WMSettingsRecord& standIn) {
    return record.IsPredefined != 0 && record.TextStringId == standIn.TextStringId;
}

}  // namespace

bool CWMarkLinkFromToReg::SaveToRegistry() {
    return m_pHost != nullptr && CatchAll(false, [this] {
               // Each part is saved, or stays unsaved, on its own. A watermark that moved to the other store leaves
               // its old one only once the new one holds it, which may take another round.
               bool user = SavePart(ValueStoreKind::User);
               bool shared = SavePart(ValueStoreKind::Shared);
               if (m_UserPart.MoveWaited)
                   user = SavePart(ValueStoreKind::User);
               return user && shared;
           });
}

// Others write the same store meanwhile: another user's page, the same user's other sheet. So the store is read again
// just before it is written, and only what this list changed is laid over what it holds now.
bool CWMarkLinkFromToReg::SavePart(ValueStoreKind store) {
    const bool shared = store == ValueStoreKind::Shared;
    Part& part = PartOf(shared);
    part.MoveWaited = false;
    const bool changed = HasUserChanged(shared);
    // The predefined watermarks of a first opening are stored while the store is still empty.
    const bool storesPredefined = part.State == StoredListState::Absent && !EntriesOf(shared).empty();
    if (!changed && !storesPredefined)
        return true;
    // The host answers a failed read as it answers for no value: a store that held a list, or signs of one, and now
    // answers nothing may only have failed to answer. It is asked again; what is still not known is not written over by
    // this save. A store that fails so at the next save too is taken as one whose list cannot be read, which this
    // list's part of it replaces, so that the user can save at all.
    const auto failed = [&](const StoredList& list) { return list.ReadFailed || (list.Silent && !part.EmptyAtLoad); };
    StoredList now = ReadStoredList(*m_pHost, store);
    if (failed(now))
        now = ReadStoredList(*m_pHost, store);
    StoredList known = now;
    if (failed(now)) {
        if (!changed)
            return true;
        if (!part.FailedToAnswer) {
            part.FailedToAnswer = true;
            return false;
        }
        known.State = StoredListState::Unreadable;
    }
    if (!changed && now.State != StoredListState::Absent)
        return true;

    const std::vector<Written> merged = Merge(shared, known);
    std::vector<WMSettingsRecord> records;
    records.reserve(merged.size());
    for (const Written& written : merged)
        records.push_back(written.Record);
    std::vector<Entry*> refits;
    refits.reserve(merged.size());
    const bool same = now.State == StoredListState::Read && now.Count == records.size() &&
                      std::ranges::equal(records, now.Records, HaveSameBytes);
    const StoredListWrite result =
        same && !part.CountRefused ? StoredListWrite::kWritten : WriteStoredList(*m_pHost, store, records, now);
    // A store that takes no write is no failure of the user's while they have changed nothing in it.
    if (result == StoredListWrite::kRefused)
        return !changed;
    // Records whose count was refused are read as written, and the next save writes the count again.
    part.FailedToAnswer = false;
    NoteWritten(shared, merged, refits);
    part.CountRefused = result == StoredListWrite::kRecordsOnly;
    part.HasUnsavedChanges = part.CountRefused || !part.Deleted.empty();
    // Nothing that follows the write may fail: the store holds it. A node that cannot be fitted anew shows what the
    // user had, until the next refit.
    CatchAll([&] { Refit(refits); });
    return !part.CountRefused || !changed;
}

std::vector<CWMarkLinkFromToReg::Entry*> CWMarkLinkFromToReg::EntriesOf(bool shared) const {
    std::vector<Entry*> entries;
    for (const auto& entry : m_Entries) {
        if ((entry->Node.FromSharedStore != 0) == shared)
            entries.push_back(entry.get());
    }
    return entries;
}

// A record that this list read is found again by its name: the one of its bytes, else the first of its name by where it
// was stored. A predefined watermark that stood in is found by its place, else by its text's id and its name. What
// nothing here claims is another writer's, and stays where it is.
std::vector<CWMarkLinkFromToReg::Written> CWMarkLinkFromToReg::Merge(bool shared, const StoredList& now) {
    struct Claim {
        size_t StoredAt;
        const WMSettingsRecord* Record;
        Entry* From;  // null for a deletion
        bool Done = false;
        bool ByBytesOnly = false;
    };
    const std::vector<Entry*> entries = EntriesOf(shared);
    std::vector<Claim> claims;
    for (Entry* entry : entries) {
        if (entry->StoredAt)
            claims.push_back({*entry->StoredAt, &entry->Baseline, entry});
    }
    for (const Deletion& deletion : PartOf(shared).Deleted) {
        if (!WaitsForItsMove(shared, deletion.Record))
            claims.push_back({deletion.StoredAt, &deletion.Record, nullptr});
    }
    // A new watermark finds a record of its very bytes, which a write of this list's left there though it did not
    // count. The user's store lists every record of a name, the shared store only the first, so in the user's store a
    // new watermark also takes the place of one of its name that another writer added since the list was read whole.
    std::vector<WMSettingsRecord> choices;
    choices.reserve(entries.size());
    const bool readWhole = PartOf(shared).State == StoredListState::Read;
    for (Entry* entry : entries) {
        if (!entry->StoredAt && !entry->StandsInAt) {
            const bool byName = !shared && readWhole;
            claims.push_back(
                {std::numeric_limits<size_t>::max(), &choices.emplace_back(ChoiceOf(*entry)), entry, false, !byName});
        }
    }
    std::ranges::stable_sort(claims, {}, &Claim::StoredAt);

    // The stand-ins first, so that each finds its own record wherever the others are.
    std::vector<Entry*> standInAt(now.Records.size(), nullptr);
    const auto place = [&](Entry* entry, auto&& fits) {
        for (size_t position = 0; position < now.Records.size(); ++position) {
            if (standInAt[position] == nullptr && fits(position)) {
                standInAt[position] = entry;
                return true;
            }
        }
        return false;
    };
    // From the surest match to the loosest, each for every stand-in that has none yet. The text's id follows the
    // language that made the record, so the last match is any predefined record in the stand-in's place.
    using Fit = std::function<bool(const Entry&, size_t)>;
    const auto& records = now.Records;
    const Fit fits[] = {
        [&](const Entry& standIn, size_t at) {
            return at == standIn.StandsInAt && IsStandInFor(records[at], standIn.Baseline);
        },
        [&](const Entry& standIn, size_t at) {
            return IsStandInFor(records[at], standIn.Baseline) && HaveSameName(records[at], standIn.Baseline);
        },
        [&](const Entry& standIn, size_t at) { return IsStandInFor(records[at], standIn.Baseline); },
        [&](const Entry& standIn, size_t at) { return at == standIn.StandsInAt && records[at].IsPredefined != 0; },
    };
    for (const Fit& fit : fits) {
        for (Entry* entry : entries) {
            if (entry->StandsInAt && std::ranges::find(standInAt, entry) == standInAt.end())
                place(entry, [&](size_t at) { return fit(*entry, at); });
        }
    }

    const auto laidOver = [](WMSettingsRecord record, const Entry& entry) {
        if (!IsUnedited(entry))
            LayEditsOver(record, ChoiceOf(entry), entry.Baseline);
        return record;
    };
    std::vector<Written> result;
    for (size_t position = 0; position < now.Records.size(); ++position) {
        const WMSettingsRecord& record = now.Records[position];
        if (Entry* standIn = standInAt[position]) {
            result.push_back({laidOver(record, *standIn), standIn});
            continue;
        }
        const auto open = [&](const Claim& claim) { return !claim.Done && HaveSameName(*claim.Record, record); };
        auto claim = std::ranges::find_if(
            claims, [&](const Claim& claim) { return open(claim) && HaveSameBytes(*claim.Record, record); });
        if (claim == claims.end())
            claim = std::ranges::find_if(claims, [&](const Claim& claim) { return open(claim) && !claim.ByBytesOnly; });
        if (claim == claims.end()) {
            result.push_back({record, nullptr});
            continue;
        }
        claim->Done = true;
        if (claim->From != nullptr) {
            const bool replaces = !claim->From->StoredAt;
            result.push_back({replaces ? ChoiceOf(*claim->From) : laidOver(record, *claim->From), claim->From});
        }
    }

    // Then what this list holds and the store does not: a watermark deleted elsewhere stays deleted unless the user
    // changed it here, and one that stood in is stored only into a store that still has no list, or when changed. Of a
    // list whose data are no records, only this list's part is known.
    const bool known = now.State != StoredListState::Unreadable;
    for (Entry* entry : entries) {
        if (std::ranges::find(result, entry, &Written::From) != result.end())
            continue;
        // Predefined watermarks that stood in for a list that is there now, or into an empty store for one that could
        // not be read or that were made without the paper, are no list of the user's. A list that cannot be read is
        // replaced by the whole of this list's part.
        const bool onlyStoodIn =
            entry->StandsInAt &&
            (now.State == StoredListState::Read ||
             (now.State == StoredListState::Absent && PartOf(shared).State != StoredListState::Absent));
        const bool gone = (known && entry->StoredAt) || onlyStoodIn;
        if (gone && IsUnedited(*entry))
            continue;
        const bool storedUnreadable = !known && entry->StoredAt;
        result.push_back({storedUnreadable ? laidOver(entry->Baseline, *entry) : ChoiceOf(*entry), entry});
    }

    // In the shared store, a record of this list goes ahead of another of its name, which would hide it from the next
    // load.
    for (size_t index = shared ? result.size() : 0; index-- > 0;) {
        if (result[index].From == nullptr)
            continue;
        for (size_t earlier = 0; earlier < index; ++earlier) {
            if (result[earlier].From == nullptr && HaveSameName(result[earlier].Record, result[index].Record)) {
                const Written hidden = result[earlier];
                result.erase(result.begin() + static_cast<ptrdiff_t>(earlier));
                result.insert(result.begin() + static_cast<ptrdiff_t>(index), hidden);
                --earlier;
                --index;
            }
        }
    }
    return result;
}

// From now on the store holds these bytes, whatever fits a node to this machine later. A node whose record holds
// what another writer changed is to show it: `refits`, with room for each node, gets those.
void CWMarkLinkFromToReg::NoteWritten(bool shared, const std::vector<Written>& written, std::vector<Entry*>& refits) {
    for (size_t position = 0; position < written.size(); ++position) {
        Entry* entry = written[position].From;
        if (entry == nullptr)
            continue;
        const WMSettingsRecord& record = written[position].Record;
        if (!HasSameChoices(record, ChoiceOf(*entry)))
            refits.push_back(entry);
        entry->Baseline = entry->Chosen = record;
        entry->Unedited = *entry->Node.Settings.GetRecord();
        entry->StoredAt = position;
        entry->StandsInAt.reset();
    }
    Part& part = PartOf(shared);
    part.State = StoredListState::Read;
    part.EmptyAtLoad = false;
    std::erase_if(part.Deleted, [&](const Deletion& deletion) { return !WaitsForItsMove(shared, deletion.Record); });
    part.MoveWaited = !part.Deleted.empty();
}

// A watermark that went to the other store, under the name of one that it took the place of here, takes that one out
// only once the other store holds it.
bool CWMarkLinkFromToReg::WaitsForItsMove(bool shared, const WMSettingsRecord& deleted) const {
    return std::ranges::any_of(m_Entries, [&](const auto& entry) {
        return (entry->Node.FromSharedStore != 0) != shared && !entry->StoredAt &&
               HaveSameName(*entry->Node.Settings.GetRecord(), deleted);
    });
}

bool CWMarkLinkFromToReg::HasUnstoredEdits() const {
    return HasUnsavedChanges() || std::ranges::any_of(m_Entries, [](const auto& entry) { return !IsUnedited(*entry); });
}

bool CWMarkLinkFromToReg::IsUnedited(const Entry& entry) {
    return HasSameChoices(ChoiceOf(entry), entry.Baseline);
}

WMSettingsRecord CWMarkLinkFromToReg::ChoiceOf(const Entry& entry) {
    WMSettingsRecord choice = entry.Chosen;
    LayEditsOver(choice, *entry.Node.Settings.GetRecord(), entry.Unedited);
    return choice;
}

bool CWMarkLinkFromToReg::HasUserChanged(bool shared) const {
    const Part& part = shared ? m_SharedPart : m_UserPart;
    return part.HasUnsavedChanges || !part.Deleted.empty() ||
           std::ranges::any_of(m_Entries, [shared](const auto& entry) {
               return (entry->Node.FromSharedStore != 0) == shared && !IsUnedited(*entry);
           });
}
