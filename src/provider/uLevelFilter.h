// What the provider does to a member list on its way to the caller. A `list` argument is the document node.
#pragma once

#include <string>
#include <vector>

#include "shared/uXMLUtils.h"

namespace qv {

using LevelNames = std::vector<std::wstring>;

// The names between "$$$", up to the first empty one.
LevelNames SplitDelimitedList(std::wstring text);

// The names of the children of a "Levels" element.
LevelNames LevelNamesOf(XmlNode levels);

// Drops the other levels; what lay below their members moves up to the nearest member that stays.
void FilterLevels(XmlNode list, const LevelNames& wanted);

// Some servers write a member's key in front of its name.
void StripMemberKeyPrefix(XmlNode list);

}  // namespace qv
