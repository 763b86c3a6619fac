#include "store/host_strings.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/trace.h"

bool LoadHostStringInto(std::span<wchar_t> buffer, CApiDriverHost* host, uint32_t id) {
    if (buffer.empty())
        return false;
    std::ranges::fill(buffer, L'\0');
    const bool found =
        host != nullptr && host->LoadString(id, buffer.data(), static_cast<uint32_t>(buffer.size()), 0, 0, 0) > 0;
    // The buffer may be a field of a stored record, so nothing that the host left behind the text stays in it.
    const auto end = found ? std::find(buffer.begin(), buffer.end() - 1, L'\0') : buffer.begin();
    std::fill(end, buffer.end(), L'\0');
    return found;
}

std::wstring LoadHostString(CApiDriverHost* host, uint32_t id, uint32_t capacity) {
    std::wstring text(capacity, L'\0');
    LoadHostStringInto(text, host, id);
    text.erase(std::ranges::find(text, L'\0'), text.end());
    return text;
}

void NarrowHostString(std::span<char> out, std::wstring_view text) {
    if (!NarrowInto(out, text, GetACP()))
        DebugTrace("CWMSettings::CopyString(): Error - Could not convert the string!\n");
}
