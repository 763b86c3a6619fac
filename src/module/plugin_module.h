#pragma once

#include "host/driver_host.h"
#include "host/lifetime.h"
#include "host/plugin_module.h"

// Tells the host who the module is: its name, its texts from the host's string table, and its picture.
class CPlugInModuleV3 final : public CApiPlugInModule_110 {
public:
    // `name` must outlive the object.
    CPlugInModuleV3(HINSTANCE module, const char* name, uint32_t nameId, uint32_t descriptionId, uint32_t bitmapId);

    uint32_t Reserved0() noexcept override { return 0; }
    FreeFunction GetFreeFunction() noexcept override;
    void* Destroy(uint32_t flags) noexcept override { return DestroyObject(this, flags); }
    uint32_t GetInfo(uint32_t kind, void* buffer) noexcept override;
    HBITMAP LoadBitmap() noexcept override;
    void SetHostData(uint32_t key, void** value) noexcept override;
    uint32_t Reserved6(void*) noexcept override { return 0; }
    uint32_t Reserved7(void*) noexcept override { return 0; }
    HBITMAP LoadPngBitmap(uint32_t, uint32_t) noexcept override;

    HINSTANCE Instance() const { return m_hInstance; }

private:
    HINSTANCE m_hInstance;
    HMODULE m_hResModule = nullptr;
    CApiDriverHost* m_pHost = nullptr;
    const char* m_pName;
    uint32_t m_NameId;
    uint32_t m_DescriptionId;
    uint32_t m_BitmapId;
};
