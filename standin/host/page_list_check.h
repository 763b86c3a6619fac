// What the settings page takes as a list of pages, so that the stand-in refuses what a user could not have chosen.
#pragma once

#include <cstddef>
#include <string_view>

namespace standin {

// The longest list that the device mode's field holds with its terminator.
inline constexpr size_t kLongestPageList = 39;

// Items such as "4" or "5-7", parted by commas: digits only, no number that begins with 0, no empty item, at most one
// dash in an item and a number on each side of it (of at most 33 digits there).
bool IsPageListThePageTakes(std::wstring_view list);

}  // namespace standin
