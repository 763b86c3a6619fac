#include "ui/rules/control_states.h"

namespace {

constexpr size_t kMaxListEntries = 25;

}  // namespace

ControlStates DecideControlStates(const PageSituation& situation) {
    ControlStates states;
    if (situation.locked || !situation.modelTakesWatermarks)
        return states;
    states.list = true;
    states.create = situation.listEntries < kMaxListEntries;
    if (situation.watermark == nullptr || situation.readOnly)
        return states;

    const WMSettingsRecord& watermark = *situation.watermark;
    const bool isImage = watermark.IsImage != 0;
    const bool imageUsable = isImage && situation.imageReadable;
    states.content = isImage || watermark.IsPredefined == 0;
    states.textAttributes = !isImage;
    states.spacing = !isImage && watermark.Copies > 1;
    states.imageSize = imageUsable;
    states.imageColor = imageUsable && situation.colorOutput;
    states.intensity = isImage && !situation.fixedIntensity;
    states.position = !isImage || imageUsable;
    states.preview = states.position && !IsFittedImage(watermark);
    return states;
}
