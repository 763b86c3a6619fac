// Where a watermark goes on the device's page, in device pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "host/win32.h"

// How the reader's page lies on the device.
enum class PageTurn { None, Clockwise, CounterClockwise };

PageTurn TurnOfPage(uint32_t pageFlags, const DEVMODEW& devMode);

// The watermark's angle in the device's axes.
int32_t WorkingAngle(int32_t angle, PageTurn turn);

// The point that lies the given percentages of the reader's page to the right of and below the area's centre.
POINT WatermarkCentre(const RECT& printableArea, PageTurn turn, int32_t offsetX, int32_t offsetY);

int32_t SpacingInPixels(int32_t millimetres, int32_t resolution, float pageScale);

// In drawing order. An even number of copies leaves the centre free.
std::vector<POINT> CopyCentres(POINT centre, int32_t angle, int32_t copies, int32_t spacing);
