#pragma once

#include <span>
#include <string_view>

#include "host/watermark_block.h"
#include "standin/host/printed_page.h"

namespace standin {

// The flattened outline of a text whose line box is centred on the origin, y downward.
std::vector<Polygon> TraceText(std::wstring_view text, std::string_view face, uint32_t style, int unitsPerEm);

// The block that `CApiPrintHost::GetDataBlock` hands out.
std::vector<uint8_t> MakeOutlineBlob(std::span<const Polygon> polygons);

}  // namespace standin
