#include "ui/uParamControl.h"

#include "model/uSheetObjectModel.h"
#include "platform/uGuard.h"
#include "platform/uText.h"
#include "ui/uManagerForm.h"
#include "ui/uManagerIds.h"
#include "ui/uParamProperties.h"

namespace qv {
namespace {

constexpr COLORREF kBoundRowColour = RGB(174, 215, 172);
constexpr COLORREF kUnboundRowColour = RGB(255, 255, 255);

struct Bindable {
    TSheetDimension* element;
    std::wstring component;
};

std::vector<Bindable> ListBindables(TSheetInterface& sheet) {
    std::vector<Bindable> bindables;
    for (const TSheetDimensionCollection* table : std::initializer_list<TSheetDimensionCollection*>{
             &sheet.GetRows(), &sheet.GetColumns(), &sheet.GetFilters()}) {
        for (TSheetDimension& element : *table) {
            bindables.push_back({&element, element.GetTypeCaption()});
        }
    }
    for (const TSheetSingleCell& cell : sheet.GetSingleCells()) {
        for (TSheetFilter& filter : cell.filters) {
            bindables.push_back({&filter, L"Фильтр отдельного показателя \"" + cell.GetName() + L"\" (Мера \"" +
                                              cell.measureName + L"\"; Куб \"" + cell.cubeName + L"\")"});
        }
    }
    std::erase_if(bindables, [](const Bindable& bindable) { return !bindable.element->IsDefaultProvider(); });
    return bindables;
}

// Each rename that the task forces is noted for the user.
void PushToTask(TParam& param, const TaskParams& task, std::vector<std::wstring>& notes) {
    const auto rename = [&] {
        const std::wstring oldName = std::exchange(param.name, param.GetUniqueName());
        notes.push_back(L"Параметр \"" + oldName + L"\" уже присутствует в задаче. Новый параметр переименован в \"" +
                        param.name + L"\".");
    };
    const TaskParamCheck check = param.CheckInTask();
    const bool isNew = check.state != TaskParamState::FoundById;
    const TaskParam item = isNew ? task.AddNew() : check.item;
    if (check.state == TaskParamState::FoundByName || check.state == TaskParamState::NameTaken) {
        rename();
    }
    param.id = item.Id();
    param.isInherited = item.IsInherited();
    if (param.isInherited) {
        return;
    }
    if (!Attempt([&] { item.SetName(param.name); })) {
        rename();
        item.SetName(param.name);
    }
    item.SetComment(param.comment);
    item.SetDimension(param.GetDimensionName());
    item.SetAllowMultiSelect(param.multiSelect);
    if (isNew) {
        item.SetValues(XMLText(param.GetMembers()));
    }
}

void PushParamsToTask(TSheetInterface& sheet) {
    const TaskParams task = sheet.GetTaskParams();
    std::vector<std::wstring> notes;
    for (TParam& param : sheet.GetParams()) {
        if (task && !task.IsReadOnly()) {
            PushToTask(param, task, notes);
        }
    }
    if (!notes.empty()) {
        ShowInfo(Join(notes, L"\r\n"));
    }
}

// A row's data is its index among the bindable elements.
class TfrmParamControl : public ManagerForm {
public:
    explicit TfrmParamControl(TSheetInterface& sheet)
        : ManagerForm(IDD_PARAMS, IDC_PARAMS_LIST, {248, 110}), sheet_(sheet) {
        list_.AddColumn(L"Имя параметра", ScaleToDpi(200));
        list_.AddColumn(L"Измерение", ScaleToDpi(250));
        list_.AddColumn(L"Компонент листа", ScaleToDpi(250));
        SetAnchor(btApply_, Anchor::BottomRight);
        FillList();

        OnClick(IDC_PARAMS_DECLARE, [this] { SelectedElement()->IsParamBound() ? Unlink() : EditParam(); });
        OnClick(IDC_PARAMS_PROPERTIES, [this] { EditParam(); });
        OnClick(IDC_PARAMS_APPLY, [this] { Apply(); });
        OnNotify(IDC_PARAMS_LIST, NM_DBLCLK, [this](NMHDR&) {
            if (bParamProperties_.IsEnabled()) {
                EditParam();
            }
        });
        OnNotify(IDC_PARAMS_LIST, LVN_ITEMCHANGED, [this](NMHDR&) { UpdateButtons(); });
        OnNotify<NMLVGETINFOTIPW>(IDC_PARAMS_LIST, LVN_GETINFOTIPW, [this](NMLVGETINFOTIPW& request) {
            if (const TSheetDimension& element = ElementAt(list_.Data(request.iItem)); element.IsParamBound()) {
                GiveCommentHint(request, element.GetParam()->comment);
            }
        });
        OnNotify<NMLVCUSTOMDRAW>(IDC_PARAMS_LIST, NM_CUSTOMDRAW, [this](NMLVCUSTOMDRAW& draw) {
            if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT) {
                return CDRF_NOTIFYITEMDRAW;
            }
            draw.clrTextBk = ElementAt(draw.nmcd.lItemlParam).IsParamBound() ? kBoundRowColour : kUnboundRowColour;
            return CDRF_DODEFAULT;
        });
    }

