// Who and where the user is.
#pragma once

#include <string>

namespace qv {

std::wstring GetCurrentComputerName();
// "DOMAIN\user", or the user alone outside any domain.
std::wstring GetCurrentUserName();

}  // namespace qv
