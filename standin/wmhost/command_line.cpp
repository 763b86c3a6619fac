#include "standin/wmhost/command_line.h"

#include <windows.h>

#include <algorithm>
#include <charconv>

#include "base/code_page.h"

std::string ToUtf8(std::wstring_view text) {
    return NarrowText(text, CP_UTF8).value_or("?");
}

bool CommandLine::TakeFlag(std::wstring_view name) {
    return std::erase(m_Words, name) != 0;
}

std::optional<std::wstring> CommandLine::TakeText(std::wstring_view name, size_t longest) {
    const auto option = std::ranges::find(m_Words, name);
    if (option == m_Words.end())
        return std::nullopt;
    if (option + 1 == m_Words.end() || option[1].empty())
        throw UsageError{ToUtf8(name) + " needs a value"};
    std::wstring value = option[1];
    if (value.size() > longest)
        throw UsageError{ToUtf8(name) + " takes at most " + std::to_string(longest) + " characters"};
    m_Words.erase(option, option + 2);
    return value;
}

std::optional<int> CommandLine::TakeNumber(std::wstring_view name, int lowest, int highest) {
    const std::optional<std::wstring> word = TakeText(name);
    if (!word)
        return std::nullopt;
    const std::string text = ToUtf8(*word);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || *end != '\0' || number < lowest || number > highest)
        throw UsageError{ToUtf8(name) + " takes a number from " + std::to_string(lowest) + " to " +
                         std::to_string(highest) + ", not '" + text + "'"};
    return number;
}

void CommandLine::RejectTheRest() const {
    if (!m_Words.empty())
        throw UsageError{"unexpected '" + ToUtf8(m_Words.front()) + "'"};
}
