// A worksheet formula as a template whose parameters refer to other elements of the sheet.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/uXMLUtils.h"

namespace qv {

class TSheetInterface;

enum class FormulaParamType { Total = 0, SingleCell = 1, RowElement = 2, ColumnElement = 3, Text = 4, OtherTotal = 5 };

struct TFormulaParam {
    // What the parameter refers to, for people to read.
    std::wstring GetParamText(TSheetInterface& sheet) const;

    std::wstring name{};  // the placeholder in the template
    FormulaParamType paramType = FormulaParamType::Total;
    std::wstring paramValue{};  // usually an element's alias
    std::wstring offset{};
    bool isOtherSheet = false;
};

struct TTypeFormula {
    // The formula for people to read, in Russian.
    std::wstring GetFormulaText(TSheetInterface& sheet) const;
    bool RefersTo(std::wstring_view value) const;
    // An empty template is the same as none other; an empty offset of the other formula matches any.
    bool SameAs(const TTypeFormula& other, bool ignoreOffsets) const;
    void Clear() { *this = {}; }

    void ReadXml(XmlNode node);
    void WriteXml(XmlNode node) const;

    bool isEnabled = false;
    std::wstring templateText{};
    std::vector<TFormulaParam> params{};
};

}  // namespace qv
