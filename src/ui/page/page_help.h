// What the settings page shows when it answers for help by itself. A request without a path shows nothing.
#pragma once

#include "ui/help_files.h"

// The host's help file.
struct PageHelpFiles {
    PageHelpFiles() = default;
    explicit PageHelpFiles(const HelpLocation& location);

    std::string m_pszHelpFile;
    std::string m_pszHelpPopupFile;
    bool m_bWinHelp = false;
};

// A WM_HELP, whose parameter is a HELPINFO, or another message whose parameter is a point on the screen.
struct HelpMessage {
    HWND Page;
    UINT Message;
    LPARAM Parameter;
};

// The host's file serves only a device that has help.
HelpRequest ChoosePagePopup(const HelpLocation& location, const PageHelpFiles& files, bool deviceHasHelp,
                            const HelpMessage& message);
HelpRequest ChoosePageTopic(const PageHelpFiles& files, HWND page);
