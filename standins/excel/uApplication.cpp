// The stand-in Excel's application object, its side door, and the class through which it is started.
#include "office/uExcel.h"
#include "platform/uComServer.h"
#include "standins/automation/uSideDoor.h"
#include "standins/excel/uRange.h"

namespace qv::standin {
namespace {

class SideDoor : public AutomationObject {
    const ClassTable& Table() const override {
        using Self = SideDoor;
        static const ClassTable table = SideDoorTable(
            TableOf<Self>(L"Excel.SideDoor")
                .Stored(L"HasExcel", [](Self&) -> bool& { return TheMachine().hasExcel; })
                .Stored(L"HasSibling", [](Self&) -> bool& { return TheMachine().hasSibling; })
                .Stored(L"PickedRange", [](Self&) -> std::wstring& { return TheMachine().pickedRange; })
                .Property(L"RunningInstances", [](Self&) { return TheMachine().runningInstances; })
                .Property(L"AbandonedWorkbooks", [](Self&) { return TheMachine().abandonedWorkbooks; })
                .Property(L"SiblingJournal", [](Self&) { return Variant::ArrayOfTexts(TheMachine().siblingJournal); })
                .Method(L"Reset", [](Self&) { TheMachine() = {}; }));
        return table;
    }
};

class ApplicationObject : public AutomationObject {
public:
    explicit ApplicationObject(std::shared_ptr<Program> program) : program_(std::move(program)) {}

private:
    Variant Intersect(const Arguments& arguments) const {
        const auto& first = arguments.Object<RangeObject>(0);
        const auto& second = arguments.Object<RangeObject>(1);
        if (!first.Owner().IsSameAs(second.Owner())) {
            Refuse(L"Метод Intersect завершен неверно");
        }
        const auto common = first.Cells().Intersect(second.Cells());
        return common ? New<RangeObject>(first.Owner(), *common) : Nothing();
    }

    void Quit() const {
        if (program_->displayAlerts && !program_->books.empty()) {
            Refuse(L"Excel ждет ответа на вопрос о сохранении книг");
        }
        for (const auto& book : std::exchange(program_->books, {})) {
            book->isClosed = true;
            ++TheMachine().abandonedWorkbooks;
        }
        program_->addIns.Shutdown();
        program_->hasQuit = true;
        --TheMachine().runningInstances;
    }

    bool IsDeleted() const override { return program_->hasQuit; }

    const ClassTable& Table() const override {
        using Self = ApplicationObject;
        static const ClassTable table =
            TableOf<Self>(L"Excel.Application")
                .Stored(L"Visible", [](Self& self) -> bool& { return self.program_->visible; })
                .Stored(L"DisplayAlerts", [](Self& self) -> bool& { return self.program_->displayAlerts; })
                .Stored(L"UserName", [](Self& self) -> std::wstring& { return self.program_->userName; })
                .Property(L"Workbooks", [](Self& self) { return NewWorkbooks(self.program_); })
                .Property(L"COMAddIns", [](Self& self) { return self.program_->addIns.NewCollection(); })
                .Method(L"Intersect", L"Arg1,Arg2", &Self::Intersect)
                .Method(L"Quit", &Self::Quit)
                .Property(L"SideDoor", [](Self&) { return New<SideDoor>(); })
                .ForTestsOnly();
        return table;
    }

    std::shared_ptr<Program> program_;
};

ComPtr<IUnknown> StartExcel() {
    Check(TheMachine().hasExcel ? S_OK : REGDB_E_CLASSNOTREG);
    const auto program = std::make_shared<Program>();
    // Excel lists other add-ins too, and those that are not loaded have no object.
    program->addIns.AddBuiltIn(L"Other.AddIn", nullptr);
    if (TheMachine().hasSibling) {
        program->addIns.AddBuiltIn(L"Tabrisk.DTExtensibility2", NewSibling(program).Get());
    }
    ++TheMachine().runningInstances;
    return NewApplication(program).AsObject();
}

}  // namespace

Machine& TheMachine() {
    static Machine machine;
    return machine;
}

Variant NewApplication(std::shared_ptr<Program> program) {
    return New<ApplicationObject>(std::move(program));
}

}  // namespace qv::standin

std::span<const qv::ComClass> qv::ServedClasses() {
    static const ComClass classes[] = {
        {excel::kApplicationClass, L"Excel.Application", L"Stand-in for Excel", standin::StartExcel}};
    return classes;
}
