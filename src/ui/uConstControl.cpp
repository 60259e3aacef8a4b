/*
 * Shows a modal list of the sheet's constants, in which the user adds, edits, deletes or picks
 * one. Additions and edits reach the collection at once, while deletions are only queued in
 * pendingDeletes_ and hidden by FillList. After OK, Execute carries out the queue, writes the
 * collection back and returns the selected constant; after Cancel it returns nothing and the queue
 * is dropped. Rows hold unique ids, which SelectedConst turns back into constants.
 */
#include "ui/uConstControl.h"

#include <algorithm>

#include "model/uSheetObjectModel.h"
#include "platform/uGuard.h"
#include "ui/uConstProperties.h"
#include "ui/uManagerForm.h"
#include "ui/uManagerIds.h"

namespace qv {
namespace {

// A row's data is its constant's unique id.
class TfrmConstControl : public ManagerForm {
public:
    TfrmConstControl(TSheetInterface& sheet, ConstControlMode mode)
        : ManagerForm(IDD_CONSTS, IDC_CONSTS_LIST, {352, 80}), sheet_(sheet), mode_(mode) {
        list_.AddColumn(L"Название", 0);
        list_.AddColumn(L"Значение", 0);
        FillList();

        OnClick(IDC_CONSTS_ADD, [this] { AddConst(); });
        OnClick(IDC_CONSTS_DELETE, [this] { DeleteConst(); });
        OnClick(IDC_CONSTS_PROPERTIES, [this] { EditConst(); });
        OnNotify(IDC_CONSTS_LIST, NM_DBLCLK, [this](NMHDR&) { EditConst(); });
        OnNotify(IDC_CONSTS_LIST, LVN_ITEMCHANGED, [this](NMHDR&) { UpdateButtons(); });
        OnNotify<NMLVGETINFOTIPW>(IDC_CONSTS_LIST, LVN_GETINFOTIPW, [this](NMLVGETINFOTIPW& request) {
            // Used without a null test: a listed constant stays in the collection while the dialog
            // runs, because deletions wait for OK.
            GiveCommentHint(request, consts_.FindByUniqueId(static_cast<int>(list_.Data(request.iItem)))->comment);
        });
        OnMessage(WM_SIZE, [this](const Message& message) {
            // The default handling goes first, so that FitColumns measures the list after the
            // dialog has dealt with its new size.
            const LRESULT result = message.Default();
            FitColumns();
            return result;
        });
    }

    std::optional<ConstControlResult> Execute() {
        if (ShowModal(list_) != IDOK) {
            return std::nullopt;
        }
        // The deletions precede the write-back, which then works on the collection without the
        // deleted constants.
        CarryOutDeletes();
        consts_.WriteBackAll();
        return ConstControlResult{SelectedConst(), constsChanged_};
    }

private:
    TConst* SelectedConst() const {
        const auto uniqueId = SelectedData();
        return uniqueId ? consts_.FindByUniqueId(*uniqueId) : nullptr;
    }

    // Rebuilds all rows, leaving out the queued deletions, which are recognised by address.
    // Without an argument it restores no selection, as after a deletion.
    void FillList(const TConst* selected = nullptr) {
        list_.Clear();
        for (const TConst& constant : consts_) {
            if (std::ranges::count(pendingDeletes_, &constant) == 0) {
                list_.AddRow({constant.name, constant.value}, constant.UniqueId(),
                             constant.isInherited ? static_cast<int>(Icon::InheritedConstant) : I_IMAGENONE);
            }
        }
        if (selected != nullptr) {
            SelectData(selected->UniqueId());
        }
        FitColumns();
        UpdateButtons();
    }

    void FitColumns() const {
        const int width = list_.ClientSize().cx;
        list_.SetColumnWidth(0, width / 2);
        // Takes the remainder, so an odd width is used up: 301 splits into 150 and 151.
        list_.SetColumnWidth(1, width - width / 2);
    }

    void UpdateButtons() const {
        const TConst* constant = SelectedConst();
        btDeleteConst_.Enable(constant != nullptr && !constant->isInherited);
        btConstProperties_.Enable(constant != nullptr);
        // Selection mode needs a row before OK, which is what keeps the chosen constant from being
        // null there.
        Item(IDOK).Enable(constant != nullptr || mode_ == ConstControlMode::Manage);
    }

    void AddConst() {
        TConst& constant = consts_.Add();
        constant.isSheetConst = true;
        bool accepted = false;
        // Runs when the method is left, also by an exception. As accepted starts out false, the
        // constant added above is removed again unless the dialog was confirmed.
        const Finally dropUnlessAccepted([&] { accepted ? FillList(&constant) : consts_.Delete(constant); });
        accepted = ShowConstProperties(sheet_, constant);
    }

    void EditConst() {
        TConst* constant = SelectedConst();
        if (constant == nullptr) {
            return;
        }
        // Copied before the dialog runs, because accepting overwrites the name that RenameInSheets
        // has to look for.
        const std::wstring oldName = constant->name;
        if (ShowConstProperties(sheet_, *constant)) {
            constant->RenameInSheets(oldName, constant->name);
            // Once set, the flag stays set. Editing an unplaced constant later does not clear it.
            constsChanged_ = constsChanged_ || constant->IsUsed();
            FillList(constant);
        }
    }

    void DeleteConst() {
        // Not tested for null: UpdateButtons enables the delete button only for a selected
        // constant that is not inherited.
        const TConst* constant = SelectedConst();
        if (constant->IsUsed()) {
            ShowError(L"Невозможно удалить размещенную константу");
        } else if (AskYesNo(L"Удалить константу?")) {
            pendingDeletes_.push_back(constant);
            FillList();
        }
    }

    void CarryOutDeletes() {
        // Without a task context this is an empty object, and the loop deletes from the sheet's
        // collection alone.
        const TaskConsts task = sheet_.taskContext ? sheet_.taskContext.Consts() : TaskConsts();
        for (const TConst* constant : pendingDeletes_) {
            if (task && !task.IsReadOnly()) {
                // One that was renamed before it was deleted has its old name in the task.
                const TaskConst byId = task.ItemByID(constant->id);
                if (const TaskConst item = byId ? byId : task.ItemByName(constant->name)) {
                    task.Remove(item);
                }
            }
            // Last in the loop body, since the task lookup above still reads the constant's id and
            // name.
            consts_.Delete(*constant);
        }
    }

    TSheetInterface& sheet_;
    // Initialised from sheet_, which therefore has to be declared before it.
    TConstCollection& consts_ = sheet_.GetConsts();
    ConstControlMode mode_;
    std::vector<const TConst*> pendingDeletes_;
    bool constsChanged_ = false;
    GlyphButton btAddConst_{Item(IDC_CONSTS_ADD), Icon::AddConstant};
    GlyphButton btDeleteConst_{Item(IDC_CONSTS_DELETE), Icon::DeleteConstant};
    GlyphButton btConstProperties_{Item(IDC_CONSTS_PROPERTIES), Icon::Properties};
};

}  // namespace

std::optional<ConstControlResult> ShowConstControl(TSheetInterface& sheet, ConstControlMode mode) {
    return TfrmConstControl(sheet, mode).Execute();
}

}  // namespace qv
