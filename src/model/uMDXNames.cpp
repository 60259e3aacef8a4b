/*
 * Doubles the closing delimiter before wrapping: a]b gives [a]]b], and it's gives 'it''s'.
 */
#include "model/uMDXNames.h"

#include "platform/uText.h"
#include "shared/uQVAddinGeneralUtils.h"

namespace qv {

std::wstring MdxName(std::wstring_view name) {
    return WrapInBrackets(ReplaceAll(name, L"]", L"]]"));
}

std::wstring MdxQuoted(std::wstring_view expression) {
    return L"'" + ReplaceAll(expression, L"'", L"''") + L"'";
}

}  // namespace qv
