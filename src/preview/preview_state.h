// What the preview remembers from one paint to the next, so that turning a watermark keeps its starting corner in
// place. One set serves the module: only the user-interface thread comes here, for one settings page at a time.
#pragma once

#include <cstdint>

// Set by the settings page when the remembered corner no longer belongs to the watermark; cleared by drawing it.
extern bool g_PreviewDirty;

extern double g_LastAngle;    // degrees
extern double g_LastOriginX;  // the starting corner, in unzoomed pixels from the centre of the page
extern double g_LastOriginY;
extern int32_t g_LastOffsetX;  // the watermark's offsets after the last drawing
extern int32_t g_LastOffsetY;
