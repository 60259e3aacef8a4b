// A workbook as plain data, and its file. The format is our own: only the stand-ins can read it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "standins/workbook/uArea.h"

namespace qv::standin {

using TextRows = std::vector<std::vector<std::wstring>>;

struct SheetCell {
    std::wstring value;
    // What the server has for the cell. The sibling add-in's refresh makes it the value.
    std::optional<std::wstring> serverValue;
    std::wstring numberFormat = L"General";
    std::wstring style = L"Normal";
};

struct SheetName {
    std::wstring name;  // without the sheet
    Area area;
    bool visible = true;
};

// How the sibling add-in's refresh of a sheet ends. The cells have changed by then in every case.
enum class RefreshOutcome { Success, Failure, Error };

struct Sheet {
    std::wstring name;
    bool isChart = false;
    RefreshOutcome refreshOutcome = RefreshOutcome::Success;
    std::map<Position, SheetCell> cells;
    std::vector<SheetName> names;

    // These are not kept in the file.
    std::vector<Area> merged;
    std::vector<std::pair<std::wstring, std::wstring>> properties;
    std::optional<std::wstring> password;  // while it is protected
    int enableSelection = 0;

    SheetCell CellAt(Position position) const;
    // From that corner on.
    void SetValues(Position corner, const TextRows& rows);
    void SetServerValues(Position corner, const TextRows& rows);
};

struct Workbook {
    std::wstring taskId;
    std::vector<Sheet> sheets;
    // Not kept in the file.
    std::vector<std::pair<std::wstring, std::wstring>> properties{};

    Sheet& AddSheet(const std::wstring& name);
};

// Both raise on failure. A file that is read-only cannot be replaced.
Workbook LoadWorkbook(const std::wstring& path);
void SaveWorkbook(const Workbook& workbook, const std::wstring& path);

// The cells that a link shows. The item is the sheet, "!" and a name or an R1C1 address; an unknown one raises.
TextRows ReadLinkedCells(const std::wstring& path, const std::wstring& item);

}  // namespace qv::standin
