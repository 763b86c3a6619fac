#include "ui/rules/stored_password.h"

#include <algorithm>
#include <vector>

#include "store/password_cipher.h"

namespace {

// A longer value counts by its first block, but the host gives a value whole or not at all.
constexpr uint32_t kLargestValue = 64 * 1024;

// The host's copy of a longer value, wiped before it is freed.
class WipedBuffer {
public:
    explicit WipedBuffer(uint32_t size) : m_Bytes(size) {}
    WipedBuffer(const WipedBuffer&) = delete;
    WipedBuffer& operator=(const WipedBuffer&) = delete;
    ~WipedBuffer() { SecureZeroMemory(m_Bytes.data(), m_Bytes.size()); }

    uint8_t* data() { return m_Bytes.data(); }

private:
    std::vector<uint8_t> m_Bytes;
};

}  // namespace

StoredBlock::Answer StoredBlock::Read(CApiDriverHost* host, const char* name) {
    Size = 0;
    if (host == nullptr)
        return kUnreadable;
    uint32_t size = 0;
    host->GetUserStoreValue(name, nullptr, &size);
    if (size == 0)
        return kEmpty;
    bool read = false;
    if (size <= sizeof Bytes) {
        read = host->GetUserStoreValue(name, Bytes, &size) && size <= sizeof Bytes;
    } else if (size <= kLargestValue) {
        WipedBuffer whole{size};
        read = host->GetUserStoreValue(name, whole.data(), &size) && size > sizeof Bytes;
        if (read)
            std::copy_n(whole.data(), sizeof Bytes, Bytes);
        size = sizeof Bytes;
    }
    if (!read) {
        SecureZeroMemory(Bytes, sizeof Bytes);
        return kUnreadable;
    }
    Size = size;
    return Size == 0 ? kEmpty : kRead;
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
