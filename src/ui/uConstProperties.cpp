/*
 * Edits one constant in a modal dialog. The constructor copies its fields into the controls, and
 * Confirm copies them back only after its checks pass, so a cancelled or refused entry leaves the
 * constant as it was. FollowName keeps OK disabled while the name is empty, which is why Confirm
 * does not test for that.
 */
#include "ui/uConstProperties.h"

#include "model/uSheetObjectModel.h"
#include "platform/uDialog.h"
#include "ui/uManagerIds.h"

namespace qv {
namespace {

class TfrmConstProperties : public Dialog {
public:
    TfrmConstProperties(TSheetInterface& sheet, TConst& constant)
        : Dialog(IDD_CONST), sheet_(sheet), constant_(constant) {
        edName_.SetText(constant.name);
        eValue_.SetText(constant.value);
        meComment_.SetText(constant.comment);
        CheckBox(Item(IDC_CONST_INHERITED)).SetChecked(constant.isInherited);
        for (const Window field : std::initializer_list<Window>{edName_, eValue_, meComment_}) {
            // An inherited constant can be viewed but not edited.
            field.Enable(!constant.isInherited);
        }
        // Sets the state of OK for the initial text; the handler below covers later typing.
        FollowName();

        OnCommand(IDC_CONST_NAME, EN_CHANGE, [this] { FollowName(); });
        OnClick(IDOK, [this] { Confirm(); });
    }

private:
    void FollowName() const { Item(IDOK).Enable(!edName_.Text().empty()); }

    bool IsTaken(const std::wstring& name) const {
        if (name == constant_.name) {
            return false;
        }
        // The task still knows a constant by the name that it had before it was renamed here.
        const TaskConst inTask = sheet_.taskContext ? sheet_.taskContext.Consts().ItemByName(name) : TaskConst();
        // A task entry with this constant's own id is no clash. A constant with id 7 renamed from
        // A to B may go back to A, though the task still lists A under 7.
        return sheet_.GetConsts().FindByName(name) != nullptr || (inTask && inTask.Id() != constant_.id);
    }

    void Confirm() {
        if (IsTaken(edName_.Text())) {
            return ShowError(L"Константа с таким именем уже существует");
        }
        if (eValue_.Text().empty()) {
            return ShowError(L"Значение константы должно быть определено");
        }
        constant_.name = edName_.Text();
        constant_.value = eValue_.Text();
        constant_.comment = meComment_.Text();
        EndModal(IDOK);
    }

    TSheetInterface& sheet_;
    TConst& constant_;
    Edit edName_{Item(IDC_CONST_NAME)};
    Edit eValue_{Item(IDC_CONST_VALUE)};
    Memo meComment_{Item(IDC_CONST_COMMENT)};
};

}  // namespace

bool ShowConstProperties(TSheetInterface& sheet, TConst& constant) {
    return TfrmConstProperties(sheet, constant).ShowModal() == IDOK;
}

}  // namespace qv
