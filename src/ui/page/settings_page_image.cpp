// Choosing and checking the file of an image watermark.

#include <windows.h>

#include <commdlg.h>

#include "base/bounded_string.h"
#include "host/resource_ids.h"
#include "imaging/image_type.h"
#include "imaging/raster_image.h"
#include "ui/dialog_items.h"
#include "ui/host_access.h"
#include "ui/page/scoped_flag.h"
#include "ui/page/settings_page.h"
#include "ui/rules/label_text.h"

namespace {

constexpr uint32_t kFirstImageIntensity = 25;

struct ImageFilter {
    const wchar_t* format;
    const wchar_t* kind;
    const wchar_t* patterns;
};

constexpr ImageFilter kImageFilters[] = {
    {L"%s (*.bmp, *.dib, *.jpg, *.jpeg, *.jpe, *.jfif, *.gif, *.png)", L"All supported images",
     L"*.BMP;*.DIB;*.JPG;*.JPEG;*.JPE;*.JFIF;*.GIF;*.PNG"},
    {L"%s (*.bmp, *.dib)", L"Bitmap files", L"*.BMP;*.DIB"},
    {L"%s (*.jpg, *.jpeg, *.jpe, *.jfif)", L"JPEG", L"*.JPG;*.JPEG;*.JPE;*.JFIF"},
    {L"%s (*.gif)", L"GIF", L"*.GIF"},
    {L"%s (*.png)", L"PNG", L"*.PNG"},
};

// Descriptions and patterns in turn, each with its terminator. The string's own ends the list.
std::wstring ImageFilterList() {
    std::wstring list;
    for (const ImageFilter& filter : kImageFilters) {
        list += WithSubject(filter.format, filter.kind) + L'\0';
        list += std::wstring{filter.patterns} + L'\0';
    }
    return list;
}

std::wstring CurrentDirectory() {
    std::wstring directory(GetCurrentDirectoryW(0, nullptr), L'\0');
    const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), directory.data());
    directory.resize(length < directory.size() ? length : 0);
    return directory;
}

std::optional<std::wstring> AskForImageFile(HWND owner) {
    const std::wstring filters = ImageFilterList();
    wchar_t path[kTextCapacity] = {};
    wchar_t title[kTextCapacity] = {};
    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFilter = filters.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = path;
    request.nMaxFile = kTextCapacity;
    request.lpstrFileTitle = title;
    request.nMaxFileTitle = kTextCapacity;
    request.lpstrDefExt = L"bmp";
    request.Flags = OFN_LONGNAMES | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
    // The dialog leaves the process in the folder that it ended in, and the process is the host's.
    const std::wstring directory = CurrentDirectory();
    const bool chosen = GetOpenFileNameW(&request) != 0;
    if (!directory.empty())
        SetCurrentDirectoryW(directory.c_str());
    return chosen ? std::optional<std::wstring>{path} : std::nullopt;
}

}  // namespace

// True for an empty path, and for one that the current watermark has now taken as its image. A file that is no picture
// of its type, or one that the print refuses by its header, counts as one that cannot be opened.
bool ApiControlSetWatermark::CheckImageFile(bool chosenAnew) {
    if (m_pCurrentWM == nullptr)
        return false;
    const std::wstring path = TrimmedItemText(IDC_IMAGE_PATH, kTextCapacity);
    if (path.empty())
        return true;

    const ImageType type = ImageTypeFromPath(path);
    const bool supported = type != ImageType::None;
    // A path that the user gives must also lead to a picture that the print can take. One that the watermark already
    // has stays, so that its other settings can still be saved.
    const bool printable =
        supported && (chosenAnew || IsImagePathEdited() ? CRasterImage::CanLoadHeaderW(path.c_str(), type)
                                                        : CanReadFile(path.c_str()));
    if (printable) {
        AdoptImageFile(path);
        return true;
    }
    if (HostOf(m_pOwner) == nullptr)
        return false;
    // This box is wide on every host.
    const std::wstring text = HostString(supported ? IDS_IMAGE_UNREADABLE : IDS_IMAGE_TYPE_UNSUPPORTED);
    MessageBoxW(m_hDlg, text.c_str(), HostString(IDS_TITLE).c_str(),
                MB_ICONEXCLAMATION | (IsRtlLanguage() ? MB_RTLREADING | MB_RIGHT : 0));
    SelectAllAndFocus(IDC_IMAGE_PATH);
    return false;
}

// The path edit holds another path than the one that the current watermark has taken.
bool ApiControlSetWatermark::IsImagePathEdited() const {
    const WMSettingsRecord* record = CurrentRecord();
    const std::wstring_view own = record != nullptr && record->IsImage != 0 ? FieldText(record->ImagePath) : L"";
    return TrimmedItemText(IDC_IMAGE_PATH, kTextCapacity) != own;
}

void ApiControlSetWatermark::AdoptImageFile(const std::wstring& path) {
    WMSettingsRecord& record = *CurrentRecord();
    CopyToField(record.Text, L"");
    if (record.IsImage != 0 && path == FieldText(record.ImagePath))
        return;
    if (record.IsImage == 0) {
        record.IsImage = 1;
        record.Angle = record.OffsetX = record.OffsetY = 0;
        record.AnchorAtCenter = 0;
        record.ImageFitToPage = 1;
        record.ImageIntensity = kFirstImageIntensity;
        record.ImageColor = m_bColorOutput ? 1 : 0;
    }
    CopyToField(record.ImagePath, path);

    // The operation that asked for the check may yet be refused or cancelled, and the controls must not lag behind.
    const ScopedFlag untracked{m_bTrackEdits, false};
    const std::wstring typed = ItemText(m_hDlg, IDC_IMAGE_PATH, kTextCapacity);
    ShowChangedContent();
    SetItemText(m_hDlg, IDC_IMAGE_PATH, typed.c_str());
}

void ApiControlSetWatermark::BrowseImageFile() {
    const uint32_t selection = m_SelectionSerial;
    const std::optional<std::wstring> path = m_pCurrentWM != nullptr ? AskForImageFile(m_hDlg) : std::nullopt;
    if (!path || selection != m_SelectionSerial)
        return;
    SetItemText(m_hDlg, IDC_IMAGE_PATH, path->c_str());
    // Also for the same path: its file may have been missing or changed until now, and the user has chosen it.
    if (CheckImageFile(true))
        ShowChangedContent();
}

bool ApiControlSetWatermark::CanReadFile(const wchar_t* path) {
    return OwnFile(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                               nullptr)) != nullptr;
}

uint32_t ApiControlSetWatermark::GetImageTypeFromPath(std::wstring_view path) {
    return static_cast<uint32_t>(ImageTypeFromPath(path));
}
