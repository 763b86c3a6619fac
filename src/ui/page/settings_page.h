// The settings page. Each group of members below names the source file that holds it, settings_page_<concern>.cpp.
//
// Three things always agree: the watermark list, the combo box that shows it, and the current watermark. An edit goes
// straight into the current watermark, which is a node of the list; Apply copies it into the device mode.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/global_memory.h"
#include "store/watermark_list.h"
#include "ui/item_images.h"
#include "ui/page/page_help.h"
#include "ui/page/page_localization.h"
#include "ui/rules/control_states.h"
#include "ui/rules/numeric_fields.h"
#include "ui/transparent_bitmap.h"
#include "ui/window_subclass.h"

class ApiControlSetWatermark final : public CApiControlSetPage, public PageLocalization {
public:
    ApiControlSetWatermark() = default;
    ~ApiControlSetWatermark();

    // The host's slots (settings_page.cpp, but for `ApplyChanges` and `OnControlCommand`)
    void* Destroy(uint32_t flags) noexcept override;
    uint32_t GetKind() noexcept override { return kControlSetKindPage; }
    uint32_t GetControlSetId() noexcept override { return m_ControlSetId; }
    uint32_t GetTitleId() noexcept override;
    uint32_t Reserved4() noexcept override { return 0; }
    const wchar_t* GetTitle() noexcept override { return L"Watermark"; }
    SIZE* GetDialogSize(SIZE* size) noexcept override;
    SIZE* GetDefaultSize(SIZE* size) noexcept override;
    void SetPosition(int32_t x, int32_t y) noexcept override { m_Position = {x, y}; }
    void SetExtent(uint32_t x, uint32_t y) noexcept override { m_Extent = {x, y}; }
    uint32_t GetExtentX() noexcept override { return m_Extent.cx; }
    uint32_t GetExtentY() noexcept override { return m_Extent.cy; }
    uint64_t GetUserData() noexcept override { return m_UserData; }
    uint32_t Reserved13(uint8_t) noexcept override { return 0; }
    uint32_t Reserved14(uint16_t) noexcept override { return 1; }
    uint32_t ShowPage(HWND parent) noexcept override;
    void ActivatePage(uint32_t) noexcept override;
    uint32_t ValidateSettings(uint32_t) noexcept override;
    uint32_t Reserved18() noexcept override { return 1; }
    uint32_t ApplyChanges() noexcept override;
    void SetOwner(CApiCtrlSetCollection* owner) noexcept override { m_pOwner = owner; }
    CApiCtrlSetCollection* GetOwner() noexcept override { return m_pOwner; }
    void AttachHost(CApiDriverHost* host) noexcept override;
    void Reserved23(void*) noexcept override {}
    uint32_t Reserved24() noexcept override { return 1; }
    void SetDefaultsMode(uint8_t on) noexcept override { m_bDefaultsMode = on; }
    uint8_t IsDefaultsMode() noexcept override { return m_bDefaultsMode; }
    uint32_t GetParameter(uint32_t, void*, uint32_t) noexcept override { return kParameterRefused; }
    uint32_t SetParameter(uint32_t id, void** data, uint32_t size) noexcept override;
    uint32_t LeavePage() noexcept override;
    uint32_t OnControlCommand(HWND control) noexcept override;
    void Reserved31() noexcept override {}
    void Reserved32() noexcept override {}
    void* Reserved33() noexcept override { return nullptr; }
    uint32_t LoadResString(uint32_t id, wchar_t* wide, char* narrow) noexcept override;

    void SetResourceModule(HMODULE module) { m_hResModule = module; }
    void SetControlSetId(uint32_t id) { m_ControlSetId = id; }
    void SetDefaultSize(uint32_t cx, uint32_t cy) { m_DefaultSize = {static_cast<LONG>(cx), static_cast<LONG>(cy)}; }
    // The result of opening the printer's driver-data key with that access.
    LSTATUS CanOpenPrinterDriverData(REGSAM access) const;

    // Dialog items (items)
    static void EnableControl(HWND dialog, uint32_t id);
    static void DisableControl(HWND dialog, uint32_t id);
    static void ShowControl(HWND dialog, uint32_t id);
    static void HideControl(HWND dialog, uint32_t id);
    static void GrowControl(HWND dialog, uint32_t id, int32_t dx, int32_t dy);
    static void MoveControl(HWND dialog, uint32_t id, int32_t dx, int32_t dy);
    static void GetControlClientRect(uint32_t id, RECT* rect, HWND dialog);
    static void RectToClient(HWND window, RECT* rect);
    static uint32_t HitTestControl(uint32_t id, uint32_t packedPoint, HWND dialog);
    bool EnableDlgItem(uint32_t id, bool enable) const;
    void DisableListButtons() const;
    void SetOffsetLabelState(uint8_t state);

