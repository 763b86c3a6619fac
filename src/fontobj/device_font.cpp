#include "fontobj/device_font.h"

namespace {

bool PutFontIn(CApiDeviceContext& context, HFONT font) {
    if (font == context.CurrentFont)
        return true;
    context.PreviousObject = SelectObject(context.MemoryDC, font);
    if (context.PreviousObject == nullptr)
        return false;
    if (context.InitialObject == nullptr)
        context.InitialObject = context.PreviousObject;
    context.CurrentFont = font;
    return true;
}

void TakeFontOut(CApiDeviceContext& context, HFONT font) {
    if (font == context.CurrentFont) {
        if (context.PreviousObject != nullptr)
            SelectObject(context.MemoryDC, context.PreviousObject);
        context.PreviousObject = nullptr;
        context.CurrentFont = nullptr;
    }
    // Fonts go in any order: the displaced one may be gone by now, or this one was put back when another went.
    if (context.InitialObject != nullptr && GetCurrentObject(context.MemoryDC, OBJ_FONT) == font)
        SelectObject(context.MemoryDC, context.InitialObject);
}

}  // namespace

HDC GetMemoryDC(CApiDeviceContext& context) {
    if (context.MemoryDC == nullptr)
        context.MemoryDC = CreateCompatibleDC(nullptr);
    return context.MemoryDC;
}

HDC SelectDeviceFont(CApiDeviceContext& context, HFONT font, bool restore) {
    HDC dc = GetMemoryDC(context);
    if (dc == nullptr)
        return nullptr;
    if (!restore)
        return PutFontIn(context, font) ? dc : nullptr;
    TakeFontOut(context, font);
    return nullptr;
}
