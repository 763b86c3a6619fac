#include "store/password_cipher.h"

#include <gmock/gmock.h>

#include <array>
#include <span>
#include <string>

#include "store/cipher_settings.h"

namespace {

using Block = std::array<uint8_t, 32>;
using testing::Each;

// RFC 6229, the 40-bit key, offsets 0 and 4096.
TEST(PasswordCipher, Rc4GivesThePublishedKeystream) {
    const uint8_t key[] = {1, 2, 3, 4, 5};
    std::vector<uint8_t> stream(4096 + 8);
    CPasswordCipher cipher;
    cipher.Rc4Init(key, sizeof key);
    cipher.Rc4Crypt(stream.data(), 5);
    cipher.Rc4Crypt(stream.data() + 5, 4096 + 3);
    EXPECT_THAT(std::span{stream}.first(8), testing::ElementsAre(0xb2, 0x39, 0x63, 0x05, 0xf0, 0x3d, 0xc0, 0x27));
    EXPECT_THAT(std::span{stream}.last(8), testing::ElementsAre(0xff, 0x25, 0xb5, 0x89, 0x95, 0x99, 0x67, 0x07));
}

TEST(PasswordCipher, TheStoredFormIsThePaddedTextUnderRc4) {
    std::array<uint8_t, 40> expected{'s', 'e', 's', 'a', 'm'};
    for (size_t position = 0; position < expected.size(); ++position)
        expected[position] ^= kCipherPad[position % 32];
    CPasswordCipher cipher;
    cipher.Rc4Init(kCipherKey, 14);
    cipher.Rc4Crypt(expected.data(), 40);

    std::array<uint8_t, 40> block{};
    EXPECT_EQ(cipher.Encipher(block.data(), "sesam", 40), 40);
    EXPECT_EQ(block, expected);
    char text[40];
    EXPECT_EQ(cipher.Decipher(text, block.data(), 40), 5);
    EXPECT_STREQ(text, "sesam");
}

TEST(PasswordCipher, NeverShowsHalfAPassword) {
    CPasswordCipher cipher;
    Block block{};
    EXPECT_EQ(cipher.Encipher(block.data(), std::string(33, 'x').c_str(), 32), -1);
    EXPECT_FALSE(CPasswordCipher::HasData(block.data(), 32));
    EXPECT_FALSE(CPasswordCipher::HasData(nullptr, 32));
    EXPECT_EQ(cipher.Encipher(block.data(), std::string(32, 'x').c_str(), 32), 32);
    EXPECT_TRUE(CPasswordCipher::HasData(block.data(), 32));

    std::string text(32, '?');
    EXPECT_EQ(cipher.Decipher(text.data(), block.data(), 0), -1);
    EXPECT_EQ(cipher.Decipher(text.data(), nullptr, 32), -1);
    EXPECT_THAT(text, Each('?'));
    EXPECT_EQ(cipher.Decipher(text.data(), block.data(), 32), -1);
    EXPECT_THAT(text, Each('\0'));
    EXPECT_THAT((std::span{reinterpret_cast<const uint8_t*>(&cipher), sizeof cipher}), Each(0))
        << "key state left over";
}

}  // namespace
