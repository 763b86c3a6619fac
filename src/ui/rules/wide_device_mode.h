#pragma once

#include "base/global_memory.h"

// Makes a wide copy of an ANSI device mode, private part included, in `storage`. Null when memory runs out.
DEVMODEW* WidenDeviceMode(const DEVMODEA* source, uint32_t codePage, LockedGlobal& storage);
