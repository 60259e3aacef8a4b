// The selection of an axis element as one MDX set.
#pragma once

#include <optional>
#include <string>

#include "tablemodel/uSheetAxes.h"

namespace qv {

struct SetOptions {
    bool prependAll = false;   // the hierarchy's all member comes first
    bool markParents = false;  // the ancestors of checked members belong to the set too
};

// Lays the selection over the server's present members. Nothing when those cannot be had, which is posted.
std::optional<std::wstring> GenerateSet(const TSheetAxisElement& element, SetOptions options);

// The provider's list of the element's hierarchy, of all its levels for no names. Null when the provider reports an
// error or answers with anything else; a failure of the transport raises.
XmlDocument FetchMemberList(const TSheetDimension& element, const std::wstring& levelNames);

}  // namespace qv
