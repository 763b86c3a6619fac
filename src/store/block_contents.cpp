/*
 * Fills watermark blocks, either with the defaults of a new device mode or from a stored record. A
 * new block starts as zeros and then gets its header and name, while copying a record leaves the
 * header, the name and the selection alone.
 */
#include "store/block_contents.h"

#include <algorithm>

#include "base/bounded_string.h"
#include "store/default_watermarks.h"

void SetCurrentHeader(WatermarkPrivateData& block) {
    std::ranges::copy(kWatermarkSignature, block.Header.Signature);
    block.Header.BlockId = kWatermarkBlockId;
    block.Header.MustBeZero = 0;
    block.Header.Version = kWatermarkBlockVersion;
    // The full size of today's structure, so the memory behind `block` must really be that large.
    block.Header.BlockSize = sizeof block;
}

std::wstring DefaultBlockName(CApiDriverHost* host) {
    return LoadPredefinedTitle(host, 0).Name;
}

WatermarkPrivateData MakeDefaultBlock(CApiDriverHost* host) {
    // The zeros matter: a `SelectedIndex` of 0 is what the default name belongs to.
    WatermarkPrivateData block{};
    SetCurrentHeader(block);
    CopyToField(block.WatermarkName, DefaultBlockName(host));
    return block;
}

void CopyRecordToBlock(const WMSettingsRecord& record, WatermarkPrivateData& block) {
    CopyToField(block.Text, FieldText(record.Text));
    CopyToField(block.FontFace, FieldText(record.FontFace));
    block.Color = record.Color;
    block.Style = record.Style;
    // The block keeps these numbers in 16 bits, so the record's values have to lie between -32768
    // and 32767.
    block.TextSize = static_cast<int16_t>(record.Size);
    block.OffsetX = static_cast<int16_t>(record.OffsetX);
    block.OffsetY = static_cast<int16_t>(record.OffsetY);
    block.Angle = static_cast<int16_t>(record.Angle);
    block.Copies = static_cast<int16_t>(record.Copies);
    block.Spacing = static_cast<int16_t>(record.Spacing);
    block.Centered = record.Centered;
    block.AngleFromDiagonal = record.AngleFromDiagonal;
    block.IsImage = record.IsImage;
    CopyToField(block.ImagePath, FieldText(record.ImagePath));
    block.ImageColor = record.ImageColor;
    block.ImageScale = record.ImageScale;
    block.ImageFitToPage = record.ImageFitToPage;
    block.ImageIntensity = record.ImageIntensity;
}
