#pragma once

#include <dlgs.h>

#include <filesystem>
#include <optional>

#include "store/list_storage.h"
#include "tests/store/list_fixture.h"
#include "tests/support/modal_dialogs.h"
#include "tests/support/page_driver.h"
#include "tests/support/temporary_folder.h"

// A text watermark of the user's, with its name for a text.
inline WMSettingsRecord TextMark(std::wstring_view name, uint32_t size = 72) {
    WMSettingsRecord record = Mark(name, size);
    CopyToField(record.Text, name);
    record.AnchorAtCenter = 1;
    record.Copies = 1;
    return record;
}

// A host to prepare, and then its page.
class PageFixture : public testing::Test {
protected:
    void Open(const PageOptions& options = {}) { page.emplace(host, options); }

    // Stores the predefined watermarks and these behind them.
    void StoreUsers(const Records& records) {
        Records all(kPredefinedNames.size());
        CWMarkLinkFromToReg{&host.Settings(), nullptr, &host}.BuildPredefined(all.data());
        all.insert(all.end(), records.begin(), records.end());
        Put(host.userStore, all);
    }

    // Makes the device mode name that watermark.
    WatermarkPrivateData& Choose(std::wstring_view name, uint32_t index = 4) {
        WatermarkPrivateData& block = host.ResetWatermark();
        block.WatermarkOn = 1;
        block.SelectedIndex = index;
        CopyToField(block.WatermarkName, name);
        return block;
    }

    void OpenOn(const WMSettingsRecord& record, const PageOptions& options = {}) {
        StoreUsers({record});
        Choose(record.Name);
        Open(options);
    }

    void Create(const wchar_t* name) {
        page->Click(IDC_NEW);
        page->Paste(IDC_NAME, name);
        page->Click(IDC_SAVE);
    }

    // Chooses the picture in the file dialog of Browse, and answers the message boxes that follow with those buttons.
    void Browse(const std::wstring& path, std::initializer_list<int> answersAfter = {}) {
        dialogs.Handle([path](HWND dialog) {
            SetDlgItemTextW(dialog, GetDlgItem(dialog, cmb13) != nullptr ? cmb13 : edt1, path.c_str());
            ModalDialogs::Press(dialog, IDOK);
        });
        for (const int answer : answersAfter)
            dialogs.Answer(answer);
        // The dialog moves the process into the picture's folder, which could then not be removed.
        const std::filesystem::path directory = std::filesystem::current_path();
        page->Click(IDC_BROWSE);
        std::filesystem::current_path(directory);
    }

    // Answers Apply's question with Yes, and gives the block.
    const WatermarkPrivateData& SaveAndApply() {
        dialogs.Answer(IDYES);
        EXPECT_TRUE(page->Apply());
        return Block();
    }

    const WatermarkPrivateData& Block() { return *host.Watermark(); }

    // The user's entries of the combo box, from the top.
    Names Entries() const {
        const Names items = page->Items(IDC_WATERMARK_LIST);
        return {items.begin() + 1, items.end() - std::ssize(kPredefinedNames)};
    }

    std::wstring Selected() const { return page->Text(IDC_WATERMARK_LIST); }

    Records Stored(ValueStoreKind store = ValueStoreKind::User) {
        Records records = ReadStoredList(host, store).Records;
        std::erase_if(records, [](const WMSettingsRecord& record) { return record.IsPredefined != 0; });
        return records;
    }

    Names StoredNames(ValueStoreKind store = ValueStoreKind::User) {
        Names names;
        for (const WMSettingsRecord& record : Stored(store))
            names.emplace_back(record.Name);
        return names;
    }

    // The last message box showed that string and left the focus on that control.
    void ExpectComplaint(uint32_t stringId, int focusedId) {
        wchar_t text[260] = {};
        host.LoadString(stringId, text, std::size(text), 0, 0, 0);
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().text, text);
        EXPECT_EQ(page->FocusedId(), focusedId);
    }

    // A black picture of 96 by 96 pixels.
    std::wstring WriteImage(const std::wstring& name = L"logo.bmp") const {
        constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
        std::vector<uint8_t> bytes(kHeaders + 96 * 96 * 3);
        const BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(bytes.size()), 0, 0, kHeaders};
        const BITMAPINFOHEADER info{sizeof info, 96, 96, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        std::memcpy(bytes.data(), &file, sizeof file);
        std::memcpy(bytes.data() + sizeof file, &info, sizeof info);
        return folder.Write(name, bytes);
    }

    WMSettingsRecord ImageMark(std::wstring_view name) const {
        WMSettingsRecord record = TextMark(name);
        CopyToField(record.Text, L"");
        CopyToField(record.ImagePath, WriteImage());
        record.IsImage = 1;
        record.ImageScale = 50;
        record.ImageIntensity = 40;
        return record;
    }

    standin::DriverHost host;
    TemporaryFolder folder;
    ModalDialogs dialogs;
    std::optional<PageDriver> page;
};
