// How members are named in the members tree, and the search by those names.
// `codeProperty` is the attribute that holds a member's code; empty for none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/uMemberList.h"

namespace qv {

// "[12] Name"
std::wstring MemberCaption(XmlNode member, const std::wstring& codeProperty);
// "[12] [Top].[Middle].[Name]"
std::wstring MemberPath(XmlNode member, const std::wstring& codeProperty);

// The members, in document order, whose caption contains the text; with a threshold, those whose caption is more
// similar to it than that.
std::vector<XmlNode> SearchMembers(XmlNode list, const std::wstring& codeProperty, const std::wstring& text,
                                   std::optional<int> threshold);

// "Результаты поиска: 2 элемента"
std::wstring SearchResultsCaption(std::size_t count);

}  // namespace qv
