// What keeps a selection's figure the same, or says that it is not, when its member list is replaced by a fresh one.
#pragma once

#include <string>
#include <vector>

#include "shared/uQVAddinXMLUtils.h"

namespace qv {

// Lays the saved selection over the fresh list and recomputes its derived flags.
void RenewSelection(XmlNode saved, XmlNode fresh, const ProgressCallback& progress);

// The names of the topmost checked members of the saved list that the renewed one does not select.
std::vector<std::wstring> FindLostMembers(XmlNode saved, XmlNode renewed);

}  // namespace qv
