// Texts in fixed-size fields.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

// The text of a field that may lack its terminator.
template <class Char, size_t Capacity>
constexpr std::basic_string_view<Char> FieldText(const Char (&field)[Capacity]) {
    return {field, static_cast<size_t>(std::find(field, field + Capacity, Char{}) - field)};
}

template <class Char, size_t Capacity>
constexpr bool IsTerminated(const Char (&field)[Capacity]) {
    return FieldText(field).size() < Capacity;
}

// Makes sure that the text ends inside its field.
template <class Char, size_t Capacity>
constexpr void Terminate(Char (&field)[Capacity]) {
    if (!IsTerminated(field))
        field[Capacity - 1] = Char{};
}

// A text from outside, where null stands for none.
template <class Char>
constexpr std::basic_string_view<Char> TextOrEmpty(const Char* text) {
    return text != nullptr ? std::basic_string_view<Char>{text} : std::basic_string_view<Char>{};
}

namespace detail {
template <class Char>
void CopyToField(std::span<Char> field, std::basic_string_view<Char> text) {
    if (field.empty())
        return;
    const size_t length = std::min(text.size(), field.size() - 1);
    std::char_traits<Char>::move(field.data(), text.data(), length);
    std::ranges::fill(field.subspan(length), Char{});
}
}  // namespace detail

// Copies as much as fits before the terminator and zeroes the rest. The text may lie inside the field.
inline void CopyToField(std::span<char> field, std::string_view text) {
    detail::CopyToField(field, text);
}

inline void CopyToField(std::span<wchar_t> field, std::wstring_view text) {
    detail::CopyToField(field, text);
}
