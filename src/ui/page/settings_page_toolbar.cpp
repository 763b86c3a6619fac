// The toolbar with Bold and Italic, and the page's one tooltip window.

#include <windows.h>

#include <uxtheme.h>

#include "host/resource_ids.h"
#include "store/host_strings.h"
#include "ui/dialog_items.h"
#include "ui/host_access.h"
#include "ui/page/settings_page.h"

namespace {

// Runs a toolbar of two check buttons for the style bits of a text watermark, and one tooltip
// window that serves any window of the page. The table of buttons drives creation, mouse tracking,
// commands and display alike. A click lets the toolbar change its own check mark, which
// `OnStyleCommand` reads; a key leaves the mark alone, so `OnToolbarKey` must first record the
// button in `m_ToolbarKeyToggle`. Either way the style goes into the current record, and
// `ShowStyleButtons` sets the buttons from there. The tooltip is created when first needed and
// again if its window has gone.
struct StyleButton {
    int id;
    uint32_t bitmapId;
    uint32_t tipId;
    uint32_t style;
    uint32_t rightEdge;  // in the toolbar
};

// The right edges must ascend, because the mouse tracking takes the first button whose edge is not
// left of the pointer.
constexpr StyleButton kStyleButtons[] = {{IDC_BOLD, IDB_BOLD, IDS_BOLD_TIP, kStyleBold, 22},
                                         {IDC_ITALIC, IDB_ITALIC, IDS_ITALIC_TIP, kStyleItalic, 45}};

constexpr int kImageSize = 16;
constexpr int kMinButtonWidth = 15;
constexpr int kMaxButtonWidth = 30;
// The background colour in the button bitmaps, exchanged for the system's button face on loading.
constexpr COLORREF kImageBackground = RGB(0, 128, 128);

constexpr int kTipMilliseconds = 2000;
constexpr COLORREF kTipBackground = RGB(190, 230, 253);
constexpr COLORREF kTipText = RGB(55, 50, 17);
constexpr int kTipMargin = 5;
constexpr int kTipWidth = 200;
constexpr int kThaiTipWidth = 300;
// `TTM_GETTOOLINFOW` is not told the size of the buffer it fills, so this must be enough for the
// longest tip given to the tooltip.
constexpr size_t kToolTextCapacity = 400;

// Rebuilds the style from the two tests, so the result has no bits but those that the buttons
// stand for.
uint32_t ShownStyle(uint32_t style) {
    return (IsBoldStyle(style) ? kStyleBold : 0) | (IsItalicStyle(style) ? kStyleItalic : 0);
}

}  // namespace

HWND ApiControlSetWatermark::CreateStyleToolbar() {
    const auto send = [this](UINT message, WPARAM wParam, LPARAM lParam) {
        return SendToItem(IDC_STYLE_TOOLBAR, message, wParam, lParam);
    };
    // Must precede the adding of buttons: it tells the toolbar which layout of `TBBUTTON` to
    // expect.
    send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // Must precede the adding of images, whose size is fixed from then on.
    send(TB_SETBITMAPSIZE, 0, MAKELPARAM(kImageSize, kImageSize));

    TBBUTTON buttons[std::size(kStyleButtons)] = {};
    for (size_t index = 0; index < std::size(kStyleButtons); ++index) {
        COLORMAP background{kImageBackground, GetSysColor(COLOR_BTNFACE)};
        // The toolbar works with the handle and makes no copy, so the bitmap is kept in a member
        // and must outlive the toolbar's use of it.
        m_ToolbarImages[index].reset(
            CreateMappedBitmap(InstanceOf(m_hDlg), kStyleButtons[index].bitmapId, 0, &background, 1));
        TBADDBITMAP image{nullptr, reinterpret_cast<UINT_PTR>(m_ToolbarImages[index].get())};
        // The message returns the index of the added image, which the button then refers to.
        buttons[index].iBitmap = static_cast<int>(send(TB_ADDBITMAP, 1, reinterpret_cast<LPARAM>(&image)));
        buttons[index].idCommand = kStyleButtons[index].id;
        buttons[index].fsState = TBSTATE_ENABLED;
        // A check button changes its own state on a click, before `OnStyleCommand` asks for it.
        buttons[index].fsStyle = TBSTYLE_CHECK;
    }
    send(TB_SETBUTTONWIDTH, 0, MAKELPARAM(kMinButtonWidth, kMaxButtonWidth));
    send(TB_ADDBUTTONSW, std::size(buttons), reinterpret_cast<LPARAM>(buttons));
    send(TB_SETBUTTONSIZE, 0, MAKELPARAM(kImageSize, kImageSize));
    ShowControl(m_hDlg, IDC_STYLE_TOOLBAR);
    return DialogItem(m_hDlg, IDC_STYLE_TOOLBAR);
}

