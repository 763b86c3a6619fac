// The host's side of the print path. Arguments named `zero` or `one` always have that value.
#pragma once

#include "host/bitmap_object.h"
#include "host/driver_host.h"

// `CApiObjPath::SetPathData` takes subpaths back to back: this header, then its points in device pixels.
struct SubpathHeader {
    static constexpr uint32_t kPolygon = 0xB0;  // Kind
    static constexpr uint32_t kLast = 0x100;

    uint32_t Kind;
    uint32_t PointCount;
};
static_assert(sizeof(SubpathHeader) == 8 && sizeof(POINT) == 8);

// The text outline that the host prepares: this header, then the points, then one flag byte for each point.
struct TextOutlineBlob {
    static constexpr uint32_t kDataBlockKind = 2;
    static constexpr int kUnitsPerEm = 500;
    static constexpr uint8_t kEndsSubpath = 1;

    int32_t PointCount;
};
static_assert(sizeof(TextOutlineBlob) == 4);

class CApiObjPath {
public:
    virtual void* Destroy(uint32_t flags) = 0;  // 0
    WM_UNUSED_SLOTS(1, 2, 3, 4, 5, 6, 7, 8)
    virtual void SetPathData(uint32_t size, uintptr_t zero1, uintptr_t zero2, const void* subpaths,
                             uintptr_t zero3) = 0;  // 9

protected:
    ~CApiObjPath() = default;
};

class CApiObjClip {
public:
    virtual void* Destroy(uint32_t flags) = 0;  // 0
    WM_UNUSED_SLOTS(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14)
    virtual void SetRect(const RECT* rect, uintptr_t zero1, uintptr_t zero2) = 0;  // 15

protected:
    ~CApiObjClip() = default;
};

struct BrushColor {
    uint32_t Kind;
    uint32_t Color;
};

class CApiObjBrush {
public:
    static constexpr uint32_t kPatternSize = 8;

    virtual void* Destroy(uint32_t flags) = 0;  // 0
    WM_UNUSED_SLOTS(1)
    virtual BrushColor* GetColor() = 0;  // 2
    WM_UNUSED_SLOTS(3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13)
    virtual void SetContext(uint64_t brushContext) = 0;  // 14
    WM_UNUSED_SLOTS(15)
    virtual uint32_t* GetPatternColor() = 0;  // 16
    virtual uint32_t* GetPatternBits() = 0;   // 17: one word a row, the pattern in its low byte
    WM_UNUSED_SLOTS(18, 19, 20, 21, 22, 23, 24)
    virtual void CreatePattern(uint32_t width, uint32_t height, uint32_t planes, uint32_t bitsPerPixel,
                               uintptr_t zero) = 0;  // 25
    WM_UNUSED_SLOTS(26, 27, 28)
    virtual void Reset(uintptr_t zero) = 0;  // 29

protected:
    ~CApiObjBrush() = default;
};

struct PathDrawParams {
    static constexpr uint32_t kMixAnd = 9;  // white leaves the page alone
    static constexpr uint32_t kMixOverwrite = 13;
    static constexpr uint32_t kFillSolid = 1;
    static constexpr uint32_t kFillPattern = 0x10001;

    uint64_t BrushContext;
    CApiObjBrush* Brush;
    CApiObjClip* Clip;
    CApiObjPath* Path;
    RECT Bounds;
    uint32_t ForegroundMix;
    uint32_t BackgroundMix;
    uint32_t FillFlags;
    uint32_t Reserved60;
};
static_assert(offsetof(PathDrawParams, Brush) == 8);
static_assert(offsetof(PathDrawParams, Clip) == 16);
static_assert(offsetof(PathDrawParams, Path) == 24);
static_assert(offsetof(PathDrawParams, Bounds) == 32);
static_assert(offsetof(PathDrawParams, ForegroundMix) == 48);
static_assert(offsetof(PathDrawParams, BackgroundMix) == 52);
static_assert(offsetof(PathDrawParams, FillFlags) == 56);
static_assert(sizeof(PathDrawParams) == 64);

struct BitmapDrawParams {
    static constexpr uint32_t kRasterAnd = 0x880000;
    static constexpr uint32_t kRasterWhiteness = 0xFF0062;

