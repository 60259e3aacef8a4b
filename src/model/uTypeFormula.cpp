/*
 * Turns a formula template into text for people, compares formulas and carries them to and from
 * XML. GetFormulaText puts GetParamText in place of each placeholder, and that asks Describe to
 * look up the element by the parameter's kind. A reference that finds nothing becomes a
 * broken-reference mark, so the text can be built even when an element has gone from the sheet.
 * ReadXml and WriteXml share their attribute names and have to change together.
 */
#include "model/uTypeFormula.h"

#include "model/uSheetObjectModel.h"
#include "platform/uText.h"
#include "shared/uAddinNames.h"
#include "shared/uQVAddinGeneralUtils.h"

namespace qv {
namespace {

constexpr const wchar_t* kBrokenReference = L"#ССЫЛКА!";

// Each of these gives nothing when the sheet lacks the element.

std::optional<std::wstring> DescribeSingleCell(TSheetInterface& sheet, const std::wstring& alias) {
    const TSheetSingleCell* cell = sheet.GetSingleCells().FindByAlias(alias);
    if (cell == nullptr) {
        return std::nullopt;
    }
    // Indexed by the value of TotalType, so the order matters; at() throws for a value above 3.
    constexpr std::array kSuffixes{L"", L"(отдельная мера)", L"(отдельный результат)", L"(отдельная константа)"};
    return WrapInBrackets(cell->GetCaption()) + kSuffixes.at(static_cast<std::size_t>(cell->GetTotalType()));
}

std::optional<std::wstring> DescribeTotal(TSheetInterface& sheet, const std::wstring& alias) {
    const TSheetBasicTotal* total = sheet.GetTotals().FindByAlias(alias);
    return total == nullptr ? std::nullopt : std::optional(WrapInBrackets(total->GetCaption()));
}

// The reference is the range name of an axis element, "_" and the index of one of its member properties.
std::optional<std::wstring> DescribeProperty(const TSheetAxisCollectionInterface& axis, std::wstring reference) {
    // Each cut takes the text up to the separator off the front. What follows the prefix, say
    // "x_12_3", loses "x", gives "12" as the id and leaves "3" as the index.
    CutToken(reference, AddinNamePrefix);
    CutToken(reference, L"_");
    const std::wstring id = CutToken(reference, L"_");
    const TSheetDimension* element = axis.FindById(id);
    if (element == nullptr) {
        return std::nullopt;
    }
    // Text that is no number becomes -1 and fails the same check as an index past the last
    // property. The element exists in this case, so the mark is returned as a text and not as
    // nothing.
    const int index = ParseInt(reference).value_or(-1);
    if (index < 0 || index >= std::ssize(element->propertyChoices)) {
        return kBrokenReference;
    }
    return WrapInBrackets(element->GetCaption()) + L".\"" + element->propertyChoices[index].name + L"\"";
}

std::optional<std::wstring> Describe(TSheetInterface& sheet, const TFormulaParam& param) {
    switch (param.paramType) {
        case FormulaParamType::SingleCell: return DescribeSingleCell(sheet, param.paramValue);
        case FormulaParamType::Total:
        case FormulaParamType::OtherTotal: return DescribeTotal(sheet, param.paramValue);
        case FormulaParamType::RowElement: return DescribeProperty(sheet.GetRows(), param.paramValue);
        case FormulaParamType::ColumnElement: return DescribeProperty(sheet.GetColumns(), param.paramValue);
        case FormulaParamType::Text: return param.paramValue;
    }
    // Reached only by a value outside the enumeration, which ReadXml can produce because it casts
    // whatever integer it reads.
    return std::wstring();
}

}  // namespace

std::wstring TFormulaParam::GetParamText(TSheetInterface& sheet) const {
    const std::optional<std::wstring> text = Describe(sheet, *this);
    // The title comes from the rows whatever the parameter's kind, and is added only when Describe
    // gave a text.
    if (text && offset == L"gsRow") {
        return *text + WrapInParentheses(sheet.GetRows().grandSummaryOptions.title);
    }
    return text.value_or(kBrokenReference);
}

std::wstring TTypeFormula::GetFormulaText(TSheetInterface& sheet) const {
    std::wstring text = templateText;
    for (const TFormulaParam& param : params) {
        text = ReplaceAll(text, param.name, param.GetParamText(sheet));
    }
    // Semicolons separate the arguments in a Russian worksheet. Only the local copy changes;
    // templateText keeps its commas.
    return LocalizeFormulaFunctions(ReplaceAll(text, L",", L";"));
}

bool TTypeFormula::RefersTo(std::wstring_view value) const {
    // Compares the value alone, so parameters of different kinds with equal values both count.
    return std::ranges::find(params, value, &TFormulaParam::paramValue) != params.end();
}

bool TTypeFormula::SameAs(const TTypeFormula& other, bool ignoreOffsets) const {
    // Not symmetric: an own offset "gsRow" matches an empty one in the other formula, but an empty
    // own offset does not match "gsRow" there. The kind and isOtherSheet are not compared, and the
    // parameters must come in the same order and number.
    const auto same = [&](const TFormulaParam& own, const TFormulaParam& others) {
        return own.name == others.name && own.paramValue == others.paramValue &&
               (ignoreOffsets || others.offset.empty() || own.offset == others.offset);
    };
    return !templateText.empty() && templateText == other.templateText &&
           std::ranges::equal(params, other.params, same);
}

void TTypeFormula::ReadXml(XmlNode node) {
    if (!node) {
        return;
    }
    templateText = GetNodeAttribute(node, L"template");
    isEnabled = GetNodeAttributeBool(node, L"isenabled");
    for (const XmlNode child : node.children()) {
        if (child.type() == pugi::node_element) {
            // Adds to the parameters already there, so a formula that is read a second time needs
            // Clear first.
            params.push_back({.name = child.name(),
                              .paramType = static_cast<FormulaParamType>(GetNodeAttributeInt(child, L"paramtype")),
                              .paramValue = GetNodeAttribute(child, L"paramvalue"),
                              .offset = GetNodeAttribute(child, L"offset"),
                              .isOtherSheet = GetNodeAttributeBool(child, L"isothersheet")});
        }
    }
}

void TTypeFormula::WriteXml(XmlNode node) const {
    SetNodeAttribute(node, L"template", templateText);
    SetNodeAttributeBool(node, L"isenabled", isEnabled);
    for (const TFormulaParam& param : params) {
        // The placeholder serves as the element's tag, so it has to be a valid XML name.
        const XmlNode child = AppendChildElement(node, param.name.c_str());
        SetNodeAttributeInt(child, L"paramtype", static_cast<int>(param.paramType));
        SetNodeAttribute(child, L"paramvalue", param.paramValue);
        SetNodeAttribute(child, L"offset", param.offset);
        SetNodeAttributeBool(child, L"isothersheet", param.isOtherSheet);
    }
}

}  // namespace qv
