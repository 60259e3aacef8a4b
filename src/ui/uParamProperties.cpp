#include "ui/uParamProperties.h"

#include <algorithm>

#include "model/uSheetObjectModel.h"
#include "platform/uDialog.h"
#include "ui/uManagerIds.h"

namespace qv {
namespace {

constexpr const wchar_t* kNewParam = L"<новый параметр>";

class TfrmParamProperties : public Dialog {
public:
    explicit TfrmParamProperties(TSheetDimension& element) : Dialog(IDD_PARAM), element_(element) {
        Item(IDC_PARAM_DIMENSION).SetText(element.GetDisplayName());
        FillChoices();
        const TParam* own = element.GetParam();
        cbParamsList_.SetItemIndex(own == nullptr ? 0 : std::max(0, cbParamsList_.IndexOf(own->name)));
        own == nullptr ? ShowChoice() : ShowValues(*own);

        OnCommand(IDC_PARAM_CHOICES, CBN_SELCHANGE, [this] { ShowChoice(); });
        OnCommand(IDC_PARAM_NAME, EN_CHANGE, [this] { FollowName(); });
        OnClick(IDOK, [this] { Confirm(); });
    }

private:
    void FillChoices() const {
        if (element_.GetParam() == nullptr) {
            cbParamsList_.Add(kNewParam);
        }
        for (const TaskParam& item : task_ ? task_.Items() : std::vector<TaskParam>()) {
            if (item.Dimension() == element_.GetFullName()) {
                cbParamsList_.Add(item.Name());
            }
        }
        for (const TParam& param : params_) {
            if (param.GetDimensionName() == element_.GetFullName() && !param.name.empty() &&
                cbParamsList_.IndexOf(param.name) < 0) {
                cbParamsList_.Add(param.name);
            }
        }
    }

    // A parameter of another hierarchy may have the same name, and is never the one that is meant.
    TaskParam ChosenInTask() const {
        const std::wstring choice = cbParamsList_.Text();
        const TaskParam item = task_ && choice != kNewParam ? task_.ItemByName(choice) : TaskParam();
        return item && item.Dimension() == element_.GetFullName() ? item : TaskParam();
    }

    template <class Predicate>
    TParam* FindOnHierarchy(Predicate matches) const {
        const auto found = std::ranges::find_if(params_, [&](const TParam& param) {
            return param.GetDimensionName() == element_.GetFullName() && matches(param);
        });
        return found == params_.end() ? nullptr : &*found;
    }

    TParam* FindInDocument(const std::wstring& name) const {
        return FindOnHierarchy([&](const TParam& param) { return param.name == name; });
    }

    void ShowChoice() const {
        if (const TaskParam item = ChosenInTask()) {
            ShowValues(item.Name(), item.Comment(), item.AllowMultiSelect(), item.IsInherited());
        } else if (const TParam* param = FindInDocument(cbParamsList_.Text())) {
            ShowValues(*param);
        } else {
            ShowValues(L"", L"", element_.CountCheckedMembers() > 1, false);
        }
    }

    void ShowValues(const TParam& param) const {
        ShowValues(param.name, param.comment, param.multiSelect, param.isInherited);
    }

    void ShowValues(const std::wstring& name, const std::wstring& comment, bool multiSelect, bool inherited) const {
        edParamName_.SetText(name);
        meParamComment_.SetText(comment);
        cbMultipleSelection_.SetChecked(multiSelect);
        CheckBox(Item(IDC_PARAM_INHERITED)).SetChecked(inherited);
        for (const Window field : std::initializer_list<Window>{edParamName_, meParamComment_, cbMultipleSelection_}) {
            field.Enable(!inherited);
        }
        FollowName();
    }

    void FollowName() const { Item(IDOK).Enable(!edParamName_.Text().empty()); }

    bool IsTaken(const std::wstring& name) const {
        if (name == cbParamsList_.Text() && name != kNewParam) {
            return false;
        }
        const TParam* own = element_.GetParam();
        const bool renames = own != nullptr && own->name != name;
        return params_.FindByName(name) != nullptr || (renames && task_ && task_.ItemByName(name));
    }

    // The document's parameter that the element is about to share. Two of them must never stand for one of the task's.
    TParam* FindShared(const std::wstring& name, const TaskParam& inTask) const {
        TParam* sameId =
            inTask ? FindOnHierarchy([&](const TParam& param) { return param.id == inTask.Id(); }) : nullptr;
        return sameId != nullptr ? sameId : FindInDocument(name);
    }

    TParam& Bind(const std::wstring& name, TParam* shared) const {
        TParam* own = element_.GetParam();
        if (own == nullptr) {
            return params_.AddDimensionParam(element_, shared != nullptr ? shared->name : name);
        }
        if (shared == nullptr || shared == own) {
            return *own;
        }
        // A copy: the old parameter goes with its last element.
        for (TSheetDimension* element : std::vector(own->GetElements())) {
            params_.RemoveParam(*element);
            params_.AddDimensionParam(*element, shared->name);
        }
        return *shared;
    }

    void Confirm() {
        const std::wstring name = edParamName_.Text();
        if (IsTaken(name)) {
            return ShowError(L"Параметр с таким именем уже существует");
        }
        const TaskParam inTask = ChosenInTask();
        TParam* shared = FindShared(name, inTask);
        const bool selectsSeveral = element_.CountCheckedMembers() > 1 ||
                                    (shared != nullptr && shared->GetDimension().CountCheckedMembers() > 1);
        if (selectsSeveral && !cbMultipleSelection_.IsChecked()) {
            return ShowError(
                L"В соответствующем параметру компоненте листа выбрано несколько элементов измерения.\n\r"
                L"Параметр должен разрешать множественный выбор.");
        }
        TParam& param = Bind(name, shared);
        param.name = name;
        param.comment = meParamComment_.Text();
        param.multiSelect = cbMultipleSelection_.IsChecked();
        if (inTask) {
            param.id = inTask.Id();
            param.isInherited = inTask.IsInherited();
        }
        EndModal(IDOK);
    }

    TSheetDimension& element_;
    TParamCollection& params_ = element_.GetSheet().GetParams();
    const TaskParams task_ = element_.GetSheet().GetTaskParams();
    ComboBox cbParamsList_{Item(IDC_PARAM_CHOICES)};
    Edit edParamName_{Item(IDC_PARAM_NAME)};
    Memo meParamComment_{Item(IDC_PARAM_COMMENT)};
    CheckBox cbMultipleSelection_{Item(IDC_PARAM_MULTIPLE)};
};

}  // namespace

bool ShowParamProperties(TSheetDimension& element) {
    return TfrmParamProperties(element).ShowModal() == IDOK;
}

}  // namespace qv
