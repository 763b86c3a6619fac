#pragma once

#include <vector>

#include "standin/resources/ui_calls.h"

// Collects the calls to the stand-in's help and layout functions while the object lives. One at a time.
class UiModuleCalls {
public:
    UiModuleCalls();
    UiModuleCalls(const UiModuleCalls&) = delete;
    UiModuleCalls& operator=(const UiModuleCalls&) = delete;
    ~UiModuleCalls();

    std::vector<standin::UiCall> calls;
};
