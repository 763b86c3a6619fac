/*
 * Applies the printer options shared by the print and settings commands to the host; an option
 * that was not given leaves the loaded profile's value alone.
 */
#include <algorithm>

#include "standin/wmhost/commands.h"

void TakeDeviceOptions(CommandLine& options, standin::DriverHost& driver) {
    if (const std::optional<std::wstring> name = options.TakeText(L"--paper")) {
        const auto* paper = std::ranges::find(standin::kStandardPapers, *name, &standin::StandardPaper::name);
        if (paper == std::end(standin::kStandardPapers))
            throw UsageError{"there is no paper '" + ToUtf8(*name) + "'"};
        driver.SetPaper(static_cast<uint16_t>(paper - standin::kStandardPapers));
    }
    // With both flags given, --portrait stays untaken among the options.
    if (options.TakeFlag(L"--landscape"))
        driver.SetLandscape(true);
    else if (options.TakeFlag(L"--portrait"))
        driver.SetLandscape(false);
    if (options.TakeFlag(L"--mono"))
        driver.SetMonochrome();
}
