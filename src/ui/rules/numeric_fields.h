// The page's eight numeric fields: their ranges and units, what may be typed into them, and how their spins step.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "store/wm_settings.h"

inline constexpr int32_t kMaxOffset = 150;
inline constexpr int32_t kFullTurn = 360;

// When the steps of an accelerated spin snap to round numbers.
enum class SpinRounding { kNever, kAfterStep, kBeforeStep };

struct NumericField {
    int editId;
    int spinId;
    WMItem item;
    int32_t minimum;
    int32_t maximum;  // in the stored unit
    bool checksCharacters;
    SpinRounding rounding;

    // The spacing is stored in millimetres, and shown in tenths of an inch unless the host is metric.
    int32_t ToShown(int32_t stored, bool metric) const;
    int32_t ToStored(int32_t shown, bool metric) const;
    int32_t ShownMaximum(bool metric) const { return ToShown(maximum, metric); }

    // The spins run backward, so the up arrow proposes a negative `delta`. The result is not clamped.
    int32_t Step(int32_t shown, int32_t delta) const;
};

std::span<const NumericField> NumericFields();
// Null for any other control.
const NumericField* FindFieldByEdit(int editId);
const NumericField* FindFieldBySpin(int spinId);

// Digits, with at most a leading minus and one decimal point.
bool LooksNumeric(std::wstring_view text);
// The integer at the start of the text, after blanks and a sign; 0 when there is none. It saturates.
int32_t ReadLeadingInteger(std::wstring_view text);
