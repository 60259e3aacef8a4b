// The sibling Excel add-in, as far as the Word add-in calls it.
#include "contracts/uTools.h"
#include "platform/uBstr.h"
#include "platform/uGuard.h"
#include "standins/excel/uRange.h"

#include "contracts/Planning.h"

namespace qv::standin {
namespace {

// Calls that need a workbook go through ActiveBook, which throws until silent mode is on, so
// Set_SilentMode has to come first. SetTaskContext, RefreshSheet and InputRange also leave a line
// in the machine's journal, in the order of the calls.
class Sibling : public TableOnlyObject<IQVPlanningExtension, IQVPlanningAncillary> {
public:
    explicit Sibling(std::weak_ptr<Program> program) : program_(std::move(program)) {}

    STDMETHODIMP Set_SilentMode(VARIANT_BOOL value) override {
        // VARIANT_TRUE is -1, so the test is against VARIANT_FALSE and any other number counts as
        // true.
        isSilent_ = value != VARIANT_FALSE;
        return S_OK;
    }

    STDMETHODIMP Set_ProcessForm(IProcessForm* form) override {
        processForm_ = ProcessForm(form);
        return S_OK;
    }

    STDMETHODIMP GetProperty(BSTR name, BSTR* value) override {
        // A name other than this one gives an empty string instead of an error, and the active
        // book is then not looked up. Detach hands the string to the caller, who has to free it.
        return ComGuard([&] {
            Out(value) =
                Bstr(TextOf(name) == L"PlanningSheetTaskId" ? ActiveBook().book->content.taskId : L"").Detach();
        });
    }

    STDMETHODIMP SetTaskContext(IUnknown* context) override {
        // Only the presence of a context is recorded; the object itself is not kept.
        return ComGuard(
            [&] { TheMachine().siblingJournal.push_back(context != nullptr ? L"context" : L"no context"); });
    }

    STDMETHODIMP RefreshSheet(VARIANT name, VARIANT_BOOL*, VARIANT_BOOL* result) override {
        // The outcome is looked at last: a sheet set to Error has its journal line, its new values
        // and its message by the time the exception is thrown. An unknown sheet name raises in
        // FindSheet, before the journal is touched.
        return ComGuard([&] {
            Sheet& sheet = FindSheet(ActiveBook(), Variant::CopyOf(name).AsText()).Content();
            TheMachine().siblingJournal.push_back(L"refresh " + sheet.name);
            for (auto& [position, cell] : sheet.cells) {
                // A cell with no server value keeps what it has: with value 5 and server value 7
                // it becomes 7, with value 5 alone it stays 5.
                cell.value = cell.serverValue.value_or(cell.value);
            }
            processForm_.PostInfo(L"Получены данные листа " + sheet.name);
            if (sheet.refreshOutcome == RefreshOutcome::Error) {
                throw Error(L"Сервер не отвечает");
            }
            Out(result) = ToVariantBool(sheet.refreshOutcome == RefreshOutcome::Success);
        });
    }

    STDMETHODIMP InputRange(BSTR, BSTR, LONG, IDispatch** range) override {
        // The machine's pickedRange takes the place of a user's choice. Text that parses as R1C1
        // gives a range on the active sheet, empty text succeeds with a null range, and other text
        // raises an error.
        return ComGuard([&] {
            // Cleared first, so the caller finds null on every path that picks nothing.
            Out(range) = nullptr;
            const SheetRef sheet{ActiveBook(), ActiveBook().book->activeSheet};
            TheMachine().siblingJournal.push_back(L"pick on " + sheet.Content().name);
            if (const auto area = ParseR1C1(TheMachine().pickedRange)) {
                *range = MakeComObject<RangeObject>(sheet, *area).Detach();
            } else if (!TheMachine().pickedRange.empty()) {
                throw Error(L"Не удалось выбрать диапазон");
            }
        });
    }

    // The methods from here on only report E_NOTIMPL and leave their output arguments untouched.
    STDMETHODIMP SetProperty(BSTR, BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP SetConnection(BSTR, BSTR, LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP Get_SilentMode(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP Get_ProcessForm(IProcessForm**) override { return E_NOTIMPL; }
    STDMETHODIMP SetTaskAttached(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Get_InTaskOperation(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP Set_InTaskOperation(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Reserved19(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP Reserved20(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP RefreshAll(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP Writeback(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP SetAuthentication(LONG, BSTR, BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP Reserved24(VARIANT_BOOL, VARIANT_BOOL, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP WritebackEx(VARIANT_BOOL, VARIANT_BOOL, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP Reserved26(LONG, LONG, LONG, LONG) override { return E_NOTIMPL; }

private:
    // Locking gives a shared pointer that the returned reference carries on, so the program
    // outlives the call that uses it. A program that is gone and a program with no book give the
    // same error.
    BookRef ActiveBook() const {
        const auto program = program_.lock();
        // The real one would show a message in an Excel that nobody sees, and wait for ever.
        if (!isSilent_) {
            throw Error(L"Надстройка ждет ответа пользователя");
        }
        if (!program || program->books.empty()) {
            throw Error(L"Нет активной книги");
        }
        // SheetRef::Activate and the opening of a book both put it at the end of the list, so the
        // last book is the active one.
        return {program, program->books.back()};
    }

    // Weak, so that holding the add-in does not keep the program alive.
    std::weak_ptr<Program> program_;
    bool isSilent_ = false;
    ProcessForm processForm_;
};

}  // namespace

ComPtr<IDispatch> NewSibling(std::weak_ptr<Program> program) {
    return Query<IDispatch>(MakeComObject<Sibling>(std::move(program))->Identity());
}

}  // namespace qv::standin
