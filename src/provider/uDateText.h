#pragma once

#include <string>

namespace qv {

// Dates are the server's "day.month.year hours:minutes:seconds", or "null", which comes before any date.
// Of two different texts that cannot be compared each counts as the earlier, so that doubt leads to a fetch.
bool IsEarlierDate(const std::wstring& date, const std::wstring& other);

}  // namespace qv
