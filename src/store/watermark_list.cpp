// The list in memory. Loading and saving are in watermark_list_load.cpp and watermark_list_save.cpp.

#include "store/watermark_list.h"

#include <algorithm>
#include <cwchar>
#include <utility>

#include "base/exception_barrier.h"
#include "store/color_passes.h"
#include "store/default_watermarks.h"

WMListNode* CWMarkLinkFromToReg::AddNode(const WMSettingsRecord* record, uint8_t shared) {
    if (record == nullptr || !m_pHeadEntry)
        return nullptr;
    return CatchOutOfMemory(nullptr, [&] {
        WMListNode* node = &Append(*record, shared != 0).Node;
        // The part is marked as changed only once the append has worked, so running out of memory
        // leaves list and marks as they were.
        PartOf(shared != 0).HasUnsavedChanges = true;
        return node;
    });
}

void CWMarkLinkFromToReg::StartPending() {
    if (!m_pHeadEntry)
        return;
    Entry& head = *m_pHeadEntry;
    // Only what differs from Unedited after this counts as the user's edit.
    head.Chosen = head.Baseline = head.Unedited = *head.Node.Settings.GetRecord();
    head.Node.Settings.TrackUnedited(&head.Unedited);
    m_bPending = true;
}

void CWMarkLinkFromToReg::DropPending() {
    if (m_pHeadEntry)
        m_pHeadEntry->Node.Settings.TrackUnedited(nullptr);
    m_bPending = false;
}

WMListNode* CWMarkLinkFromToReg::AddPending(const WMSettingsRecord* record, uint8_t shared) {
    if (record == nullptr || !m_pHeadEntry || !m_bPending)
        return AddNode(record, shared);
    // Say a refit left AngleFromDiagonal at 0 where Chosen holds 1: a record that still has 0 does
    // not differ from Unedited there, so the choice keeps 1.
    WMSettingsRecord choice = m_pHeadEntry->Chosen;
    LayEditsOver(choice, *record, m_pHeadEntry->Unedited);
    WMListNode* node = AddNode(record, shared);
    if (node != nullptr) {
        // AddNode took the fitted record for the choice, so both are replaced; a failed add leaves
        // the watermark pending.
        m_Entries.back()->Chosen = m_Entries.back()->Baseline = choice;
        DropPending();
    }
    return node;
}

WMListNode* CWMarkLinkFromToReg::UpdateNode(const wchar_t* name, const WMSettingsRecord* record, uint8_t shared) {
    // IndexOf alone would match an empty name to a nameless watermark.
    const int32_t index = FindNodeByName(name) != nullptr ? IndexOf(name) : -1;
    WMListNode* node = UpdateByIndex(index, record);
    if (node != nullptr && node->FromSharedStore != (shared != 0 ? 1 : 0)) {
        // This finds the old store by the flag, so it must come before the flag changes.
        TakeOutOfStore(*m_Entries[static_cast<size_t>(index)]);
        node->FromSharedStore = shared != 0 ? 1 : 0;
        PartOf(shared != 0).HasUnsavedChanges = true;
    }
    return node;
}

WMListNode* CWMarkLinkFromToReg::UpdateByIndex(int32_t index, const WMSettingsRecord* record) {
    WMListNode* node = GetNodeByIndex(index);
    if (node == nullptr || record == nullptr)
        return nullptr;
    PartOf(node->FromSharedStore != 0).HasUnsavedChanges = true;
    node->Settings.SetRecord(record);
    return node;
}

bool CWMarkLinkFromToReg::DeleteByName(const wchar_t* name) {
    return DeleteByIndex(IndexOf(name));
}

bool CWMarkLinkFromToReg::DeleteByIndex(int32_t index) {
    const WMListNode* node = GetNodeByIndex(index);
    if (node == nullptr)
        return false;
    // With index 2, node 1 must get node 3 as its Next before the erase frees node 2.
    TakeOutOfStore(*m_Entries[static_cast<size_t>(index)]);
    (index == 0 ? GetHead() : GetNodeByIndex(index - 1))->Next = node->Next;
    m_Entries.erase(m_Entries.begin() + index);
    return true;
}

// With both parts at their defaults, nothing counts as changed and the state is Unreadable, so a
// later save returns before it touches a store.
void CWMarkLinkFromToReg::RemoveAll() {
    m_Entries.clear();
    m_pHeadEntry.reset();
    m_bPending = false;
    m_UserPart = {};
    m_SharedPart = {};
}

WMListNode* CWMarkLinkFromToReg::GetNodeByIndex(int32_t index) const {
    return index >= 0 && std::cmp_less(index, m_Entries.size()) ? &m_Entries[static_cast<size_t>(index)]->Node
                                                                : nullptr;
}

WMListNode* CWMarkLinkFromToReg::FindNodeByName(const wchar_t* name) const {
    return name != nullptr && *name != L'\0' ? GetNodeByIndex(IndexOf(name)) : nullptr;
}

