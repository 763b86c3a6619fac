#pragma once

#include <span>

#include "base/handles.h"
#include "fontobj/font_manager.h"
#include "host/lifetime.h"

// A logical font. The host fills its description and then asks for its handle, which is made once.
class CObjFont : public CApiObjFont {
public:
    // The context must outlive the font.
    explicit CObjFont(CApiDeviceContext* context) : m_pDeviceContext{context} {}
    CObjFont(const CObjFont&) = delete;
    CObjFont& operator=(const CObjFont&) = delete;
    virtual ~CObjFont();

    void* Destroy(uint32_t flags) noexcept override { return DestroyObject(this, flags); }
    HFONT GetFontHandle() noexcept override;
    FontDescription* GetFontDesc() noexcept override { return &m_Description; }
    uint32_t GetUserValue() noexcept override { return m_UserValue; }
    void SetUserValue(uint32_t value) noexcept override { m_UserValue = value; }
    void CalculateXForm(int32_t resolution, bool rotate, uint32_t mode, float scale) noexcept override;
    CApiFontManager* GetFontManager() noexcept override;
    CApiFontDataProvider* GetFontDataProvider() noexcept override { return m_pFontDataProvider; }

    void Create();
    void ReleaseFontHandle();
    // Only has GDI measure the glyph; the result is always null.
    void* GetGlyphOutlineBuffer(uint32_t character, uint32_t format);
    static void NarrowFaceName(const wchar_t* name, std::span<char> narrow);

private:
    UniqueFont m_hFont;
    uint32_t m_UserValue = 0;
    CApiDeviceContext* m_pDeviceContext;
    UniqueApiObject<CFontManager> m_pFontManager;
    FontDescription m_Description{};
    CApiFontDataProvider* m_pFontDataProvider = nullptr;
};
