// The font in the memory DC of a host's device context, which all the fonts of that context share.
#pragma once

#include "host/device_context.h"

// Made on first use. Null when that fails.
HDC GetMemoryDC(CApiDeviceContext& context);

// Selects the font and gives the memory DC, or null on failure. With `restore` it takes the font out again, so that
// it can be deleted, and gives null.
HDC SelectDeviceFont(CApiDeviceContext& context, HFONT font, bool restore);
