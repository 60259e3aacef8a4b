/*
 * Keeps workbooks as XML files and reads blocks of cells from them for links. ReadSheet and
 * WriteSheet mirror each other, so an attribute changed in one must be changed in the other. Cells
 * are stored sparsely by position, and a position without an entry reads as an empty cell.
 * ReadLinkedCells loads the file anew at each call and therefore sees only what has been saved.
 */
#include "standins/workbook/uWorkbook.h"

#include <algorithm>

#include "platform/uError.h"
#include "platform/uText.h"
#include "shared/uXMLUtils.h"

namespace qv::standin {
namespace {

// The member pointer lets one loop fill either value or serverValue. From corner (2, 3), the
// second text of the first row goes to (2, 4) and the first text of the next row to (3, 3). Rows
// may differ in length, and cells outside them stay as they are.
void Fill(Sheet& sheet, Position corner, const TextRows& rows, auto SheetCell::*member) {
    for (int row = corner.first; const auto& texts : rows) {
        for (int column = corner.second; const std::wstring& text : texts) {
            sheet.cells[{row, column++}].*member = text;
        }
        ++row;
    }
}

void ReadSheet(XmlNode node, Sheet& sheet) {
    sheet.isChart = GetNodeAttributeBool(node, L"chart");
    sheet.refreshOutcome = static_cast<RefreshOutcome>(GetNodeAttributeInt(node, L"refresh"));
    for (const XmlNode child : node.children(L"cell")) {
        SheetCell& cell = sheet.cells[{GetNodeAttributeInt(child, L"row"), GetNodeAttributeInt(child, L"column")}];
        cell.value = GetNodeAttribute(child, L"value");
        // An absent attribute means no server value, which differs from an empty one, so its
        // presence is tested first.
        if (child.attribute(L"server")) {
            cell.serverValue = GetNodeAttribute(child, L"server");
        }
    }
    for (const XmlNode child : node.children(L"name")) {
        // An area that ParseR1C1 does not accept makes value() throw, so the whole load fails and
        // no name is silently dropped.
        sheet.names.push_back({GetNodeAttribute(child, L"name"), ParseR1C1(GetNodeAttribute(child, L"area")).value()});
    }
}

void WriteSheet(const Sheet& sheet, XmlNode node) {
    SetNodeAttribute(node, L"name", sheet.name);
    SetNodeAttributeBool(node, L"chart", sheet.isChart);
    // Saved as a number, so the values of RefreshOutcome are part of the file format.
    SetNodeAttributeInt(node, L"refresh", static_cast<int>(sheet.refreshOutcome));
    for (const auto& [position, cell] : sheet.cells) {
        const XmlNode child = AppendChildElement(node, L"cell");
        SetNodeAttributeInt(child, L"row", position.first);
        SetNodeAttributeInt(child, L"column", position.second);
        SetNodeAttribute(child, L"value", cell.value);
        if (cell.serverValue) {
            SetNodeAttribute(child, L"server", *cell.serverValue);
        }
    }
    for (const SheetName& name : sheet.names) {
        const XmlNode child = AppendChildElement(node, L"name");
        SetNodeAttribute(child, L"name", name.name);
        SetNodeAttribute(child, L"area", name.area.R1C1());
    }
}

// A name defined on the sheet takes precedence over an address. Names ignore case, but an address
// must be written exactly as R1C1 writes it.
std::optional<Area> FindArea(const Sheet& sheet, const std::wstring& range) {
    const auto named =
        std::ranges::find_if(sheet.names, [&](const SheetName& name) { return EqualsIgnoringCase(name.name, range); });
    return named != sheet.names.end() ? named->area : ParseR1C1(range);
}

}  // namespace

SheetCell Sheet::CellAt(Position position) const {
    // Uses find and not the index operator, which would add an entry for each empty cell that is
    // read.
    const auto found = cells.find(position);
    return found == cells.end() ? SheetCell() : found->second;
}

void Sheet::SetValues(Position corner, const TextRows& rows) {
    Fill(*this, corner, rows, &SheetCell::value);
}

void Sheet::SetServerValues(Position corner, const TextRows& rows) {
    Fill(*this, corner, rows, &SheetCell::serverValue);
}

Sheet& Workbook::AddSheet(const std::wstring& name) {
    sheets.emplace_back().name = name;
    return sheets.back();
}

Workbook LoadWorkbook(const std::wstring& path) {
    const XmlDocument document = LoadXMLFile(path);
    const XmlNode root = NodeOf(document).child(L"workbook");
    // A well-formed XML file with another root element is refused here.
    if (!root) {
        throw Error(L"Формат файла не распознан: " + path);
    }
    Workbook workbook{GetNodeAttribute(root, L"task"), {}};
    for (const XmlNode node : root.children(L"sheet")) {
        ReadSheet(node, workbook.AddSheet(GetNodeAttribute(node, L"name")));
    }
    return workbook;
}

void SaveWorkbook(const Workbook& workbook, const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, so without the first test a file that does not
    // exist yet would look read-only and could never be created.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        throw Error(L"Нет доступа к файлу " + path);
    }
    const XmlDocument document = CreateXMLDocument();
    const XmlNode root = AppendChildElement(NodeOf(document), L"workbook");
    SetNodeAttribute(root, L"task", workbook.taskId);
    for (const Sheet& sheet : workbook.sheets) {
        WriteSheet(sheet, AppendChildElement(root, L"sheet"));
    }
    SaveXMLFile(NodeOf(document), path);
}

TextRows ReadLinkedCells(const std::wstring& path, const std::wstring& item) {
    // The loop keeps the whole temporary workbook alive, because sheets is a direct member of it.
    // A function that returned a reference to the sheets would not have that effect before C++23.
    for (const Sheet& sheet : LoadWorkbook(path).sheets) {
        // The exclamation mark is part of the comparison, so a sheet "Plan1" does not match the
        // item "Plan10!R1C1".
        const std::wstring prefix = sheet.name + L"!";
        if (!EqualsIgnoringCase(item.substr(0, prefix.size()), prefix)) {
            continue;
        }
        // If the sheet has no such range, the search goes on and ends in the error below.
        if (const auto area = FindArea(sheet, item.substr(prefix.size()))) {
            TextRows rows(area->Rows());
            for (const Position& position : area->Positions()) {
                // Positions run from left to right within a row, so appending keeps the columns in
                // order. With top 2, a cell in row 3 goes to index 1.
                rows[position.first - area->top].push_back(sheet.CellAt(position).value);
            }
            return rows;
        }
    }
    throw Error(L"В книге нет элемента " + item);
}

}  // namespace qv::standin
