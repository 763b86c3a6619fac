/*
 * Records UI calls through a callback that the resource module exports a setter for; the object's
 * address travels as the context.
 */
#include "tests/support/ui_module_calls.h"

#include "standin/host/loaded_module.h"

namespace {

void Observe(standin::UiCallObserver* observer, void* context) {
    const FARPROC address = GetProcAddress(standin::ResourceModule(), standin::kObserveUiCallsExport);
    reinterpret_cast<standin::ObserveUiCallsFunction*>(reinterpret_cast<void*>(address))(observer, context);
}

}  // namespace

UiModuleCalls::UiModuleCalls() {
    Observe([](const standin::UiCall& call, void* self) { static_cast<UiModuleCalls*>(self)->calls.push_back(call); },
            this);
}

UiModuleCalls::~UiModuleCalls() {
    // Ends the recording before the list is destroyed.
    Observe(nullptr, nullptr);
}
