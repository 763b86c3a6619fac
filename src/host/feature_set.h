// The interface through which the host has the watermark drawn at print time.
#pragma once

#include "host/print_host.h"

// The host calls `OutputPage` once for each phase of a page.
inline constexpr uint32_t kPhaseBeginPage = 1;
inline constexpr uint32_t kPhaseDraw = 2;
inline constexpr uint32_t kPhaseEndPage = 3;

// The host's codes for the job's page description language. The two named ones cannot mix ink with the page.
inline constexpr uint32_t kOutputPostScript = 3;
inline constexpr uint32_t kOutputPatternFill = 7;
inline constexpr uint32_t kPlainOutputTypes[] = {0, 1, 2, 9, 13};

struct PrintPageInfo {
    static constexpr uint32_t kInsertedPage = 0x40;
    static constexpr uint32_t kOwnPageNumber = 0x80;  // PageNumber counts, not OutputPage's argument
    static constexpr uint32_t kSpecialFirstPage = 0x400;

    uint32_t PageNumber;
    uint32_t PageFlags;
};
static_assert(sizeof(PrintPageInfo) == 8);

class CApiCommonFeatureSet {
public:
    virtual void* Destroy(uint32_t flags) noexcept = 0;                // 0
    virtual void SetPrintHost(CApiPrintHost* printHost) noexcept = 0;  // 1
    virtual void Reserved2() noexcept = 0;                             // 2
    virtual void SetUserValue(uint32_t value) noexcept = 0;            // 3
    virtual uint32_t GetUserValue() noexcept = 0;                      // 4
    virtual void* Reserved5() noexcept = 0;                            // 5
    virtual bool NeedsPhase(uint32_t phase) noexcept = 0;              // 6

protected:
    ~CApiCommonFeatureSet() = default;
};

class CApiWatermark : public CApiCommonFeatureSet {
public:
    bool NeedsPhase(uint32_t phase) noexcept override { return phase == kPhaseDraw; }

    // 7: always gives 1.
    virtual uint32_t OutputPage(uint32_t outputType, CApiDrawObject* drawObject, CApiPrintHost* printHost,
                                uint32_t phase, RECT printableArea, float scale, uint32_t pageNumber,
                                const PrintPageInfo* info) noexcept = 0;

protected:
    ~CApiWatermark() = default;
};
