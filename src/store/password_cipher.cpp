#include "store/password_cipher.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <numeric>
#include <utility>

#include "host/win32.h"
#include "store/cipher_settings.h"

int32_t CPasswordCipher::Decipher(char* out, const uint8_t* in, int32_t size) {
    if (out == nullptr || in == nullptr || size <= 0)
        return -1;
    std::memmove(out, in, static_cast<size_t>(size));
    Transform(reinterpret_cast<uint8_t*>(out), size);
    const auto length = static_cast<int32_t>(std::find(out, out + size, '\0') - out);
    if (length < size)
        return length;
    SecureZeroMemory(out, static_cast<size_t>(size));
    return -1;
}

int32_t CPasswordCipher::Encipher(uint8_t* out, const char* text, int32_t size) {
    if (out == nullptr || text == nullptr || size <= 0)
        return -1;
    const size_t length = std::strlen(text);
    if (std::cmp_greater(length, size))
        return -1;
    std::fill(std::copy_n(text, length, out), out + size, 0);
    Transform(out, size);
    return size;
}

bool CPasswordCipher::HasData(const uint8_t* data, int32_t size) {
    return data != nullptr && size > 0 && std::any_of(data, data + size, [](uint8_t byte) { return byte != 0; });
}

void CPasswordCipher::Rc4Init(const uint8_t* key, int32_t length) {
    auto& [permutation, i, j] = m_State;
    std::iota(std::begin(permutation), std::end(permutation), uint8_t{0});
    i = j = 0;
    if (key == nullptr || length <= 0)
        return;
    uint8_t other = 0;
    for (int32_t position = 0; position < std::ssize(permutation); ++position) {
        other = static_cast<uint8_t>(other + permutation[position] + key[position % length]);
        std::swap(permutation[position], permutation[other]);
    }
}

void CPasswordCipher::Rc4Crypt(uint8_t* data, int32_t size) {
    auto& [permutation, i, j] = m_State;
    for (int32_t position = 0; position < size; ++position) {
        ++i;
        j = static_cast<uint8_t>(j + permutation[i]);
        std::swap(permutation[i], permutation[j]);
        data[position] ^= permutation[static_cast<uint8_t>(permutation[i] + permutation[j])];
    }
}

// Both layers are XORs, so one transformation serves either direction.
void CPasswordCipher::Transform(uint8_t* data, int32_t size) {
    for (int32_t position = 0; position < size; ++position)
        data[position] ^= kCipherPad[position % std::ssize(kCipherPad)];
    Rc4Init(kCipherKey, sizeof kCipherKey);
    Rc4Crypt(data, size);
    Wipe();
}

void CPasswordCipher::Wipe() {
    SecureZeroMemory(&m_State, sizeof m_State);
}
