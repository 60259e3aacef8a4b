// Typed views of Excel's object model. A failed call raises with Excel's own text.
#pragma once

#include <string>
#include <vector>

#include "office/uComAddIns.h"
#include "office/uDocumentProperties.h"

namespace qv::excel {

// {00024500-0000-0000-C000-000000000046}
inline constexpr CLSID kApplicationClass{0x00024500, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

enum class SheetType { Worksheet = -4167 };
enum class ReferenceStyle { R1C1 = -4150 };
enum class EnableSelection { NoRestrictions = 0 };

class Application;
class DefinedName;
class Workbook;

class Range : public Automation {
public:
    excel::Application Application() const;
    int Row() const { return Get<int>(L"Row"); }
    int Column() const { return Get<int>(L"Column"); }
    int RowCount() const { return Get<Automation>(L"Rows").Get<int>(L"Count"); }
    int ColumnCount() const { return Get<Automation>(L"Columns").Get<int>(L"Count"); }
    int LastRow() const { return Row() + RowCount() - 1; }
    int LastColumn() const { return Column() + ColumnCount() - 1; }
    // Counted from 1 at the range's own top left corner.
    Range Cell(int row, int column) const { return Get<Range>(L"Item", row, column); }
    Range MergeArea() const { return Get<Range>(L"MergeArea"); }
    // Raises unless some name refers to exactly this range.
    DefinedName Name() const;

    // Such as $B$3:$C$5.
    std::wstring AddressLocal() const { return Get<std::wstring>(L"AddressLocal"); }
    std::wstring AddressLocal(ReferenceStyle style) const {
        return Get<std::wstring>(L"AddressLocal", true, true, style, false, 1);
    }

    Variant Value() const { return Get<Variant>(L"Value"); }
    // Null when the cells differ.
    Variant NumberFormat() const { return Get<Variant>(L"NumberFormat"); }
    void SetStyle(const std::wstring& name) const { Put(L"Style", name); }
    void ClearContents() const { Call(L"ClearContents"); }
};

class DefinedName : public Automation {
public:
    // With the sheet and "!" in front when the name belongs to a sheet.
    std::wstring Name() const { return Get<std::wstring>(L"Name"); }
    std::wstring RefersTo() const { return Get<std::wstring>(L"RefersTo"); }
    Range RefersToRange() const { return Get<Range>(L"RefersToRange"); }
    void Delete() const { Call(L"Delete"); }
};

// Both lookups raise when there is no such name.
class Names : public Automation {
public:
    int Count() const { return Get<int>(L"Count"); }
    std::vector<DefinedName> All() const { return Items<DefinedName>(); }
    DefinedName ByLocalName(const std::wstring& name) const { return Call<DefinedName>(L"Item", 0, name, 0); }
    DefinedName ByFormula(const std::wstring& formula) const {
        return Call<DefinedName>(L"Item", Named{L"RefersTo", formula});
    }
    void Add(const std::wstring& localName, const Range& range, bool visible) const {
        Call(L"Add", Named{L"RefersTo", range}, Named{L"Visible", visible}, Named{L"NameLocal", localName});
    }
};

class CustomProperty : public Automation {
public:
    std::wstring Name() const { return Get<std::wstring>(L"Name"); }
    std::wstring Value() const { return Get<std::wstring>(L"Value"); }
    void SetValue(const std::wstring& value) const { Put(L"Value", value); }
};

class CustomProperties : public Automation {
public:
    int Count() const { return Get<int>(L"Count"); }
    CustomProperty Item(int index) const { return Get<CustomProperty>(L"Item", index); }
    CustomProperty Add(const std::wstring& name, const std::wstring& value) const {
        return Call<CustomProperty>(L"Add", name, value);
    }
};

// Any sheet of a workbook. Only Name and Type are safe before AsWorksheet has passed it.
class Worksheet : public Automation {
public:
    std::wstring Name() const { return Get<std::wstring>(L"Name"); }
    SheetType Type() const { return Get<SheetType>(L"Type"); }
    excel::Application Application() const;
    Workbook Parent() const;
    excel::Names Names() const { return Get<excel::Names>(L"Names"); }
    excel::CustomProperties CustomProperties() const { return Get<excel::CustomProperties>(L"CustomProperties"); }

    int RowCount() const { return Get<Automation>(L"Rows").Get<int>(L"Count"); }
    excel::Range Cell(int row, int column) const { return Get<excel::Range>(L"Cells").Cell(row, column); }
    excel::Range Range(const excel::Range& corner, const excel::Range& opposite) const {
        return Get<excel::Range>(L"Range", corner, opposite);
    }

    void Activate() const { Call(L"Activate"); }
    bool ProtectContents() const { return Get<bool>(L"ProtectContents"); }
    void SetEnableSelection(EnableSelection value) const { Put(L"EnableSelection", value); }
    // Leaves the user free to format cells, and to format and delete rows and columns.
    void Protect(const std::wstring& password) const;
    void Unprotect(const std::wstring& password) const { Call(L"Unprotect", password); }
};

class Workbook : public Automation {
public:
    std::vector<Worksheet> Sheets() const { return Get<Automation>(L"Sheets").Items<Worksheet>(); }
    Worksheet Sheet(const std::wstring& name) const { return Get<Automation>(L"Sheets").Get<Worksheet>(L"Item", name); }
    office::DocumentProperties CustomDocumentProperties() const {
        return Get<office::DocumentProperties>(L"CustomDocumentProperties");
    }
    void SaveCopyAs(const std::wstring& path) const { Call(L"SaveCopyAs", path); }
    void CloseWithoutSaving() const { Call(L"Close", false, Variant::Missing(), false); }
};

class Workbooks : public Automation {
public:
    // A new, unsaved workbook with the content of the file, which itself stays closed.
    Workbook Add(const std::wstring& templatePath) const { return Call<Workbook>(L"Add", templatePath); }
    Workbook OpenReadOnly(const std::wstring& path) const {
        return Call<Workbook>(L"Open", path, Named{L"ReadOnly", true}, Named{L"Editable", false});
    }
};

class Application : public Automation {
public:
    void SetVisible(bool value) const { Put(L"Visible", value); }
    void SetDisplayAlerts(bool value) const { Put(L"DisplayAlerts", value); }
    std::wstring UserName() const { return Get<std::wstring>(L"UserName"); }
    excel::Workbooks Workbooks() const { return Get<excel::Workbooks>(L"Workbooks"); }
    office::ComAddIns COMAddIns() const { return Get<office::ComAddIns>(L"COMAddIns"); }
    // No range when the two do not meet.
    Range Intersect(const Range& first, const Range& second) const { return Call<Range>(L"Intersect", first, second); }
    void Quit() const { Call(L"Quit"); }
};

}  // namespace qv::excel