    // Texts and message boxes (texts). Functions that take a `wchar_t*` work in place.
    int32_t ShowMessageById(uint32_t textId, uint32_t captionId, UINT flags);
    void StripMnemonics(wchar_t* text) const;
    void StripEllipsis(wchar_t* text) const;
    static wchar_t* TrimBlanks(wchar_t* text);
    static char* CopyNarrow(std::span<char> out, std::string_view in);
    static wchar_t* CopyWide(std::span<wchar_t> out, std::wstring_view in);
    static char* NarrowByLowByte(std::span<char> out, std::wstring_view in);
    uint32_t GetTextPathExtent(HWND window, std::wstring_view text) const;
    void RestoreTextField(WMItem item, uint32_t id) const;

    // Pictures (pictures)
    void DrawPngIcons(const PAINTSTRUCT* paint) const;
    bool DrawPngOnItem(HWND dialog, const PAINTSTRUCT* paint, uint32_t pngId, uint32_t itemId,
                       const IconPlacement& placement = {}) const;
    void DrawPng(HWND dialog, HDC dc, const ItemImageInfo& info) const;
    static bool DrawBitmapOnItem(HWND dialog, const PAINTSTRUCT* paint, uint32_t bitmapId, uint32_t itemId);
    static void DrawTransparentBitmap(HWND dialog, HDC dc, const ItemImageInfo& info, DWORD operation);
    bool DrawOemBitmapOnItem(HWND dialog, const PAINTSTRUCT* paint, uint32_t mode, uint32_t bitmapId,
                             uint32_t itemId) const;
    void DrawOemTransparentBitmap(HDC dc, const ItemImageInfo& info, DWORD operation) const;
    bool DrawBitmapAtControl(HDC dc, uint32_t itemId, const CTransparentBitmap& bitmap, POINT from, SIZE size) const;
    bool DrawItemBitmap(const PAINTSTRUCT* paint) const;
    // The resource bitmap above a bar of the current watermark's colour.
    UniqueBitmap MakeColorButtonBitmap(uint32_t bitmapId) const;

    // Help (help). The dialog procedure uses the first two, which leave it to the host.
    uint32_t ShowSmallHelp(HWND window, uint32_t helpId) const;
    uint32_t ShowBigHelp(const HELPINFO* request, uint32_t helpId) const;
    uint32_t OnHelp(HWND window, LPARAM parameter, UINT message) const;
    uint32_t OnHelpTopic(HWND window) const;

    // The rules that need no page
    static bool CheckPageListChars(std::string_view text);
    static bool ValidatePageList(std::string_view text);
    static bool ValidatePageRange(std::string_view item);
    static bool IsPageInList(uint32_t page, std::string_view list);
    static bool IsNumericText(const wchar_t* text);
    static uint32_t ColorToNameId(COLORREF color);
    static uint32_t GetImageTypeFromPath(std::wstring_view path);

private:
    struct Extent {
        uint32_t cx = 0;
        uint32_t cy = 0;
    };

    // What an edit means for the preview.
    enum class Repaint { kNothing, kPreview, kGeometry };

    enum class Tool { kNone, kMove, kRotate };

    struct ToolButton {
        WindowSubclass subclass;
        Tool tool = Tool::kNone;
        bool pressed = false;
        ApiControlSetWatermark* page = nullptr;
    };

    enum PushButton : size_t { kNewButton, kDeleteButton, kSaveButton, kBrowseButton, kExtraButton, kButtonCount };

    static constexpr UINT kDefaultBeep = 0xFFFFFFFF;
    static constexpr int32_t kNotListed = -1;
    // The combo box shows "no watermark", then a pending watermark if there is one, then the list from its end.
    static constexpr int kNoWatermarkEntry = 0;
    static constexpr int kPendingEntry = 1;
    // Posted by the page to itself when the watermark list closes; wParam is 1 when the user confirmed the entry.
    static constexpr UINT kWatermarkListClosed = WM_APP + 1;
    // Of a name and of a text.
    static constexpr size_t kNameCapacity = sizeof(WMSettingsRecord::Name) / sizeof(wchar_t);

    // The window's life (settings_page.cpp)
    void CreatePageDialog(HWND parent);
    void DetachWindows();
    void OnPageDestroy();
    void FetchDeviceMode();

    // Initialisation (init)
    uint32_t InitPage();
    bool InitPageData();
    void SetUpWindowOnce();
    void InitPageControls();
    void MeasurePreview();
    uint32_t RelayoutControls(HWND window, uint32_t layoutId) const;

