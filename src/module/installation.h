// The module's entry in the host's list of installed feature modules. The results are `CommandResult` values.
#pragma once

#include "host/exports.h"
#include "host/win32.h"

uint32_t RegisterModule(CApiModuleInstaller& installer, HINSTANCE module);
uint32_t UninstallModule(CApiModuleInstaller& installer);
uint32_t QueryModuleStatus(CApiModuleInstaller& installer, HINSTANCE module, ModuleStatusInfo* status);
