#include "ui/help_files.h"

// clang-format off
#include <htmlhelp.h>
#include <shlwapi.h>
// clang-format on

#include <utility>

#include "base/bounded_string.h"
#include "base/handles.h"
#include "base/module_function.h"
#include "ui/host_access.h"

namespace {

constexpr std::string_view kPopupMember = "::/context.txt";
constexpr std::string_view kEnglishHelpFile = "VRWTEN82.HLP";
constexpr std::string_view kJapaneseHelpFile = "VRWTJP82.HLP";

constexpr std::pair<uint8_t, std::string_view> kTranslatedHelpFiles[] = {
    {LANG_CZECH, "VRWTCZ82.HLP"},
    {LANG_GERMAN, "VRWTDE82.HLP"},
    {LANG_SPANISH, "VRWTSP82.HLP"},
    {LANG_FRENCH, "VRWTFR82.HLP"},
    {LANG_ITALIAN, "VRWTIT82.HLP"},
    {LANG_JAPANESE, kJapaneseHelpFile},
    {LANG_POLISH, "VRWTPL82.HLP"},
    {LANG_PORTUGUESE, "VRWTPT82.HLP"},
    {LANG_RUSSIAN, "VRWTRU82.HLP"},
    {kLangSimplifiedChinese, "VRWTCS82.HLP"},
    {kLangTraditionalChinese, "VRWTCT82.HLP"},
};

bool CanRead(const std::string& path) {
    return !path.empty() && OwnFile(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

std::string FileOf(std::string_view path) {
    if (path.ends_with(kPopupMember))
        path.remove_suffix(kPopupMember.size());
    return std::string{path};
}

// By its full path, since a bare name would also be looked for beside the application. It is never freed: its windows
// outlive the call, and this module too.
HMODULE LoadHtmlHelpControl() {
    wchar_t directory[MAX_PATH];
    const UINT length = GetSystemDirectoryW(directory, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    return LoadLibraryExW((std::wstring{directory} + L"\\hhctrl.ocx").c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace

HelpLocation LocateHelp(const Localization& dialog) {
    return {dialog.Narrowed(TextOrEmpty(AskHost(dialog.Owner(), &CApiDriverHost::GetDriverDirectory))),
            dialog.Narrowed(TextOrEmpty(AskHost(dialog.Owner(), &CApiDriverHost::GetHelpFileName)))};
}

std::string JoinHelpPath(std::string_view directory, std::string_view name) {
    // Without a directory, the file would be looked for in the application's current one.
    if (directory.empty() || directory.size() + name.size() >= MAX_PATH)
        return {};
    return std::string{directory}.append(name);
}

HelpViewer ViewerFor(std::string_view name) {
    return name.ends_with("CHM") || name.ends_with("chm") ? HelpViewer::kHtmlHelp : HelpViewer::kWinHelp;
}

std::string PopupHelpPath(std::string_view directory, std::string_view name) {
    if (ViewerFor(name) == HelpViewer::kWinHelp)
        return JoinHelpPath(directory, name);
    return JoinHelpPath(directory, std::string{name}.append(kPopupMember));
}

std::string_view OwnHelpFileFor(std::string_view hostHelpName) {
    const std::string name{hostHelpName};
    if (StrStrIA(name.c_str(), "EN") != nullptr)
        return kEnglishHelpFile;
    return StrStrIA(name.c_str(), "J") != nullptr ? kJapaneseHelpFile : std::string_view{};
}

HelpRequest PopupRequest(HelpViewer viewer, HWND target, std::string path, ULONG_PTR contexts) {
    const UINT command = viewer == HelpViewer::kWinHelp ? HELP_CONTEXTMENU : HH_TP_HELP_CONTEXTMENU;
    return {viewer, target, std::move(path), command, contexts};
}

HelpRequest TopicRequest(HelpViewer viewer, HWND target, std::string path, uint32_t contextId) {
    const UINT command = viewer == HelpViewer::kWinHelp ? HELP_CONTEXT : HH_HELP_CONTEXT;
    return {viewer, target, std::move(path), command, contextId};
}

HelpRequest ChooseDialogPopup(const HelpLocation& location, HWND target, ULONG_PTR contexts) {
    const std::string_view ownFile = OwnHelpFileFor(location.Name);
    const std::string_view name = ownFile.empty() ? location.Name : ownFile;
    return PopupRequest(ViewerFor(name), target, PopupHelpPath(location.Directory, name), contexts);
}

std::string FindLanguageHelpFile(std::string_view directory, UiLanguageCode language) {
    for (const auto& [fileLanguage, name] : kTranslatedHelpFiles) {
        if (fileLanguage == PrimaryLanguage(language) && CanRead(JoinHelpPath(directory, name)))
            return JoinHelpPath(directory, name);
    }
    const std::string english = JoinHelpPath(directory, kEnglishHelpFile);
    return CanRead(english) ? english : std::string{};
}

bool ShowHelp(const HelpRequest& request) {
    if (!CanRead(FileOf(request.Path)))
        return false;
    if (request.Viewer == HelpViewer::kWinHelp) {
        WinHelpA(request.Target, request.Path.c_str(), request.Command, request.Data);
        return true;
    }
    static const auto htmlHelp = FindModuleFunction<decltype(HtmlHelpA)>(LoadHtmlHelpControl(), "HtmlHelpA");
    if (htmlHelp != nullptr)
        htmlHelp(request.Target, request.Path.c_str(), request.Command, request.Data);
    return htmlHelp != nullptr;
}
