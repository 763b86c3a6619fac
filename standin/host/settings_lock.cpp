#include "standin/host/settings_lock.h"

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

}  // namespace standin
