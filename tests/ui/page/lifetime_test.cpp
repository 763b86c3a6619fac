// The page's slots as the host numbers them, and the life of its windows.

#include <windows.h>

#include <commctrl.h>

#include "tests/support/leak_counts.h"
#include "tests/support/raw_slots.h"
#include "tests/support/ui_module_calls.h"
#include "tests/ui/page/page_fixture.h"
#include "ui/page/settings_page.h"

namespace {

using testing::ElementsAre;

// A page that no sheet has touched yet.
class PageSlots : public PageFixture {
protected:
    // The argument types are deduced from the call, so a caller has to spell out a type that
    // matters, as with uint8_t{1}. The result type cannot be deduced and is named each time.
    template <class Result, class... Arguments>
    Result Call(int slot, Arguments... arguments) {
        return CallSlot<Result>(set, slot, arguments...);
    }

    standin::HostEnvironment environment;
    // Declared before the collection, and therefore destroyed after it: the module has to stay
    // loaded while an object whose code it holds is being released.
    standin::LoadedModule module;
    UniqueApiObject<CApiCtrlSetCollection> collection = module.Create<CApiCtrlSetCollection>(kControlSetClass);
    // A plain pointer into the collection, not to be used once the collection has been reset.
    CApiControlSet* set = collection->GetControlSet(0, kControlSetKindPage);
};

TEST_F(PageSlots, AnswerByNumberWithoutAHost) {
    // Pairs of slot number and expected answer. These are the values before anything is set, so
    // the loop has to run before the setters below; slots 10 and 11, for example, later answer 30
    // and 40.
    const std::pair<int, uint32_t> answers[] = {
        {1, 2},  {2, 2500}, {3, 9},  {4, 0},  {10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 1},          {15, 0},
        {17, 0}, {18, 1},   {19, 0}, {24, 1}, {29, 1}, {30, 1}, {33, 0}, {34, 0}, {27, 0xFFFFFFFF}, {28, 0xFFFFFFFF}};
    for (const auto& [slot, answer] : answers)
        EXPECT_EQ(Call<uint32_t>(slot, nullptr, nullptr, nullptr), answer) << "slot " << slot;
    // These slots return nothing, so the test is only that they get through a null argument.
    for (const int slot : {16, 22, 23, 31, 32})
        Call<void>(slot, nullptr);

    EXPECT_STREQ(Call<const wchar_t*>(5), L"Watermark");
    // Starting from 1 shows that slot 6 really writes a zero. Slot 7 must hand back the pointer it
    // was given and fill in the default size.
    SIZE size{1, 1};
    EXPECT_EQ(Call<SIZE*>(6, &size)->cx, 0);
    EXPECT_EQ(Call<SIZE*>(7, &size), &size);
    EXPECT_EQ(std::pair(size.cx, size.cy), std::pair(155L, 150L));
    // Slot 9 stores the pair that slots 10 and 11 read. The call to slot 8 comes after it with
    // other numbers, to show that it does not overwrite them.
    Call<void>(9, 30, 40);
    Call<void>(8, 10, 20);
    EXPECT_EQ(std::pair(Call<uint32_t>(10), Call<uint32_t>(11)), std::pair(30U, 40U));
    Call<void>(25, uint8_t{1});
    EXPECT_EQ(Call<uint8_t>(26), 1);
    EXPECT_EQ(Call<void*>(21), collection.get());
    Call<void>(20, nullptr);
    EXPECT_EQ(Call<void*>(21), nullptr);
}

TEST_F(PageSlots, TheMeasuredDialogIsTheOneThatIsShown) {
    // The host, the environment and the private data all have to be in place before the page is
    // measured; without them slot 6 answered 0.
    collection->SetHost(&host);
    collection->SetHostEnvironment(&environment);
    collection->InitPrivateData(&host);
    void* resources = standin::ResourceModule();
    void* other = nullptr;
    EXPECT_EQ(Call<uint32_t>(28, 20000, &resources, 4), 8U);
    EXPECT_EQ(Call<uint32_t>(28, 20000, &other, 8), kParameterRefused);
    EXPECT_EQ(Call<uint32_t>(28, 1, &other, 4), kParameterRefused);

    wchar_t wide[260];
    char narrow[260];
    EXPECT_EQ(Call<uint32_t>(34, IDS_NO_WATERMARK, wide, narrow), 1U);
    EXPECT_STREQ(narrow, "(None)");

    // Counted before the page is measured, so that a window created for measuring is included in
    // the comparison at the end.
    const int windows = CountWindows();
    SIZE size{};
    EXPECT_GT(Call<SIZE*>(6, &size)->cx, 155);
    // The parent is visible because IsWindowVisible() is true only when all ancestors are visible
    // too. It takes its size from the measurement.
    HWND parent = CreateWindowW(L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, size.cx, size.cy, nullptr, nullptr,
                                nullptr, nullptr);
    EXPECT_EQ(Call<uint32_t>(15, parent), 1U);
    HWND dialog = GetWindow(parent, GW_CHILD);
    EXPECT_TRUE(IsWindowVisible(dialog));
    // With a parent slot 15 shows the dialog; with null it hides it.
    EXPECT_EQ(Call<uint32_t>(15, nullptr), 1U);
    EXPECT_FALSE(IsWindowVisible(dialog));

    collection.reset();
    // Checked while the parent still exists. Destroying the parent first would take its child
    // along and hide whether the collection had removed it.
    EXPECT_EQ(GetWindow(parent, GW_CHILD), nullptr);
    DestroyWindow(parent);
    EXPECT_EQ(CountWindows(), windows);
}

using PageWindows = PageFixture;

TEST_F(PageWindows, ShowingThePageAgainSetsNothingUpTwice) {
    const std::wstring label = L"\u0E40\u0E1E\u0E34\u0E48\u0E21";
    host.strings[IDS_NEW] = label;
    for (const UiLanguageCode language : {LANG_THAI, LANG_JAPANESE}) {
        host.language = language;
        Open({.defaultsMode = true});
        // Gathers what a second setup would change: the positions of controls, the number of
        // windows and the number of toolbar buttons.
        const auto layout = [&] {
            RECT restore{};
            RECT button{};
            GetWindowRect(page->Item(IDC_RESTORE_DEFAULTS), &restore);
            GetWindowRect(page->Item(IDC_NEW), &button);
            return std::tuple{restore.left, button.bottom, CountWindows(),
                              SendMessageW(page->Item(IDC_STYLE_TOOLBAR), TB_BUTTONCOUNT, 0, 0)};
        };
        const auto before = layout();
        page->Page().ShowPage(page->Sheet().Window());
        EXPECT_EQ(layout(), before);
        EXPECT_EQ(page->Text(IDC_NEW), label);
        // The button must still answer Enter after the second showing, and with a single new
        // entry.
        page->PressKey(IDC_NEW, VK_RETURN);
        EXPECT_EQ(Entries().size(), 1U);
    }
}

TEST_F(PageWindows, ThePageOutlivesItsDialog) {
    Open();
    Create(L"Saved");
    page->Click(IDC_NEW);
    // Destroyed while a new, unsaved watermark is being edited. Apply() then has to work without a
    // dialog, and falls back to the saved entry; the unsaved one is dropped.
    DestroyWindow(page->Window());
    page->Sheet().Collection().AttachHost(&host);
    EXPECT_TRUE(page->Apply());
    EXPECT_STREQ(Block().WatermarkName, L"Saved");
    EXPECT_STREQ(Block().Text, L"Untitled");
    EXPECT_THAT(StoredNames(), ElementsAre(L"Saved"));

    // Showing the page again builds a new dialog, and the click proves that its controls are
    // connected to the page.
    EXPECT_EQ(page->Page().ShowPage(page->Sheet().Window()), 1U);
    page->Click(IDC_BOLD);
    EXPECT_EQ(SaveAndApply().Style, kStyleBold);
}

TEST_F(PageWindows, AButtonThatHasLostItsPageIsStillAButton) {
    Open();
    HWND button = page->Item(IDC_NEW);
    // Clears the pointer the button keeps to its page and remembers the old value. The message
    // must then still get a button's usual answer. The pointer is put back so that the page can be
    // closed normally.
    const LONG_PTR object = SetWindowLongPtrW(button, GWLP_USERDATA, 0);
    EXPECT_NE(SendMessageW(button, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON, 0);
    SetWindowLongPtrW(button, GWLP_USERDATA, object);
}

TEST_F(PageWindows, NothingIsLeftBehindWhicheverGoesFirst) {
    OpenOn(TextMark(L"Mine"));
    // One full life of the page, using the features that create windows or drawing objects on
    // demand. The flag chooses whether the sheet's window is destroyed before Close() or by it.
    const auto use = [&](bool windowFirst) {
        page->Reopen();
        page->Click(IDC_BOLD);
        page->Drag({100, 100}, {120, 100});
        SendMessageW(page->Item(IDC_STYLE_TOOLBAR), WM_MOUSEMOVE, 0, 0);
        page->Command(IDC_WATERMARK_LIST, CBN_DROPDOWN);
        if (windowFirst)
            DestroyWindow(page->Sheet().Window());
        page->Close();
        return std::pair{CountWindows(), CountGdiObjects()};
    };
    // The first run sets the baseline, because things created once for the whole process exist
    // only after it. The runs that follow, in either order, must add nothing.
    const auto settled = use(false);
    EXPECT_EQ(use(true), settled);
    EXPECT_EQ(use(false), settled);
}

TEST_F(PageWindows, HelpAndLayoutGoToTheHost) {
    // Has to exist before Open(), since the first call it is expected to record is the layout made
    // while opening.
    const UiModuleCalls ui;
    Open();
    HWND name = page->Item(IDC_NAME);
    SendMessageW(page->Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(name), 0);
    HELPINFO request{sizeof request, HELPINFO_WINDOW, IDC_NAME, name, 0, {}};
    SendMessageW(page->Window(), WM_HELP, 0, reinterpret_cast<LPARAM>(&request));

    CApiCtrlSetCollection* owner = &page->Sheet().Collection();
    // The whole list is compared in order, so an extra call fails too. The context menu leads to
    // the small help and WM_HELP to the big one, which alone also gets the control's id.
    EXPECT_THAT(ui.calls, ElementsAre(standin::UiCall{kRelayoutExport, page->Window(), 61353, 0, owner},
                                      standin::UiCall{kSmallHelpExport, name, 4503, 0, owner},
                                      standin::UiCall{kBigHelpExport, name, 4503, IDC_NAME, owner}));
}

// No slot leads to these, so they run from this program's copy of the code.
TEST_F(PageWindows, TheColourButtonAndThePrintersKey) {
    WMSettingsRecord mark = TextMark(L"Mine");
    mark.Color = RGB(0, 0, 255);
    OpenOn(mark);
    const auto& object = static_cast<ApiControlSetWatermark&>(page->Page());

    // Without a picture, the bar is at the top.
    const UniqueBitmap button = object.MakeColorButtonBitmap(0);
    const UniqueDC dc{CreateCompatibleDC(nullptr)};
    // Declared last and so destroyed first: the bitmap leaves the device context before either of
    // them is deleted.
    const ScopedSelection selected{dc.get(), button.get()};
    // Rows 4 and 5 lie on either side of the bar's lower edge, so the test fixes its height as
    // well as its colour.
    EXPECT_EQ(GetPixel(dc.get(), 15, 4), mark.Color);
    EXPECT_EQ(GetPixel(dc.get(), 15, 5), GetSysColor(COLOR_3DFACE));

    // A backslash separates registry keys, so the printer's key has commas in its place:
    // \\server\tested becomes ,,server,tested.
    const std::wstring printer = LR"(System\CurrentControlSet\Control\Print\Printers\,,server,tested)";
    host.printerName = LR"(\\server\tested)";
    // Used only to create the key. Deleting the printer's tree afterwards must turn the same query
    // into a not-found error.
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, (printer + L"\\PrinterDriverData").c_str(), nullptr, REG_NONE, nullptr, 0);
    EXPECT_EQ(object.CanOpenPrinterDriverData(KEY_READ), ERROR_SUCCESS);
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, printer.c_str());
    EXPECT_EQ(object.CanOpenPrinterDriverData(KEY_READ), ERROR_FILE_NOT_FOUND);
}

}  // namespace
