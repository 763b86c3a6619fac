// A host that answers null, false or nothing at each of its calls in turn.
//
// WM_REFUSAL_STRIDE=1 leaves out none of the calls of the settings page, which takes some minutes.

#include <gmock/gmock.h>

#include <set>

#include "standin/host/print_host.h"
#include "store/list_storage.h"
#include "tests/acceptance/user_tasks.h"
#include "tests/support/modal_dialogs.h"

namespace {

constexpr int kFewCalls = 6;

using Hook = std::function<bool(std::string_view slot)>;
// Runs with the hook on the host, and checks the outcome. `refused` is the slot, or empty when nothing is refused.
using Scenario = std::function<void(const Hook& hook, const std::string& refused)>;

// Refuses each call once, then each slot for the whole run. Of the slots that are called all the time, such as
// `LoadString`, a stride takes only every so-manyth call.
void RefuseInTurn(const Scenario& scenario, size_t stride) {
    std::vector<std::string> calls;
    scenario([&](std::string_view slot) { return calls.emplace_back(slot), false; }, "");

    for (size_t victim = 0; victim < calls.size() && !testing::Test::HasFailure(); ++victim) {
        if (victim % stride != 0 && std::ranges::count(calls, calls[victim]) > kFewCalls)
            continue;
        SCOPED_TRACE("call " + std::to_string(victim) + ", to " + calls[victim]);
        size_t seen = 0;
        scenario([&](std::string_view) { return seen++ == victim; }, calls[victim]);
    }
    for (const std::string& victim : std::set(calls.begin(), calls.end())) {
        SCOPED_TRACE("every call to " + victim);
        scenario([&](std::string_view slot) { return slot == victim; }, victim);
    }
}

// The page may be half set up, so this user sends the commands whatever the controls look like.
void WorkBlindly(PageDriver& page, const std::wstring& picture) {
    page.Command(IDC_NEW);
    SetWindowTextW(page.Item(IDC_IMAGE_PATH), picture.c_str());
    page.Command(IDC_SAVE);
    SendMessageW(page.Item(IDC_WATERMARK_LIST), CB_SETCURSEL, 2, 0);
    page.Command(IDC_WATERMARK_LIST, CBN_SELCHANGE);
    page.Command(IDC_WATERMARK_LIST, CBN_DROPDOWN);
    SetWindowTextW(page.Item(IDC_COPIES), L"2");
    page.Command(IDC_COLOR, CBN_SELCHANGE);
    page.Drag(page.PreviewCenter(), {100, 100});
    page.Apply();
    page.Leave();
    page.Activate();
    page.Command(IDC_RESTORE_DEFAULTS);
}

TEST(RefusingHost, SettingsLoseNothingThatWasSaved) {
    const TemporaryFolder folder;
    const std::wstring picture = WritePicture(folder, L"logo.bmp", RGB(0, 0, 255));
    standin::DriverHost host;
    PageDriver page{host, {.defaultsMode = true}};
    host.defaultDevMode = host.devMode;
    CreateTextWatermark(page, L"Mine", L"MY TEXT");
    ASSERT_TRUE(page.Apply());
    page.Close();
    const auto saved = std::pair{host.devMode, host.userStore};

    ModalDialogs dialogs;
    dialogs.otherwise = [](HWND box) { ModalDialogs::Press(box, GetDlgItem(box, IDYES) != nullptr ? IDYES : IDOK); };
    const auto scenario = [&](const Hook& hook, const std::string& refused) {
        std::tie(host.devMode, host.userStore) = saved;
        host.onCall = page.environment.onCall = hook;
        page.Reopen();
        WorkBlindly(page, picture);
        page.Close();
        host.onCall = page.environment.onCall = nullptr;

        // A list that could not be read gives way to the one that the user has made since.
        if (refused == "GetUserStoreValue")
            return;
        const std::vector<WMSettingsRecord> records = ReadStoredList(host, ValueStoreKind::User).Records;
        ASSERT_GE(records.size(), refused.empty() ? 6u : 5u);
        EXPECT_STREQ(records[4].Name, L"Mine");
        EXPECT_STREQ(records[4].Text, L"MY TEXT");
    };
    RefuseInTurn(scenario, static_cast<size_t>(NumberFromEnvironment("WM_REFUSAL_STRIDE", 41)));
}

TEST(RefusingHost, PrintingLeavesNothingBehind) {
    const TemporaryFolder folder;
    standin::DriverHost host;
    WatermarkPrivateData& block = SwitchWatermarkOn(host, folder);
    const standin::LoadedModule module;
    for (const bool isImage : {false, true}) {
        block.IsImage = isImage;
        for (const uint32_t outputType : {kPlainOutputTypes[0], kOutputPostScript, kOutputPatternFill}) {
            SCOPED_TRACE(testing::Message() << "image " << isImage << ", output type " << outputType);
            const auto scenario = [&](const Hook& hook, const std::string& refused) {
                const standin::DeviceMode before = host.devMode;
                const auto watermark = module.Create<CApiWatermark>(kFeatureSetClass);
                standin::PrintHost printer{host};
                printer.outputType = outputType;
                host.onCall = printer.onCall = hook;
                const standin::PrintedPage page = printer.PrintPage(*watermark);
                host.onCall = printer.onCall = nullptr;

                EXPECT_TRUE(!refused.empty() || !page.items.empty());
                EXPECT_TRUE(refused == "WriteOutput" || page.All<std::string>().size() % 2 == 0) << "an open bracket";
                EXPECT_TRUE(host.devMode == before);
                EXPECT_EQ(printer.LiveObjects(), 0);
                EXPECT_FALSE(printer.PrintPage(*watermark, 2).items.empty()) << "the next page has no watermark";
            };
            RefuseInTurn(scenario, 1);
        }
    }
}

}  // namespace
