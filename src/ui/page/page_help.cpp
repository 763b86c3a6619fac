/*
 * Decides how the page answers a request for help: with which viewer, which file and which window.
 * The choice comes back as a `HelpRequest`. A WM_HELP brings its own window, while a point on the
 * screen is first matched against the page's controls. Popups share one table of contexts; the
 * page's topic goes by its number instead.
 */
#include "ui/page/page_help.h"

#include <algorithm>

#include "host/resource_ids.h"
#include "ui/dialog_items.h"

namespace {

constexpr uint32_t kPageTopic = 343;
constexpr DWORD kNoHelp = 0xFFFFFFFF;

// Popup requests carry the address of this table, so it must stay in static storage and close with
// the zero pair, which marks its end for the viewer.
constexpr HelpContext kContexts[] = {
    {IDC_WATERMARK_LABEL, 373},
    {IDC_WATERMARK_LIST, 373},
    {IDC_NEW, 374},
    {IDC_DELETE, 375},
    {IDC_EDIT_BUTTON, 376},
    {IDC_PAGES_LABEL, 377},
    {IDC_PAGES_ALL, 377},
    {IDC_PAGES_FIRST, 377},
    {IDC_PAGES_ALL_BUT_FIRST, 377},
    {IDC_PAGES_LISTED, 377},
    {IDC_PAGE_LIST, 377},
    {IDC_FIRST_PAGE, 378},
    {IDC_PREVIEW, 379},
    {IDC_LOGO, 205},
    {IDC_RESTORE_DEFAULTS, 420},
    {IDC_PAGE_LIST_LABEL, kNoHelp},
    {IDC_EXTRA_BUTTON, 308},
    {0, 0},
};

// Windows takes these, like any disabled control, for a part of the page.
constexpr uint32_t kStaticControls[] = {IDC_WATERMARK_LABEL, IDC_PAGES_LABEL, IDC_PREVIEW, IDC_LOGO};

// The restore button has its context 420 in the table but is not looked for by point. The zero
// pair and entries marked `kNoHelp` are skipped too.
bool AnswersToPoint(const HelpContext& context) {
    return context.ControlId != 0 && context.ControlId != IDC_RESTORE_DEFAULTS && context.ContextId != kNoHelp;
}

uint32_t ControlAt(HWND page, uint32_t packedPoint) {
    for (const HelpContext& context : kContexts) {
        if (AnswersToPoint(context) && HitTestItem(context.ControlId, packedPoint, page) != 0)
            return context.ControlId;
    }
    return 0;
}

HelpViewer ViewerOf(const PageHelpFiles& files) {
    return files.m_bWinHelp ? HelpViewer::kWinHelp : HelpViewer::kHtmlHelp;
}

HelpRequest PagePopup(HelpViewer viewer, HWND target, const std::string& path) {
    return PopupRequest(viewer, target, path, reinterpret_cast<ULONG_PTR>(kContexts));
}

HelpRequest ChoosePopupAt(const PageHelpFiles& files, HWND page, uint32_t packedPoint) {
    const uint32_t id = ControlAt(page, packedPoint);
    if (id == 0)
        return {};
    if (files.m_bWinHelp)
        return PagePopup(HelpViewer::kWinHelp, page, files.m_pszHelpFile);
    HWND control = DialogItem(page, id);
    // For an enabled IDC_NEW the request names the page, for a disabled one the button itself.
    const bool needsNaming = std::ranges::count(kStaticControls, id) != 0 || !IsWindowEnabled(control);
    return PagePopup(HelpViewer::kHtmlHelp, needsNaming ? control : page, files.m_pszHelpPopupFile);
}

}  // namespace

PageHelpFiles::PageHelpFiles(const HelpLocation& location)
    : m_pszHelpFile{JoinHelpPath(location.Directory, location.Name)},
      m_pszHelpPopupFile{PopupHelpPath(location.Directory, location.Name)},
      m_bWinHelp{ViewerFor(location.Name) == HelpViewer::kWinHelp} {}

HelpRequest ChoosePagePopup(const HelpLocation& location, const PageHelpFiles& files, bool deviceHasHelp,
                            const HelpMessage& message) {
    // A help file found for this name comes before the device check, so it answers even for a
    // device without help.
    if (const std::string_view ownFile = OwnHelpFileFor(location.Name); !ownFile.empty())
        return PagePopup(HelpViewer::kWinHelp, message.Page, JoinHelpPath(location.Directory, ownFile));
    if (!deviceHasHelp)
        return {};
    // The message alone tells a packed point from a pointer, so this test must come before the
    // cast to HELPINFO.
    if (message.Message != WM_HELP)
        return ChoosePopupAt(files, message.Page, static_cast<uint32_t>(message.Parameter));
    const auto* request = reinterpret_cast<const HELPINFO*>(message.Parameter);
    if (request == nullptr)
        return {};
    return PagePopup(ViewerOf(files), static_cast<HWND>(request->hItemHandle), files.m_pszHelpFile);
}

HelpRequest ChoosePageTopic(const PageHelpFiles& files, HWND page) {
    return TopicRequest(ViewerOf(files), page, files.m_pszHelpFile, kPageTopic);
}