void ApiControlSetWatermark::SubclassToolbar() {
    m_ToolbarSubclass.Attach<ToolbarProc>(DialogItem(m_hDlg, IDC_STYLE_TOOLBAR), this);
}

LRESULT ApiControlSetWatermark::ToolbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A window with no page attached gets 0 for each message, and nothing below runs.
    auto* page = WindowSubclass::ObjectOf<ApiControlSetWatermark>(window);
    if (page == nullptr)
        return 0;
    if (message == WM_MOUSEMOVE)
        page->OnToolbarMouseMove(LOWORD(lParam));
    // A key that pressed no button, such as an arrow, must not be taken for the cause of this click.
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK)
        page->m_ToolbarKeyToggle.reset();

    const LRESULT result = page->m_ToolbarSubclass.CallPrevious(message, wParam, lParam);
    // The keyboard marks its button as hot, which looks just like a checked one. The toolbar would keep that mark
    // after the focus has gone, and a button of a later watermark would look pressed while its style is off.
    if (message == WM_KILLFOCUS)
        SendMessageW(window, TB_SETHOTITEM, static_cast<WPARAM>(-1), 0);
    // Without the arrows the keyboard could not reach the second button.
    return message == WM_GETDLGCODE ? result | DLGC_WANTARROWS : result;
}

void ApiControlSetWatermark::OnToolbarMouseMove(uint32_t x) {
    for (const StyleButton& button : kStyleButtons) {
        // With edges at 22 and 45, x = 10 finds Bold and x = 30 finds Italic. At x = 60 neither
        // matches, and the button found last keeps its tip.
        if (x <= button.rightEdge) {
            m_ToolbarHotButton = button.id;
            break;
        }
    }
    for (const StyleButton& button : kStyleButtons) {
        if (button.id == m_ToolbarHotButton)
            ShowToolTip(button.tipId, m_hToolbar);
    }
}

// A key sends a button's command without checking or unchecking the button.
void ApiControlSetWatermark::OnToolbarKey() {
    // The hot item is an index, or -1 if there is none, while commands go by identifier; hence the
    // second message, which fetches the button at that index.
    const LRESULT hot = SendToItem(IDC_STYLE_TOOLBAR, TB_GETHOTITEM);
    TBBUTTON button{};
    if (hot >= 0 && SendToItem(IDC_STYLE_TOOLBAR, TB_GETBUTTON, hot, reinterpret_cast<LPARAM>(&button)) != 0)
        m_ToolbarKeyToggle = button.idCommand;
}

void ApiControlSetWatermark::OnStyleCommand() {
    // While the page rewrites its controls, a command is not the user's.
    if (m_bUpdating || m_hToolbar == nullptr)
        return;
    // Takes the key's button and forgets it at once, even if nothing changes below, so that the
    // next click is judged by the check marks.
    const std::optional<int> toggled = std::exchange(m_ToolbarKeyToggle, std::nullopt);
    const uint32_t stored = CurrentRecord()->Style;
    uint32_t style = 0;
    for (const StyleButton& button : kStyleButtons) {
        // For a key, `!=` flips just the button in question. With Bold stored and the key on
        // Italic, Bold gives true != false and Italic gives false != true, so both bits are set.
        const bool checked = toggled ? HasAny(ShownStyle(stored), button.style) != (button.id == *toggled)
                                     : (SendMessageW(m_hToolbar, TB_GETSTATE, button.id, 0) & TBSTATE_CHECKED) != 0;
        style |= checked ? button.style : 0;
    }
    if (style == stored)
        return;
    // Written before the edit is noted and the buttons are shown, as `ShowStyleButtons` reads the
    // record.
    CurrentRecord()->Style = style;
    NoteEdit(Repaint::kGeometry);
    ShowStyleButtons();
}

void ApiControlSetWatermark::ShowStyleButtons() const {
    // With an image or no watermark, both buttons are shown unchecked and disabled.
    const bool isText = m_pCurrentWM != nullptr && CurrentNumber(kItemIsImage) == 0;
    const uint32_t style = isText ? ShownStyle(CurrentRecord()->Style) : 0;
    const bool enabled = isText && CurrentControlStates().textAttributes;
    for (const StyleButton& button : kStyleButtons)
        SetStyleButtonState(m_hToolbar, button.id, HasAny(style, button.style), enabled);
}