// Gives the node's own record: a change made through it sets no unsaved mark, but HasUnstoredEdits
// finds it by comparison.
WMSettingsRecord* CWMarkLinkFromToReg::FindRecordByName(const wchar_t* name) const {
    WMListNode* node = FindNodeByName(name);
    return node != nullptr ? node->Settings.GetRecord() : nullptr;
}

// 0 means the user's store, and also that nothing has this name.
uint8_t CWMarkLinkFromToReg::GetFlagByName(const wchar_t* name) const {
    const WMListNode* node = FindNodeByName(name);
    return node != nullptr ? node->FromSharedStore : 0;
}

void CWMarkLinkFromToReg::FillArray(CNameArray* array) const {
    if (array == nullptr)
        return;
    for (const auto& entry : m_Entries)
        array->InsertAt(entry->Node.Settings.GetRecord(), CNameArray::kPlainKind, CNameArray::kAtEnd);
}

std::optional<PredefinedWatermarks> CWMarkLinkFromToReg::MakePredefined() const {
    return m_pHost != nullptr ? MakePredefinedWatermarks(*m_pHost) : std::nullopt;
}

void CWMarkLinkFromToReg::BuildPredefined(WMSettingsRecord* out) const {
    std::ranges::copy(MakePredefined().value_or(PredefinedWatermarks{}), out);
}

bool CWMarkLinkFromToReg::ResetToPredefined() {
    // Blank records would be stored in the place of the predefined ones.
    const std::optional<PredefinedWatermarks> records = MakePredefined();
    if (!records)
        return false;
    for (const WMSettingsRecord& record : *records) {
        if (AddNode(&record, 0) == nullptr)
            return false;
    }
    // The result tells only that the records were appended; a failed save shows in
    // HasUnsavedChanges.
    if (!m_bNoAutoSave)
        SaveToRegistry();
    return true;
}

void CWMarkLinkFromToReg::NormalizeColors() {
    if (m_pHost != nullptr)
        NormalizeRecordColors(RecordsToFit(GetCount()), *m_pHost, m_pDriverSettings);
}

void CWMarkLinkFromToReg::ApplyDevicePalette() {
    if (m_pHost != nullptr)
        ApplyPaletteToRecords(RecordsToFit(GetCount()), *m_pHost, m_pDriverSettings);
}

// The first match wins when names repeat.
int32_t CWMarkLinkFromToReg::IndexOf(const wchar_t* name) const {
    const auto found = std::ranges::find_if(m_Entries, [name](const auto& entry) {
        return name != nullptr && _wcsicmp(entry->Node.Settings.GetRecord()->Name, name) == 0;
    });
    return found != m_Entries.end() ? static_cast<int32_t>(found - m_Entries.begin()) : -1;
}

CWMarkLinkFromToReg::Entry& CWMarkLinkFromToReg::Append(const WMSettingsRecord& record, bool shared) {
    auto entry = std::make_unique<Entry>();
    entry->Unedited = record;
    TerminateTexts(entry->Unedited);
    // A save compares these bytes with the store's, so they stay as given; the node and Unedited
    // share the terminated texts, so a new node counts as unedited.
    entry->Chosen = entry->Baseline = record;
    entry->Node.Settings.SetRecord(&entry->Unedited);
    entry->Node.Settings.TrackUnedited(&entry->Unedited);
    entry->Node.FromSharedStore = shared ? 1 : 0;

    // Taken first, since back() is the new node afterwards; linking last keeps the chain whole if
    // the insertion fails.
    WMListNode& last = m_Entries.empty() ? *GetHead() : m_Entries.back()->Node;
    Entry& added = *m_Entries.emplace_back(std::move(entry));
    last.Next = &added.Node;
    return added;
}

void CWMarkLinkFromToReg::TakeOutOfStore(Entry& entry) {
    Part& part = PartOf(entry.Node.FromSharedStore != 0);
    part.HasUnsavedChanges = true;
    // A node without a stored record needs no deletion. The baseline lets a save find the record
    // by its bytes, then by its name.
    if (entry.StoredAt)
        part.Deleted.push_back({*entry.StoredAt, entry.Baseline});
    // Without a place, a moved node counts as new in its other store.
    entry.StoredAt.reset();
    entry.StandsInAt.reset();
}

// What fits a node to this machine is no edit, so it is done to the unedited copy too.
std::vector<WMSettingsRecord*> CWMarkLinkFromToReg::RecordsToFit(size_t nodeCount) const {
    std::vector<WMSettingsRecord*> records;
    // A load lists the user's nodes first, so a prefix can stand for them: 3 of 5 nodes give 6
    // pointers. nodeCount must not exceed the list's length.
    for (const auto& entry : std::span{m_Entries}.first(nodeCount)) {
        records.push_back(entry->Node.Settings.GetRecord());
        records.push_back(&entry->Unedited);
    }
    return records;
}
