/*
 * Opens the module's settings page for a profile. The profile is loaded into a host, the command
 * line changes it, and the sheet then runs on that host. The profile is saved each time the sheet
 * reports that settings were applied, so closing it without applying keeps the stored state. With
 * --locked, a password is read from standard input first.
 */
#include <algorithm>
#include <cstdio>

#include "standin/host/settings_lock.h"
#include "standin/host/settings_sheet.h"
#include "standin/wmhost/commands.h"

namespace {

// One line of standard input, which a console does not echo.
std::string ReadSecretLine(const char* prompt) {
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    // GetConsoleMode fails for a pipe or a file, so a script gets no prompt and no console mode is
    // changed.
    const bool isConsole = GetConsoleMode(input, &mode) != FALSE;
    if (isConsole) {
        std::fputs(prompt, stderr);
        std::fflush(stderr);
        SetConsoleMode(input, mode & ~DWORD{ENABLE_ECHO_INPUT});
    }
    std::string line;
    // The character stays an int so that EOF differs from a real byte 0xFF. The line feed is not
    // kept.
    for (int character = std::getchar(); character != EOF && character != '\n'; character = std::getchar())
        line += static_cast<char>(character);
    if (isConsole) {
        // Echo comes back for whatever uses the console next. The user's Enter was not shown,
        // hence the line feed.
        SetConsoleMode(input, mode);
        std::fputs("\n", stderr);
    }
    return line;
}

// ASCII only, since the terminal and the password dialog need not agree on a code page.
std::string AskForNewPassword() {
    std::string password = ReadSecretLine("Password to lock the settings with: ");
    // Bytes above 0x7E fail whether char is signed or not: they are negative or greater than '~'.
    const auto isPrintable = [](char character) { return character >= ' ' && character <= '~'; };
    if (password.empty() || password.size() > standin::kLongestPassword ||
        !std::ranges::all_of(password, isPrintable)) {
        throw UsageError{"--locked needs a password of 1 to " + std::to_string(standin::kLongestPassword) +
                         " ASCII characters on standard input"};
    }
    return password;
}

// The layouts that the host's own page offers.
constexpr int kPagesPerSheet[] = {1, 2, 4, 6, 8, 9, 12, 16, 25};

int TakePagesPerSheet(CommandLine& options) {
    // The range alone is not enough: 3 lies within 1 to 25 but is no layout.
    const int count = options.TakeNumber(L"--per-sheet", 1, 25).value_or(1);
    if (std::ranges::find(kPagesPerSheet, count) == std::end(kPagesPerSheet))
        throw UsageError{"--per-sheet takes 1, 2, 4, 6, 8, 9, 12, 16 or 25, not " + std::to_string(count)};
    return count;
}

}  // namespace

void RunSettings(CommandLine& options, const standin::Profile& profile) {
    standin::DriverHost driver;
    profile.Load(driver);
    TakeDeviceOptions(options, driver);
    // Set on every run, so without --per-sheet a value loaded from the profile goes back to 1. The
    // language below changes only when it is given.
    driver.Settings().PagesPerSheet = static_cast<uint16_t>(TakePagesPerSheet(options));
    if (const std::optional<int> language = options.TakeNumber(L"--language", 1, 0xFFFF))
        driver.language = static_cast<UiLanguageCode>(*language);
    const bool locked = options.TakeFlag(L"--locked");
    options.RejectTheRest();
    // Asked last, so a wrong option is reported before the user types a password.
    if (locked)
        standin::LockSettings(driver, AskForNewPassword());

    // Locals are destroyed in reverse order: the sheet goes before the environment and the module
    // it was given.
    const standin::LoadedModule module;
    standin::HostEnvironment environment;
    standin::SettingsSheet sheet{module, driver, environment};
    sheet.onApplied = [&] { profile.Save(driver); };
    sheet.Run();
}
