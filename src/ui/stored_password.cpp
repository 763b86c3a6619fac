#include "ui/stored_password.h"

#include "store/password_cipher.h"

StoredBlock::Answer StoredBlock::Read(CApiDriverHost* host, const char* name) {
    if (host == nullptr)
        return kUnreadable;
    // Capacity in, the value's size out; a host that fails the call may leave it as it was.
    Size = sizeof Bytes;
    const bool read = host->GetUserStoreValue(name, Bytes, &Size);
    if (Size == 0)
        return kEmpty;
    if (read && Size <= sizeof Bytes)
        return kRead;
    SecureZeroMemory(Bytes, sizeof Bytes);
    Size = 0;
    return kUnreadable;
}

bool StoredBlock::HasData() const {
    return CPasswordCipher::HasData(Bytes, static_cast<int32_t>(Size));
}

StoredPassword::StoredPassword(CApiDriverHost* host, const char* valueName) {
    StoredBlock block;
    if (block.Read(host, valueName) == StoredBlock::kRead && block.HasData())
        CPasswordCipher{}.Decipher(m_Text.Field, block.Bytes, static_cast<int32_t>(block.Size));
}

bool EraseStoredPassword(CApiDriverHost* host) {
    if (host == nullptr)
        return false;
    constexpr uint8_t kBlank[sizeof StoredBlock::Bytes] = {};
    host->SetUserStoreValue(kPasswordValue, REG_SZ, kBlank, sizeof kBlank);
    // A host may drop a value of zero bytes, or keep none of them; what it must not keep is anything else.
    StoredBlock block;
    switch (block.Read(host, kPasswordValue)) {
        case StoredBlock::kEmpty:
            return true;
        case StoredBlock::kRead:
            return !block.HasData();
        default:
            return false;
    }
}
