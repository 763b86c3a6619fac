// <windows.h> without the A/W macros that would rename slots of the host's interfaces.
#pragma once

#include <windows.h>

#undef GetCharABCWidths
#undef GetCharWidth
#undef GetCharWidthFloat
#undef GetGlyphOutline
#undef GetKerningPairs
#undef LoadBitmap
#undef LoadString
