// How a font's size and angles follow from its world transform.
#pragma once

#include <cstdint>

#include "host/font_description.h"

// Scales the transform and gives it the quarter turn that `mode` names, if any.
void ScaleFontTransform(FontDescription& font, float scale, uint32_t mode);

// Sets the height, width, point size and angles. False for a transform that flattens the font: the angles stay then.
bool DeriveFontSize(FontDescription& font, int32_t resolution);
