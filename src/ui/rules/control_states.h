// Which of the page's controls the user may operate.
#pragma once

#include "host/stored_values.h"

struct PageSituation {
    const WMSettingsRecord* watermark = nullptr;  // the current one, if any
    size_t listEntries = 0;                       // of the combo box, the no-watermark entry included
    bool locked = false;
    bool readOnly = false;  // the watermark lies in a store that cannot be written
    bool imageReadable = false;
    bool colorOutput = false;
    bool fixedIntensity = false;
    bool modelTakesWatermarks = true;
};

// One flag for each group of controls.
struct ControlStates {
    bool list = false;
    bool create = false;
    bool content = false;  // Delete, the name, the text and the image path
    bool textAttributes = false;
    bool spacing = false;
    bool imageSize = false;  // the scale and fit-to-page
    bool imageColor = false;
    bool intensity = false;
    bool position = false;
    bool preview = false;  // and its tools
};

ControlStates DecideControlStates(const PageSituation& situation);

inline bool IsFittedImage(const WMSettingsRecord& watermark) {
    return watermark.IsImage != 0 && watermark.ImageFitToPage != 0;
}
