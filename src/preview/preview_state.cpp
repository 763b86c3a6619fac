/*
 * Defines the state kept between paints, dirty at first because its zeros describe no drawn
 * corner.
 */
#include "preview/preview_state.h"

bool g_PreviewDirty = true;
double g_LastAngle = 0;
double g_LastOriginX = 0;
double g_LastOriginY = 0;
int32_t g_LastOffsetX = 0;
int32_t g_LastOffsetY = 0;
