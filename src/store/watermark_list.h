// The watermarks that the settings page offers, tied to their copies in the user store and the shared store.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/watermark_block.h"
#include "store/default_watermarks.h"
#include "store/installed_faces.h"
#include "store/list_storage.h"
#include "store/name_array.h"
#include "store/wm_settings.h"

// A node keeps its address until it is deleted, or the list is emptied or loaded again.
struct WMListNode {
    CWMSettings Settings;
    WMListNode* Next = nullptr;
    uint8_t FromSharedStore = 0;
};

// Names are compared without regard to case. Index 0 is the first watermark.
class CWMarkLinkFromToReg {
public:
    CWMarkLinkFromToReg(const DriverSettingsRecord* settings, WatermarkPrivateData* block, CApiDriverHost* host)
        : m_pHost{host}, m_pDriverSettings{settings}, m_pPrivateBlock{block} {}

    // Replaces the list by the user's watermarks, or the predefined ones, followed by the shared ones, all fitted to
    // the current paper, fonts and printer. After a failure the list holds those that came before it.
    bool LoadFromRegistry();
    // Writes each store's part of the list that this list has changed, merged by name with what the store holds now:
    // what this list did not change is written as it is stored now, its changes are laid over that, what it deleted
    // goes, and its new watermarks follow. A predefined watermark that stood in for a list that could not be read gives
    // way to the record in its place. A store that holds a list that cannot be read is replaced only by a change.
    // False when a store did not take what was written, or memory ran out: that part then counts as unsaved.
    bool SaveToRegistry();
    // Whether a node was added, updated or deleted, and that is not stored yet.
    bool HasUnsavedChanges() const { return m_UserPart.HasUnsavedChanges || m_SharedPart.HasUnsavedChanges; }
    // The same, or a node holds a choice of the user's that no save has stored yet.
    bool HasUnstoredEdits() const;

    // While it is set, as it is at first, a load that falls back on the predefined watermarks does not store them.
    void SetNoAutoSave(uint8_t on) { m_bNoAutoSave = on != 0; }
    void SetDefaultsMode(uint8_t on) { m_bDefaultsMode = on != 0; }
    void SetHost(CApiDriverHost* host) { m_pHost = host; }
    // The record lies in the device mode, so it must be given anew when the host has moved that.
    void SetDriverSettings(const DriverSettingsRecord* settings) { m_pDriverSettings = settings; }

    WatermarkPrivateData* GetPrivateBlock() const { return m_pPrivateBlock; }
    uint32_t GetCount() const { return static_cast<uint32_t>(m_Entries.size()); }
    // Holds no listed watermark, and its settings are free for other use. Null until a load, and after `RemoveAll`.
    WMListNode* GetHead() const { return m_pHeadEntry ? &m_pHeadEntry->Node : nullptr; }

    // Null when there is no head or no memory.
    WMListNode* AddNode(const WMSettingsRecord* record, uint8_t shared);
    // The head's settings hold a new watermark as it was made: from now on, what fits it to this machine is no choice
    // of the user's, and a refit fits it too, until it is added or dropped.
    void StartPending();
    void DropPending();
    // Adds the new watermark of the head, as `record` holds it: stored, it is what the user chose, not what fitted it.
    WMListNode* AddPending(const WMSettingsRecord* record, uint8_t shared);
    WMListNode* UpdateNode(const wchar_t* name, const WMSettingsRecord* record, uint8_t shared);
    // The node stays in its store.
    WMListNode* UpdateByIndex(int32_t index, const WMSettingsRecord* record);
    bool DeleteByName(const wchar_t* name);
    bool DeleteByIndex(int32_t index);
    // Forgets the list, head included. The stores keep theirs, also through a later save.
    void RemoveAll();

    WMListNode* GetNodeByIndex(int32_t index) const;
    // An empty name finds nothing.
    WMListNode* FindNodeByName(const wchar_t* name) const;
    WMSettingsRecord* FindRecordByName(const wchar_t* name) const;
    uint8_t GetFlagByName(const wchar_t* name) const;
    // Appends the records in list order.
    void FillArray(CNameArray* array) const;

