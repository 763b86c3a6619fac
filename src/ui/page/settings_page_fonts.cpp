// The list of the installed fonts.

#include <algorithm>

#include "base/bounded_string.h"
#include "base/exception_barrier.h"
#include "host/resource_ids.h"
#include "store/default_face.h"
#include "ui/host_access.h"
#include "ui/page/combo_box.h"
#include "ui/page/scoped_flag.h"
#include "ui/page/settings_page.h"

namespace {

constexpr size_t kMaxFontFaces = 1024;
constexpr size_t kFaceCapacity = sizeof(WMSettingsRecord::FontFace);

}  // namespace

// Each fill adds the faces that have been installed since the last.
void ApiControlSetWatermark::FillFontCombo(HWND dialog) {
    if (const WindowDC screen{nullptr}) {
        LOGFONTW any{};
        any.lfCharSet = DEFAULT_CHARSET;
        EnumFontFamiliesExW(screen.get(), &any, EnumFontFamProc, reinterpret_cast<LPARAM>(this), 0);
    }
    const ComboBox list{dialog, IDC_FONT};
    if (static_cast<size_t>(list.Count()) != m_FontFaces.size()) {
        SortFontFaces();
        list.Clear();
        for (const std::wstring& face : m_FontFaces)
            list.Append(face);
    }
    SetComboDropWidth(dialog, IDC_FONT);
}

int ApiControlSetWatermark::EnumFontFamProc(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM page) noexcept {
    return CatchAll(1, [&] {
        ParameterAs<ApiControlSetWatermark*>(page)->AddFontFace(FieldText(font->lfFaceName));
        return 1;
    });
}

void ApiControlSetWatermark::AddFontFace(std::wstring_view face) {
    if (m_FontFaces.size() < kMaxFontFaces && std::ranges::find(m_FontFaces, face) == m_FontFaces.end())
        m_FontFaces.emplace_back(face);
}

void ApiControlSetWatermark::SortFontFaces() {
    std::ranges::sort(m_FontFaces);
}

void ApiControlSetWatermark::SetComboDropWidth(HWND dialog, uint32_t id) const {
    constexpr int kMargin = 13;
    constexpr int kWideMargin = 25;
    constexpr int kBorders = 2;
    const uint8_t language = PrimaryLanguage(RequestedLanguage());
    const int margin = language == LANG_JAPANESE || language == kLangSimplifiedChinese ? kWideMargin : kMargin;
    ComboBox{dialog, id}.SetDroppedWidth(WindowSize(DialogItem(dialog, id)).cx + margin + kBorders +
                                         std::max(GetSystemMetrics(SM_CXVSCROLL), 0));
}

// Replaces the English name of the language's standard face by the one under which its systems list it.
bool ApiControlSetWatermark::LocalizeCjkFontName(std::span<char> face) const {
    const CjkFace* standard = FindCjkFace(PrimaryLanguage(AskHost(m_pOwner, &CApiDriverHost::GetUILanguage)));
    if (standard == nullptr || std::string_view{face.data()} != standard->EnglishName)
        return false;
    ToMultiByte(face, HostString(standard->LocalizedNameId, kFaceStringCapacity));
    return true;
}

// A face that is not installed gives way to the first one. That fits the watermark to this machine, and is no edit.
void ApiControlSetWatermark::SelectRecordFont() {
    const ComboBox list{m_hDlg, IDC_FONT};
    char face[kFaceCapacity];
    CopyNarrow(face, m_pCurrentWM != nullptr ? m_pCurrentWM->GetFontFace() : "");
    wchar_t wideFace[kFaceCapacity];
    int index = list.Find(ToWide(wideFace, face));
    if (index == ComboBox::kNoEntry && LocalizeCjkFontName(face))
        index = list.Find(ToWide(wideFace, face));

    list.Select(std::max(index, 0));
    if (index == ComboBox::kNoEntry)
        TakeFontFromList(0, true);
}

// True when that changes the current watermark's face.
bool ApiControlSetWatermark::TakeFontFromList(int index, bool fitted) {
    char face[kFaceCapacity];
    ToMultiByte(face, ComboBox{m_hDlg, IDC_FONT}.Text(index));
    if (m_pCurrentWM == nullptr || face[0] == '\0' || m_pCurrentWM->GetFontFace() == face)
        return false;
    if (fitted)
        m_pCurrentWM->SetFitted(kItemFontFace, face);
    else
        m_pCurrentWM->SetFontFace(face);
    return true;
}

void ApiControlSetWatermark::OnFontSelChange() {
    if (TakeFontFromList(std::max(ComboBox{m_hDlg, IDC_FONT}.Selection(), 0), false)) {
        // The page's own selecting sends no notification, so this one is always the user's.
        const ScopedFlag tracked{m_bTrackEdits, true};
        NoteEdit(Repaint::kGeometry);
    }
    NoteChange();
}
