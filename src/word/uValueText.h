// How the value of an indicator is written in the text.
#pragma once

#include <string>

#include "model/uSheetBasicTotal.h"

namespace qv {

struct ValueText {
    std::wstring shown;  // never empty
    // The line that a calculation result adds to its comment; empty for other indicators.
    std::wstring comment;
};

// The value is the server's text, or that of the constant.
ValueText FormatValue(const TSheetBasicTotal& cell, const std::wstring& value);

}  // namespace qv