    // Showing the data in the controls (refresh)
    void RefreshPage(bool reload);
    void ReloadWatermarkList(CApiDriverHost* host);
    void PointListAtHost(CApiDriverHost* host);
    void FetchHostInfo();
    void FitPageToHost(bool keepEdits);
    void ShowCurrentWatermark();
    void ShowRefittedWatermark();
    void ShowChangedContent();
    void RefreshEditControls();
    void RefreshImageControls();
    void RefreshTextControls();
    void RefreshPositionControls();
    void RefreshCheckBox(uint32_t id) const;

    // The dialog procedure (messages)
    static INT_PTR PageDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void PaintPreview(const PAINTSTRUCT& paint);
    bool RedrawPreview(HWND dialog) const;
    void OnMeasureItem(MEASUREITEMSTRUCT* item);
    void OnPageDrawItem() const {}  // the page draws no item of a control itself
    bool OnNotify(const NMHDR* header);
    void OnHotKey(uint32_t key) const;

    // Commands (commands)
    // A control's notification, or the closing of the watermark list, finds a page that can act on it.
    bool TakesCommands() const { return m_bWindowSetUp && m_pPrivateCopy && m_pWMList; }
    uint32_t OnCommand(WPARAM wParam);
    uint32_t OnListCommand(int id, uint32_t code);
    void OnPagesCommand(int id, uint32_t code);
    bool OnEditorCommand(int id, uint32_t code);
    void OnNameChange();
    void OnTextChange();
    void OnAnchorCheck();
    void OnFitToPageCheck();
    void NoteEdit(Repaint repaint);
    void NoteChange();

    // The list and the current watermark (list)
    void FillWatermarkList();
    void ListWatermarks();
    int32_t FindBlockWatermark() const;
    int32_t FindWatermark(const wchar_t* name) const;
    int32_t FindRecord(const WMSettingsRecord* record) const;
    int EntryOfPosition(int32_t position) const;
    void SelectWatermark(int entry);
    void SetCurrentWatermark(CWMSettings* watermark, int entry);
    void ForgetCurrentWatermark();
    void FitWatermarkDropWidth() const;
    WMSettingsRecord* CurrentRecord() const { return m_pCurrentWM != nullptr ? m_pCurrentWM->GetRecord() : nullptr; }
    int32_t CurrentNumber(WMItem item) const { return m_pCurrentWM != nullptr ? m_pCurrentWM->GetNumber(item) : 0; }

    // New, Save, Delete and choosing another watermark (editing)
    uint32_t NewWatermark();
    uint32_t StartNewWatermark();
    std::wstring UnusedName(std::wstring_view base) const;
    bool MakeDefaults(CWMSettings& watermark);
    void AbandonPendingWatermark();
    uint32_t SaveWatermark();
    uint32_t SaveUnderTakenName(int32_t position);
    uint32_t StoreWatermark(bool overwrite);
    int32_t FindOtherWatermark(const wchar_t* name) const;
    bool MayOverwrite(int32_t position) const;
    void DeleteWatermark(bool silent);
    uint32_t OnWatermarkSelChange();
    void OnWatermarkListClosed(bool confirmed);
    void LeavePendingWatermark(int picked);
    void SwitchToEntry(int entry);
    bool CheckName();
    bool CheckContent();
    bool CheckEdits();
    bool HasUnsavedEdits() const;

    // The image file (image)
    bool CheckImageFile(bool chosenAnew = false);
    bool IsImagePathEdited() const;
    void AdoptImageFile(const std::wstring& path);
    void BrowseImageFile();
    static bool CanReadFile(const wchar_t* path);

    // Who may do what (states)
    bool IsLocked() const;
    bool ModelTakesWatermarks() const;
    bool IsReadOnlyEntry(int32_t position) const;
    bool IsCurrentReadOnly() const;
    ControlStates CurrentControlStates() const;
    void UpdateControlStates();
    void ReleaseFitToPage(int editId);
    void OfferRestoreDefaults(bool offer);

    // The password lock (lock)
    bool IsPasswordStored(const char* valueName) const;
    void CreateLockIcon();
    void DestroyLockIcon();
    void DropLockIconIfUnlocked();
    static LRESULT LockIconProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void DrawLockIcon(HWND icon) const;
    void Unlock();

