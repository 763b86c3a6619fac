#include "ui/item_images.h"

#include <algorithm>
#include <string>

#include "base/handles.h"
#include "host/resource_ids.h"
#include "imaging/raster_image.h"
#include "ui/dialog_items.h"
#include "ui/transparent_bitmap.h"

namespace {

constexpr wchar_t kOemLibraryName[] = L"OEMRes.dll";
constexpr LONG kIconMargin = 3;
constexpr LONG kLowestCenteredIcon = 7;

POINT TargetOf(const ItemImageInfo& info) {
    return {info.Origin->x + info.Offset->x, info.Origin->y + info.Offset->y};
}

CRasterImage LoadIconImage(HMODULE module, HWND dialog, uint32_t id) {
    CRasterImage icon;
    icon.LoadPngResource(module != nullptr ? module : InstanceOf(dialog), LOWORD(id));
    icon.SetTransColor({.Blue = 128, .Green = 128, .Red = 0});
    icon.SetTransIndex(0);
    return icon;
}

UniqueBitmap LoadBitmapResource(HMODULE module, uint32_t id) {
    return UniqueBitmap{module != nullptr ? LoadBitmapA(module, MAKEINTRESOURCEA(LOWORD(id))) : nullptr};
}

bool IsFullPath(std::wstring_view path) {
    return path.starts_with(L"\\\\") || (path.size() > 2 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/'));
}

// Only resources are wanted, so none of the library's code runs; and a partial path would be searched for in folders
// that anybody may write to.
UniqueModule OpenResourceLibrary(const std::wstring& path) {
    return UniqueModule{IsFullPath(path) ? LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE) : nullptr};
}

}  // namespace

POINT IconOffset(SIZE item, SIZE icon, const IconPlacement& placement) {
    if (placement.CenterVertically)
        return {kIconMargin, std::clamp<LONG>((item.cy - icon.cy) >> 1, 1, kLowestCenteredIcon)};
    if (placement.AlignRight)
        return {item.cx - icon.cx, 0};
    return {std::max<LONG>(0, (item.cx - icon.cx) >> 1), kIconMargin};
}

POINT CenteredOffset(SIZE item, SIZE picture) {
    return {std::max<LONG>(1, (item.cx - picture.cx) >> 1), std::max<LONG>(1, (item.cy - picture.cy) >> 1)};
}

HINSTANCE InstanceOf(HWND window) {
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
}

void DrawItemPng(HMODULE module, HWND dialog, HDC dc, const ItemImageInfo& info) {
    const POINT at = TargetOf(info);
    LoadIconImage(module, dialog, info.ImageId).Draw(dc, at.x, at.y, info.Size->cx, info.Size->cy);
}

bool PlaceItemPng(HMODULE module, HWND dialog, const PAINTSTRUCT* paint, uint32_t pngId, uint32_t itemId,
                  const IconPlacement& placement) {
    if (paint == nullptr || DialogItem(dialog, itemId) == nullptr)
        return false;
    RECT item = ItemRect(dialog, itemId);
    item.top += static_cast<LONG>(placement.TopInset);
    const CRasterImage icon = LoadIconImage(module, dialog, pngId);
    const SIZE size{icon.GetWidth(), icon.GetHeight()};
    const POINT offset = IconOffset(SizeOf(item), size, placement);
    icon.Draw(paint->hdc, item.left + offset.x, item.top + offset.y, size.cx, size.cy);
    return true;
}

void DrawFieldIcons(HMODULE module, HWND page, const PAINTSTRUCT* paint) {
    PlaceItemPng(module, page, paint, IDP_SCALE, IDC_SCALE_ICON);
    PlaceItemPng(module, page, paint, IDP_INTENSITY, IDC_INTENSITY_ICON);
    PlaceItemPng(module, page, paint, IDP_OFFSET_X, IDC_OFFSET_X_ICON);
    PlaceItemPng(module, page, paint, IDP_OFFSET_Y, IDC_OFFSET_Y_ICON);
    PlaceItemPng(module, page, paint, IDP_ANGLE, IDC_ANGLE_ICON);
}

void DrawItemBitmap(HMODULE module, HDC dc, const ItemImageInfo& info, DWORD stretchOperation) {
    DrawColorKeyed(dc, LoadBitmapResource(module, info.ImageId).get(), TargetOf(info), *info.Size, stretchOperation);
}

bool PlaceItemBitmap(HMODULE module, HWND dialog, HDC dc, uint32_t bitmapId, uint32_t itemId) {
    const UniqueBitmap bitmap = LoadBitmapResource(module, bitmapId);
    if (!bitmap || DialogItem(dialog, itemId) == nullptr)
        return false;
    const RECT item = ItemRect(dialog, itemId);
    const SIZE size = BitmapSize(bitmap.get());
    const POINT offset = CenteredOffset(SizeOf(item), size);
    DrawColorKeyed(dc, bitmap.get(), {item.left + offset.x, item.top + offset.y}, size);
    return true;
}

void DrawOemItemBitmap(std::wstring_view driverDirectory, HDC dc, const ItemImageInfo& info, DWORD stretchOperation) {
    const UniqueModule library = OpenResourceLibrary(std::wstring{driverDirectory} + kOemLibraryName);
    DrawItemBitmap(library.get(), dc, info, stretchOperation);
}

bool PlaceOemItemBitmap(std::wstring_view driverDirectory, uint32_t mode, HWND dialog, HDC dc, uint32_t bitmapId,
                        uint32_t itemId) {
    if (mode == kOemModeNone)
        return false;
    const UniqueModule library =
        OpenResourceLibrary(std::wstring{driverDirectory} + (mode == kOemModeLibrary ? kOemLibraryName : L""));
    return PlaceItemBitmap(library.get(), dialog, dc, bitmapId, itemId);
}
