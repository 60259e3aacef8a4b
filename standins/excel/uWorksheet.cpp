// A worksheet and its custom properties.
#include <algorithm>

#include "standins/excel/uRange.h"

namespace qv::standin {
namespace {

constexpr int kWorksheetType = -4167;
constexpr int kChartType = -4109;

// One name and value pair, found by its place in the sheet's list. Its name can only be read; its
// value can be replaced, but not by an empty text.
class PropertyObject : public SheetPart {
public:
    PropertyObject(const SheetRef& sheet, std::size_t index) : SheetPart(sheet), index_(index) {}

private:
    void SetValue(const Variant& value) const {
        if (value.AsText().empty()) {
            Refuse(L"Значение свойства не может быть пустым");
        }
        // Written through the index at the moment of the call, so other objects for the same
        // property see the new value.
        Content().properties[index_].second = value.AsText();
    }

    const ClassTable& Table() const override {
        using Self = PropertyObject;
        static const ClassTable table =
            TableOf<Self>(L"Excel.CustomProperty")
                .Property(L"Name", [](Self& self) { return self.Content().properties[self.index_].first; })
                .Property(
                    L"Value", [](Self& self) { return self.Content().properties[self.index_].second; },
                    &Self::SetValue);
        return table;
    }

    std::size_t index_;
};

// As in Excel, a property cannot be found by its name, and two may have the same.
class PropertiesObject : public SheetPart {
public:
    using SheetPart::SheetPart;

    std::size_t Count() const { return Content().properties.size(); }
    Variant At(std::size_t index) const { return New<PropertyObject>(Owner(), index); }

private:
    // Appends first, so that Count() - 1 is the index of the new entry: with 3 properties before,
    // it is At(3).
    Variant Add(const Arguments& arguments) const {
        Content().properties.emplace_back(arguments.Text(0), arguments.Text(1));
        return At(Count() - 1);
    }

    const ClassTable& Table() const override {
        using Self = PropertiesObject;
        static const ClassTable table =
            TableOf<Self>(L"Excel.CustomProperties").Collection().Method(L"Add", L"Name,Value", &Self::Add);
        return table;
    }
};

class WorksheetObject : public SheetPart {
public:
    using SheetPart::SheetPart;

private:
    // For the members that a chart does not have.
    const SheetRef& Grid() const {
        // A chart answers with the error for an unknown member. Table entries that use Grid() are
        // thereby closed to charts, while those that use Owner() or Content() directly, such as
        // Name, Type and Activate, work for both kinds.
        Check(Content().isChart ? DISP_E_MEMBERNOTFOUND : S_OK);
        return Owner();
    }

    Variant Range(const Arguments& arguments) const {
        const auto& first = arguments.Object<RangeObject>(0);
        const auto& second = arguments.Object<RangeObject>(1);
        // Both corners must lie on this very sheet. Grid() also turns a chart away here, before
        // the areas are used.
        if (!first.Owner().IsSameAs(Grid()) || !second.Owner().IsSameAs(Grid())) {
            Refuse(L"Метод Range завершен неверно");
        }
        const Area& a = first.Cells();
        const Area& b = second.Cells();
        // The smallest rectangle that holds both ranges, in whichever order they come: rows 5 to 6
        // and rows 2 to 3 give top 2 and bottom 6.
        return New<RangeObject>(Grid(), Area{std::min(a.top, b.top), std::min(a.left, b.left),
                                             std::max(a.bottom, b.bottom), std::max(a.right, b.right)});
    }

    void Protect(const Arguments& arguments) const {
        // A sheet that is already protected keeps its first password, so a second call changes
        // nothing. Of the long parameter list only Password is read.
        if (!Content().password) {
            Content().password = arguments.Text(0);
        }
    }

    void Unprotect(const Arguments& arguments) const {
        // On an unprotected sheet value_or supplies the given text itself, which equals itself, so
        // the call succeeds with any password. With "a" stored and "b" given it refuses, and the
        // protection stays.
        if (Content().password.value_or(arguments.Text(0)) != arguments.Text(0)) {
            Refuse(L"Введен неверный пароль");
        }
        Content().password.reset();
    }

    const ClassTable& Table() const override {
        using Self = WorksheetObject;
        // Stored entries return a reference to the sheet's own field, while Property entries work
        // out a value. Cells and Rows cover the same whole sheet and differ only in the unit: Item
        // works on Cells but is refused on Rows, which serves for counting. ProtectContents
        // depends on whether a password is present, not on its text, so an empty password protects
        // too.
        static const ClassTable table =
            TableOf<Self>(L"Excel.Worksheet")
                .Stored(L"Name", [](Self& self) -> std::wstring& { return self.Content().name; })
                .Property(L"Type", [](Self& self) { return self.Content().isChart ? kChartType : kWorksheetType; })
                .Property(L"Application", [](Self& self) { return NewApplication(self.Owner().program); })
                .Property(L"Parent", [](Self& self) { return NewWorkbook(self.Owner()); })
                .Property(L"Names", [](Self& self) { return NewNames(self.Grid()); })
                .Property(L"CustomProperties", [](Self& self) { return New<PropertiesObject>(self.Grid()); })
                .Property(L"Cells", [](Self& self) { return New<RangeObject>(self.Grid(), kWholeSheet); })
                .Property(L"Rows", [](Self& self) { return New<RangeObject>(self.Grid(), kWholeSheet, Unit::Row); })
                .IndexedProperty(L"Range", L"Cell1,Cell2", &Self::Range)
                .Method(L"Activate", [](Self& self) { self.Owner().Activate(); })
                .Property(L"ProtectContents", [](Self& self) { return self.Content().password.has_value(); })
                .Stored(L"EnableSelection", [](Self& self) -> int& { return self.Content().enableSelection; })
                .Method(L"Protect",
                        L"Password?,DrawingObjects?,Contents?,Scenarios?,UserInterfaceOnly?,AllowFormattingCells?,"
                        L"AllowFormattingColumns?,AllowFormattingRows?,AllowInsertingColumns?,AllowInsertingRows?,"
                        L"AllowInsertingHyperlinks?,AllowDeletingColumns?,AllowDeletingRows?,AllowSorting?,"
                        L"AllowFiltering?,AllowUsingPivotTables?",
                        &Self::Protect)
                .Method(L"Unprotect", L"Password?", &Self::Unprotect);
        return table;
    }
};

}  // namespace

Variant NewWorksheet(const SheetRef& sheet) {
    return New<WorksheetObject>(sheet);
}

}  // namespace qv::standin
