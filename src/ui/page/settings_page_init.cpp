// Preparing the page each time the host shows it.

#include "host/resource_ids.h"
#include "ui/host_access.h"
#include "ui/host_help.h"
#include "ui/page/combo_box.h"
#include "ui/page/settings_page.h"
#include "ui/rules/page_ranges.h"

namespace {

constexpr int kPreviewInset = 3;
constexpr int kKoreanFontFieldHeight = 17;
constexpr size_t kUnitLabelCapacity = 400;

constexpr uint32_t kEditingControls[] = {IDC_NAME,   IDC_TEXT,      IDC_FONT,      IDC_TEXT_SIZE, IDC_COLOR,
                                         IDC_COPIES, IDC_SPACING,   IDC_OFFSET_X,  IDC_OFFSET_Y,  IDC_ANGLE,
                                         IDC_SCALE,  IDC_INTENSITY, IDC_IMAGE_PATH};

// In pixels, for the languages whose "Restore Defaults" does not fit.
int32_t RestoreButtonGrowth(uint8_t language) {
    constexpr int32_t kThai = 10;
    constexpr int32_t kLithuanian = 36;
    if (language == LANG_THAI)
        return kThai;
    return language == LANG_LITHUANIAN ? kLithuanian : 0;
}

}  // namespace

uint32_t ApiControlSetWatermark::InitPage() {
    if (m_bInitialized)
        return 1;
    LocalizePage(m_hDlg);
    SendToItem(IDC_NAME, EM_LIMITTEXT, kNameCapacity - 1);
    SendToItem(IDC_TEXT, EM_LIMITTEXT, kNameCapacity - 1);
    SendToItem(IDC_PAGE_LIST, EM_LIMITTEXT, kMaxPageListLength);
    SetAccessKeys();
    if (!InitPageData())
        return 0;
    if (m_hDlg == nullptr) {
        RefreshPage(false);
        return 0;
    }

    ShowItem(m_hDlg, IDC_RESTORE_DEFAULTS, IsDefaultsMode() != 0);
    m_bRestoreEnabled = m_bRestoreEnabled && IsDefaultsMode() != 0;
    HideControl(m_hDlg, IDC_EXTRA_BUTTON);
    m_bDragging = m_bInDragArea = false;
    m_ptDragStart = m_ptDragCurrent = {};
    m_CellWidth = m_CellHeight = 0;
    m_CurrentTool = Tool::kMove;
    m_bTrackEdits = true;

    MeasurePreview();
    SetUpWindowOnce();
    CreateLockIcon();
    m_HelpFiles = PageHelpFiles{LocateHelp(*this)};
    InitPageControls();
    RefreshPage(false);
    FocusItem(IDC_WATERMARK_LIST);
    RelayoutControls(m_hDlg, IDD_PAGE);
    MeasurePreview();
    m_bInitialized = true;
    return 1;
}

// On a failure the watermarks stay as they were, so a page that is already showing them goes on working.
bool ApiControlSetWatermark::InitPageData() {
    CApiDriverHost* host = HostOf(m_pOwner);
    FetchDeviceMode();
    m_pDeviceRecord = AskHost(m_pOwner, &CApiDriverHost::GetDeviceRecord);
    if (host == nullptr || m_pDevMode == nullptr || m_pDriverSettings == nullptr || m_pDeviceRecord == nullptr)
        return false;
    AbandonPendingWatermark();
    if (!CreatePrivateData() && !m_pPrivateCopy)
        return false;

    m_bAnsiHost = m_bAnsiHostRestore = HasAnsiHost(m_pOwner);
    m_bUserStoreReadOnly = m_bUserStoreReadOnly || host->IsUserStoreReadOnly();
    m_bMayEdit = IsDefaultsMode() != 0 || host->CanChangeSettings();
    if (!m_pWMList)
        m_pWMList = std::make_unique<CWMarkLinkFromToReg>(m_pDriverSettings, m_pPrivateCopy.get(), host);
    ReloadWatermarkList(host);
    return true;
}

// What must not be done twice to the same windows.
void ApiControlSetWatermark::SetUpWindowOnce() {
    if (m_bWindowSetUp)
        return;
    SubclassButtons();
    SubclassToolbar();
    m_hToolbar = CreateStyleToolbar();
    m_hToolBitmap.reset(static_cast<HBITMAP>(
        LoadImageW(m_hResModule, MAKEINTRESOURCEW(IDB_TOOL_STRIP), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (const int32_t growth = RestoreButtonGrowth(PrimaryLanguage(m_UILanguage)); growth != 0) {
        GrowControl(m_hDlg, IDC_RESTORE_DEFAULTS, growth, 0);
        MoveControl(m_hDlg, IDC_RESTORE_DEFAULTS, -growth, 0);
    }
    m_bWindowSetUp = true;
}

void ApiControlSetWatermark::InitPageControls() {
    ShowControl(m_hDlg, IDC_SPACING_UNIT);
    const uint32_t unit = IsMetric() ? IDS_UNIT_MILLIMETERS : IDS_UNIT_TENTH_INCHES;
    SetItemText(m_hDlg, IDC_SPACING_UNIT, HostString(unit, kUnitLabelCapacity).c_str());
    for (const uint32_t id : kEditingControls)
        SetItemFont(m_hDlg, id, m_hSmallFont.get(), false);
    // After the font, which resets the height.
    if (PrimaryLanguage(m_UILanguage) == LANG_KOREAN)
        ComboBox{m_hDlg, IDC_FONT}.SetFieldHeight(kKoreanFontFieldHeight);
    for (const NumericField& field : NumericFields())
        SetSpinRange(field);
    // The other lists are filled for each watermark that is shown.
    FillPageSelectionList(m_hDlg);
}

void ApiControlSetWatermark::MeasurePreview() {
    GetControlClientRect(IDC_PREVIEW, &m_rcPreview, m_hDlg);
    InflateRect(&m_rcPreview, -kPreviewInset, -kPreviewInset);
    m_rcDragArea = m_rcPreview;
}

uint32_t ApiControlSetWatermark::RelayoutControls(HWND window, uint32_t layoutId) const {
    return CallHostRelayout(m_pOwner, window, layoutId);
}
