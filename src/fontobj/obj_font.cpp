#include "fontobj/obj_font.h"

#include <new>

#include "base/bounded_string.h"
#include "base/code_page.h"
#include "base/exception_barrier.h"
#include "base/trace.h"
#include "fontobj/device_font.h"
#include "fontobj/font_transform.h"
#include "fontobj/gdi_font.h"

CObjFont::~CObjFont() {
    ReleaseFontHandle();
    m_pFontManager.reset();
    delete[] m_Description.FaceName;
    delete[] m_Description.SecondName;
    delete[] m_Description.ThirdName;
    delete[] m_Description.AltFaceName;
}

HFONT CObjFont::GetFontHandle() noexcept {
    return CatchAll(HFONT{}, [&] {
        if (!m_hFont)
            Create();
        return m_hFont.get();
    });
}

void CObjFont::CalculateXForm(int32_t resolution, bool rotate, uint32_t mode, float scale) noexcept {
    CatchAll([&] {
        if (scale != 1 || rotate)
            ScaleFontTransform(m_Description, scale, rotate ? mode : 0);
        if (!DeriveFontSize(m_Description, resolution))
            DebugTrace("CObjFont::CalculateXForm(): Error - Illegal XForm\n");
    });
}

CApiFontManager* CObjFont::GetFontManager() noexcept {
    return CatchAll(static_cast<CApiFontManager*>(nullptr), [&]() -> CApiFontManager* {
        if (!m_pFontManager)
            m_pFontManager.reset(new (std::nothrow) CFontManager{m_pDeviceContext});
        if (m_pFontManager)
            m_pFontManager->SetFont(this);
        return m_pFontManager.get();
    });
}

void CObjFont::Create() {
    FontDescription& font = m_Description;
    if (font.Height == 0 || font.Has(FontDescription::kNoHandle))
        return;
    if (font.Has(FontDescription::kOblique))
        font.Flags |= FontDescription::kItalic;
    if (!font.Has(FontDescription::kWideFace) && (font.CharSet == RUSSIAN_CHARSET || font.CharSet == OEM_CHARSET))
        font.CharSet = ANSI_CHARSET;

    ReleaseFontHandle();
    m_hFont = CreateGdiFont(font);
    if (!m_hFont)
        DebugTrace("CObjFont::Create(): Error creating a font\n");
}

void CObjFont::ReleaseFontHandle() {
    if (!m_hFont)
        return;
    if (m_pDeviceContext != nullptr)
        SelectDeviceFont(*m_pDeviceContext, m_hFont.get(), true);
    if (m_pFontManager)
        m_pFontManager->ForgetFontHandle();
    m_hFont.reset();
}

void* CObjFont::GetGlyphOutlineBuffer(uint32_t character, uint32_t format) {
    const WindowDC screen{nullptr};
    if (const ScopedSelection selected{screen.get(), m_hFont.get()}) {
        GLYPHMETRICS metrics{};
        const DWORD size = GetGlyphOutlineA(screen.get(), character, format, &metrics, 0, nullptr, &kIdentityMatrix);
        GetGlyphOutlineA(screen.get(), character, format, &metrics, size, nullptr, &kIdentityMatrix);
    }
    return nullptr;
}

void CObjFont::NarrowFaceName(const wchar_t* name, std::span<char> narrow) {
    NarrowByLowByte(narrow, TextOrEmpty(name));
}
