#pragma once

#include <gmock/gmock.h>

#include "preview/draw_preview.h"
#include "standin/host/driver_host.h"
#include "standin/host/loaded_module.h"
#include "standin/host/page_raster.h"
#include "store/wm_settings.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/win32_values.h"

inline constexpr COLORREF kRed = RGB(0xFF, 0, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 0xFF);
inline constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);

struct Rendering : standin::Raster {
    int Count(COLORREF color) const { return static_cast<int>(std::ranges::count(pixels, color)); }
    // The box around the pixels of that colour; empty when there are none.
    RECT BoundsOf(COLORREF color) const;

    SIZE cell{};
    POINT anchor{};
};

// A red text in the middle of an A4 sheet, at one pixel for each millimetre.
class PreviewFixture : public testing::Test {
protected:
    static constexpr RECT kSheet{20, 20, 230, 317};
    static constexpr RECT kPage{28, 31, 222, 305};
    static constexpr POINT kCenter{125, 168};

    PreviewFixture();

    // Makes the watermark an image of 96 dpi, at its true size and in full colour.
    void UseImage(SIZE size, const std::function<COLORREF(int x, int y)>& colorAt);
    // Red on the left and blue on the right.
    void UseTwoColorImage(SIZE size);

    CDrawPreview MakePreview(HWND dialog = nullptr);
    Rendering Render(CDrawPreview& preview) const;
    Rendering Render();

    standin::DriverHost driver;
    standin::HostEnvironment environment;
    DriverSettingsRecord& layout = driver.Settings();
    CWMSettings watermark;
    WMSettingsRecord& mark = *watermark.GetRecord();
    uint32_t watermarkOn = 1;
    HMODULE resources = standin::ResourceModule();
    SIZE control{251, 347};
    TemporaryFolder folder;
};
