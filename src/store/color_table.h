// The named colours of a text watermark.
#pragma once

#include <algorithm>
#include <iterator>

#include "host/driver_host.h"
#include "host/resource_ids.h"
#include "host/stored_values.h"

struct NamedColor {
    uint32_t NameId;
    COLORREF Color;
};

// The colour list, then the grey list. Black occurs three times; a search by colour takes the first.
inline constexpr NamedColor kNamedColors[] = {
    {IDS_COLOR_BLACK, 0x000000},  {IDS_COLOR_LIGHT_GRAY, 0xC8C8C8}, {IDS_COLOR_RED, 0x0000FF},
    {IDS_COLOR_YELLOW, 0x00FFFF}, {IDS_COLOR_GREEN, 0x00FF00},      {IDS_COLOR_CYAN, 0xFFFF00},
    {IDS_COLOR_BLUE, 0xFF0000},   {IDS_COLOR_MAGENTA, 0xFF00FF},    {IDS_COLOR_CUSTOM, 0x000000},
    {IDS_GRAY_10, 0xE6E6E6},      {IDS_GRAY_20, 0xCCCCCC},          {IDS_GRAY_30, 0xB3B3B3},
    {IDS_GRAY_40, 0x999999},      {IDS_GRAY_50, 0x808080},          {IDS_GRAY_60, 0x666666},
    {IDS_GRAY_70, 0x4D4D4D},      {IDS_GRAY_80, 0x333333},          {IDS_GRAY_90, 0x1A1A1A},
    {IDS_GRAY_100, 0x000000},
};

// Black for an id outside the table, and for the custom entry.
constexpr COLORREF ColorOfNameId(uint32_t nameId) {
    const NamedColor* found = std::ranges::find(kNamedColors, nameId, &NamedColor::NameId);
    return found != std::end(kNamedColors) ? found->Color : 0;
}

// `IDS_COLOR_CUSTOM` for a colour outside the table.
constexpr uint32_t NameIdOfColor(COLORREF color) {
    const NamedColor* found = std::ranges::find(kNamedColors, color, &NamedColor::Color);
    return found != std::end(kNamedColors) ? found->NameId : IDS_COLOR_CUSTOM;
}

constexpr uint32_t DefaultColorNameId(bool inColor) {
    return inColor ? IDS_COLOR_LIGHT_GRAY : IDS_GRAY_70;
}

// A colour of the table with its name in the current language.
struct WMColorEntry {
    COLORREF Color;
    decltype(WMSettingsRecord::ColorName) Name;
    uint32_t NameId;
};

WMColorEntry LoadColorEntry(CApiDriverHost* host, uint32_t nameId);

// Sets the record's colour, its name and the name's id.
void AssignColor(WMSettingsRecord& record, const WMColorEntry& entry);
