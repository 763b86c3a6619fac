// The page operation, and what the text and the image watermark share.

#include "output/watermark.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/bounded_string.h"
#include "base/code_page.h"
#include "base/exception_barrier.h"
#include "base/trace.h"
#include "output/page_selection.h"
#include "store/block_access.h"

namespace {

// Written only for PostScript output, as a pair around one draw call. Each text carries its own
// line end, because WriteOutput is handed just these bytes.
constexpr std::string_view kBeginFeature = "%%BeginFeature: Watermark\n";
constexpr std::string_view kEndFeature = "%%EndFeature\n";

bool IsKnownOutputType(uint32_t type) {
    return type == kOutputPostScript || type == kOutputPatternFill || std::ranges::count(kPlainOutputTypes, type) != 0;
}

}  // namespace

CWatermark::CWatermark() : m_CodePage{SystemConversionCodePage()} {}

// The lambda returns 1 whether or not a watermark was drawn, so the host cannot tell a skipped
// page from a marked one by the result.
uint32_t CWatermark::OutputPage(uint32_t outputType, CApiDrawObject* drawObject, CApiPrintHost* printHost,
                                uint32_t phase, RECT printableArea, float scale, uint32_t pageNumber,
                                const PrintPageInfo* info) noexcept {
    return CatchAll(1U, [&] {
        m_OutputType = outputType;
        m_pDrawObject = drawObject;
        m_PrintableArea = printableArea;
        m_Scale = scale;
        // Only the begin-page phase brings page information that is kept. The draw phase decides
        // by this copy, whatever `info` it gets itself.
        if (phase == kPhaseBeginPage && info != nullptr)
            m_PageInfo = *info;

        // The order of the tests matters: PageGetsWatermark dereferences `m_pPrivateData`, which
        // is set only once FetchHostRecords has returned true. As the phase is tested after the
        // fetch, the records are also refreshed in phases that draw nothing.
        if (IsKnownOutputType(outputType) && FetchHostRecords(printHost) && phase == kPhaseDraw &&
            PageGetsWatermark(*m_pPrivateData, m_PageInfo, pageNumber))
            DrawBetweenBeginAndEnd();
        return 1U;
    });
}

// Clears the block pointer first, so that a failed fetch leaves null and not the block of an
// earlier call. A missing settings record is accepted and leaves `m_pDriverSettings` null; a
// missing driver host, device mode or block ends the fetch with false.
bool CWatermark::FetchHostRecords(CApiPrintHost* printHost) {
    m_pPrivateData = nullptr;
    CApiDriverHost* driverHost = printHost != nullptr ? printHost->GetDriverHost() : nullptr;
    if (driverHost == nullptr)
        return false;
    // Each record is read as far as the host promises it: the settings up to their last named field, which is short of
    // the record's packed size, and the public device mode up to its own size.
    const DriverSettingsRecord* settings = driverHost->GetDriverSettings();
    if (settings != nullptr) {
        // Zeroed before the partial copy, so that the fields past kLeastDriverSettingsSize read as
        // zero and not as leftovers.
        m_SettingsCopy = {};
        std::memcpy(&m_SettingsCopy, settings, kLeastDriverSettingsSize);
    }
    m_pDriverSettings = settings != nullptr ? &m_SettingsCopy : nullptr;
    const DEVMODEW* devMode = driverHost->GetDevMode();
    if (devMode == nullptr)
        return false;
    m_DevModeCopy = {};
    // A device mode shorter than DEVMODEW leaves the rest of the copy zero; of a longer one, only
    // what fits is taken.
    std::memcpy(&m_DevModeCopy, devMode, std::min<size_t>(devMode->dmSize, sizeof m_DevModeCopy));
    m_pDevMode = &m_DevModeCopy;
    // Start and length are taken before FindPrivateBlock, since the host may move its device mode
    // during that call and `devMode` must not be read after it. The length covers the public part
    // and the driver's private part behind it.
    const auto devModeStart = reinterpret_cast<uintptr_t>(devMode);
    const size_t devModeSize = size_t{devMode->dmSize} + devMode->dmDriverExtra;

    const void* block = driverHost->FindPrivateBlock(kWatermarkBlockId, 0);
    if (block == nullptr)
        return false;
    m_pDriverHost = driverHost;
    m_pPrintHost = printHost;
    // A block in the device mode that the host gave is bounded by it. One outside, as after the host moved its device
    // mode while it looked for the block, has only its own size; the buffer left behind is not touched.
    const size_t offset = reinterpret_cast<uintptr_t>(block) - devModeStart;
    // The offset is unsigned, so one comparison covers both sides. With a device mode of 1000
    // bytes, a block at offset 900 may be read for 100 bytes. A block 16 bytes before the start
    // wraps to a huge offset and gets the block's own size as its bound.
    m_BlockCopy = ReadWatermarkBlockWithin(block, offset < devModeSize ? devModeSize - offset : sizeof m_BlockCopy);
    m_pPrivateData = &m_BlockCopy;
    return true;
}

