#include "standin/host/font_host.h"

#include "base/bounded_string.h"

namespace standin {

namespace {

const void* Serve(std::span<const uint8_t> bytes, uint32_t* size) {
    *size = static_cast<uint32_t>(bytes.size());
    return bytes.empty() ? nullptr : bytes.data();
}

}  // namespace

DeviceContext::~DeviceContext() {
    if (MemoryDC != nullptr)
        DeleteDC(MemoryDC);
}

uint32_t DeviceContext::GetTextMode() {
    return !Refuses("GetTextMode") && ansi ? kAnsiTextMode : 0;
}

const DeviceInfoRecord* DeviceContext::GetDeviceInfo() {
    return Refuses("GetDeviceInfo") ? nullptr : &deviceInfo;
}

FontDataProvider::FontDataProvider(const wchar_t* face) {
    LOGFONTW font{};
    CopyToField(font.lfFaceName, face);
    m_Font.reset(CreateFontIndirectW(&font));
}

std::vector<uint8_t> FontDataProvider::InstalledTable(uint32_t tag) const {
    const UniqueDC dc{CreateCompatibleDC(nullptr)};
    const ScopedSelection selected{dc.get(), m_Font.get()};
    const DWORD size = GetFontData(dc.get(), tag, 0, nullptr, 0);
    if (size == GDI_ERROR)
        return {};
    std::vector<uint8_t> table(size);
    GetFontData(dc.get(), tag, 0, table.data(), size);
    return table;
}

const void* FontDataProvider::GetFontTable(uint32_t tag, uint32_t* size) {
    if (Refuses("GetFontTable"))
        return nullptr;
    if (const auto replaced = replacedTables.find(tag); replaced != replacedTables.end())
        return Serve(replaced->second, size);
    m_LastTable = InstalledTable(tag);
    return Serve(m_LastTable, size);
}

const void* FontDataProvider::GetGlyphData(uint16_t glyph, uint32_t* size) {
    const auto found = glyphs.find(glyph);
    return Refuses("GetGlyphData") || found == glyphs.end() ? nullptr : Serve(found->second, size);
}

uint32_t FontDataProvider::GetFontValue() {
    return Refuses("GetFontValue") ? 0 : fontValue;
}

CApiBitmapTarget* BitmapContext::GetTarget() {
    return Refuses("GetTarget") ? nullptr : this;
}

bool BitmapContext::UseDibSection() {
    return !Refuses("UseDibSection") && dibSections;
}

}  // namespace standin
