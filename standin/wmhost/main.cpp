// wmhost.exe: a stand-in for the printer driver, which loads VlWMark.dll from its own folder.

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>

#include "standin/wmhost/commands.h"

namespace {

// The defaults in brackets are plain text. The ones that count stand in the Take... calls of the
// commands, such as 90 for --size, so a change there has to be repeated here.
constexpr char kHelp[] = R"(usage: wmhost COMMAND [OPTIONS]

Commands
  install | status | uninstall   the module's entry in the host's list
  settings                       open the settings page; OK and Apply keep what was chosen
  print                          print sample pages through the module

Every command
  --profile NAME     keep the host's state apart under this name

The printer
  --paper NAME       a4, letter, legal, a3 or a5
  --landscape, --portrait
  --mono             a printer without colour

settings
  --per-sheet N      pages on one sheet: 1, 2, 4, 6, 8, 9, 12, 16 or 25 (1)
  --language CODE    a Windows language id in decimal, such as 1 (Arabic) or 17 (Japanese); the texts stay English
  --locked           read a password from standard input and lock the page with it; the lock icon asks for it

print
  --out FILE         FILE.png gives FILE-1.png, FILE-2.png, ...; FILE.ps one PostScript file (page.png)
  --count N          number of pages (1)
  Without --text or --image, it prints the watermark that was last applied.
  --text TEXT        --font NAME (Arial)  --size POINTS (90)  --bold  --italic  --color RRGGBB (C8C8C8)
                     --copies N (1)  --spacing MM (60)
  --image FILE       --scale PERCENT (100) or --fit  --gray  --intensity PERCENT (25)
  With either:
  --angle DEGREES    counter-clockwise (55 for a text, 0 for an image)
  --right PERCENT, --down PERCENT   from the centre of the page
  --pages WHICH      all, first, rest or a list such as 1,3,5-7 (all)
)";

struct Command {
    std::wstring_view name;
    void (*run)(CommandLine& options, const standin::Profile& profile);
};

// The first word of the command line must equal one of these names exactly, case included.
constexpr Command kCommands[] = {
    {L"install", RunInstall},   {L"status", RunStatus}, {L"uninstall", RunUninstall},
    {L"settings", RunSettings}, {L"print", RunPrint},
};

// Help wins over everything else: --help counts anywhere among the words, even where it would be
// the value of another option.
void Run(const std::vector<std::wstring>& words) {
    if (std::ranges::count(words, L"--help") != 0) {
        std::fputs(kHelp, stdout);
        return;
    }
    if (words.empty())
        throw UsageError{"no command"};
    const Command* command = std::ranges::find(kCommands, words.front(), &Command::name);
    if (command == std::end(kCommands))
        throw UsageError{"there is no command '" + ToUtf8(words.front()) + "'"};

    // The command's own word is left out, so the options start right after it.
    CommandLine options{{words.begin() + 1, words.end()}};
    // --profile belongs to every command, so it is taken here, before the command rejects what is
    // left over. The temporary profile lives until the command returns, which is why commands may
    // hold it by reference.
    command->run(options, standin::Profile{options.TakeText(L"--profile").value_or(L"default")});
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Plain line ends: the output is mostly read by a Unix shell.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // The exit code tells a script what happened: 0 for success, 2 for a wrong command line and 1
    // for any other failure. Handlers are tried in order, so the one for UsageError stands before
    // the general one.
    try {
        // argv[0] is the program's name and is skipped.
        Run({argv + 1, argv + argc});
        return 0;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "wmhost: %s (see wmhost --help)\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wmhost: %s\n", error.what());
        return 1;
    }
}
