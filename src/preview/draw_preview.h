#pragma once

#include "host/driver_host.h"

class CWMSettings;

// A miniature of the printed sheet. An object serves one paint and reads everything afresh.
class CDrawPreview {
public:
    // Any of the pointers may be null; what needs it is then left undrawn.
    CDrawPreview(HWND pageDialog, const DriverSettingsRecord* driverSettings, CApiHostEnvironment* hostEnvironment,
                 CApiDriverHost* driverHost, const DEVMODEW* devMode, CWMSettings* settings, uint32_t watermarkOn,
                 HMODULE resModule);
    CDrawPreview(const CDrawPreview&) = delete;
    CDrawPreview& operator=(const CDrawPreview&) = delete;
    virtual ~CDrawPreview();

    // Renders off screen, then copies the result to where the dialog's control lies.
    void DrawPreviewControl(const PAINTSTRUCT* paint, uint32_t controlId);
    void RenderSheet(HDC dc, HDC paintDC, int32_t width, int32_t height);

    // For the move and rotate tools; 0 until something has been drawn.
    int32_t GetCellWidth() const;
    int32_t GetCellHeight() const;
    POINT* GetAnchorPoint(POINT* anchor) const;
};
