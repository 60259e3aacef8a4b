// The state of the stand-in Excel, and the objects through which one file reaches another's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "standins/automation/uAddInList.h"
#include "standins/automation/uAutomationObject.h"
#include "standins/workbook/uWorkbook.h"

namespace qv::standin {

// What the instances share, and tests reach through the side door.
struct Machine {
    bool hasExcel = true;
    bool hasSibling = true;
    // An instance runs until it is told to quit, whoever still refers to it.
    int runningInstances = 0;
    // Those that an instance still had open when it quit.
    int abandonedWorkbooks = 0;
    // The R1C1 address that the user selects when the sibling add-in asks. Empty cancels, and any other text fails.
    std::wstring pickedRange;
    // What the sibling add-in was asked to do.
    std::vector<std::wstring> siblingJournal;
};

Machine& TheMachine();

struct OpenBook {
    Workbook content;
    std::size_t activeSheet = 0;
    bool isClosed = false;
};

// One instance of Excel.
struct Program {
    bool visible = false;
    bool displayAlerts = true;
    bool hasQuit = false;
    std::wstring userName = L"Пользователь Excel";
    std::vector<std::shared_ptr<OpenBook>> books;  // the active one last
    AddInList addIns{L"Excel", Nothing};
};

struct BookRef {
    std::shared_ptr<Program> program;
    std::shared_ptr<OpenBook> book;
};

struct SheetRef : BookRef {
    std::size_t index;

    Sheet& Content() const { return book->content.sheets[index]; }
    bool IsSameAs(const SheetRef& other) const { return book == other.book && index == other.index; }
    void Activate() const;
};

// The base of a worksheet and of everything in it.
class SheetPart : public AutomationObject {
public:
    explicit SheetPart(SheetRef sheet) : sheet_(std::move(sheet)) {}

    const SheetRef& Owner() const { return sheet_; }

protected:
    bool IsDeleted() const override { return sheet_.book->isClosed; }
    Sheet& Content() const { return sheet_.Content(); }

private:
    SheetRef sheet_;
};

// Excel's one error number for everything that it cannot do.
[[noreturn]] inline void Refuse(const std::wstring& description) {
    Raise(1004, description);
}

// Raises when the workbook has no such sheet.
SheetRef FindSheet(const BookRef& book, const std::wstring& name);

Variant NewApplication(std::shared_ptr<Program> program);
Variant NewWorkbooks(std::shared_ptr<Program> program);
Variant NewWorkbook(const BookRef& book);
Variant NewWorksheet(const SheetRef& sheet);
Variant NewNames(const SheetRef& sheet);
// Raises unless a name refers to exactly that area.
Variant NewNameOf(const SheetRef& sheet, const Area& area);
ComPtr<IDispatch> NewSibling(std::weak_ptr<Program> program);

}  // namespace qv::standin