    // Numeric fields (numbers)
    void OnNumericCommand(const NumericField& field, uint32_t code);
    bool OnNumericEdit(const NumericField& field, uint32_t code);
    void OnSpinStep(const NumericField& field, int32_t delta);
    void RestoreNumericField(const NumericField& field);
    void RefreshNumericField(int editId);
    void RefreshAngleField();
    void RefreshOffsetFields();
    void RefreshFieldsAfterPaint();
    void SetSpinRange(const NumericField& field) const;
    void UpdateSpacingControls() const;
    int32_t ShownValue(const NumericField& field) const;
    bool IsMetric() const { return m_pHostInfo != nullptr && m_pHostInfo->IsMetric(); }
    bool HasFixedIntensity() const { return m_pHostInfo != nullptr && m_pHostInfo->HasFixedIntensity(); }

    // The pages that get the watermark (pages)
    void FillPageSelectionList(HWND dialog) const;
    void OnPageSelectionChange();
    void OnPageListChange();
    void OnFirstPageCheck();
    void UpdatePageRangeControls();
    void ShowPageRange();
    void UpdateFirstPageCheck(bool enable);
    void SetFirstPage(bool checked);
    bool CanChoosePages() const { return m_pCurrentWM != nullptr && !IsLocked(); }
    bool IsFirstPageInList() const;
    bool AcceptPageList(bool quietly);

    // The font list (fonts)
    void FillFontCombo(HWND dialog);
    static int CALLBACK EnumFontFamProc(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM page) noexcept;
    void AddFontFace(std::wstring_view face);
    void SortFontFaces();
    void SetComboDropWidth(HWND dialog, uint32_t id) const;
    bool LocalizeCjkFontName(std::span<char> face) const;
    void SelectRecordFont();
    // `fitted`: the page, not the user, picks that face.
    bool TakeFontFromList(int index, bool fitted);
    void OnFontSelChange();

    // The colour lists (colors)
    void FillColorList(HWND dialog) const;
    void FillImageColorList(HWND dialog) const;
    void SelectListFromRecord(uint32_t id);
    void OnColorSelChange();
    void OnImageColorSelChange();
    COLORREF ColorFromStringId(uint32_t id);
    COLORREF ChooseCustomColor();

    // Bold, italic and the tooltip (toolbar)
    HWND CreateStyleToolbar();
    void SubclassToolbar();
    static LRESULT ToolbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnToolbarMouseMove(uint32_t x);
    void OnToolbarKey();
    void OnStyleCommand();
    void ShowStyleButtons() const;
    static void SetStyleButtonState(HWND toolbar, int buttonId, bool checked, bool enabled);
    void ShowToolTip(uint32_t stringId, HWND tool);
    void CreateToolTip();
    void DestroyToolTip();

