// What stands for a page on the sheet: lines of text, a border, its number, and the arrow to the next page.
#pragma once

#include <array>

#include "preview/page_cells.h"

inline constexpr COLORREF kPageContentColor = RGB(0xAF, 0xAF, 0xAF);

constexpr int32_t LinesPerPage(bool portraitDocument) {
    return portraitDocument ? 28 : 20;
}

// Numbers and arrows are smaller on such a sheet.
constexpr bool IsCrowded(uint32_t pageCount) {
    return pageCount >= 12;
}

// On a page that runs off the sheet they end just short of its edge.
Strokes TextLines(const PageCellRecord& cell, const RECT& sheet);

// Without the edges that lie beyond the right or the bottom of the sheet.
Strokes CellBorder(const PageCellRecord& cell, const RECT& sheet);

struct NumberBadge {
    RECT circle;
    POINT text;
};

NumberBadge NumberBadgeOf(const PageCellRecord& cell, uint32_t pageCount);

// The middle of the number, where the arrows meet.
POINT NumberPoint(const PageCellRecord& cell, uint32_t pageCount);

struct OrderArrow {
    int32_t penWidth;
    std::array<POINT, 3> head;  // corner, tip, corner
};

// The tip stops short of `to`, at the number's circle. Between two equal points the head shrinks to that point.
OrderArrow OrderArrowOf(POINT from, POINT to, uint32_t pageCount);
