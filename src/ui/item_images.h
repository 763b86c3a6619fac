// Small pictures that are painted onto a dialog at the place of one of its items. A missing picture draws nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/win32.h"

struct ItemImageInfo {
    uint32_t ImageId;
    uint32_t Flag;        // the caller's own
    const POINT* Origin;  // of the item, in the dialog's client coordinates
    const POINT* Offset;  // of the picture inside the item
    const SIZE* Size;
};

// By default an icon stands centred near the top of its item.
struct IconPlacement {
    bool CenterVertically = false;
    bool AlignRight = false;
    uint32_t TopInset = 0;
};

POINT IconOffset(SIZE item, SIZE icon, const IconPlacement& placement);
// At least one pixel from the left and the top edge.
POINT CenteredOffset(SIZE item, SIZE picture);

HINSTANCE InstanceOf(HWND window);

// Pictures of type "PNGS". A null module stands for the dialog's own.
void DrawItemPng(HMODULE module, HWND dialog, HDC dc, const ItemImageInfo& info);
bool PlaceItemPng(HMODULE module, HWND dialog, const PAINTSTRUCT* paint, uint32_t pngId, uint32_t itemId,
                  const IconPlacement& placement = {});
// The icons in front of the settings page's numeric fields.
void DrawFieldIcons(HMODULE module, HWND page, const PAINTSTRUCT* paint);

// Bitmap resources, with the colour of the top-left pixel transparent. A null module holds none.
void DrawItemBitmap(HMODULE module, HDC dc, const ItemImageInfo& info, DWORD stretchOperation);
// Centres the bitmap in the item; false when it is missing.
bool PlaceItemBitmap(HMODULE module, HWND dialog, HDC dc, uint32_t bitmapId, uint32_t itemId);

// The same for the bitmaps of the driver's resource library. In a mode other than these two, the "directory" is taken
// for the library's own path.
inline constexpr uint32_t kOemModeNone = 1;
inline constexpr uint32_t kOemModeLibrary = 2;
void DrawOemItemBitmap(std::wstring_view driverDirectory, HDC dc, const ItemImageInfo& info, DWORD stretchOperation);
bool PlaceOemItemBitmap(std::wstring_view driverDirectory, uint32_t mode, HWND dialog, HDC dc, uint32_t bitmapId,
                        uint32_t itemId);
