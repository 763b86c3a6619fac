// The host framework's device-independent bitmap: the print host hands one out, and the module implements one.
// No export creates the module's CObjBitmap: it is linked in, ready for a host that makes one itself.
#pragma once

#include <cstdint>

#include "host/win32.h"

// The print host's bitmaps implement it too, and a host's slot may throw: unlike the interfaces that only the module
// implements, its slots are not noexcept. The module's own bitmap makes each of its slots noexcept.
class CApiObjBitmap {
public:
    virtual void* Destroy(uint32_t flags) = 0;                                                    // 0
    virtual HBITMAP GetBitmapHandle() = 0;                                                        // 1
    virtual bool IsValid() = 0;                                                                   // 2
    virtual uint32_t GetStride() = 0;                                                             // 3
    virtual HPALETTE GetPaletteHandle() = 0;                                                      // 4
    virtual uint32_t CreateDIB(HDC dc) = 0;                                                       // 5
    virtual BITMAPINFOHEADER* GetInfoHeader() = 0;                                                // 6
    virtual RGBQUAD* GetColorTable() = 0;                                                         // 7
    virtual void* GetBits() = 0;                                                                  // 8
    virtual uint32_t GetColorUsage() = 0;                                                         // 9
    virtual uint32_t GetStateValue() = 0;                                                         // 10
    virtual void SetColorUsage(uint32_t usage) = 0;                                               // 11
    virtual bool SetBits(const void* source, uint32_t size, uint32_t offset) = 0;                 // 12
    virtual bool SetSize(uint32_t width, uint32_t height, int32_t bitCount, int32_t planes) = 0;  // 13
    virtual bool SelectPalette(HDC dc) = 0;                                                       // 14
    virtual HBITMAP SelectBitmap(HDC dc) = 0;                                                     // 15
    virtual CApiObjBitmap* CopyFormat(CApiObjBitmap* other) = 0;                                  // 16
    virtual bool TestStateFlag() = 0;                                                             // 17
    virtual bool SetJPEGBits(const void* data, uint32_t size, uint32_t offset) = 0;               // 18
    virtual bool SetTrueColor() = 0;                                                              // 19

protected:
    ~CApiObjBitmap() = default;
};
