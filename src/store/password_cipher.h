// The stored form of the settings password: the text, XORed with a pad, under RC4. The key and the pad are settings
// of the build and lie in the module, so this hides a password from a glance and no more.
#pragma once

#include <cstdint>

class CPasswordCipher {
public:
    CPasswordCipher() = default;
    CPasswordCipher(const CPasswordCipher&) = delete;
    CPasswordCipher& operator=(const CPasswordCipher&) = delete;
    ~CPasswordCipher() { Wipe(); }

    // `out` holds `size` bytes. Gives the length of the text, or -1: for a bad argument, which leaves `out` alone,
    // and for a block without a terminator, which leaves it all zero.
    int32_t Decipher(char* out, const uint8_t* in, int32_t size);
    // Gives `size`, or -1 for a bad argument or a longer text. A text of exactly that length does not decipher.
    int32_t Encipher(uint8_t* out, const char* text, int32_t size);
    static bool HasData(const uint8_t* data, int32_t size);

    void Rc4Init(const uint8_t* key, int32_t length);
    // Goes on where the last call stopped.
    void Rc4Crypt(uint8_t* data, int32_t size);

private:
    void Transform(uint8_t* data, int32_t size);
    void Wipe();

    struct Rc4State {
        uint8_t Permutation[256];
        uint8_t I;
        uint8_t J;
    } m_State{};
};
