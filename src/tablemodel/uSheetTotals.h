// The totals of a table: its columns of figures.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/uSheetFilters.h"
#include "model/uSheetTable.h"

namespace qv {

class TSheetAxisCollection;
class TSheetTotalCollection;
class TTableSheet;

// The worksheet names of the two grand totals.
inline constexpr const wchar_t* kRowsGrandTotalName = L"norvel_gsRow";
inline constexpr const wchar_t* kColumnsGrandTotalName = L"norvel_gsColumn";

// How the summaries over visible rows are counted.
enum class CountMode { Sum = 0, Minimum = 1, Maximum = 2, Average = 3, None = 4, TypeFormula = 5 };

// How many of the elements of an axis a total can be broken down by.
enum class AxisCompatibility { None = 0, Some = 1, All = 2 };

class TSheetTotal final : public TSheetBasicTotal {
public:
    explicit TSheetTotal(TSheetCollection& owner) : TSheetBasicTotal(owner) {}
    // Leaves the scope of the partial filters, and takes along those that had no other total.
    ~TSheetTotal() override;

    // Without columns a free total has none to ignore, and forgets the setting.
    bool IsIgnoreColumns() const;
    // The position among the totals that agree with it in IsIgnoreColumns.
    int GetIndexInGroup() const;
    std::wstring GetHint() const;
    std::wstring GetCubeFullName() const;

    bool AppliesFilter(const TSheetFilter& filter) const { return filter.AppliesToTotal(*this); }
    // The positions, not the ids, of the sheet's filters that apply, joined by ",".
    std::wstring GetFilterIds() const;
    bool IsCompatibleWith(const TSheetDimension& element) const;
    AxisCompatibility GetAxisCompatibility(const TSheetAxisCollection& axis) const;
    std::wstring GetIncompatibleNames(const TSheetAxisCollection& axis) const;

    // A total that is repeated under the column axis has one part for each column group.
    std::wstring GetPartRangeName(int part) const;
    std::wstring GetTitleRangeName() const;
    std::wstring GetUserExcelName(int number);

    // No range when the worksheet lacks it.
    excel::Range GetRange(int part) const;
    int GetRangeCount() const;
    // 0 when the part is missing.
    int GetRangeColumn(int part) const;
    // The cells of the table in that worksheet column.
    excel::Range GetTableCell(int column) const;
    // GetRange and GetTableCell without the row of the grand total.
    excel::Range GetDataRange(int part) const;
    excel::Range GetTitleDataRange(int column) const;

    // Takes the cell's type formula, when it has one, but stays as enabled as it was.
    void ReadCellTypeFormula(int row, int column);
    bool IsTypeFormulaChanged(int row, int column) const;
    // Empties the cells that still hold the type formula.
    void ApplyTypeFormula() const;

    ElementKind GetKind() const override { return ElementKind::Total; }
    std::wstring GetRangeName() const override;
    std::wstring GetAlias() const override { return L"T_" + Id(); }
    std::wstring GetTypeCaption() const override;
    std::wstring GetDeletePrompt() const override;
    std::wstring GetDefaultStyleName(StyleKind kind) const override;
    void ApplyStyles() const override;
    void ReadXml(XmlNode node) override;
    void WriteXml(XmlNode node) override;
    ValidationResult Validate() const override;
    bool Refresh(bool) override { return false; }
    bool IsInThousands() const override;
    bool IsInThousandsAlt() const override;
    std::wstring SwapMeasureResult() override;

    // Shown once in each row, in place of once under each column.
    mutable bool ignoreColumns = false;
    // Its summaries are counted over the visible rows of the sheet, not over all the members of the cube.
    bool summariesByVisible = false;
    bool grandTotalOnly = false;
    bool ignoreRows = false;
    float columnWidth = 0;
    CountMode countMode = CountMode::Sum;

private:
    TSheetTotalCollection& GetTotals() const;
    TTableSheet& GetTable() const;
    // The first filter that applies and lies on the same hierarchy as an earlier one.
    const TSheetFilter* FindDoubleFilter() const;
    void RemoveFromPartialFilters() const;
    excel::Range WithoutGrandTotal(const excel::Range& range) const;
};

struct TotalPart {
    TSheetTotal* total = nullptr;
    int part = 0;
};

// Positions in the collection.
struct TotalGroups {
    std::vector<int> underColumns;
    std::vector<int> ignoringColumns;
};

class TSheetTotalCollection final : public CollectionOf<TSheetTotal, TSheetTotalCollectionInterface> {
public:
    explicit TSheetTotalCollection(TTableSheet& sheet);

    TTableSheet& GetSheet() const;
    TSheetTotal& Add();
    void Clear() override;
    std::wstring NextCounter(TotalType type) { return counters_.Next(type); }

    TSheetTotal* FindByCubeMeasure(std::wstring_view cube, std::wstring_view measure) const;
    TSheetTotal* FindByCaption(std::wstring_view caption) const;
    bool HaveSameFilters(int firstIndex, int secondIndex) const;
    bool HasTotalOfTypes(const std::set<TotalType>& types) const;
    bool AnyNotSummariesByVisible() const;

    // Among the totals whose IsIgnoreColumns equals the flag: their number, the n-th or null, its position or -1.
    int CountByIgnoreColumns(bool flag) const;
    TSheetTotal* GetByIgnoreColumns(bool flag, int n) const;
    int IndexByIgnoreColumns(bool flag, int n) const;
    TotalGroups SplitByIgnoreColumns(const std::set<TotalType>& types) const;

    // The condition on the cellset's rows that carry the value of some total. Only the totals that are summed over
    // visible rows are held to the leaves.
    std::wstring GetLeafXPath(bool rowLeaves, bool columnLeaves) const;

    // What a worksheet column of the table shows.
    TotalPart FindByTableOffset(int column) const;
    TSheetTotal* FindByTableColumn(int column) const override { return FindByTableOffset(column).total; }
    // Renews the number format of every total; a general one takes that of its cells.
    void UpdateTableRanges();

    std::wstring GetXmlName() const override { return L"totals"; }
    void ReadXml(XmlNode node) override;
    void WriteXml(XmlNode node) override;
    bool Validate() const override;
    bool Refresh(bool) override { return true; }
    std::wstring GetStyleCaption(StyleKind kind) const override;
    std::wstring GetDefaultStyleName(StyleKind) const override { return {}; }

    bool styleByLevels = false;
    bool formatByRows = false;

private:
    TTotalCounters counters_;
};

}  // namespace qv
