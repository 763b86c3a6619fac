/*
 * Answers the host's questions about the module's name, texts and picture. The host first passes
 * its driver object and the resource module through `SetHostData`; until then the localized texts
 * and `LoadBitmap` yield nothing, while the plain name is available from the start. Both pointers
 * are stored as given and are not released here.
 */
#include "module/plugin_module.h"

#include <cstring>

#include "base/exception_barrier.h"
#include "imaging/raster_image.h"

CPlugInModuleV3::CPlugInModuleV3(HINSTANCE module, const char* name, uint32_t nameId, uint32_t descriptionId,
                                 uint32_t bitmapId)
    : m_hInstance{module}, m_pName{name}, m_NameId{nameId}, m_DescriptionId{descriptionId}, m_BitmapId{bitmapId} {}

CPlugInModuleV3::FreeFunction CPlugInModuleV3::GetFreeFunction() noexcept {
    // The returned function runs this module's own `operator delete`, so memory allocated here
    // goes back to the allocator that it came from.
    return CatchAll(FreeFunction{},
                    []() -> FreeFunction { return [](void* memory) noexcept { ::operator delete(memory); }; });
}

uint32_t CPlugInModuleV3::GetInfo(uint32_t kind, void* buffer) noexcept {
    return CatchAll(0U, [&]() -> uint32_t {
        if (buffer == nullptr)
            return 0;
        if (kind == kInfoModuleName) {
            // The count includes the terminator, so "Watermark" returns 10. No capacity is passed
            // in; the buffer must have room for the whole name.
            const size_t size = std::strlen(m_pName) + 1;
            std::memcpy(buffer, m_pName, size);
            return static_cast<uint32_t>(size);
        }
        if (m_pHost != nullptr && (kind == kInfoDisplayName || kind == kInfoDescription)) {
            const uint32_t id = kind == kInfoDisplayName ? m_NameId : m_DescriptionId;
            // The text goes into the buffer as wide characters, and the result stays 0 whether or
            // not it was loaded. The inner barrier keeps a failing host call from leaving this
            // block.
            CatchAll([&] { m_pHost->LoadString(id, static_cast<wchar_t*>(buffer), kInfoTextCapacity, 0, 0, 0); });
        }
        return 0;
    });
}

HBITMAP CPlugInModuleV3::LoadBitmap() noexcept {
    return CatchAll(HBITMAP{}, [&]() -> HBITMAP {
        if (m_hResModule == nullptr)
            return nullptr;
        return static_cast<HBITMAP>(
            LoadImageA(m_hResModule, MAKEINTRESOURCEA(m_BitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    });
}

void CPlugInModuleV3::SetHostData(uint32_t key, void** value) noexcept {
    CatchAll([&] {
        if (value == nullptr)
            return;
        // Other keys are ignored. A null `*value` clears the stored pointer.
        if (key == kHostDataDriverHost)
            m_pHost = static_cast<CApiDriverHost*>(*value);
        else if (key == kHostDataResourceModule)
            m_hResModule = static_cast<HMODULE>(*value);
    });
}

HBITMAP CPlugInModuleV3::LoadPngBitmap(uint32_t, uint32_t) noexcept {
    return CatchAll(nullptr, [this] {
        CRasterImage image;
        image.LoadPngResource(m_hResModule, m_BitmapId);
        return image.MakeBitmap();
    });
}
