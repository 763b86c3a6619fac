/*
 * Runs the module's commands against a test installer that keeps registry entries named FeatureSet
 * plus an index. Command 601 installs, 602 uninstalls, 604 reports the status and 605 gives the
 * size of the private block. Tests plant entries, run a command, and check its return code and the
 * list that it leaves.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "standin/host/installer.h"
#include "standin/host/loaded_module.h"

namespace {

constexpr uint32_t kOwnId = 1231;
constexpr uint32_t kOtherId = 5;

class Installation : public testing::Test {
protected:
    // FileVersion 42 lets a test tell a planted entry from one that the module wrote, and flags of
    // 0x300 count as installed.
    void AddEntry(int index, uint32_t moduleId, uint32_t flags = 0x300) {
        FeatureSetEntry entry{};
        entry.ModuleId = moduleId;
        entry.Flags = flags;
        entry.FileVersion = 42;
        installer.SetModuleRegistryEntry(("FeatureSet" + std::to_string(index)).c_str(), &entry);
    }

    FeatureSetEntry Entry(int index) {
        FeatureSetEntry entry{};
        installer.GetModuleRegistryEntry(("FeatureSet" + std::to_string(index)).c_str(), &entry);
        return entry;
    }

    uint32_t Run(uint32_t command, void* result = nullptr) { return module.runCommand(command, &installer, 0, result); }

    ModuleStatusInfo Status() {
        ModuleStatusInfo status;
        // The filler shows which bytes the module leaves alone; zeros would hide a field that was
        // never written.
        std::memset(&status, 0xEE, sizeof status);
        EXPECT_EQ(Run(604, &status), 0U);
        return status;
    }

    const standin::LoadedModule module;
    standin::Installer installer;
};

TEST_F(Installation, InstallsReportsAndUninstallsInAListWithoutIndexOne) {
    EXPECT_EQ(Status().State, 903U);
    EXPECT_EQ(Status().InstalledVersion, 0U);
    ASSERT_EQ(module.installModule(&installer, 0), 0U);

    // The list is empty, yet the entry goes to index 2, because installing starts its search
    // there.
    const FeatureSetEntry entry = Entry(2);
    EXPECT_THAT(std::tie(entry.EntrySize, entry.ModuleId, entry.Flags, entry.PrivateBlockId),
                testing::FieldsAre(160, kOwnId, 0x300, 20000));
    // The module's name pattern is VRWM60_%s.dll, with the installer's language code in place of
    // %s.
    EXPECT_STREQ(entry.FeatureSetModule, "VRWM60_EN.dll");
    EXPECT_STREQ(entry.ControlSetModule, "VRWM60_EN.dll");
    EXPECT_STREQ(entry.FeatureSetClass, "CWatermark");
    EXPECT_STREQ(entry.ControlSetClass, "CControlSetWatermark");
    EXPECT_NE(entry.FileVersion, 0U);

    // The path must come out the same, as wide text, for both kinds of host.
    for (const bool ansi : {false, true}) {
        installer.ansiHost = ansi;
        const ModuleStatusInfo status = Status();
        EXPECT_EQ(status.ModulePath, standin::ProgramDirectory() + L"VlWMark.dll");
        EXPECT_THAT(std::tie(status.State, status.Filled, status.FileVersion, status.InstalledVersion),
                    testing::FieldsAre(901, 1, entry.FileVersion, entry.FileVersion));
        EXPECT_THAT(status.Reserved521, testing::Each(0xEE));
    }

    EXPECT_EQ(Run(602), 0U);
    EXPECT_THAT(installer.entries.values, testing::IsEmpty());
    // Nothing is left to remove, which is reported as 11.
    EXPECT_EQ(Run(602), 11U);
}

TEST_F(Installation, TakesTheFirstFreeIndexOrItsOwnEntry) {
    AddEntry(2, kOtherId);
    AddEntry(3, kOtherId);
    EXPECT_EQ(Run(601), 0U);
    EXPECT_EQ(Entry(4).ModuleId, kOwnId);

    // Overwrites the module's own entry with flags 0x200, which status reports as 902 instead of
    // 901.
    AddEntry(4, kOwnId, 0x200);
    EXPECT_EQ(Status().State, 902U);
    EXPECT_EQ(Status().InstalledVersion, 42U);
    EXPECT_EQ(Run(601), 0U);
    EXPECT_EQ(Entry(4).Flags, 0x300U);
    // Still three entries: the second install updated index 4 and did not take index 5.
    EXPECT_EQ(installer.entries.values.size(), 3U);
}

// Install and status search from index 2, uninstall from index 1.
TEST_F(Installation, OnlyUninstallSeesIndexOne) {
    AddEntry(1, kOwnId);
    EXPECT_EQ(Status().State, 903U);
    EXPECT_EQ(Run(602), 0U);
    EXPECT_THAT(installer.entries.values, testing::IsEmpty());
}

// An installer that answers for every name would otherwise keep each command scanning for as long as an index lasts.
TEST_F(Installation, EachCommandGivesUpAfterTenThousandNames) {
    // Install and status read the indexes 2 to 10001 and uninstall reads 1 to 10000. The module's
    // own entry at 10002 is therefore just out of reach for all three.
    for (int index = 1; index <= 10001; ++index)
        AddEntry(index, kOtherId);
    AddEntry(10002, kOwnId);
    const auto entries = installer.entries;
    uint32_t reads = 0;
    installer.onCall = [&](std::string_view slot) {
        // Adds 1 for each read of an entry, as true converts to 1.
        reads += slot == "GetModuleRegistryEntry";
        return false;
    };

    EXPECT_EQ(Run(601), 5U);
    EXPECT_EQ(reads, 10000U);
    EXPECT_EQ(installer.entries, entries);
    reads = 0;
    const ModuleStatusInfo status = Status();
    EXPECT_EQ(std::pair(status.State, status.InstalledVersion), std::pair(903U, uint64_t{0}));
    EXPECT_EQ(reads, 10000U);
    reads = 0;
    EXPECT_EQ(Run(602), 11U);
    EXPECT_EQ(reads, 10000U);
    EXPECT_EQ(installer.entries, entries);
}

TEST_F(Installation, ResolvesModuleNamesOnlyWhereTheInstallerCan) {
    installer.languageCode = std::string(40, 'x');
    Run(601);
    // The name is cut to 31 characters, 7 of the prefix and 24 of the code, so the .dll ending is
    // lost.
    EXPECT_EQ(Entry(2).FeatureSetModule, "VRWM60_" + std::string(24, 'x'));

    // With interface version 0 or a wrong signature the installer isn't asked for the language,
    // and the pattern is stored as it stands.
    installer.InterfaceVersion = 0;
    Run(601);
    EXPECT_STREQ(Entry(2).FeatureSetModule, "VRWM60_%s.dll");

    // Restored so that the signature alone decides the next result.
    installer.InterfaceVersion = 1;
    installer.Signature = 0;
    Run(601);
    EXPECT_STREQ(Entry(2).ControlSetModule, "VRWM60_%s.dll");
}

TEST_F(Installation, ReportsRefusalsAndBadCommands) {
    // A hook that returns true makes the named slot refuse. Assigning the next hook lets
    // CanInstall succeed again, so the second run gets as far as writing the entry.
    installer.onCall = [](std::string_view slot) { return slot == "CanInstall"; };
    EXPECT_EQ(Run(601), 1U);
    installer.onCall = [](std::string_view slot) { return slot == "SetModuleRegistryEntry"; };
    EXPECT_EQ(Run(601), 5U);
    EXPECT_THAT(installer.entries.values, testing::IsEmpty());

    EXPECT_EQ(Run(603), 10U);
    EXPECT_EQ(Run(604, nullptr), 0xFFFFU);
    EXPECT_EQ(module.installModule(nullptr, 0), 0xFFFFU);

    uint32_t size = 0;
    // Command 605 accepts a missing result, unlike 604 above.
    EXPECT_EQ(Run(605, nullptr), 0U);
    EXPECT_EQ(Run(605, &size), 0U);
    EXPECT_EQ(size, 836U);
}

}  // namespace
