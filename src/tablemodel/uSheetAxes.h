// The rows and the columns of a table. Each is an axis: a list of hierarchies with a selection of their members.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/uSheetTable.h"
#include "tablemodel/uSheetLevels.h"

namespace qv {

class TSheetAxisCollection;
class TTableSheet;

class TSheetAxisElement final : public TSheetDimension {
public:
    explicit TSheetAxisElement(TSheetCollection& owner) : TSheetDimension(owner) {}

    TSheetAxisCollection& GetAxis() const;
    bool IsRows() const;
    int GetLevelCount() const { return ignoreHierarchy ? 1 : levels.Count(); }
    // Whether its members are one flat list in the axis tree, and the number of depths that they take there.
    bool IsFlattened() const;
    int GetElementDepth() const { return IsFlattened() ? 1 : levels.Count(); }
    // Keeps the catalog's levels that the member list has. Those that were here keep their ids and settings.
    void UpdateLevels() override;

    // A copy of the member list; without one, the provider's list of these levels. Null when that fails too.
    XmlDocument GetAxisMembers() const;
    // The MDX set of the listed members that are not excluded; empty when there is none.
    std::wstring GetMembersSetText() const;
    // The MDX set of all the members of the levels; empty when the catalog lacks the hierarchy.
    std::wstring GetLevelsSetText() const;
    // The MDX set of the selection, by the server's present members. Empty when those cannot be had.
    std::wstring GetMDXSet() const override;

    ElementKind GetKind() const override { return IsRows() ? ElementKind::RowElement : ElementKind::ColumnElement; }
    std::wstring GetRangeName() const override;
    std::wstring GetAlias() const override { return L"A_" + Id(); }
    std::wstring GetTypeCaption() const override { return IsRows() ? L"Элемент строк" : L"Элемент столбцов"; }
    std::wstring GetDescription() const override;
    std::wstring GetDeletePrompt() const override;
    std::wstring GetDefaultStyleName(StyleKind kind) const override { return GetAxisStyleName(kind); }
    void ApplyStyles() const override;
    void ReadXml(XmlNode node) override;
    // Also stores the member list in the host, unless in import mode.
    void WriteXml(XmlNode node) override;
    ValidationResult Validate() const override;

    TSheetLevelCollection levels{*this};
    bool ignoreHierarchy = false;
    bool hideDataMembersFlag = false;
    // What a new level starts with.
    TSummaryOptions summaryOptions;
    bool useSummariesForLevels = true;
};

class TSheetAxisCollection final : public CollectionOf<TSheetAxisElement, TSheetAxisCollectionInterface> {
public:
    TSheetAxisCollection(TTableSheet& sheet, bool isRows);

    TTableSheet& GetSheet() const;
    bool IsRows() const { return isRows_; }
    // The element starts with the summary options of the axis.
    TSheetAxisElement& Add();
    // Also resets the options, but for useIndents and levelsFormatting.
    void Clear() override;

    TSheetAxisElement* FindByDimension(std::wstring_view dimension) const;
    TSheetAxisElement* FindByDimensionHierarchy(std::wstring_view dimension, std::wstring_view hierarchy) const;
    TSheetAxisElement* FindByDisplayName(std::wstring_view fullName) const;
    // Whether the cube has every element's hierarchy. An empty axis raises.
    bool IsCubeCompatible(std::wstring_view cubeName) const;
    std::wstring GetDescription() const;

    std::vector<std::wstring> GetCheckedMPNames() const;
    int GetCheckedMPCount() const { return static_cast<int>(GetCheckedMPNames().size()); }
    // The levels as the worksheet shows them, where a broken axis has only one, and as the axis tree has them.
    int GetAxisLevelCount() const;
    int GetAllLevelCount() const;
    // These two give 0 when either index is -1.
    int GetLevelOffset(int elementIndex, int levelIndex) const;
    int GetIndent(int elementIndex, int levelIndex) const;
    int GetLevelIndent(const TSheetLevel& level) const;

    // The axis document (uAxisTree.h). Null for an empty axis, and after a failure, which is posted.
    XmlDocument BuildAxis() const;

    std::wstring GetXmlName() const override { return isRows_ ? L"rows" : L"columns"; }
    // The node's name says which axis this is. Any other name raises.
    void ReadXml(XmlNode node) override;
    void WriteXml(XmlNode node) override;
    bool Validate() const override;
    bool Refresh(bool full) override;
    std::wstring GetStyleCaption(StyleKind kind) const override { return GetAxisStyleCaption(kind); }
    std::wstring GetDefaultStyleName(StyleKind kind) const override { return GetAxisStyleName(kind); }
    void ResetStyles() override;

    TSummaryOptions summaryOptions;
    bool useSummariesForElements = true;
    // Every member has a row of its own, in place of one level beside the other.
    bool broken = false;
    bool mpBefore = false;
    bool hideEmpty = false;
    // Leaves out the summaries that would only repeat a single child.
    bool summaryOptimization = false;
    bool useIndents = false;
    bool levelsFormatting = false;

private:
    const wchar_t* GetElementXmlName() const { return isRows_ ? L"row" : L"column"; }

    bool isRows_;
};

}  // namespace qv
