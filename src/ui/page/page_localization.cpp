/*
 * Fits the page to the host's language: first the dialog template, then the labels, and separately
 * the access letters. Choosing the template resolves the language and sets the Western code page,
 * which holds until the controls are localised. Widening a text reads that same code page, so its
 * result depends on how far this sequence has come.
 */
#include "ui/page/page_localization.h"

#include "base/code_page.h"
#include "base/windows_version.h"
#include "host/resource_ids.h"
#include "ui/host_access.h"
#include "ui/rules/language_tables.h"

namespace {

constexpr ControlText kPageLabels[] = {
    {IDC_NAME_LABEL, IDS_NAME_LABEL},
    {IDC_SAVE, IDS_SAVE},
    {IDC_PAGES_LABEL, IDS_PAGES_LABEL},
    {IDC_PAGE_LIST_LABEL, IDS_PAGE_LIST_LABEL},
    {IDC_FIRST_PAGE, IDS_FIRST_PAGE},
    {IDC_WATERMARK_LABEL, IDS_WATERMARK_LABEL},
    {IDC_NEW, IDS_NEW},
    {IDC_DELETE, IDS_DELETE},
    {IDC_TEXT_LABEL, IDS_TEXT_LABEL},
    {IDC_COPIES_LABEL, IDS_COPIES_LABEL},
    {IDC_SPACING_LABEL, IDS_SPACING_LABEL},
    {IDC_SPACING_UNIT, IDS_UNIT_TENTH_INCHES},
    {IDC_OFFSET_X_LABEL, IDS_OFFSET_X_LABEL},
    {IDC_OFFSET_Y_LABEL, IDS_OFFSET_Y_LABEL},
    {IDC_ANGLE_LABEL, IDS_ANGLE_LABEL},
    {IDC_ANCHOR_AT_CENTER, IDS_ANCHOR_AT_CENTER},
    {IDC_FONT_LABEL, IDS_FONT_LABEL},
    {IDC_COLOR_LABEL, IDS_COLOR_LABEL},
    {IDC_IMAGE_PATH_LABEL, IDS_IMAGE_PATH_LABEL},
    {IDC_IMAGE_COLOR_LABEL, IDS_COLOR_LABEL},
    {IDC_BROWSE, IDS_BROWSE},
    {IDC_SCALE_LABEL, IDS_SCALE_LABEL},
    {IDC_FIT_TO_PAGE, IDS_FIT_TO_PAGE},
    {IDC_INTENSITY_LABEL, IDS_INTENSITY_LABEL},
};

}  // namespace

// All zero until `SetAccessKeys` has run, and a zero letter matches no key.
AccessLetter g_AccessLetters[kAccessKeyCount];

PageLocalization::PageLocalization() : Localization{Role::kPage, SystemConversionCodePage()} {}

uint32_t PageLocalization::GetDialogTemplateId() {
    // This only tests that the host answers; `ResolveLanguage` fetches the record into
    // `m_pHostInfo` itself.
    if (AskHost(m_pOwner, &CApiDriverHost::GetHostInfo) == nullptr)
        return 0;
    ResolveLanguage();
    m_CodePage = kWesternCodePage;  // until the controls are localised
    const uint32_t windows = WindowsMajorVersion();
    // Looked up before the call of `UsesSegoeUi`, which can put the host's own language in place
    // of an override in `m_UILanguage`.
    const uint32_t scriptTemplate = ScriptTemplateOf(m_UILanguage, windows);
    return scriptTemplate != 0 ? scriptTemplate : GeneralTemplate(IsVistaOrLater() && UsesSegoeUi(), windows);
}

void PageLocalization::LocalizePage(HWND page) {
    LocalizeControls(page, kPageLabels);
}

void PageLocalization::SetAccessKeys() {
    m_pHostInfo = AskHost(m_pOwner, &CApiDriverHost::GetHostInfo);
    const std::string_view letters = AccessLettersOf(RequestedLanguage());
    // The letters stand in the order of `AccessKeyIndex`, and there may be at most
    // `kAccessKeyCount` of them, as both arrays end there.
    for (size_t key = 0; key < letters.size(); ++key) {
        m_AccessKeys[key] = static_cast<uint8_t>(letters[key]);
        // Holds for A to Z: 'N' is 78, so 78 - 65 + 97 gives 110, which is 'n'.
        g_AccessLetters[key] = {letters[key], static_cast<char>(letters[key] - 'A' + 'a')};
    }
}

wchar_t* PageLocalization::ToWide(std::span<wchar_t> out, std::string_view in) const {
    WidenInto(out, in, m_CodePage);
    return out.data();
}

char* PageLocalization::ToMultiByte(std::span<char> out, std::wstring_view in) const {
    NarrowTo(out, in);
    return out.data();
}

bool PageLocalization::IsNonWesternCodePage() const {
    return m_CodePage != kWesternCodePage;
}
