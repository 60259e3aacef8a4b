#pragma once

#include <string>
#include <vector>

#include "office/uExcel.h"
#include "support/uOfficeInstruments.h"

namespace qv::test {

// Gives tests worksheets in a stand-in Excel of its own, and watches the instances that the product starts.
class ExcelDriver : public OfficeInstruments {
public:
    ExcelDriver();
    ~ExcelDriver();

    const excel::Application& Application() const { return application_; }
    // All sheets of one driver lie in one workbook.
    excel::Worksheet AddSheet(const std::wstring& name = L"Лист1") const;

    // These concern the instances that start from now on.
    void UninstallExcel() const { Door().Put(L"HasExcel", false); }
    void UninstallSibling() const { Door().Put(L"HasSibling", false); }
    // What the user selects when the sibling add-in asks: an R1C1 address. Empty cancels, and any other text fails.
    void SetPickedRange(const std::wstring& address) const { Door().Put(L"PickedRange", address); }

    // Besides the driver's own.
    int RunningInstances() const { return Door().Get<int>(L"RunningInstances") - 1; }
    // Those that were still open when their instance quit.
    int AbandonedWorkbooks() const { return Door().Get<int>(L"AbandonedWorkbooks"); }
    // What the sibling add-in was asked to do: "context", "refresh SHEET" and "pick on SHEET".
    std::vector<std::wstring> SiblingJournal() const;

private:
    explicit ExcelDriver(const excel::Application& application);

    excel::Application application_;
    excel::Workbook workbook_;
};

// An address is "R2C3" or "R2C3:R10C5".
excel::Range RangeAt(const excel::Worksheet& sheet, const std::wstring& address);
// The name is taken as it is: no prefix is added.
excel::Range NameRange(const excel::Worksheet& sheet, const std::wstring& name, const std::wstring& address);
// Without the sheet, in the order in which they were added.
std::vector<std::wstring> NamesOf(const excel::Worksheet& sheet);

inline void SetValue(const excel::Range& range, const std::wstring& value) {
    range.Put(L"Value", value);
}

inline void SetNumberFormat(const excel::Range& range, const std::wstring& format) {
    range.Put(L"NumberFormat", format);
}

// Raises when the cells differ.
inline std::wstring StyleOf(const excel::Range& range) {
    return range.Get<Automation>(L"Style").Get<std::wstring>(L"Name");
}

}  // namespace qv::test
