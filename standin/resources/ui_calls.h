// The stand-in has no help and no layout rules. Its three functions only tell an observer that they were called.
#pragma once

#include <string_view>

#include "host/control_set.h"

namespace standin {

struct UiCall {
    std::string_view function;  // kSmallHelpExport, kBigHelpExport or kRelayoutExport
    HANDLE window = nullptr;
    uint32_t id = 0;  // of the help or the layout
    int32_t controlId = 0;
    CApiCtrlSetCollection* owner = nullptr;

    bool operator==(const UiCall&) const = default;
};

// A null observer ends the reports.
inline constexpr char kObserveUiCallsExport[] = "ObserveUiCalls";
using UiCallObserver = void(const UiCall& call, void* context);
using ObserveUiCallsFunction = void(UiCallObserver* observer, void* context);

}  // namespace standin
