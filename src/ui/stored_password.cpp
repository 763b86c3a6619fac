#include "ui/stored_password.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "store/password_cipher.h"

namespace {

constexpr uint32_t kBlockSize = sizeof PasswordText::Field;
// Only the first block counts, but the host gives a value whole or not at all.
constexpr uint32_t kLargestValue = 64 * 1024;

// The first block of the value, or less of a shorter one. Nothing when the value is missing or cannot be read.
std::optional<std::vector<uint8_t>> ReadBlock(CApiDriverHost* host, const char* name) {
    uint32_t size = 0;
    if (host != nullptr)
        host->GetUserStoreValue(name, nullptr, &size);
    if (size == 0 || size > kLargestValue)
        return std::nullopt;
    std::vector<uint8_t> value(size);
    if (!host->GetUserStoreValue(name, value.data(), &size))
        return std::nullopt;
    value.resize(std::min<size_t>({value.size(), size, kBlockSize}));
    return value;
}

bool HasData(const std::vector<uint8_t>& block) {
    return CPasswordCipher::HasData(block.data(), static_cast<int32_t>(block.size()));
}

}  // namespace

StoredPassword::StoredPassword(CApiDriverHost* host, const char* valueName) {
    const auto block = ReadBlock(host, valueName);
    if (block && HasData(*block))
        CPasswordCipher{}.Decipher(m_Text.Field, block->data(), static_cast<int32_t>(block->size()));
}

bool EraseStoredPassword(CApiDriverHost* host) {
    if (host == nullptr)
        return false;
    constexpr uint8_t kBlank[kBlockSize] = {};
    host->SetUserStoreValue(kPasswordValue, REG_SZ, kBlank, kBlockSize);
    const auto block = ReadBlock(host, kPasswordValue);
    return block && !HasData(*block);
}
