// The base of the module's modal dialogs. It ties a dialog to the host, whose records and module it only borrows.
#pragma once

#include "ui/help_files.h"
#include "ui/item_images.h"
#include "ui/localization.h"

class BaseDlg : public Localization {
public:
    BaseDlg() : Localization{Role::kDialog, 0} {}
    virtual ~BaseDlg() = 0;

    uint32_t Init(HWND parent, DriverSettingsRecord* settings, CApiCtrlSetCollection* owner);
    void FetchUIModule();

    // Texts
    // Each buffer holds `kTextCapacity` characters. 0 when one of them is null.
    virtual uint32_t LoadString(uint32_t id, wchar_t* wide, char* narrow);
    uint32_t GetCodePage() { return SelectCodePage(); }
    bool HasCodePage() const { return m_CodePage != 0; }
    bool IsSegoeUiLanguage() { return UsesSegoeUi(); }
    // Without a code page these copy byte by byte, unless `force` asks for the system's.
    char* CopyString(std::span<char> out, std::wstring_view in, bool force) const;
    wchar_t* CopyString(std::span<wchar_t> out, std::string_view in, bool force) const;
    static wchar_t* CopyWideString(std::span<wchar_t> out, std::wstring_view in);
    static char* CopyNarrowString(std::span<char> out, std::string_view in);
    int32_t MessageBoxById(HWND window, uint32_t textId, uint32_t captionId, UINT flags) const;
    int32_t EstimateTextWidth(std::string_view text) const;

    // Help and layout
    uint32_t ShowSmallHelp(HWND window, uint32_t helpId) const;
    uint32_t ShowBigHelp(const HELPINFO* request, uint32_t helpId) const;
    uint32_t RelayoutControls(HWND dialog, uint32_t layoutId) const;
    void ShowContextHelp(HWND window, const HELPINFO* request, UINT message, ULONG_PTR contexts) const;
    void ShowHtmlHelp(HWND window, uint32_t contextId) const;
    // Help is offered whatever language the host's help name asks for.
    static uint32_t CheckHelpLanguage() { return 1; }

    // Controls
    static void EnableControl(HWND dialog, uint32_t id);
    static void DisableControl(HWND dialog, uint32_t id);
    static void ShowControl(HWND dialog, uint32_t id);
    static void HideControl(HWND dialog, uint32_t id);
    static void GrowControl(HWND dialog, uint32_t id, int32_t dx, int32_t dy);
    static void MoveControl(HWND dialog, uint32_t id, int32_t dx, int32_t dy);
    static void GrowWindow(HWND window, int32_t dx, int32_t dy);
    static void GetControlRect(uint32_t id, RECT* rect, HWND dialog);
    static void ScreenRectToClient(HWND window, RECT* rect);
    static uint32_t HitTestControl(uint32_t id, uint32_t packedPoint, HWND dialog);
    static void FitControlToText(HWND dialog, uint32_t id, int32_t extra);
    static void FitComboDropWidth(HWND dialog, uint32_t id);

    // Bitmaps
    bool DrawBitmapInControl(HWND window, const HDC* dc, uint32_t bitmapId, uint32_t controlId, uint32_t flag) const;
    static void DrawStretchedTransparent(HWND window, HDC dc, const ItemImageInfo& info, DWORD stretchOperation);
    static void DrawTransparentBitmap(HDC dc, HBITMAP bitmap, int32_t x, int32_t y, COLORREF transparent);
    static void DrawTransparentAtCorner(HDC dc, HBITMAP bitmap, int32_t x, int32_t y);
    static bool AllocGlobalBlock(void** data, HGLOBAL* handle, uint32_t size);
    static void FreeGlobalBlock(HGLOBAL handle);

    // The host's flags. A missing record counts as one with no bit set.
    uint32_t GetLegacyModelCode() const;
    bool HasDeviceBits17To18() const;
    bool TestOptionOrSettings() const;
    bool TestSettingsFlags() const;
    uint32_t ClassifySettingsFlags() const;
    bool TestDeviceBit20OrJapanese();
    void SetSettingsBit16();
    void ClearSettingsBit16();

protected:
    DriverSettingsRecord* m_pSettings = nullptr;
    const DeviceCapabilityRecord* m_pDeviceRecord = nullptr;
    HMODULE m_hUIModule = nullptr;  // holds the dialog templates
    bool m_bAnsiHost = false;
};
