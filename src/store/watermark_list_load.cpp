#include <algorithm>

#include "base/bounded_string.h"
#include "base/exception_barrier.h"
#include "base/trace.h"
#include "store/color_passes.h"
#include "store/default_face.h"
#include "store/default_watermarks.h"
#include "store/installed_faces.h"
#include "store/watermark_list.h"

namespace {

// False when the record needs the paper, and that is not known.
bool FitToPaper(WMSettingsRecord& record, CApiDriverHost& host) {
    if (record.AngleFromDiagonal == 1) {
        const std::optional<int32_t> angle = PaperDiagonalAngle(host);
        if (!angle)
            return false;
        record.Angle = *angle;
        record.AngleFromDiagonal = 0;
    }
    record.Centered = 0;
    return true;
}

void FallBackOnPredefined(StoredList& list, CApiDriverHost& host) {
    const std::optional<PredefinedWatermarks> predefined = MakePredefinedWatermarks(host);
    const PredefinedWatermarks records = predefined.value_or(PredefinedWatermarks{});
    list.Records.assign(records.begin(), records.end());
    // Once stored, blank records would take the place of the predefined ones for good.
    if (!predefined)
        list.State = StoredListState::Unreadable;
}

}  // namespace

bool CWMarkLinkFromToReg::LoadFromRegistry() {
    RemoveAll();
    return m_pHost != nullptr && CatchAll(false, [this] { return Load(); });
}

bool CWMarkLinkFromToReg::Load() {
    m_pHeadEntry = std::make_unique<Entry>();
    StoredList user = ReadStoredList(*m_pHost, ValueStoreKind::User);
    const StoredList shared = ReadStoredList(*m_pHost, ValueStoreKind::Shared);
    const StoredListState userFound = user.State;
    if (user.State != StoredListState::Read)
        FallBackOnPredefined(user, *m_pHost);

    const bool complete = ListUserRecords(user.Records, user.State == StoredListState::Read);
    ListSharedRecords(shared.Records, complete);
    // Until here both lists count as unreadable, so that a load that runs out of memory is not saved over them.
    m_UserPart.State = user.State;
    m_SharedPart.State = shared.State;
    m_UserPart.EmptyAtLoad = userFound == StoredListState::Absent;
    m_SharedPart.EmptyAtLoad = shared.State == StoredListState::Absent;
    if (!complete)
        return false;

    if (user.State == StoredListState::Absent && !m_bNoAutoSave) {
        SaveToRegistry();
        if (m_UserPart.State == StoredListState::Read)
            WritePredefinedOrderMark(*m_pHost);
    }
    ReplaceMissingFaces(user.Records.size());
    NormalizeColors();
    ApplyDevicePalette();
    return true;
}

// The list stops at a record that cannot be fitted to the paper. False then; the rest stays in the store, which a save
// merges with. The records are the store's when `stored` is set, else made up here to stand in for them.
bool CWMarkLinkFromToReg::ListUserRecords(std::span<const WMSettingsRecord> records, bool stored) {
    for (size_t position = 0; position < records.size(); ++position) {
        WMSettingsRecord record = records[position];
        if (!FitToPaper(record, *m_pHost))
            return false;
        Entry& entry = Append(record, false);
        entry.Baseline = entry.Chosen = records[position];
        (stored ? entry.StoredAt : entry.StandsInAt) = position;
    }
    return true;
}

// A record is hidden by an earlier one of its name.
void CWMarkLinkFromToReg::ListSharedRecords(std::span<const WMSettingsRecord> records, bool show) {
    for (size_t position = 0; show && position < records.size(); ++position) {
        WMSettingsRecord record = records[position];
        TerminateTexts(record);
        if (FindNodeByName(record.Name) == nullptr) {
            Entry& entry = Append(record, true);
            entry.Baseline = entry.Chosen = records[position];
            entry.StoredAt = position;
        }
    }
}

void CWMarkLinkFromToReg::ReplaceMissingFaces(size_t nodeCount) {
    for (const auto& entry : std::span{m_Entries}.first(nodeCount))
        DebugTrace("Fontname is [%s]\n", entry->Node.Settings.GetRecord()->FontFace);

    // Every system has some font. A failure to list them must not cost each watermark its face.
    const FaceNames installed = InstalledTrueTypeFaces();
    if (installed.empty())
        return;
    const std::string fallback = DefaultFace(m_pHost);
    for (WMSettingsRecord* record : RecordsToFit(nodeCount)) {
        if (!installed.contains(FieldText(record->FontFace)))
            CopyToField(record->FontFace, fallback);
    }
}

void CWMarkLinkFromToReg::RefitToMachine() {
    if (m_pHost == nullptr)
        return;
    CatchAll([this] {
        std::vector<Entry*> entries;
        for (const auto& entry : m_Entries)
            entries.push_back(entry.get());
        if (m_bPending)
            entries.push_back(m_pHeadEntry.get());
        Refit(entries);
    });
}

// Each node shows anew what the user chose, fitted to the paper, fonts and printer of now. One that needs the paper,
// while that is not known, stays as it is.
void CWMarkLinkFromToReg::Refit(const std::vector<Entry*>& entries) {
    struct Refitted {
        Entry* entry;
        WMSettingsRecord choice;
        WMSettingsRecord fitted;
    };
    const FaceNames installed = InstalledTrueTypeFaces();
    const std::string fallback = DefaultFace(m_pHost);
    std::vector<Refitted> refits;
    refits.reserve(entries.size());
    for (Entry* entry : entries) {
        const WMSettingsRecord choice = ChoiceOf(*entry);
        WMSettingsRecord fitted = choice;
        if (FitToMachine(fitted, entry->Node, installed, fallback))
            refits.push_back({entry, choice, fitted});
    }
    std::vector<WMSettingsRecord*> records;
    records.reserve(refits.size());
    for (Refitted& refit : refits)
        records.push_back(&refit.fitted);
    NormalizeRecordColors(records, *m_pHost, m_pDriverSettings);
    ApplyPaletteToRecords(records, *m_pHost, m_pDriverSettings);

    for (Refitted& refit : refits) {
        WMSettingsRecord& node = *refit.entry->Node.Settings.GetRecord();
        refit.entry->Chosen = refit.choice;
        // The page titles a predefined watermark in the language of now.
        node = FittedChoice(refit.choice, refit.fitted, node);
        TerminateTexts(node);
        refit.entry->Unedited = node;
    }
}

// As a load fits a record: the paper and the fonts only for those of the user's store. False when the paper is needed
// and not known.
bool CWMarkLinkFromToReg::FitToMachine(WMSettingsRecord& record, const WMListNode& node, const FaceNames& installed,
                                       const std::string& fallback) const {
    TerminateTexts(record);
    if (node.FromSharedStore != 0)
        return true;
    if (!FitToPaper(record, *m_pHost))
        return false;
    if (!installed.empty() && !installed.contains(FieldText(record.FontFace)))
        CopyToField(record.FontFace, fallback);
    return true;
}
