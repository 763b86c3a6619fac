#include "ui/password_dialog.h"

#include <optional>

#include "standin/host/settings_lock.h"
#include "store/password_cipher.h"
#include "tests/support/leak_counts.h"
#include "tests/support/modal_dialogs.h"
#include "tests/support/ui_module_calls.h"
#include "tests/ui/dialog_owner.h"
#include "ui/dialog_items.h"
#include "ui/page/password_lock.h"

namespace {

using standin::UiCall;
using testing::Each;
using testing::ElementsAre;

// The size is that of the whole block, not of the text, so the tests can build values that are too
// short or longer than the host's own.
std::vector<uint8_t> Enciphered(const std::string& text, size_t size) {
    std::vector<uint8_t> block(size);
    CPasswordCipher{}.Encipher(block.data(), text.c_str(), static_cast<int32_t>(size));
    return block;
}

// The text fills all 32 bytes and leaves no room for a terminating zero. Such a value has to read
// as no password.
std::vector<uint8_t> Undecipherable() {
    return Enciphered(std::string(32, 'x'), 32);
}

class Password : public testing::Test {
protected:
    Password() { standin::LockSettings(host, "sesame"); }

    // Creates an empty value if the store has none, so use it only where a value may exist.
    std::vector<uint8_t>& StoredValue() { return host.userStore.values[kPasswordValue].bytes; }

    // The focus stays in the edit, as it does when the user presses Enter.
    void Enter(const wchar_t* text, int button = IDOK) {
        dialogs.Handle([=](HWND dialog) {
            SetDlgItemTextW(dialog, IDC_PASSWORD, text);
            ModalDialogs::Press(dialog, button);
        });
    }

    // The handler can hold references because Ask runs it before this method returns. It always
    // cancels, so an inspection never changes the lock.
    void Inspect(const ModalDialogs::Handler& look) {
        dialogs.Handle([&](HWND dialog) {
            look(dialog);
            ModalDialogs::Press(dialog, IDCANCEL);
        });
        EXPECT_EQ(Ask(), UnlockAnswer::kCancelled);
    }

    UnlockAnswer Ask() { return AskForPassword(nullptr, &host.Settings(), &owner); }

