// The fonts that a text watermark can use.
#pragma once

#include <functional>
#include <set>
#include <string>

using FaceNames = std::set<std::string, std::less<>>;

// The screen's TrueType families, in the system's code page. Empty when they cannot be listed.
FaceNames InstalledTrueTypeFaces();
