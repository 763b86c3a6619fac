#include "standin/host/settings_sheet.h"
#include "standin/wmhost/commands.h"

void RunSettings(CommandLine& options, const standin::Profile& profile) {
    standin::DriverHost driver;
    profile.Load(driver);
    TakeDeviceOptions(options, driver);
    driver.Settings().PagesPerSheet = static_cast<uint16_t>(options.TakeNumber(L"--per-sheet", 1, 25).value_or(1));
    if (const std::optional<int> language = options.TakeNumber(L"--language", 1, 0xFFFF))
        driver.language = static_cast<UiLanguageCode>(*language);
    options.RejectTheRest();

    const standin::LoadedModule module;
    standin::HostEnvironment environment;
    standin::SettingsSheet sheet{module, driver, environment};
    sheet.onApplied = [&] { profile.Save(driver); };
    sheet.Run();
}
