/*
 * Declares the range object that stands for cells, rows and columns alike: an area on a sheet plus
 * the unit it is counted in. C++ code builds one from a sheet reference and reads the area back,
 * while automation callers reach the private methods through the class table.
 */
#pragma once

#include "standins/excel/uProgram.h"

namespace qv::standin {

// What a range counts.
enum class Unit { Cell, Row, Column };

class RangeObject : public SheetPart {
public:
    RangeObject(const SheetRef& sheet, const Area& area, Unit unit = Unit::Cell)
        : SheetPart(sheet), area_(area), unit_(unit) {}

    const Area& Cells() const { return area_; }

private:
    int Count() const;
    Variant Item(const Arguments& arguments) const;
    Variant MergeArea() const;
    std::wstring AddressLocal(const Arguments& arguments) const;
    Variant Value() const;
    void SetValue(const Variant& value) const;

    // Null when the cells differ in it.
    Variant Common(std::wstring SheetCell::*aspect) const;
    // Const although it writes, because the cells belong to the sheet and not to this object.
    void SetAll(std::wstring SheetCell::*aspect, const std::wstring& text) const;
    Variant Style() const;
    void SetStyle(const Variant& name) const;

    const ClassTable& Table() const override;

    Area area_;
    Unit unit_;
};

}  // namespace qv::standin