    CApiObjBitmap* Bitmap;
    uint64_t BrushContext;
    uint8_t Reserved16[16];
    CApiObjClip* Clip;
    uint8_t Reserved40[8];
    SIZE SourceSize;
    POINT Origin;
    SIZE Size;
    POINT OriginAgain;
    uint8_t Reserved80[12];
    uint32_t ForegroundOperation;
    uint32_t BackgroundOperation;
    uint8_t Reserved100[20];
};
static_assert(offsetof(BitmapDrawParams, BrushContext) == 8);
static_assert(offsetof(BitmapDrawParams, Clip) == 32);
static_assert(offsetof(BitmapDrawParams, SourceSize) == 48);
static_assert(offsetof(BitmapDrawParams, Origin) == 56);
static_assert(offsetof(BitmapDrawParams, Size) == 64);
static_assert(offsetof(BitmapDrawParams, OriginAgain) == 72);
static_assert(offsetof(BitmapDrawParams, ForegroundOperation) == 92);
static_assert(offsetof(BitmapDrawParams, BackgroundOperation) == 96);
static_assert(sizeof(BitmapDrawParams) == 120);

// Draws for a device that renders itself. The print host owns it.
class CApiDeviceRenderer {
public:
    WM_UNUSED_SLOTS(0, 1, 2, 3, 4, 5, 6)
    virtual void DrawBitmap(const BitmapDrawParams* params, uintptr_t zero) = 0;  // 7
    WM_UNUSED_SLOTS(8, 9, 10)
    virtual void DrawPath(const PathDrawParams* params) = 0;  // 11

protected:
    ~CApiDeviceRenderer() = default;
};

class CApiDrawObject {
public:
    WM_UNUSED_SLOTS(0, 1, 2, 3, 4, 5, 6, 7, 8, 9)
    virtual void DrawBitmap(uint32_t one, const BitmapDrawParams* params, uint8_t isImage) = 0;  // 10
    WM_UNUSED_SLOTS(11, 12, 13, 14)
    virtual void DrawPath(uint32_t one, const PathDrawParams* params) = 0;  // 15
    WM_UNUSED_SLOTS(16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28)
    virtual bool BeginDraw() = 0;  // 29: false means no drawing and no EndDraw
    virtual void EndDraw() = 0;    // 30

protected:
    ~CApiDrawObject() = default;
};

// Bit of the word that `CApiPrintHost::GetPageFlags` points to: the page lies turned on the device.
inline constexpr uint32_t kPageLandscapeOutput = 4;

// The caller releases a brush, a path and a clip. The host keeps a bitmap and frees it after the page.
class CApiPrintHost {
public:
    WM_UNUSED_SLOTS(0)
    virtual void WriteOutput(const char* bytes, uint32_t count) = 0;  // 1
    WM_UNUSED_SLOTS(2, 3, 4, 5, 6, 7, 8, 9)
    virtual const uint32_t* GetPageFlags() = 0;  // 10
    WM_UNUSED_SLOTS(11, 12, 13, 14, 15)
    virtual CApiDeviceRenderer* GetDeviceRenderer() = 0;  // 16
    virtual CApiDriverHost* GetDriverHost() = 0;          // 17
    WM_UNUSED_SLOTS(18, 19, 20, 21, 22)
    virtual uint64_t GetBrushContext() = 0;  // 23
    WM_UNUSED_SLOTS(24, 25, 26, 27, 28)
    virtual CApiObjBitmap* CreateBitmap(uint32_t one) = 0;  // 29
    virtual CApiObjBrush* CreateBrush(uintptr_t zero) = 0;  // 30
    WM_UNUSED_SLOTS(31)
    virtual CApiObjPath* CreatePath(uintptr_t zero) = 0;  // 32
    WM_UNUSED_SLOTS(33)
    virtual CApiObjClip* CreateClip(uintptr_t zero) = 0;  // 34
    WM_UNUSED_SLOTS(35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46)
    virtual int32_t GetDataBlock(uint32_t kind, void* buffer) = 0;  // 47: the size; copies when given a buffer

protected:
    ~CApiPrintHost() = default;
};
