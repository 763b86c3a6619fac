#include "fontobj/font_manager.h"

#include <algorithm>

#include "fontobj/device_font.h"
#include "host/lifetime.h"

namespace {

constexpr uint32_t kCacheBlockSize = 64;

}  // namespace

void* CFontManager::Destroy(uint32_t flags) noexcept {
    return DestroyObject(this, flags);
}

const FontDescription* CFontManager::Description() noexcept {
    return CatchAll(nullptr, [&] { return m_pFont != nullptr ? m_pFont->GetFontDesc() : nullptr; });
}

bool CFontManager::FontHas(uint32_t flag) noexcept {
    const FontDescription* font = Description();
    return font != nullptr && font->Has(flag);
}

void CFontManager::EnsureFontHandle() {
    if (m_hFont == nullptr && m_pFont != nullptr && !FontHas(FontDescription::kNoHandle))
        m_hFont = m_pFont->GetFontHandle();
}

std::optional<SelectedFont> CFontManager::SelectIntoMemoryDC() {
    EnsureFontHandle();
    const FontDescription* font = Description();
    if (font == nullptr || m_hFont == nullptr || m_pDeviceContext == nullptr)
        return std::nullopt;
    HDC dc = SelectDeviceFont(*m_pDeviceContext, m_hFont, false);
    if (dc == nullptr)
        return std::nullopt;
    return SelectedFont{*font, m_hFont, dc, m_pDeviceContext->GetTextMode() == kAnsiTextMode};
}

void CFontManager::ResetCharCache() noexcept {
    CatchAll([&] {
        m_CharCache.RemoveAll();
        m_LastBlockCount = 0;
    });
}

void CFontManager::FilterNewChars(wchar_t* text, uint32_t /*unused*/) noexcept {
    CatchAll([&] {
        if (text == nullptr)
            return;
        wchar_t* kept = text;
        for (const wchar_t character : std::wstring_view{text}) {
            if (IsCached(character))
                continue;
            AddToCache(character);
            *kept++ = character;
        }
        *kept = L'\0';
    });
}

bool CFontManager::IsCached(wchar_t character) const {
    for (int32_t index = 0; index < m_CharCache.GetCount(); ++index) {
        const uint32_t used = index == m_CharCache.LastIndex() ? m_LastBlockCount : kCacheBlockSize;
        const std::span<const wchar_t> block = m_CharCache.GetBlock(index).first(used);
        if (std::ranges::find(block, character) != block.end())
            return true;
    }
    return false;
}

// Without memory the character stays new: the host then fetches a glyph twice rather than never.
void CFontManager::AddToCache(wchar_t character) {
    if (m_CharCache.GetCount() == 0 || m_LastBlockCount == kCacheBlockSize) {
        if (m_CharCache.InsertBlocks(1, kCacheBlockSize, CharBlockArray::kAppend, true, false) == nullptr)
            return;
        m_LastBlockCount = 0;
    }
    m_CharCache.GetBlock(m_CharCache.LastIndex())[m_LastBlockCount++] = character;
}
