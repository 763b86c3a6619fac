// Message boxes, and the handling of texts.

#include <algorithm>

#include "base/bounded_string.h"
#include "base/code_page.h"
#include "host/resource_ids.h"
#include "ui/dialog_items.h"
#include "ui/message_box.h"
#include "ui/page/settings_page.h"
#include "ui/rules/label_text.h"

namespace {

// The replacement is never longer than the text.
void Overwrite(wchar_t* text, std::wstring_view replacement) {
    // The span ends with the replacement's terminator: "  ab " becomes "ab" in a span of 3. In
    // `TrimBlanks` the replacement is a view into this same buffer, so source and target overlap.
    CopyToField({text, replacement.size() + 1}, replacement);
}

std::wstring_view Trimmed(std::wstring_view text) {
    return TrimTrailingBlanks(TrimLeadingBlanks(text));
}

// The points of the text's outline in the selected font.
std::vector<POINT> OutlinePoints(HDC dc, std::wstring_view text) {
    // Between `BeginPath` and `EndPath` the text is recorded as a path and not drawn.
    BeginPath(dc);
    // With an opaque background the path would include the box around the characters, and the
    // points would measure that box.
    const int backgroundMode = SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 0, 0, text.data(), static_cast<int>(text.size()));
    SetBkMode(dc, backgroundMode);
    EndPath(dc);
    // Turns curves into short lines. The control points of a curve can lie outside the outline and
    // would falsify its edges.
    FlattenPath(dc);

    // A size of 0 asks for the number of points only. A failure gives -1, which becomes 0 and thus
    // an empty result.
    const int count = std::max(GetPath(dc, nullptr, nullptr, 0), 0);
    std::vector<POINT> points(static_cast<size_t>(count));
    std::vector<BYTE> types(points.size());
    // The second call fills the points. The types are not used, but the function wants a buffer
    // for them; on failure the vector shrinks to nothing.
    points.resize(static_cast<size_t>(std::max(GetPath(dc, points.data(), types.data(), count), 0)));
    // Drops the path, so that none stays behind in the caller's device context.
    AbortPath(dc);
    return points;
}

}  // namespace

int32_t ApiControlSetWatermark::ShowMessageById(uint32_t textId, uint32_t captionId, UINT flags) {
    return ShowMessage(HostString(textId), captionId, flags);
}

// An answer about a watermark that is no longer the current one counts as Cancel.
int32_t ApiControlSetWatermark::ShowMessage(const std::wstring& text, uint32_t captionId, UINT flags) {
    // Taken before the box opens: while it is open messages are still handled, and another
    // watermark may become the current one.
    const uint32_t selection = m_SelectionSerial;
    const int32_t answer = ShowMessageText(*this, m_hDlg, text, HostString(captionId), flags);
    return selection == m_SelectionSerial ? answer : IDCANCEL;
}

void ApiControlSetWatermark::Complain(uint32_t textId) {
    ShowMessageById(textId, IDS_TITLE, MB_ICONEXCLAMATION);
}

int32_t ApiControlSetWatermark::AskToSave(UINT buttons) {
    const std::wstring pattern = HostString(IDS_CONFIRM_SAVE);
    // Since the answer passes through `ShowMessage`, it can be `IDCANCEL` even when `buttons` has
    // no Cancel. Callers must be ready for that.
    return ShowMessage(WithSubject(pattern, HostString(IDS_CONFIRM_SAVE_SUBJECT)), IDS_TITLE,
                       buttons | MB_ICONEXCLAMATION);
}

void ApiControlSetWatermark::StripMnemonics(wchar_t* text) const {
    if (text != nullptr)
        Overwrite(text, WithoutMnemonic(text, m_UILanguage));
}

void ApiControlSetWatermark::StripEllipsis(wchar_t* text) const {
    if (text != nullptr)
        Overwrite(text, WithoutEllipsis(text, IsRtlLanguage()));
}

// Works in place and returns the pointer it was given, null included, so that the call can stand
// inside an expression.
wchar_t* ApiControlSetWatermark::TrimBlanks(wchar_t* text) {
    if (text != nullptr)
        Overwrite(text, Trimmed(text));
    return text;
}

std::wstring ApiControlSetWatermark::TrimmedItemText(uint32_t id, size_t capacity) const {
    // The temporary string lives until the result has been built from the pointer. The result ends
    // at the new terminator, not at the string's old length.
    return TrimBlanks(ItemText(m_hDlg, id, capacity).data());
}

char* ApiControlSetWatermark::CopyNarrow(std::span<char> out, std::string_view in) {
    CopyToField(out, in);
    return out.data();
}

wchar_t* ApiControlSetWatermark::CopyWide(std::span<wchar_t> out, std::wstring_view in) {
    CopyToField(out, in);
    return out.data();
}

char* ApiControlSetWatermark::NarrowByLowByte(std::span<char> out, std::wstring_view in) {
    ::NarrowByLowByte(out, in);
    return out.data();
}

// The outline's right edge plus its left bearing, in the dialog font.
uint32_t ApiControlSetWatermark::GetTextPathExtent(HWND window, std::wstring_view text) const {
    const WindowDC dc{window};
    // The text must be measured in the font that the dialog shows. If the font can't be selected,
    // there are no points and the extent is 0.
    const ScopedSelection font{dc.get(), m_hSmallFont.get()};
    const std::vector<POINT> points = font ? OutlinePoints(dc.get(), text) : std::vector<POINT>{};
    if (points.empty())
        return 0;
    const auto [leftmost, rightmost] = std::ranges::minmax(points, {}, &POINT::x);
    // With an outline from x = 2 to x = 50 the result is 52, which leaves the same gap on the
    // right as on the left. A negative sum becomes 0 before the conversion to unsigned.
    return static_cast<uint32_t>(std::max<LONG>(leftmost.x + rightmost.x, 0));
}

// Refuses what was typed into an edit.
void ApiControlSetWatermark::RestoreTextField(WMItem item, uint32_t id) const {
    MessageBeep(kDefaultBeep);
    // Read before the text is replaced, which would lose the position.
    const DWORD caret = SelectionStart(id);
    // Without a current watermark there is nothing to restore, and the typed text stays.
    if (m_pCurrentWM != nullptr)
        SetItemText(m_hDlg, id, std::wstring{m_pCurrentWM->GetText(item)}.c_str());
    SetCaret(id, caret);
}
