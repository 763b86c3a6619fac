// The object through which the host reaches the settings page and has the watermark block kept valid.
#pragma once

#include "host/control_set.h"
#include "host/lifetime.h"

class CControlSetWatermark final : public CApiCtrlSetCollection {
public:
    explicit CControlSetWatermark(HINSTANCE module);

    void* Destroy(uint32_t flags) noexcept override { return DestroyObject(this, flags); }
    void SetUserValue(uint32_t value) noexcept override { m_UserValue = value; }
    uint32_t GetUserValue() noexcept override { return m_UserValue; }
    int32_t GetControlSetCount(uint8_t kindMask) noexcept override;
    void SetHostEnvironment(CApiHostEnvironment* environment) noexcept override { m_pEnvironment = environment; }
    CApiControlSet* GetControlSet(uint32_t index, uint8_t kindMask) noexcept override;
    CApiHostEnvironment* GetHostEnvironment() noexcept override { return m_pEnvironment; }
    void SetHost(CApiDriverHost* host) noexcept override { m_pHost = host; }
    CApiDriverHost* GetHost() noexcept override { return m_pHost; }
    // Leaves a block of today's version in the host's device mode: the one found, its upgrade, or the default one.
    WatermarkPrivateData* InitPrivateData(CApiDriverHost* host) noexcept override;
    void Reserved10(void*) noexcept override {}
    void Reserved11(void*) noexcept override {}
    // Does nothing while the device mode holds no block. Only `SetHost` stores the host.
    void AttachHost(CApiDriverHost* host) noexcept override;
    void Reserved13(uint32_t) noexcept override {}
    void RefreshPrivateData() noexcept override;
    void Reserved15() noexcept override {}
    void Reserved16(void*) noexcept override {}
    void ConvertPrivateData(CApiDriverHost* host, DEVMODEW* source, DEVMODEW* target) noexcept override;
    void Reserved18() noexcept override {}
    void* Reserved19() noexcept override { return nullptr; }

    // Valid only until the host changes its device mode.
    const WatermarkPrivateData* GetCurrentBlock() const { return m_pCurrentBlock; }
    // The block as `AttachHost` found it, under today's header.
    const WatermarkPrivateData& GetBlockCopy() const { return m_BlockCopy; }

private:
    void EnsureCurrentBlock(CApiDriverHost& host);
    void UpgradeBlock(CApiDriverHost& host);
    void RemoveBlock(CApiDriverHost& host);

    WatermarkPrivateData* m_pCurrentBlock = nullptr;
    WatermarkPrivateData m_BlockCopy{};
    uint32_t m_UserValue = 0;
    CApiHostEnvironment* m_pEnvironment = nullptr;
    CApiDriverHost* m_pHost = nullptr;
    // The host may call `RefreshPrivateData` from within a removal, when the block is half gone.
    bool m_bRemovingBlock = false;
    // Last, so that it goes first: it may call back while it does.
    UniqueApiObject<CApiControlSet> m_pPage;
};
