// The column width that totals and levels store, as text in the user's locale.
#pragma once

#include "shared/uXMLUtils.h"

namespace qv {

// Raises when it is missing or malformed.
float ReadColumnWidth(XmlNode node);
void WriteColumnWidth(XmlNode node, float width);

}  // namespace qv