    bool Execute() { return ShowModal(list_) == IDOK; }

private:
    TSheetDimension& ElementAt(LPARAM data) const { return *bindables_.at(data).element; }

    TSheetDimension* SelectedElement() const {
        const auto index = SelectedData();
        return index ? &ElementAt(*index) : nullptr;
    }

    // The selection stays on its element, wherever the new name sorts it.
    void FillList() {
        const auto selected = SelectedData();
        list_.Clear();
        for (int index = 0; index < std::ssize(bindables_); ++index) {
            const auto& [element, component] = bindables_[index];
            const TParam* param = element->IsParamBound() ? element->GetParam() : nullptr;
            const Icon icon = param == nullptr     ? Icon::NoParameter
                              : param->isInherited ? Icon::InheritedParameter
                                                   : Icon::Parameter;
            list_.AddRow({param == nullptr ? L"нет параметра" : param->name, element->GetDisplayName(), component},
                         index, static_cast<int>(icon));
        }
        selected ? SelectData(*selected) : list_.SelectRow(0);
        UpdateButtons();
    }

    void UpdateButtons() {
        const TSheetDimension* element = SelectedElement();
        const bool bound = element != nullptr && element->IsParamBound();
        bDeclareParam_.Enable(element != nullptr);
        bDeclareParam_.SetText(bound ? L"       Удалить связь      " : L"Связать с параметром");
        bDeclareParam_.SetGlyph(bound ? Icon::Unlink : Icon::Link);
        bParamProperties_.Enable(bound);
    }

    void ShowChange() {
        FillList();
        btApply_.Enable(true);
        list_.Focus();
    }

    void EditParam() {
        if (ShowParamProperties(*SelectedElement())) {
            ShowChange();
        }
    }

    void Unlink() {
        if (AskYesNo(L"Удалить связь с параметром?")) {
            sheet_.GetParams().RemoveParam(*SelectedElement());
            ShowChange();
        }
    }

    void Apply() {
        PushParamsToTask(sheet_);
        sheet_.SaveMetadata();
        FillList();
        list_.Focus();
        btApply_.Enable(false);
    }

    TSheetInterface& sheet_;
    const std::vector<Bindable> bindables_ = ListBindables(sheet_);
    GlyphButton bDeclareParam_{Item(IDC_PARAMS_DECLARE), Icon::Link};
    GlyphButton bParamProperties_{Item(IDC_PARAMS_PROPERTIES), Icon::Properties};
    Window btApply_{Item(IDC_PARAMS_APPLY)};
};

}  // namespace

bool ShowParamControl(TSheetInterface& sheet) {
    const bool confirmed = TfrmParamControl(sheet).Execute();
    if (confirmed) {
        PushParamsToTask(sheet);
    }
    return confirmed;
}

}  // namespace qv
