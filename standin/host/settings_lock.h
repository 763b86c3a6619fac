#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standin/host/driver_host.h"

namespace standin {

// The password dialog takes no more.
inline constexpr size_t kLongestPassword = 16;

// Stores the password enciphered and sets the lock bits, as an administrator's tool would.
void LockSettings(DriverHost& host, const std::string& password);

// As a host that does not keep the zero bytes that erase the password: after each write to the user's store, the
// password value holds `kept`, or is gone. Until `host.onCall` is reset.
void KeepOnErasure(DriverHost& host, std::optional<std::vector<uint8_t>> kept);

}  // namespace standin
