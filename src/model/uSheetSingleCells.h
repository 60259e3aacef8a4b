// A single cell is what users call an indicator: one figure, of a cube or of a constant.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "model/uSheetFilters.h"
#include "office/uExcel.h"

namespace qv {

class TSheetSingleCellCollection;

struct CellPosition {
    int row = 0;
    int column = 0;
};

class TSheetSingleCell final : public TSheetBasicTotal {
public:
    explicit TSheetSingleCell(TSheetSingleCellCollection& owner);

    const std::wstring& GetName() const { return name_; }
    void SetName(std::wstring name) { name_ = std::move(name); }
    std::wstring GetFilterNames() const;
    // The text of the comment that goes with a placed value.
    std::wstring GetHint() const;

    // The figure comes in the column named by the alias. Raises when the catalog lacks the cube, and when a filter
    // selects nothing: the query would then give the figure without that filter.
    std::wstring GetMDXQuery() const;

    ElementKind GetKind() const override { return ElementKind::SingleCell; }
    std::wstring GetRangeName() const override;
    std::wstring GetAlias() const override { return L"S_" + Id(); }
    std::wstring GetCaption() const override { return name_; }
    std::wstring GetTypeCaption() const override;
    std::wstring GetDeletePrompt() const override;
    std::wstring GetDefaultStyleName(StyleKind kind) const override;
    bool IsInThousands() const override { return totalsInThousand && GetFormat() == FormatKind::Currency; }
    TConst* MakeConst() override;
    void ReadXml(XmlNode node) override;
    void WriteXml(XmlNode node) override;
    ValidationResult Validate() const override;
    // A filter that cannot be refreshed warns and keeps its selection, so this is always true.
    bool Refresh(bool full) override;

    // Without a host worksheet these give nothing and do nothing.
    excel::Range GetRange() const;
    std::wstring GetAddress() const;
    std::wstring GetValueText() const;
    std::optional<CellPosition> GetCellPosition() const;
    bool IsInTable() const;
    TSheetBasicTotal* GetTableTotal() const;
    void ApplyStyles() const override;
    std::wstring SwapMeasureResult() override;
    // Destroys this object and gives the text for the history; nothing when the cell stays.
    std::optional<std::wstring> DeleteFromSheet(bool keepValues);

    // The worksheet name that users see; it is made up on first use.
    std::wstring GetUserExcelName();

    TSheetFilterCollection filters;
    bool totalsInThousand = false;

private:
    void DeleteRangeNames();

    std::wstring name_;
};

class TSheetSingleCellCollection final : public CollectionOf<TSheetSingleCell> {
public:
    explicit TSheetSingleCellCollection(TSheetInterface& sheet) : CollectionOf(sheet) {}

    TSheetSingleCell& Add();
    TSheetSingleCell* FindByName(std::wstring_view name) const;
    bool HasCellOfTypes(std::initializer_list<TotalType> types) const;
    std::wstring NextCounter(TotalType type) { return counters_.Next(type); }
    // Brings the number formats of the cells up to date.
    void AfterLoad();

    std::wstring GetXmlName() const override { return L"singlecells"; }
    void ReadXml(XmlNode node) override;
    // Also stores the filters' member lists, that of each parameter once.
    void WriteXml(XmlNode node) override;
    bool Validate() const override;
    // Asks the provider once for all the filters that need the same list.
    bool Refresh(bool full) override;
    std::wstring GetStyleCaption(StyleKind kind) const override;
    std::wstring GetDefaultStyleName(StyleKind) const override { return {}; }

private:
    TTotalCounters counters_;
};

}  // namespace qv