    DialogOwner owner;
    // Refers into owner, which must therefore be declared before it.
    standin::DriverHost& host = owner.host;
    ModalDialogs dialogs;
};

// The host writes one block; a longer value is none of ours.
TEST_F(Password, ValuesOfAnySizeAreReadByTheirFirstBlock) {
    // Four bytes are just enough for "abc" and its terminating zero, and three are not. At the
    // upper end 64 * 1024 bytes are still read, and one byte more gives an empty text.
    const std::pair<std::vector<uint8_t>, std::string> cases[] = {
        {Enciphered("abc", 32), "abc"},
        {Enciphered("abc", 4), "abc"},
        {Enciphered("abc", 33), "abc"},
        {Enciphered("abc", 64 * 1024), "abc"},
        {Enciphered("abc", 64 * 1024 + 1), ""},
        {Enciphered("abc", 3), ""},
        {Enciphered("", 32), ""},
        {Undecipherable(), ""},
        {std::vector<uint8_t>(32), ""},
        {{}, ""},
    };
    for (const auto& [value, text] : cases) {
        StoredValue() = value;
        const StoredPassword stored{&host};
        EXPECT_EQ(stored.Text(), text) << value.size();
        // Holds for the unreadable values too: their text is empty, and a plain comparison would
        // let an empty entry through.
        EXPECT_FALSE(stored.Matches(""));
    }
}

TEST_F(Password, TheHostsRecordFollowsEachAnswer) {
    // Differs from the password only in the case of one letter, so the comparison has to respect
    // case.
    Enter(L"Sesame");
    EXPECT_EQ(Ask(), UnlockAnswer::kWrong);
    EXPECT_STREQ(host.info.StoredPassword, "sesame");
    EXPECT_STREQ(host.info.EnteredPassword, "Sesame");

    // The right entry with Cancel must not unlock, and it also has to clear what the wrong attempt
    // before it left in the record.
    Enter(L"sesame", IDCANCEL);
    EXPECT_EQ(Ask(), UnlockAnswer::kCancelled);
    EXPECT_THAT(host.info.EnteredPassword, Each(0));

    Enter(L"sesame");
    EXPECT_EQ(Ask(), UnlockAnswer::kRight);
    EXPECT_THAT(host.info.EnteredPassword, Each(0));
    // Outside verification mode a right answer leaves the stored value as it was.
    EXPECT_EQ(StoredValue(), Enciphered("sesame", 32));
    EXPECT_EQ(g_pPasswordDlg, nullptr);
}

TEST_F(Password, AnEmptyEntryNeverMatchesAValueThatCannotBeRead) {
    for (const uint32_t mode : {0U, kUiModeVerifyPassword}) {
        owner.environment.uiMode = mode;
        // Only verification mode brings up a message box after a wrong entry. Handling whatever
        // was not queued lets both modes share the loop.
        dialogs.otherwise = [](HWND box) { ModalDialogs::Press(box, IDOK); };
        StoredValue() = Undecipherable();
        Enter(L"");
        EXPECT_EQ(Ask(), UnlockAnswer::kWrong);
        EXPECT_EQ(StoredValue(), Undecipherable());

        StoredValue() = Enciphered("sesame", 32);
        // A hook that returns true makes the call fail. The value is sound this time, but the host
        // does not hand it out.
        host.onCall = [](std::string_view slot) { return slot == "GetUserStoreValue"; };
        Enter(L"");
        EXPECT_EQ(Ask(), UnlockAnswer::kWrong);
        EXPECT_EQ(StoredValue(), Enciphered("sesame", 32));
        host.onCall = nullptr;
    }
}

TEST_F(Password, AnEntryLeftInTheHostsRecordUnlocksNothing) {
    owner.environment.uiMode = kUiModeVerifyPassword;
    // The right password is already in the record before anybody types, so code that trusted the
    // record instead of the dialog would unlock.
    CopyToField(host.info.EnteredPassword, "sesame");
    Enter(L"sesame", IDCANCEL);
    EXPECT_EQ(Ask(), UnlockAnswer::kCancelled);
    Enter(L"guess");
    dialogs.Answer(IDOK);
    EXPECT_EQ(Ask(), UnlockAnswer::kWrong);

    owner.environment.uiMode = 0;
    // Without the template no dialog can open, hence no queued entry. The answer has to be wrong,
    // not right and not cancelled.
    for (HMODULE withoutTheTemplate : {HMODULE{}, GetModuleHandleW(nullptr)}) {
        host.uiModule = withoutTheTemplate;
        EXPECT_EQ(Ask(), UnlockAnswer::kWrong);
    }
}

TEST_F(Password, VerificationErasesOnlyAPasswordThatTheHostKnowsToo) {
    owner.environment.uiMode = kUiModeVerifyPassword;
    // The store has the password but the host's record does not yet, so even the right entry is
    // refused.
    Enter(L"sesame");
    dialogs.Answer(IDOK);
    EXPECT_EQ(Ask(), UnlockAnswer::kWrong);
    EXPECT_EQ(dialogs.shown.back().text, L"The password is not correct.");
    EXPECT_EQ(StoredValue(), Enciphered("sesame", 32));

    // Now the write to the store fails, and a password that could not be erased must not count as
    // verified.
    host.onCall = [](std::string_view slot) { return slot == "SetUserStoreValue"; };
    Enter(L"sesame");
    dialogs.Answer(IDOK);
    EXPECT_EQ(Ask(), UnlockAnswer::kWrong) << "the store did not take the change";
    host.onCall = nullptr;

    // Nothing in this test fills the stored field of the record: the attempts before have done it,
    // so their order matters. The old guess must not disturb the new entry.
    CopyToField(host.info.EnteredPassword, "an old guess");
    Enter(L"sesame");
    EXPECT_EQ(Ask(), UnlockAnswer::kRight);
    // The erasure overwrites the value with 32 zero bytes and does not remove it.
    EXPECT_EQ(host.userStore.values[kPasswordValue], (standin::ValueStore::Value{REG_SZ, std::vector<uint8_t>(32)}));
    EXPECT_THAT(host.info.StoredPassword, Each(0));
}

// Some hosts drop a value of zero bytes, or keep it empty: the password is gone all the same. What still holds
// something else was not erased.
TEST_F(Password, VerificationJudgesTheErasureByWhatTheHostKeeps) {
    owner.environment.uiMode = kUiModeVerifyPassword;
    // Length does not matter, only whether a byte other than zero is left: four zero bytes pass,
    // while another password fails just as the old one does.
    const std::pair<std::optional<std::vector<uint8_t>>, UnlockAnswer> cases[] = {
        {std::nullopt, UnlockAnswer::kRight},
        {std::vector<uint8_t>{}, UnlockAnswer::kRight},
        {std::vector<uint8_t>(4), UnlockAnswer::kRight},
        {Enciphered("sesame", 40), UnlockAnswer::kWrong},
        {Enciphered("other", 32), UnlockAnswer::kWrong},
    };
    for (const auto& [kept, answer] : cases) {
        standin::LockSettings(host, "sesame");
        CopyToField(host.info.StoredPassword, "sesame");
        standin::KeepOnErasure(host, kept);
        Enter(L"sesame");
        // A right answer shows no message box, so an answer queued for it would be left over.
        if (answer == UnlockAnswer::kWrong)
            dialogs.Answer(IDOK);
        EXPECT_EQ(Ask(), answer) << (kept ? kept->size() : -1);
        host.onCall = nullptr;
    }
}

TEST_F(Password, NoFailingHostCallLetsAnEmptyEntryThrough) {
    dialogs.otherwise = [](HWND dialog) { ModalDialogs::Press(dialog, IDOK); };
    // Each round lets one host call fail and counts them all. If a run makes 5 calls, calls 0 to 4
    // fail in turn and the loop ends. Starting calls at 1 only lets the first round begin.
    for (int failing = 0, calls = 1; failing < calls; ++failing) {
        calls = 0;
        host.onCall = [&](std::string_view) { return calls++ == failing; };
        CopyToField(host.info.EnteredPassword, "sesame");
        EXPECT_EQ(Ask(), UnlockAnswer::kWrong) << "call " << failing;
    }
    host.onCall = nullptr;
}

// With the key in the module, the enciphered block is as good as the password.
TEST_F(Password, TheBlockAsReadIsWipedToo) {
    // The object is built in a buffer of the test's own, so that its bytes can still be looked at
    // after the destructor has run.
    alignas(StoredBlock) uint8_t storage[sizeof(StoredBlock)] = {};
    const std::vector<uint8_t> value = StoredValue();
    const auto holdsValue = [&] { return std::ranges::search(storage, value).begin() != std::end(storage); };
    auto* block = new (storage) StoredBlock;
    ASSERT_EQ(block->Read(&host, kPasswordValue), StoredBlock::kRead);
    // Shows that the search does find the value while it is there. Without this the check at the
    // end would prove nothing.
    ASSERT_TRUE(holdsValue());
    block->~StoredBlock();
    EXPECT_FALSE(holdsValue());
}

TEST_F(Password, TheDialogWipesItsEntry) {
    alignas(CIDTrkPsdConfDlg) char storage[sizeof(CIDTrkPsdConfDlg)] = {};
    const auto holdsEntry = [&] {
        return std::string_view{storage, sizeof storage}.find("sesame") != std::string::npos;
    };
    auto* dialog = new (storage) CIDTrkPsdConfDlg;
    Enter(L"sesame");
    // The result does not matter here. The entry has to stay in the object after the dialog has
    // closed, and only the destructor wipes it.
    dialog->DoModal(nullptr, nullptr, &owner);
    ASSERT_TRUE(holdsEntry());
    dialog->~CIDTrkPsdConfDlg();
    EXPECT_FALSE(holdsEntry());
}

TEST_F(Password, TheDialogSpeaksTheHostsLanguageAndLeaksNothing) {
    host.language = LANG_JAPANESE;
    const auto look = [](HWND dialog) {
        EXPECT_EQ(WindowText(dialog), L"Unlock Settings");
        EXPECT_EQ(ItemText(dialog, IDC_PASSWORD_LABEL, 40), L"&Password:");
        EXPECT_EQ(ItemText(dialog, IDCANCEL, 40), L"Cancel");
        EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_PASSWORD, EM_GETLIMITTEXT, 0, 0), 16);
        EXPECT_EQ(FontOf(dialog, IDOK).lfCharSet, SHIFTJIS_CHARSET);
        EXPECT_STREQ(FontOf(dialog, IDC_PASSWORD).lfFaceName, L"Segoe UI");
    };
    Inspect(look);
    // Counted after a first run, so that objects created only once are not taken for a leak. The
    // second run uses the other host kind, which must look the same and free its fonts too.
    const int objects = CountGdiObjects();
    owner.environment.hostKind = kHostKindAnsi;
    Inspect(look);
    EXPECT_EQ(CountGdiObjects(), objects);
}

