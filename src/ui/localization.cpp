#include "ui/localization.h"

#include "base/bounded_string.h"
#include "base/code_page.h"
#include "base/trace.h"
#include "base/windows_version.h"
#include "store/host_strings.h"
#include "store/ui_language.h"
#include "ui/dialog_items.h"
#include "ui/host_access.h"

namespace {

constexpr size_t kControlTextCapacity = 400;
constexpr size_t kMostBytesPerCharacter = 3;  // when the system's code page is UTF-8
constexpr int kPointsPerInch = 72;
// The templates leave room for 8 points.
constexpr uint16_t kTallFontPoints = 9;
constexpr int32_t kTallFontGrowth = 2;

template <class LogFont>
LogFont DescribeFont(HWND window, uint16_t points, uint32_t charset, int weight) {
    const WindowDC dc{window};
    LogFont font{};
    font.lfHeight = -MulDiv(points, GetDeviceCaps(dc.get(), LOGPIXELSY), kPointsPerInch);
    font.lfWeight = weight;
    font.lfCharSet = static_cast<BYTE>(charset);
    font.lfOutPrecision = OUT_TT_PRECIS;
    font.lfClipPrecision = CLIP_EMBEDDED;
    font.lfQuality = PROOF_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH;
    return font;
}

// The override goes off in the host's own record, and so for every later reader.
void DropOverrideUnder(UiLanguageCode language, HostInfoRecord* hostInfo) {
    if (hostInfo != nullptr && AdmitsNoOverride(language))
        hostInfo->LanguageOverrideOn = 0;
}

}  // namespace

bool Localization::IsWin2000OrLater() {
    return WindowsMajorVersion() >= kWindows2000;
}

bool Localization::IsVistaOrLater() {
    return WindowsMajorVersion() >= kWindowsVista;
}

bool Localization::IsWindows10OrLater() {
    return WindowsMajorVersion() >= kWindows10;
}

bool Localization::IsRtlLanguage() const {
    return ReadsRightToLeft(m_UILanguage);
}

bool Localization::UsesSegoeUi() {
    m_UILanguage = HostLanguageOf(m_pOwner);
    return PrefersSegoeUi(m_UILanguage);
}

UiLanguageCode Localization::RequestedLanguage() const {
    return LOWORD(EffectiveUiLanguage(HostOf(m_pOwner)));
}

void Localization::ResolveLanguage() {
    m_pHostInfo = AskHost(m_pOwner, &CApiDriverHost::GetHostInfo);
    DropOverrideUnder(HostLanguageOf(m_pOwner), m_pHostInfo);
    m_UILanguage = LOWORD(EffectiveUiLanguage(HostOf(m_pOwner), m_pHostInfo));
}

uint32_t Localization::SelectCodePage() {
    ResolveLanguage();
    m_CodePage = CodePageOf(m_UILanguage);
    return m_CodePage;
}

void Localization::SelectDialogFont() {
    const uint32_t hostKind = HostKindOf(m_pOwner);
    m_bAnsiText = hostKind == kHostKindAnsi;
    SelectCodePage();
    // An override to a language that admits none serves this page and is then switched off.
    if (m_Role == Role::kPage)
        DropOverrideUnder(m_UILanguage, m_pHostInfo);

    if (const DialogFont* font = ScriptFontOf(m_UILanguage))
        AdoptFont(*font);
    else if (PrimaryLanguage(m_UILanguage) == LANG_ENGLISH)
        AdoptFont(GeneralFont(IsVistaOrLater(), hostKind == kHostKindClassicFonts));
    else
        AdoptFont(GeneralFont(IsVistaOrLater() && UsesSegoeUi(), false));
}

void Localization::AdoptFont(const DialogFont& font) {
    m_FontCharset = font.Charset;
    m_FontPoints = font.Points;
    if (m_bAnsiText && font.NarrowFace != nullptr)
        CopyToField(m_FontFaceA, font.NarrowFace);
    else if (m_bAnsiText && font.NarrowFaceId != 0)
        NarrowTo(m_FontFaceA, HostString(font.NarrowFaceId));
    else
        CopyToField(m_FontFaceW, font.WideFace);
}

UniqueFont Localization::CreateDialogFont(HWND window, uint16_t points, uint32_t charset, const wchar_t* face) {
    auto font = DescribeFont<LOGFONTW>(window, points, charset, FW_NORMAL);
    CopyToField(font.lfFaceName, face);
    return UniqueFont{CreateFontIndirectW(&font)};
}

