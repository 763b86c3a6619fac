// The commands of wmhost. Each throws when it fails.
#pragma once

#include "standin/host/profile.h"
#include "standin/wmhost/command_line.h"

void RunInstall(CommandLine& options, const standin::Profile& profile);
void RunStatus(CommandLine& options, const standin::Profile& profile);
void RunUninstall(CommandLine& options, const standin::Profile& profile);
void RunSettings(CommandLine& options, const standin::Profile& profile);
void RunPrint(CommandLine& options, const standin::Profile& profile);

// The options that describe the printer and its paper.
void TakeDeviceOptions(CommandLine& options, standin::DriverHost& driver);
