// Small pictures on the page.

#include "base/bounded_string.h"
#include "host/resource_ids.h"
#include "ui/dialog_items.h"
#include "ui/host_access.h"
#include "ui/page/settings_page.h"

namespace {

// Draws the page's icons, bitmaps and logo by passing requests on to free drawing functions,
// together with what the page knows: its dialog, its resource module and its owner. PNG pictures
// come from `m_hResModule`, plain bitmaps from the dialog's own instance, and OEM bitmaps are
// looked up with the driver directory, which the host is asked for at each call.
// `MakeColorButtonBitmap` differs from the rest: it paints nothing on the page but composes a new
// bitmap in memory and hands its ownership to the caller.
std::wstring_view DriverDirectory(CApiCtrlSetCollection* owner) {
    return TextOrEmpty(AskHost(owner, &CApiDriverHost::GetDriverDirectory));
}

void Fill(HDC dc, const RECT& area, COLORREF color) {
    const UniqueBrush brush{CreateSolidBrush(color)};
    FillRect(dc, &area, brush.get());
}

}  // namespace

void ApiControlSetWatermark::DrawPngIcons(const PAINTSTRUCT* paint) const {
    DrawFieldIcons(m_hResModule, m_hDlg, paint);
}

bool ApiControlSetWatermark::DrawPngOnItem(HWND dialog, const PAINTSTRUCT* paint, uint32_t pngId, uint32_t itemId,
                                           const IconPlacement& placement) const {
    return PlaceItemPng(m_hResModule, dialog, paint, pngId, itemId, placement);
}

void ApiControlSetWatermark::DrawPng(HWND dialog, HDC dc, const ItemImageInfo& info) const {
    DrawItemPng(m_hResModule, dialog, dc, info);
}

bool ApiControlSetWatermark::DrawBitmapOnItem(HWND dialog, const PAINTSTRUCT* paint, uint32_t bitmapId,
                                              uint32_t itemId) {
    // The null test must stay in front, since the device context is read from `paint`; without one
    // nothing is drawn and the result is false.
    return paint != nullptr && PlaceItemBitmap(InstanceOf(dialog), dialog, paint->hdc, bitmapId, itemId);
}

void ApiControlSetWatermark::DrawTransparentBitmap(HWND dialog, HDC dc, const ItemImageInfo& info, DWORD operation) {
    ::DrawItemBitmap(InstanceOf(dialog), dc, info, operation);
}

bool ApiControlSetWatermark::DrawOemBitmapOnItem(HWND dialog, const PAINTSTRUCT* paint, uint32_t mode,
                                                 uint32_t bitmapId, uint32_t itemId) const {
    return paint != nullptr &&
           PlaceOemItemBitmap(DriverDirectory(m_pOwner), mode, dialog, paint->hdc, bitmapId, itemId);
}

void ApiControlSetWatermark::DrawOemTransparentBitmap(HDC dc, const ItemImageInfo& info, DWORD operation) const {
    DrawOemItemBitmap(DriverDirectory(m_pOwner), dc, info, operation);
}

bool ApiControlSetWatermark::DrawBitmapAtControl(HDC dc, uint32_t itemId, const CTransparentBitmap& bitmap, POINT from,
                                                 SIZE size) const {
    const RECT item = ItemRect(m_hDlg, itemId);
    // The target is given by its corner alone, the source as a rectangle: `from` (16, 0) with a
    // size of 16 by 16 selects {16, 0, 32, 16}.
    return bitmap.DrawPart(dc, {item.left, item.top}, {from.x, from.y, from.x + size.cx, from.y + size.cy});
}

// The logo, which the printers of a model family go without.
bool ApiControlSetWatermark::DrawItemBitmap(const PAINTSTRUCT* paint) const {
    const DeviceCapabilityRecord* device = AskHost(m_pOwner, &CApiDriverHost::GetDeviceRecord);
    // Leaving the logo out counts as success, so the caller can't tell it from a logo drawn.
    // Without a device record the logo is drawn.
    if (device != nullptr && HasAny(device->Capabilities, DeviceCapabilityRecord::kHasModelFamily))
        return true;
    return DrawBitmapOnItem(m_hDlg, paint, IDB_LOGO, IDC_LOGO);
}

UniqueBitmap ApiControlSetWatermark::MakeColorButtonBitmap(uint32_t bitmapId) const {
    constexpr LONG kSize = 16;
    constexpr LONG kBarHeight = 5;
    // The key colour of the picture: its pixels are left out, and the button face filled in before
    // shows through.
    constexpr COLORREF kTransparent = RGB(0, 128, 128);

    const UniqueBitmap picture{LoadBitmapW(InstanceOf(m_hDlg), MAKEINTRESOURCEW(bitmapId))};
    const SIZE pictureSize = BitmapSize(picture.get());
    const WindowDC screen{nullptr};
    // Made to match the screen and not the memory context below, which starts with a monochrome
    // bitmap and would yield a button without colours.
    UniqueBitmap button{CreateCompatibleBitmap(screen.get(), kSize, kSize)};
    const UniqueDC dc{CreateCompatibleDC(screen.get())};
    // The selection ends with this block, before the bitmap is returned; a bitmap still selected
    // here could not be selected into another context. If the selection fails, the button is
    // returned unpainted.
    if (const ScopedSelection selected{dc.get(), button.get()}) {
        Fill(dc.get(), {0, 0, kSize, kSize}, GetSysColor(COLOR_3DFACE));
        // Centred across and flush with the top: a picture 10 wide starts at x = (16 - 10) / 2 =
        // 3.
        DrawColorKeyed(dc.get(), picture.get(), {(kSize - pictureSize.cx) / 2, 0}, pictureSize, SRCCOPY, kTransparent);
        // The bar in the watermark's colour begins right below the picture. With a picture 11 high
        // it covers rows 11 to 15 and so ends with the button; a higher picture would have its bar
        // cut off.
        Fill(dc.get(), {0, pictureSize.cy, kSize, pictureSize.cy + kBarHeight},
             static_cast<COLORREF>(CurrentNumber(kItemColor)));
    }
    return button;
}