void Localization::EnsureSmallFont(HWND dialog, bool narrow, int narrowWeight) {
    if (m_hSmallFont)
        return;
    if (!narrow) {
        m_hSmallFont = CreateDialogFont(dialog, m_FontPoints, m_FontCharset, m_FontFaceW);
        return;
    }
    auto font = DescribeFont<LOGFONTA>(dialog, m_FontPoints, m_FontCharset, narrowWeight);
    CopyToField(font.lfFaceName, FieldText(m_FontFaceA));
    m_hSmallFont.reset(CreateFontIndirectA(&font));
}

void Localization::TraceSmallFont(bool forWideCaption) const {
    DebugTrace(forWideCaption ? "????m_hSmallFont = %d    Error = %d\n" : "m_hSmallFont = %d    Error = %d\n",
               static_cast<int>(HandleToLong(m_hSmallFont.get())), static_cast<int>(GetLastError()));
}

void Localization::LocalizeControls(HWND dialog, std::span<const ControlText> controls,
                                    std::span<const CaptionEntry> captions) {
    SelectDialogFont();
    const bool grow = m_FontPoints == kTallFontPoints && dialog != m_hGrownDialog;
    for (const ControlText& control : controls) {
        if (m_Role == Role::kPage) {
            EnsureSmallFont(dialog, false);
            if (m_hSmallFont)
                SetItemFont(dialog, control.ControlId, m_hSmallFont.get(), true);
        }
        const std::wstring text = HostString(control.StringId, kControlTextCapacity);
        if (grow) {
            GrowItem(dialog, control.ControlId, 0, kTallFontGrowth);
            m_hGrownDialog = dialog;
        }
        if (m_bAnsiText)
            SetNarrowControlText(dialog, control.ControlId, text);
        else
            SetWideControlText(dialog, control.ControlId, text);
    }
    for (const CaptionEntry& caption : captions)
        LoadCaption(dialog, caption);
}

void Localization::SetNarrowControlText(HWND dialog, uint32_t id, std::wstring_view text) {
    char narrow[kControlTextCapacity];
    NarrowTo(narrow, text);
    const UiLanguageCode language = RequestedLanguage();
    EnsureSmallFont(dialog, true, ReadsRightToLeft(language) ? FW_MEDIUM : FW_NORMAL);
    TraceSmallFont();
    if (!IsWesternLanguage(language))
        SetItemFont(dialog, id, m_hSmallFont.get(), true);
    SendDlgItemMessageA(dialog, static_cast<int>(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(narrow));
}

void Localization::SetWideControlText(HWND dialog, uint32_t id, const std::wstring& text) {
    EnsureSmallFont(dialog, false);
    TraceSmallFont();
    if (m_Role == Role::kDialog)
        SetItemFont(dialog, id, m_hSmallFont.get(), true);
    SetItemText(dialog, id, text.c_str());
}

void Localization::LoadCaption(HWND dialog, const CaptionEntry& caption) {
    const std::wstring text = HostString(caption.StringId, caption.Buffer.size());
    CopyToField(caption.Buffer, text);
    EnsureSmallFont(dialog, m_bAnsiText);
    TraceSmallFont(!m_bAnsiText);
    if (m_bAnsiText)
        SetWindowTextA(dialog, Narrowed(text).c_str());
    else
        SetWindowTextW(dialog, text.c_str());
}

std::wstring Localization::HostString(uint32_t id, size_t capacity) const {
    return LoadHostString(HostOf(m_pOwner), id, static_cast<uint32_t>(capacity));
}

void Localization::NarrowTo(std::span<char> out, std::wstring_view text) const {
    const bool isPage = m_Role == Role::kPage;
    if (isPage ? m_bAnsiText && m_CodePage == kWesternCodePage : m_CodePage == 0)
        NarrowByLowByte(out, text);
    else if (!NarrowInto(out, text, m_CodePage) && !isPage)
        TraceFailedConversion();
}

void Localization::TraceFailedConversion() {
    DebugTrace("BaseDlg::CopyString(): Error - Could not convert the string!\n");
}

std::string Localization::Narrowed(std::wstring_view text) const {
    std::string narrow(text.size() * kMostBytesPerCharacter + 1, '\0');
    NarrowTo(narrow, text);
    narrow.resize(TextOrEmpty(narrow.c_str()).size());
    return narrow;
}
