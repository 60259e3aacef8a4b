// What the model needs to know of a worksheet's table: its totals, its axes, its headings and its history.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/uSheetBasicTotal.h"
#include "model/uSheetDimension.h"
#include "office/uExcel.h"

namespace qv {

// The worksheet name of the whole table.
inline constexpr const wchar_t* kTableRangeName = L"norvel_t";

class TSheetTotalCollectionInterface : public CollectionOf<TSheetBasicTotal> {
public:
    // The total that a worksheet column of the table shows; null when it shows none.
    virtual TSheetBasicTotal* FindByTableColumn(int column) const = 0;

protected:
    using CollectionOf::CollectionOf;
};

class TSheetAxisCollectionInterface : public TSheetDimensionCollection {
public:
    static TSummaryOptions DefaultGrandSummaryOptions() { return {.title = L"Общие итоги"}; }

    TSummaryOptions grandSummaryOptions = DefaultGrandSummaryOptions();

protected:
    using TSheetDimensionCollection::TSheetDimensionCollection;
};

enum class SheetMode {
    Plain = 0,
    // The rows may be built from the cellset, and a summary may be an only child.
    DataDriven = 1,
    // The MDX set of an element that is shown as a flat list has no parents but the chosen ones.
    ChosenMembersOnly = 2,
};

// For each element of an axis, in order, the host's conditions on the data rows.
struct AxisConditions {
    std::vector<std::wstring> first{};
    std::vector<std::wstring> second{};
};

// The heading ranges of a table, and where they are.
class TSheetHeadings {
public:
    void RemoveName(const std::wstring& name);
    bool ContainsCell(int row, int column) const;
    void UpdatePositions(const excel::Worksheet& sheet);

    // Only those of the first list have positions.
    std::vector<std::wstring> names;
    std::vector<std::wstring> otherNames;

private:
    std::vector<std::pair<int, int>> positions_;
};

enum class HistoryEventType {
    StructureChange = 0,
    Refresh = 1,
    Writeback = 2,
    PropertiesChange = 3,
    SheetChange = 4,
    VersionUpdate = 5,
    Copy = 6,
    ParamsChange = 7,
    TaskAttach = 8,
    TaskDetach = 9,
    ConstsChange = 10,
};

class TSheetHistoryInterface {
public:
    virtual ~TSheetHistoryInterface() = default;
    virtual void AddEvent(const excel::Worksheet& sheet, HistoryEventType type, bool success,
                          const std::wstring& text) = 0;
};

}  // namespace qv
