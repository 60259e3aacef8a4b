#pragma once

#include <optional>

#include "ui/uIcons.h"

namespace qv {

// The colour of one pixel; nothing where the picture is transparent, and for an index that has no picture.
std::optional<COLORREF> IconPixel(Icon icon, int x, int y);

}  // namespace qv
