#include "ui/rules/numeric_fields.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "base/rounding.h"
#include "host/resource_ids.h"

namespace {

constexpr double kMillimetersPerTenthInch = 2.54;

constexpr NumericField kFields[] = {
    {IDC_TEXT_SIZE, IDC_SIZE_SPIN, kItemSize, 1, 300, false, SpinRounding::kAfterStep},
    {IDC_COPIES, IDC_COPIES_SPIN, kItemCopies, 1, 20, false, SpinRounding::kNever},
    {IDC_SPACING, IDC_SPACING_SPIN, kItemSpacing, 0, 508, false, SpinRounding::kBeforeStep},
    {IDC_OFFSET_X, IDC_OFFSET_X_SPIN, kItemOffsetX, -kMaxOffset, kMaxOffset, true, SpinRounding::kAfterStep},
    {IDC_OFFSET_Y, IDC_OFFSET_Y_SPIN, kItemOffsetY, -kMaxOffset, kMaxOffset, true, SpinRounding::kAfterStep},
    {IDC_ANGLE, IDC_ANGLE_SPIN, kItemAngle, 0, kFullTurn, true, SpinRounding::kAfterStep},
    {IDC_SCALE, IDC_SCALE_SPIN, kItemImageScale, 1, 1000, true, SpinRounding::kAfterStep},
    {IDC_INTENSITY, IDC_INTENSITY_SPIN, kItemImageIntensity, 1, 100, true, SpinRounding::kAfterStep},
};

// A held arrow steps by 1, then by 5, then by more.
int64_t Snapped(int64_t value, int64_t delta) {
    constexpr int64_t kMediumStep = 5;
    if (std::abs(delta) == 1 || (std::abs(delta) == kMediumStep && value % kMediumStep == 0))
        return value;
    return int64_t{RoundToInt(static_cast<double>(value) / 10)} * 10;
}

const NumericField* FindField(int NumericField::*key, int id) {
    const NumericField* found = std::ranges::find(kFields, id, key);
    return found != std::end(kFields) ? found : nullptr;
}

}  // namespace

int32_t NumericField::ToShown(int32_t stored, bool metric) const {
    return item == kItemSpacing && !metric ? TruncateToInt(stored / kMillimetersPerTenthInch + 0.5) : stored;
}

int32_t NumericField::ToStored(int32_t shown, bool metric) const {
    return item == kItemSpacing && !metric ? TruncateToInt(shown * kMillimetersPerTenthInch) : shown;
}

int32_t NumericField::Step(int32_t shown, int32_t delta) const {
    const int64_t stepped = (rounding == SpinRounding::kBeforeStep ? Snapped(shown, delta) : shown) - delta;
    return SaturateToInt(rounding == SpinRounding::kAfterStep ? Snapped(stepped, delta) : stepped);
}

std::span<const NumericField> NumericFields() {
    return kFields;
}

const NumericField* FindFieldByEdit(int editId) {
    return FindField(&NumericField::editId, editId);
}

const NumericField* FindFieldBySpin(int spinId) {
    return FindField(&NumericField::spinId, spinId);
}

bool LooksNumeric(std::wstring_view text) {
    if (text.starts_with(L'-'))
        text.remove_prefix(1);
    return text.find_first_not_of(L"0123456789.") == std::wstring_view::npos && text.find(L'.') == text.rfind(L'.');
}

int32_t ReadLeadingInteger(std::wstring_view text) {
    return SaturateToInt(std::wcstoll(std::wstring{text}.c_str(), nullptr, 10));
}