// EndDraw is owed only after a BeginDraw that succeeded. DrawPage runs inside its own CatchAll so
// that an exception from it cannot skip EndDraw. A null draw object does not stop the drawing,
// because a device that renders itself is reached without one.
void CWatermark::DrawBetweenBeginAndEnd() {
    if (m_pDrawObject != nullptr && !m_pDrawObject->BeginDraw())
        return;
    CatchAll([this] { DrawPage(); });
    if (m_pDrawObject != nullptr)
        m_pDrawObject->EndDraw();
}

uint32_t CWatermark::DrawPage() {
    m_PageSize = {};
    m_pDriverHost->GetPageSize(&m_PageSize, 0);
    if (m_pPrivateData->IsImage != 0)
        return DrawApprovedImage();
    DrawTextCopies();
    return 1;
}

PageTurn CWatermark::FetchPageTurn() const {
    const uint32_t* flags = m_pPrintHost->GetPageFlags();
    return TurnOfPage(flags != nullptr ? *flags : 0, *m_pDevMode);
}

// Hands out a copy, so the caller's record stays valid through later calls to the host.
std::optional<HostInfoRecord> CWatermark::FetchHostInfo() const {
    CApiDriverHost* driverHost = m_pPrintHost->GetDriverHost();
    const HostInfoRecord* hostInfo = driverHost != nullptr ? driverHost->GetHostInfo() : nullptr;
    if (hostInfo == nullptr)
        return std::nullopt;
    return *hostInfo;
}

// The result is empty when the host creates no clip, so callers must test it.
UniqueApiObject<CApiObjClip> CWatermark::CreatePrintableClip() const {
    UniqueApiObject<CApiObjClip> clip{m_pPrintHost->CreateClip(0)};
    if (clip)
        clip->SetRect(&m_PrintableArea, 0, 0);
    return clip;
}

bool CWatermark::IsPostScript(const HostInfoRecord& hostInfo) const {
    return m_OutputType == kOutputPostScript && !hostInfo.DeviceRendersItself();
}

// Picks one of two routes and never falls back to the other: if the device renders itself but
// offers no renderer, nothing is drawn, even with a draw object at hand.
template <class ToRenderer, class ToDrawObject>
void CWatermark::SubmitThrough(const HostInfoRecord& hostInfo, ToRenderer toRenderer, ToDrawObject toDrawObject) const {
    // The PostScript test is made once, at capture, so the begin and end comments are written both
    // or not at all.
    const auto writeComment = [this, postScript = IsPostScript(hostInfo)](std::string_view comment) {
        if (postScript)
            m_pPrintHost->WriteOutput(comment.data(), static_cast<uint32_t>(comment.size()));
    };

    writeComment(kBeginFeature);
    if (hostInfo.DeviceRendersItself()) {
        if (CApiDeviceRenderer* renderer = m_pPrintHost->GetDeviceRenderer())
            toRenderer(*renderer);
    } else if (m_pDrawObject != nullptr) {
        toDrawObject(*m_pDrawObject);
    }
    writeComment(kEndFeature);
}

void CWatermark::Submit(const HostInfoRecord& hostInfo, const PathDrawParams& params) const {
    SubmitThrough(
        hostInfo, [&](CApiDeviceRenderer& renderer) { renderer.DrawPath(&params); },
        [&](CApiDrawObject& drawObject) { drawObject.DrawPath(1, &params); });
}

void CWatermark::Submit(const HostInfoRecord& hostInfo, const BitmapDrawParams& params) const {
    SubmitThrough(
        hostInfo, [&](CApiDeviceRenderer& renderer) { renderer.DrawBitmap(&params, 0); },
        [&](CApiDrawObject& drawObject) { drawObject.DrawBitmap(1, &params, m_pPrivateData->IsImage); });
}

// At most 400 bytes of `out` are offered to the conversion: a field of 512 bytes is used up to
// 400, one of 64 in full. A failure is only traced and not reported to the caller.
void CWatermark::CopyString(std::span<char> out, const wchar_t* text, uint8_t force) const {
    constexpr size_t kMostBytes = 400;
    if (!NarrowOrCopy(out.first(std::min(out.size(), kMostBytes)), TextOrEmpty(text), m_CodePage, force != 0))
        DebugTrace("ApiControlSetPrologEpilog::CopyString(): Error - Could not convert the string!\n");
}

void CWatermark::WidenString(std::span<wchar_t> out, const char* text) {
    WidenByByte(out, TextOrEmpty(text));
}

void CWatermark::CopyWideString(std::span<wchar_t> out, const wchar_t* text) const {
    CopyToField(out, TextOrEmpty(text));
    // In this mode each character keeps only its low byte: U+0041 stays as it is, U+20AC becomes
    // 0x00AC. Until a fetch has set `m_pDriverHost`, the text is copied unchanged.
    if (m_pDriverHost != nullptr && m_pDriverHost->GetSaveMode() == kSaveModeAnsi && GetACP() == kWesternCodePage) {
        for (wchar_t& character : out)
            character = LOBYTE(character);
    }
}