TEST_F(Password, ArabicAndHebrewAreMirroredButNotFarsi) {
    owner.environment.hostKind = kHostKindAnsi;
    for (const UiLanguageCode language : {LANG_ARABIC, LANG_HEBREW, LANG_FARSI}) {
        owner.Override(language);
        Inspect([&](HWND dialog) {
            // Farsi keeps the normal window layout, although the page places its lock icon for
            // that language on the other side of OK.
            EXPECT_EQ((GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0, language != LANG_FARSI);
            EXPECT_EQ(FontOf(dialog, IDOK).lfWeight, FW_MEDIUM);
        });
    }
}

TEST_F(Password, LayoutAndF1ReachTheHost) {
    UiModuleCalls ui;
    Inspect([&](HWND dialog) {
        HELPINFO help{};
        help.iCtrlId = IDC_PASSWORD;
        help.hItemHandle = GetDlgItem(dialog, IDC_PASSWORD);
        SendMessageW(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
        SendMessageW(dialog, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(dialog), 0);
        owner.environment.hostKind = kHostKindAnsi;
        SendMessageW(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
        // Compared while the dialog is open and its handles are valid. Of the messages sent, only
        // the first F1 reaches the host: the context menu and the F1 under the ANSI host kind add
        // no call.
        EXPECT_THAT(ui.calls, ElementsAre(UiCall{kRelayoutExport, dialog, 254, 0, &owner},
                                          UiCall{kBigHelpExport, help.hItemHandle, 256, IDC_PASSWORD, &owner}));
    });
}

}  // namespace
