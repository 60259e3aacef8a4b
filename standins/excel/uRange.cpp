/*
 * Implements an automation range: a rectangle on one sheet, counted in cells, rows or columns.
 * Callers come in through the table at the end, whose entries lead to the methods above it. Reads
 * and writes go straight to the sheet's content, so two range objects over the same cells see each
 * other's changes. Style and NumberFormat share Common for reading and SetAll for writing, each
 * told by a pointer to member which text of the cell is meant; Value reads cell by cell and uses
 * only SetAll.
 */
#include "standins/excel/uRange.h"

#include <algorithm>

namespace qv::standin {
namespace {

constexpr int kR1C1 = -4150;

class StyleObject : public AutomationObject {
public:
    explicit StyleObject(std::wstring name) : name_(std::move(name)) {}

private:
    const ClassTable& Table() const override {
        static const ClassTable table = TableOf<StyleObject>(L"Excel.Style").Property(L"Name", &StyleObject::name_);
        return table;
    }

    std::wstring name_;
};

}  // namespace

// The unit takes one factor out of the product. An area of 3 rows and 4 columns gives 12 as cells,
// 3 as rows and 4 as columns.
int RangeObject::Count() const {
    return (unit_ == Unit::Column ? 1 : area_.Rows()) * (unit_ == Unit::Row ? 1 : area_.Columns());
}

// Indexes start at 1 and count from the top left cell of the area: where the area begins at row 5,
// index 1 gives 5 - 1 + 1 = 5. The area's own size is no limit, so the result may lie outside it,
// as long as it is on the sheet.
Variant RangeObject::Item(const Arguments& arguments) const {
    const int row = area_.top - 1 + arguments.Int(0);
    const int column = area_.left - 1 + arguments.Int(1);
    const Area cell{row, column, row, column};
    // A range that counts rows or columns is refused here too, with the same message as a cell off
    // the sheet.
    if (unit_ != Unit::Cell || !cell.Intersect(kWholeSheet)) {
        Refuse(L"Ячейка лежит вне листа");
    }
    return New<RangeObject>(Owner(), cell);
}

Variant RangeObject::MergeArea() const {
    if (Count() != 1) {
        Refuse(L"Свойство MergeArea есть только у одной ячейки");
    }
    const auto& merged = Content().merged;
    // The first merged area that overlaps the cell is the answer; a cell in none of them is its
    // own merge area.
    const auto found =
        std::ranges::find_if(merged, [&](const Area& area) { return area.Intersect(area_).has_value(); });
    return New<RangeObject>(Owner(), found == merged.end() ? area_ : *found);
}

// Row and column must be absolute, which is also the default, and External must be false or left
// out. ReferenceStyle picks the notation: R1C1 for its own constant, A1 for any other number.
// RelativeTo is accepted but not read.
std::wstring RangeObject::AddressLocal(const Arguments& arguments) const {
    if (!arguments.Bool(0, true) || !arguments.Bool(1, true) || arguments.Bool(3)) {
        Refuse(L"Поддерживаются только абсолютные адреса в пределах листа");
    }
    return arguments.Int(2) == kR1C1 ? area_.R1C1() : area_.A1();
}

Variant RangeObject::Value() const {
    std::vector<Variant> values;
    for (const Position& position : area_.Positions()) {
        const std::wstring value = Content().CellAt(position).value;
        // A cell without text yields an empty Variant, not an empty string. One cell gives a plain
        // value, several give an array.
        values.push_back(value.empty() ? Variant() : Variant(value));
    }
    return values.size() == 1 ? values.front() : Variant::ArrayOf(values);
}

void RangeObject::SetValue(const Variant& value) const {
    // Only values are guarded: SetStyle and the NumberFormat setter write to a protected sheet as
    // well. ClearContents passes through here and is refused likewise.
    if (Content().password) {
        Refuse(L"Ячейка защищена от изменений");
    }
    SetAll(&SheetCell::value, value.AsText());
}

Variant RangeObject::Common(std::wstring SheetCell::*aspect) const {
    // The top left cell sets the standard, and the search stops at the first cell that differs
    // from it.
    const std::wstring first = Content().CellAt({area_.top, area_.left}).*aspect;
    const auto agrees = [&](const Position& position) { return Content().CellAt(position).*aspect == first; };
    return std::ranges::all_of(area_.Positions(), agrees) ? Variant(first) : Variant::Null();
}

void RangeObject::SetAll(std::wstring SheetCell::*aspect, const std::wstring& text) const {
    for (const Position& position : area_.Positions()) {
        Content().cells[position].*aspect = text;
    }
}

Variant RangeObject::Style() const {
    const Variant name = Common(&SheetCell::style);
    // Mixed styles arrive here as Null and give no object. The style object holds its own copy of
    // the name, so it does not follow later changes to the cells.
    return name.IsEmptyOrNull() ? Nothing() : New<StyleObject>(name.AsText());
}

// Every name stands for a style that the workbook has. Only "Normal" includes a number format.
void RangeObject::SetStyle(const Variant& name) const {
    if (name.AsText().empty()) {
        Refuse(L"Стиль не найден");
    }
    SetAll(&SheetCell::style, name.AsText());
    // A fresh SheetCell carries the default style, so this asks whether the cells go back to that
    // default. With any other style they keep the number format they had.
    if (name.AsText() == SheetCell().style) {
        SetAll(&SheetCell::numberFormat, SheetCell().numberFormat);
    }
}

const ClassTable& RangeObject::Table() const {
    using Self = RangeObject;
    // Built once and shared by all ranges, so each entry works on the self it is given. Rows and
    // Columns return the same area with another unit. Merge only records the area for MergeArea to
    // find; the cells keep their values.
    static const ClassTable table =
        TableOf<Self>(L"Excel.Range")
            .Property(L"Application", [](Self& self) { return NewApplication(self.Owner().program); })
            .Property(L"Row", [](Self& self) { return self.area_.top; })
            .Property(L"Column", [](Self& self) { return self.area_.left; })
            .Property(L"Rows", [](Self& self) { return New<Self>(self.Owner(), self.area_, Unit::Row); })
            .Property(L"Columns", [](Self& self) { return New<Self>(self.Owner(), self.area_, Unit::Column); })
            .Property(L"Count", &Self::Count)
            .IndexedProperty(L"Item", L"RowIndex,ColumnIndex", &Self::Item)
            .Property(L"MergeArea", &Self::MergeArea)
            .Method(L"Merge", [](Self& self) { self.Content().merged.push_back(self.area_); })
            .Property(L"Name", [](Self& self) { return NewNameOf(self.Owner(), self.area_); })
            .IndexedProperty(L"AddressLocal", L"RowAbsolute?,ColumnAbsolute?,ReferenceStyle?,External?,RelativeTo?",
                             &Self::AddressLocal)
            .Property(L"Value", &Self::Value, &Self::SetValue)
            .Method(L"ClearContents", [](Self& self) { self.SetValue({}); })
            .Property(
                L"NumberFormat", [](Self& self) { return self.Common(&SheetCell::numberFormat); },
                [](Self& self, const Variant& format) { self.SetAll(&SheetCell::numberFormat, format.AsText()); })
            .Property(L"Style", &Self::Style, &Self::SetStyle);
    return table;
}

}  // namespace qv::standin
