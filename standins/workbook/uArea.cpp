/*
 * Computes with rectangular blocks of cells and converts them to and from address text. Both
 * notations share Corners, and parsing checks itself by formatting its result again.
 */
#include "standins/workbook/uArea.h"

#include <algorithm>
#include <cwchar>

namespace qv::standin {
namespace {

std::wstring Corners(const Area& area, std::wstring (*corner)(int row, int column)) {
    const std::wstring first = corner(area.top, area.left);
    return area.Rows() == 1 && area.Columns() == 1 ? first : first + L":" + corner(area.bottom, area.right);
}

std::wstring ColumnLetters(int column) {
    // There is no digit for zero, hence the subtraction of 1: 26 gives Z, and 28 gives A for 27 /
    // 26 = 1, then B for the remainder 1.
    return column == 0 ? L"" : ColumnLetters((column - 1) / 26) + static_cast<wchar_t>(L'A' + (column - 1) % 26);
}

}  // namespace

std::vector<Position> Area::Positions() const {
    std::vector<Position> positions;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            positions.emplace_back(row, column);
        }
    }
    return positions;
}

std::optional<Area> Area::Intersect(const Area& other) const {
    // Blocks that do not meet give a negative or zero size: rows 1 to 3 and 5 to 9 yield top 5,
    // bottom 3 and -1 rows.
    const Area common{std::max(top, other.top), std::max(left, other.left), std::min(bottom, other.bottom),
                      std::min(right, other.right)};
    return common.Rows() > 0 && common.Columns() > 0 ? std::optional(common) : std::nullopt;
}

std::wstring Area::R1C1() const {
    return Corners(*this,
                   [](int row, int column) { return L"R" + std::to_wstring(row) + L"C" + std::to_wstring(column); });
}

std::wstring Area::A1() const {
    return Corners(*this,
                   [](int row, int column) { return L"$" + ColumnLetters(column) + L"$" + std::to_wstring(row); });
}

std::optional<Area> ParseR1C1(const std::wstring& address) {
    Area area;
    if (std::swscanf(address.c_str(), L"R%5dC%5d:R%5dC%5d", &area.top, &area.left, &area.bottom, &area.right) == 2) {
        area.bottom = area.top;
        area.right = area.left;
    }
    // Formatting again rejects what swscanf tolerates, such as trailing text, leading zeros or a
    // missing last number. The intersection rejects row 0, reversed corners and cells beyond the
    // sheet.
    return area.R1C1() == address && area.Intersect(kWholeSheet) == area ? std::optional(area) : std::nullopt;
}

}  // namespace qv::standin
