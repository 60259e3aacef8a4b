/*
 * Passes the columnwidth attribute between XML text and a float, refusing text that does not parse
 * or fit.
 */
#include "tablemodel/uColumnWidth.h"

#include <cmath>
#include <limits>

#include "platform/uError.h"
#include "platform/uLocale.h"

namespace qv {

float ReadColumnWidth(XmlNode node) {
    const std::wstring text = GetNodeAttribute(node, L"columnwidth");
    const std::optional<long double> width = ParseFloat(text);
    // Checked before the cast, which is undefined for values beyond float's range.
    if (!width || std::abs(*width) > std::numeric_limits<float>::max()) {
        throw Error(L"Некорректная ширина столбца: \"" + text + L"\"");
    }
    return static_cast<float>(*width);
}

void WriteColumnWidth(XmlNode node, float width) {
    SetNodeAttributeFloat(node, L"columnwidth", width);
}

}  // namespace qv
