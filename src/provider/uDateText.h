#pragma once

#include <string>

namespace qv {

// -1, 0 or 1. Dates are the server's "day.month.year hours:minutes:seconds", or "null", which comes before any date.
// Of two different texts that cannot be compared each counts as the earlier, so that doubt leads to a fetch.
int CompareDateTimeText(const std::wstring& date, const std::wstring& other);

}  // namespace qv