    // Fills `kPredefinedCount` records; with zeros when the paper is not known.
    void BuildPredefined(WMSettingsRecord* out) const;
    // Appends the predefined watermarks, and saves unless auto-save is off. False, with nothing appended, when they
    // cannot be made, as without the paper.
    bool ResetToPredefined();
    void NormalizeColors();
    void ApplyDevicePalette();
    // Fits every watermark anew to the paper, fonts and printer of now, from what the user chose: the stored record
    // with the user's edits laid over it. Edits stay edits.
    void RefitToMachine();

private:
    struct Entry {
        WMListNode Node;
        // What the node would hold if nobody had edited it in place since it was last fitted to this machine.
        WMSettingsRecord Unedited;
        // What the user chose, as of that fit and not fitted: the stored bytes, or the record as it was added, with the
        // edits made before the fit laid over them.
        WMSettingsRecord Chosen;
        // What the user's choices are measured against: the record as its store held it when the list last read or
        // wrote it, or as it was added or made.
        WMSettingsRecord Baseline;
        // Where the store of the node's flag held the baseline then, if it did.
        std::optional<size_t> StoredAt;
        // One of the predefined watermarks that stood in for a list that could not be read: its place in that list.
        std::optional<size_t> StandsInAt;
    };

    // A record that the list took out of its store, and that a save leaves out.
    struct Deletion {
        size_t StoredAt;
        WMSettingsRecord Record;
    };

    // What the list knows of one store.
    struct Part {
        StoredListState State = StoredListState::Unreadable;  // as the latest load found it, `Read` once written
        std::vector<Deletion> Deleted;
        bool HasUnsavedChanges = false;
        // The last write left the records with the count of the list before them.
        bool CountRefused = false;
        // The last write kept a deletion that waits for its watermark to be stored in the other store.
        bool MoveWaited = false;
        // The latest load found no list there: a store that answers nothing is still empty, not one that failed.
        bool EmptyAtLoad = false;
        // The last save found the store failing to answer, and wrote nothing.
        bool FailedToAnswer = false;
    };

    // A record that a save writes, and the node that it comes from, if any.
    struct Written {
        WMSettingsRecord Record;
        Entry* From = nullptr;
    };

    Part& PartOf(bool shared) { return shared ? m_SharedPart : m_UserPart; }
    std::optional<PredefinedWatermarks> MakePredefined() const;
    int32_t IndexOf(const wchar_t* name) const;
    Entry& Append(const WMSettingsRecord& record, bool shared);
    std::vector<WMSettingsRecord*> RecordsToFit(size_t nodeCount) const;
    // The node leaves its store; a save takes its stored record out.
    void TakeOutOfStore(Entry& entry);

    bool Load();
    bool ListUserRecords(std::span<const WMSettingsRecord> records, bool stored);
    void ListSharedRecords(std::span<const WMSettingsRecord> records, bool show);
    void ReplaceMissingFaces(size_t nodeCount);
    void Refit(const std::vector<Entry*>& entries);

    bool SavePart(ValueStoreKind store);
    bool HasUserChanged(bool shared) const;
    std::vector<Entry*> EntriesOf(bool shared) const;
    std::vector<Written> Merge(bool shared, const StoredList& now);
    void NoteWritten(bool shared, const std::vector<Written>& written, std::vector<Entry*>& refits);
    bool WaitsForItsMove(bool shared, const WMSettingsRecord& deleted) const;
    static bool IsUnedited(const Entry& entry);
    // What the user chose, edits made since the last fit included.
    static WMSettingsRecord ChoiceOf(const Entry& entry);
    bool FitToMachine(WMSettingsRecord& record, const WMListNode& node, const FaceNames& installed,
                      const std::string& fallback) const;

    CApiDriverHost* m_pHost;
    const DriverSettingsRecord* m_pDriverSettings;
    WatermarkPrivateData* m_pPrivateBlock;
    bool m_bDefaultsMode = false;
    bool m_bNoAutoSave = true;
    std::unique_ptr<Entry> m_pHeadEntry;
    bool m_bPending = false;
    std::vector<std::unique_ptr<Entry>> m_Entries;
    Part m_UserPart;
    Part m_SharedPart;
};
