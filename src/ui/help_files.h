// The module's own help: which file, which viewer and which topic. Choosing is kept apart from showing.
#pragma once

#include <string>
#include <string_view>

#include "ui/localization.h"

enum class HelpViewer { kWinHelp, kHtmlHelp };

struct HelpRequest {
    HelpViewer Viewer = HelpViewer::kWinHelp;
    HWND Target = nullptr;
    std::string Path;  // empty when it would not fit
    UINT Command = 0;
    ULONG_PTR Data = 0;

    bool operator==(const HelpRequest&) const = default;
};

// A table of these, ended by zeros, is the data of a pop-up request.
struct HelpContext {
    DWORD ControlId;
    DWORD ContextId;
};

// The directory and the host's help name, both narrow.
struct HelpLocation {
    std::string Directory;
    std::string Name;
};

HelpLocation LocateHelp(const Localization& dialog);

// Empty without a directory, and when the result would not fit into MAX_PATH characters.
std::string JoinHelpPath(std::string_view directory, std::string_view name);
HelpViewer ViewerFor(std::string_view name);
// The path of the file's pop-up texts, which HTML help keeps in a member of the file.
std::string PopupHelpPath(std::string_view directory, std::string_view name);
// The module's English or Japanese WinHelp file when the host's help name asks for it; else empty.
std::string_view OwnHelpFileFor(std::string_view hostHelpName);

HelpRequest PopupRequest(HelpViewer viewer, HWND target, std::string path, ULONG_PTR contexts);
HelpRequest TopicRequest(HelpViewer viewer, HWND target, std::string path, uint32_t contextId);

HelpRequest ChooseDialogPopup(const HelpLocation& location, HWND target, ULONG_PTR contexts);
// The language's own file if it can be read, else the English one if that can; else empty.
std::string FindLanguageHelpFile(std::string_view directory, UiLanguageCode language);

// False, and no complaint from the viewer, when the file cannot be read.
bool ShowHelp(const HelpRequest& request);
