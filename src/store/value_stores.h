// Reading from either of the host's two value stores.
#pragma once

#include <optional>

#include "host/driver_host.h"

enum class ValueStoreKind { User, Shared };

// The size that the host reports; a null buffer asks for nothing else.
inline std::optional<uint32_t> ReadValue(CApiDriverHost& host, ValueStoreKind store, const char* name, void* buffer,
                                         uint32_t size) {
    const bool read = store == ValueStoreKind::User ? host.GetUserStoreValue(name, buffer, &size)
                                                    : host.GetSharedValue(name, buffer, &size);
    return read ? std::optional{size} : std::nullopt;
}
