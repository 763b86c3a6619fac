// The host's objects that the module's font and bitmap classes are handed.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "base/handles.h"
#include "host/bitmap_context.h"
#include "host/device_context.h"
#include "host/font_object.h"
#include "standin/host/call_hook.h"

namespace standin {

class DeviceContext : public CApiDeviceContext, public CallHook {
public:
    DeviceContext() = default;
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;
    virtual ~DeviceContext();

    uint32_t GetTextMode() override;
    const DeviceInfoRecord* GetDeviceInfo() override;

    bool ansi = false;
    DeviceInfoRecord deviceInfo{};
};

// Serves the tables of an installed TrueType font.
class FontDataProvider : public CApiFontDataProvider, public CallHook {
public:
    explicit FontDataProvider(const wchar_t* face);
    virtual ~FontDataProvider() = default;

    std::vector<uint8_t> InstalledTable(uint32_t tag) const;

    const void* GetFontTable(uint32_t tag, uint32_t* size) override;
    const void* GetGlyphData(uint16_t glyph, uint32_t* size) override;
    uint32_t GetFontValue() override;

    // By tag, served in place of the font's own. The caller keeps the bytes.
    std::map<uint32_t, std::span<const uint8_t>> replacedTables;
    std::map<uint16_t, std::vector<uint8_t>> glyphs;
    uint32_t fontValue = 0;

private:
    UniqueFont m_Font;
    std::vector<uint8_t> m_LastTable;
};

// It is its own target.
class BitmapContext : public CApiBitmapContext, public CApiBitmapTarget, public CallHook {
public:
    virtual ~BitmapContext() = default;

    CApiBitmapTarget* GetTarget() override;
    bool UseDibSection() override;

    bool dibSections = true;
};

}  // namespace standin
