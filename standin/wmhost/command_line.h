#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

std::string ToUtf8(std::wstring_view text);

// The user asked for something that makes no sense, as against something that failed.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The options after the command. Each is taken once; a bad one throws UsageError.
class CommandLine {
public:
    explicit CommandLine(std::vector<std::wstring> words) : m_Words{std::move(words)} {}

    bool TakeFlag(std::wstring_view name);
    std::optional<std::wstring> TakeText(std::wstring_view name, size_t longest = std::wstring::npos);
    std::optional<int> TakeNumber(std::wstring_view name, int lowest, int highest);
    // Call it after the last option was taken, and before doing anything.
    void RejectTheRest() const;

private:
    std::vector<std::wstring> m_Words;
};
