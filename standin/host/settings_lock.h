#pragma once

#include <string>

#include "standin/host/driver_host.h"

namespace standin {

// The password dialog takes no more.
inline constexpr size_t kLongestPassword = 16;

// Stores the password enciphered and sets the lock bits, as an administrator's tool would.
void LockSettings(DriverHost& host, const std::string& password);

}  // namespace standin
