#pragma once

#include "base/handles.h"
#include "host/font_description.h"

inline constexpr MAT2 kIdentityMatrix{{0, 1}, {0, 0}, {0, 0}, {0, 1}};

// The GDI font that the description asks for; empty on failure.
UniqueFont CreateGdiFont(const FontDescription& font);
