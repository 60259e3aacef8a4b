// A filter narrows one hierarchy to a selection of its members.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/uSheetBasicTotal.h"
#include "model/uSheetDimension.h"

namespace qv {

class TSheetFilter final : public TSheetDimension {
public:
    explicit TSheetFilter(TSheetCollection& owner) : TSheetDimension(owner) {}

    // The member that stands for the whole selection, when the list marks one.
    XmlNode GetDefaultMember() const;
    bool IsMultiSelect() const;
    // The paths of the selected members, one on a line.
    std::wstring GetSelectionCaption() const;
    std::wstring GetShortCaption() const;
    // The unique names joined by commas, without braces; empty when nothing is selected. A checked member stands for
    // its own figure in the cube, whatever is unchecked or excluded below it.
    std::wstring GetMDXSet() const override;
    std::wstring GetDescription() const override;
    // For each checked member property, its values for the members without children.
    std::vector<std::wstring> GetLeafPropertyValues() const;
    // A "%s" in the message is for the caller to fill with the filter's name.
    ValidationResult CanWriteback() const;

    bool AppliesToTotal(const TSheetBasicTotal& total) const;
    // 1 when it applies to a measure of the table, plus 4 when it applies to a calculation result.
    int GetTotalTypeMask() const;
    std::wstring GetScopeTotalNames() const;

    ElementKind GetKind() const override { return ElementKind::Filter; }
    std::wstring GetRangeName() const override;
    std::wstring GetAlias() const override { return L"F_" + Id(); }
    std::wstring GetTypeCaption() const override;
    std::wstring GetDeletePrompt() const override;
    std::wstring GetDefaultStyleName(StyleKind kind) const override;
    void ApplyStyles() const override;
    void ReadXml(XmlNode node) override;
    // Also stores the member list in the host.
    void WriteXml(XmlNode node) override;
    ValidationResult Validate() const override;

    // A partial filter applies only to the table totals whose ids are in its scope.
    bool isPartial = false;
    std::vector<std::wstring> scope;

private:
    std::vector<std::wstring> GetMemberPaths() const;
    std::vector<const TSheetBasicTotal*> GetScopeTotals() const;
};

class TSheetFilterCollection final : public CollectionOf<TSheetFilter, TSheetDimensionCollection> {
public:
    explicit TSheetFilterCollection(TSheetInterface& sheet) : CollectionOf(sheet) {}

    TSheetFilter& Add();
    TSheetFilter* FindByDimension(std::wstring_view dimension, std::wstring_view hierarchy) const;
    TSheetFilter* FindByFullName(std::wstring_view fullName) const;
    // Another filter of that hierarchy that applies to the total.
    TSheetFilter* FindConflicting(std::wstring_view dimension, std::wstring_view hierarchy, std::wstring_view exceptId,
                                  const TSheetBasicTotal& total) const;
    // The message for the first of the totals (all of them for null) that has such a filter; empty when none has.
    std::wstring FindDuplicateFilter(std::wstring_view dimension, std::wstring_view hierarchy,
                                     const std::vector<std::wstring>* totalIds, std::wstring_view exceptId) const;

    std::wstring GetXmlName() const override { return L"filters"; }
    void ReadXml(XmlNode node) override;
    void WriteXml(XmlNode node) override;
    bool Validate() const override;
    bool Refresh(bool full) override;
    std::wstring GetStyleCaption(StyleKind kind) const override;
    std::wstring GetDefaultStyleName(StyleKind kind) const override;
};

}  // namespace qv
