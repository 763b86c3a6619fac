#include "standin/host/settings_lock.h"

#include <utility>

#include "host/stored_values.h"
#include "store/password_cipher.h"

namespace standin {

void LockSettings(DriverHost& host, const std::string& password) {
    uint8_t block[sizeof host.info.StoredPassword] = {};
    CPasswordCipher{}.Encipher(block, password.c_str(), sizeof block);
    host.userStore.Set(kPasswordValue, REG_BINARY, block, sizeof block);
    host.info.State |=
        HostInfoRecord::kStatePasswordLock | HostInfoRecord::kStateLockActive | HostInfoRecord::kStateFeatureLocks;
    host.info.LockFlags |= HostInfoRecord::kLockEngaged;
}

void KeepOnErasure(DriverHost& host, std::optional<std::vector<uint8_t>> kept) {
    host.onCall = [&host, kept = std::move(kept)](std::string_view slot) {
        if (slot != "SetUserStoreValue")
            return false;
        host.userStore.values.erase(kPasswordValue);
        if (kept)
            host.userStore.Set(kPasswordValue, REG_BINARY, kept->data(), kept->size());
        return true;
    };
}

}  // namespace standin