    // The keyboard on the push buttons (buttons)
    void SubclassButtons();
    static LRESULT NewButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT DeleteButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT SaveButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT BrowseButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT ExtraButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT ButtonProc(PushButton button, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnButtonKey(PushButton button, WPARAM key);
    void RunButton(PushButton button);

    // Moving and rotating on the preview (tools)
    void UpdateToolButtons();
    void CreateToolButton(ToolButton& button, HWND preview, POINT at, Tool tool, int id);
    static LRESULT ToolButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void DrawToolButton(HDC dc, Tool tool) const;
    void SelectTool(Tool tool);
    void OnMouseMessage(UINT message, POINT at);
    void BeginPreviewDrag(Tool tool, POINT at);
    void TrackPreviewDrag(POINT at);
    void EndPreviewDrag();
    void ShowDraggedPosition();

    // The device mode (apply)
    bool CreatePrivateData();
    // The host's block 20000 as it is now, if it has one.
    std::optional<WatermarkPrivateData> ReadHostBlock();
    // Takes the host's block 20000 when it differs from what the page last read or wrote there: another of the host's
    // pages has copied settings into the device mode. True then, when the page is to show the block's watermark.
    bool TakeBlockCopiedIn();
    // Whether the current watermark's unsaved edits all lie in the list, and could be stored without a question.
    bool EditsWaitInTheList();
    std::optional<uint32_t> SettleUnsavedEdits();
    void WriteDeviceMode(CApiDriverHost& host);
    void SyncPrintQuality();
    bool GetDefaultDevMode();
    std::optional<WatermarkPrivateData> ReadDefaultBlock();
    bool IsDefaultSettings();
    bool RestoreDefaults();

    // Shared by the concerns above (items, texts)
    void FocusItem(uint32_t id) const;
    void SelectAllAndFocus(uint32_t id) const;
    LRESULT SendToItem(uint32_t id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    DWORD SelectionStart(uint32_t id) const;
    void SetCaret(uint32_t id, DWORD position) const;
    bool IsItemEnabled(uint32_t id) const;
    bool IsItemChecked(uint32_t id) const;
    std::wstring TrimmedItemText(uint32_t id, size_t capacity) const;
    int32_t ShowMessage(const std::wstring& text, uint32_t captionId, UINT flags);
    void Complain(uint32_t textId);
    int32_t AskToSave(UINT buttons);

    // What the host stores here
    HMODULE m_hResModule = nullptr;
    uint32_t m_ControlSetId = 2500;
    POINT m_Position{};
    Extent m_Extent;
    uint64_t m_UserData = 0;
    SIZE m_DefaultSize{155, 150};
    SIZE m_DialogSize{};
    uint8_t m_bDefaultsMode = 0;

    // The host's records. It may move a device mode between two calls, so those are fetched again before each use.
    DEVMODEW* m_pDevMode = nullptr;
    DriverSettingsRecord* m_pDriverSettings = nullptr;
    const DeviceCapabilityRecord* m_pDeviceRecord = nullptr;
    DEVMODEW* m_pDefaultDevMode = nullptr;
    const void* m_pDefaultPrivateData = nullptr;
    LockedGlobal m_hDefaultDevMode;  // the wide copy of an ANSI host's

    // What the host allows
    bool m_bAnsiHost = false;
    bool m_bAnsiHostRestore = false;
    bool m_bMayEdit = false;
    bool m_bUserStoreReadOnly = false;
    bool m_bColorOutput = false;

    // The watermarks
    std::unique_ptr<WatermarkPrivateData> m_pPrivateCopy;
    // The host's block as the page last read or wrote it.
    std::optional<WatermarkPrivateData> m_BlockSeen;
    std::unique_ptr<CWMarkLinkFromToReg> m_pWMList;
    CNameArray m_NameArray;
    uint32_t m_WMCount = 0;
    CWMSettings* m_pCurrentWM = nullptr;  // of a node of the list; of its head while a new watermark is pending
    int32_t m_CurrentIndex = 0;
    int m_WMComboSel = kNoWatermarkEntry;
    // Counts the changes of the current watermark. A modal dialog pumps messages, so one may happen while it is open;
    // its answer is then void.
    uint32_t m_SelectionSerial = 0;
    bool m_bChangingSelection = false;
    Extent m_TextExtent;
    bool m_bWatermarkOn = false;
    bool m_bNewPending = false;
    bool m_bOnBeforeNew = false;
    bool m_bFirstPage = false;

    // The dialog
    HWND m_hDlg = nullptr;
    bool m_bWindowSetUp = false;  // this window has its subclasses and toolbar buttons, and shows the data
    bool m_bInitialized = false;  // since the page was last shown
    bool m_bInitializing = true;  // until the first activation; no change is recorded meanwhile
    bool m_bChanged = false;
    bool m_bTrackEdits = false;  // notifications are the user's edits, not echoes of the page's own writing
    bool m_bUpdating = false;    // those of the numeric fields and the toolbar are ignored altogether
    bool m_bRestoringPageList = false;
    bool m_RefreshEdits = false;  // the preview recomputes some values, which the fields show after the next paint
    bool m_bRestoreEnabled = false;
    uint8_t m_OffsetLabelState = 0;
    std::vector<std::wstring> m_FontFaces;
    PageHelpFiles m_HelpFiles;

    // The lock icon, a child of the host's sheet
    HWND m_hLockIcon = nullptr;
    CTransparentBitmap m_LockBitmap;
    WindowSubclass m_pfnLockIconProc;

    // The toolbar, the tooltip and the push buttons
    HWND m_hToolbar = nullptr;
    WindowSubclass m_ToolbarSubclass;
    UniqueBitmap m_ToolbarImages[2];
    int m_ToolbarHotButton = 0;
    std::optional<int> m_ToolbarKeyToggle;  // the button that a key is about to press
    HWND m_hToolTip = nullptr;
    TOOLINFOW m_ToolInfo{};
    WindowSubclass m_ButtonSubclasses[kButtonCount];

    // The preview and its tools, in the page's client coordinates
    RECT m_rcPreview{};
    int32_t m_CellWidth = 0;
    int32_t m_CellHeight = 0;
    POINT m_ptAnchor{};
    ToolButton m_ToolButtons[2];  // rotate, move
    UniqueBitmap m_hToolBitmap;
    Tool m_CurrentTool = Tool::kNone;

    // The drag in progress
    RECT m_rcDragArea{};
    bool m_bDragging = false;
    bool m_bInDragArea = false;
    Tool m_DragTool = Tool::kNone;
    POINT m_ptDragStart{};
    POINT m_ptDragCurrent{};
    POINT m_DragStartOffset{};
    int32_t m_DragStartAngle = 0;
};
