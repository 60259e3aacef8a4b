#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "shared/uXMLUtils.h"

namespace qv {

// What the provider said about a member list. It failed when there is neither.
struct MemberListAnswer {
    bool isCurrent = false;
    XmlDocument freshList{};
};

// What one refresh or one save of many elements has done already. A report has thousands of filters, but only a few
// hierarchies and parameters.
struct SheetPass {
    std::optional<bool> isConnected;
    // By everything that went into the request.
    std::map<std::vector<std::wstring>, MemberListAnswer> answers;
    // By the names that the member lists are stored under.
    std::unordered_map<std::wstring, bool> refreshResults;
    std::unordered_set<std::wstring> stored;
    // Those that many filters would post in the same words.
    std::unordered_set<std::wstring> warnings;
};

}  // namespace qv
