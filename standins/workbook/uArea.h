#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv::standin {

// A row and a column, counted from 1.
using Position = std::pair<int, int>;

// A block of cells.
struct Area {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;

    bool operator==(const Area&) const = default;

    int Rows() const { return bottom - top + 1; }
    int Columns() const { return right - left + 1; }
    // Row by row.
    std::vector<Position> Positions() const;
    std::optional<Area> Intersect(const Area& other) const;

    // A single cell has one corner only.
    std::wstring R1C1() const;
    std::wstring A1() const;
};

inline constexpr Area kWholeSheet{1, 1, 65536, 256};

// "R2C3" or "R2C3:R10C5"; nothing for any other text.
std::optional<Area> ParseR1C1(const std::wstring& address);

}  // namespace qv::standin
