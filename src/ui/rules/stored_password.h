// The settings password, as the host keeps it in the user's store.
#pragma once

#include <string_view>

#include "base/bounded_string.h"
#include "host/driver_host.h"
#include "host/stored_values.h"

// A password in the clear. It is never copied, and is wiped when it goes.
struct PasswordText {
    PasswordText() = default;
    PasswordText(const PasswordText&) = delete;
    PasswordText& operator=(const PasswordText&) = delete;
    ~PasswordText() { SecureZeroMemory(Field, sizeof Field); }

    std::string_view View() const { return FieldText(Field); }

    char Field[sizeof HostInfoRecord::StoredPassword] = {};
};

// The stored value as the host gives it, still enciphered. With the key in the module it is as good as the password,
// so it is wiped as well.
struct StoredBlock {
    enum Answer {
        kRead,
        kEmpty,       // no value, or one of no bytes
        kUnreadable,  // the host did not answer
    };

    StoredBlock() = default;
    StoredBlock(const StoredBlock&) = delete;
    StoredBlock& operator=(const StoredBlock&) = delete;
    ~StoredBlock() { SecureZeroMemory(Bytes, sizeof Bytes); }

    // Only a value of `kRead` leaves bytes in the block: a longer value's first block.
    Answer Read(CApiDriverHost* host, const char* name);
    bool HasData() const;

    uint8_t Bytes[sizeof PasswordText::Field] = {};
    uint32_t Size = 0;  // of the value, or of its first block
};

class StoredPassword {
public:
    explicit StoredPassword(CApiDriverHost* host, const char* valueName = kPasswordValue);

    // Empty when there is no value, when it cannot be read and when it does not decipher.
    std::string_view Text() const { return m_Text.View(); }
    bool IsSet() const { return !Text().empty(); }
    // Nothing matches a password that is not set, not even an empty entry.
    bool Matches(std::string_view entry) const { return IsSet() && Text() == entry; }

private:
    PasswordText m_Text;
};

// False when the host did not take the change.
bool EraseStoredPassword(CApiDriverHost* host);