void ApiControlSetWatermark::SetStyleButtonState(HWND toolbar, int buttonId, bool checked, bool enabled) {
    // The message replaces the whole state of the button, so both flags must be sent together.
    if (toolbar != nullptr)
        SendMessageW(toolbar, TB_SETSTATE, buttonId, (enabled ? TBSTATE_ENABLED : 0) | (checked ? TBSTATE_CHECKED : 0));
}

// Gives the window that tip. The tooltip subclasses the window and shows the tip by itself.
void ApiControlSetWatermark::ShowToolTip(uint32_t stringId, HWND tool) {
    // Also true for a handle whose window has already been destroyed, in which case a new tooltip
    // is made.
    if (!IsWindow(m_hToolTip))
        CreateToolTip();
    if (m_hToolTip == nullptr)
        return;
    // Setting a width also lets the tip break into several lines.
    SendMessageW(m_hToolTip, TTM_SETMAXTIPWIDTH, 0,
                 PrimaryLanguage(m_UILanguage) == LANG_THAI ? kThaiTipWidth : kTipWidth);
    wchar_t text[kTextCapacity];
    LoadHostStringInto(text, HostOf(m_pOwner), stringId);
    StripMnemonics(text);
    StripEllipsis(text);

    wchar_t present[kToolTextCapacity] = {};
    m_ToolInfo = {};
    // A host without visual styles has the older controls, which refuse today's size.
    m_ToolInfo.cbSize = TTTOOLINFOW_V2_SIZE;
    m_ToolInfo.hwnd = m_hDlg;
    m_ToolInfo.uId = reinterpret_cast<UINT_PTR>(tool);
    m_ToolInfo.lpszText = present;
    const auto send = [this](UINT message) {
        return SendMessageW(m_hToolTip, message, 0, reinterpret_cast<LPARAM>(&m_ToolInfo));
    };
    // The tooltip finds a tool by `hwnd` and `uId`. If it knows the tool, it fills in the
    // remaining fields and copies the present text into `present`.
    const bool exists = send(TTM_GETTOOLINFOW) != 0;
    if (!exists) {
        // Needed for a new tool only; a known one has had its flags filled in by the query.
        // `TTF_IDISHWND` marks `uId` as a window handle.
        m_ToolInfo.uFlags = TTF_IDISHWND | TTF_CENTERTIP | TTF_SUBCLASS;
        m_ToolInfo.hinst = m_hResModule;
    }
    m_ToolInfo.lpszText = text;
    // Each mouse move over the toolbar ends up here, so the tip is sent only when it is new or its
    // text differs.
    if (!exists || std::wstring_view{text} != present)
        send(exists ? TTM_SETTOOLINFOW : TTM_ADDTOOLW);
    // The text is a local buffer, and the member must not keep pointing to it after the return.
    m_ToolInfo.lpszText = nullptr;
}

void ApiControlSetWatermark::CreateToolTip() {
    const uint8_t language = PrimaryLanguage(m_UILanguage);
    // For Arabic and Hebrew the tip is laid out from right to left.
    const DWORD direction = language == LANG_ARABIC || language == LANG_HEBREW ? WS_EX_LAYOUTRTL | WS_EX_RIGHT : 0;
    m_hToolTip = CreateWindowExA(direction, "tooltips_class32", nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hDlg, nullptr, m_hResModule, nullptr);
    if (m_hToolTip == nullptr)
        return;
    SendMessageW(m_hToolTip, TTM_SETDELAYTIME, TTDT_AUTOPOP, kTipMilliseconds);
    // A themed tip would ignore the colours.
    if (IsAppThemed())
        SetWindowTheme(m_hToolTip, L" ", L" ");
    SendMessageW(m_hToolTip, TTM_SETTIPBKCOLOR, kTipBackground, 0);
    SendMessageW(m_hToolTip, TTM_SETTIPTEXTCOLOR, kTipText, 0);
    RECT margin{kTipMargin, kTipMargin, kTipMargin, kTipMargin};
    SendMessageW(m_hToolTip, TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&margin));
}

void ApiControlSetWatermark::DestroyToolTip() {
    // The member is emptied first, so a second call does nothing. The window may already have gone
    // along with the dialog that owns it, hence the test.
    if (HWND tip = std::exchange(m_hToolTip, nullptr); IsWindow(tip))
        DestroyWindow(tip);
}
