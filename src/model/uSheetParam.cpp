/*
 * Binds dimension elements to shared parameters and keeps those parameters in step with the
 * sheet's task. ReadParam joins a stored element to a parameter already read, or makes one, links
 * it, reads its fields and matches it with the task. A parameter reaches its sheet, dimension and
 * members through its first linked element, so it has to be linked before any of these is asked
 * for. A parameter leaves the list together with its last element.
 */
#include "model/uSheetParam.h"

#include "model/uSheetObjectModel.h"

namespace qv {

void TParamBaseInterface::ReadTaskFields(XmlNode node, const TSheetInterface& sheet) {
    // With the id dropped, CheckInTask treats the parameter as one that was never in a task and
    // goes by its name.
    id = sheet.resetServerIds ? kNoTaskId : GetNodeAttributeInt(node, L"id", kNoTaskId);
    name = GetNodeAttribute(node, L"name");
    comment = GetNodeAttribute(node, L"comment");
    isInherited = sheet.taskContext && GetNodeAttributeFlag(node, L"isInherited");
}

void TParamBaseInterface::WriteId(XmlNode node, const TSheetInterface& sheet) {
    // This changes the object as well as the node: after a save without a task the id in memory is
    // -1 too.
    if (!sheet.taskContext) {
        id = kNoTaskId;
    }
    SetNodeAttributeInt(node, L"id", id);
}

TSheetInterface& TParam::GetSheet() const {
    return GetDimension().GetSheet();
}

std::wstring TParam::GetDimensionName() const {
    return GetDimension().GetFullName();
}

XmlNode TParam::GetMembers() const {
    return GetDimension().GetMembers();
}

std::wstring TParam::WithOrigin(const std::wstring& text) const {
    return isInherited ? text + L" (от родительской задачи)" : text;
}

std::wstring TParam::GetCaption() const {
    return WithOrigin(name);
}

std::wstring TParam::GetDescription() const {
    return WithOrigin(L"Параметр \"" + name + L"\"");
}

// The id goes before the name, so a parameter renamed in the task is still found. If id 7 is gone
// from the task, the state is Deleted, unless lookupTaskByName lets the name be tried. With id -1
// the name is tried in any case, and a miss gives Absent.
TaskParamCheck TParam::CheckInTask() const {
    const TaskParams task = GetSheet().GetTaskParams();
    if (!task) {
        return {TaskParamState::NoTask};
    }
    if (const TaskParam item = task.ItemByID(id)) {
        return {TaskParamState::FoundById, item};
    }
    const bool wasInTask = id != kNoTaskId;
    const TaskParam item = !wasInTask || GetSheet().lookupTaskByName ? task.ItemByName(name) : TaskParam();
    if (!item) {
        return {wasInTask ? TaskParamState::Deleted : TaskParamState::Absent};
    }
    return {item.Dimension() == GetDimensionName() ? TaskParamState::FoundByName : TaskParamState::NameTaken, item};
}

std::wstring TParam::GetUniqueName() const {
    const TaskParams task = GetSheet().GetTaskParams();
    if (!task) {
        return name;
    }
    // The bare name is not tried: "Region" becomes "Region (1)", or "Region (2)" when the first is
    // taken.
    for (int number = 1;; ++number) {
        std::wstring candidate = name + L" (" + std::to_wstring(number) + L")";
        if (!task.ItemByName(candidate)) {
            return candidate;
        }
    }
}

void TParam::ReadXml(XmlNode node) {
    ReadTaskFields(node, GetSheet());
    storedName_ = name;
    multiSelect = GetNodeAttributeFlag(node, L"multiSelect");
}

void TParam::WriteXml(XmlNode node) {
    WriteId(node, GetSheet());
    SetNodeAttributeInt(node, L"pid", pid);
    SetNodeAttribute(node, L"name", name);
    SetNodeAttribute(node, L"comment", comment);
    SetNodeAttribute(node, L"dimension", GetDimensionName());
    SetNodeAttributeInt(node, L"multiSelect", multiSelect);
    SetNodeAttributeInt(node, L"isInherited", isInherited);
}

// Where the task has the parameter, its fields replace those of the document; the selection is not
// taken over here. Without a task nothing changes and the parameter stays bound.
bool TParam::SynchronizeWithTask() {
    const auto [state, item] = CheckInTask();
    switch (state) {
        case TaskParamState::FoundById:
        case TaskParamState::FoundByName:
            TakeFromTask(item);
            multiSelect = item.AllowMultiSelect();
            break;
        case TaskParamState::Absent: AddToTask(name); break;
        // The document learns the new name by the id, when it is next read.
        case TaskParamState::NameTaken: AddToTask(GetUniqueName()); break;
        case TaskParamState::NoTask:
        case TaskParamState::Deleted: break;
    }
    return state != TaskParamState::Deleted;
}

void TParam::AddToTask(const std::wstring& taskName) {
    const TaskParams task = GetSheet().GetTaskParams();
    // The id stays as it was, and the parameter lives on in the document alone.
    if (task.IsReadOnly()) {
        return;
    }
    const TaskParam item = task.AddNew();
    id = item.Id();
    item.SetName(taskName);
    item.SetComment(comment);
    item.SetDimension(GetDimensionName());
    item.SetAllowMultiSelect(multiSelect);
    item.SetValues(XMLText(GetMembers()));
}

TParam* TParamCollection::FindByName(std::wstring_view name) {
    const auto found = std::ranges::find(params_, name, &TParam::name);
    return found == params_.end() ? nullptr : &*found;
}

TParam& TParamCollection::AddDimensionParam(TSheetDimension& element, const std::wstring& name) {
    if (element.IsParamBound() && element.param_->name == name) {
        return *element.param_;
    }
    // Unbinding comes before the search: the element now holds its old selection itself, and a
    // parameter that only it used is already gone from the list.
    RemoveParam(element);
    const auto existing = std::ranges::find_if(params_, [&](const TParam& param) {
        return param.name == name && element.IsOnHierarchyOf(param.GetDimension());
    });
    if (existing == params_.end()) {
        const int pid = sheet_.NewPid();
        TParam& param = params_.emplace_back();
        param.name = name;
        param.pid = pid;
        Link(element, param);
        return param;
    }

    // The parameter's selection holds: other indicators show figures by it.
    const auto selection = existing->GetDimension().LoadSelection();
    // The selection has to be loaded before this link. Afterwards LoadSelection could come upon
    // the new element's own list among the bound ones and take it for the parameter's.
    Link(element, *existing);
    // The elements bound earlier keep what they have, so only the new one takes the list. If the
    // parameter has no readable selection, the element's own goes to all that are bound.
    if (selection) {
        element.Take(selection);
    } else if (element.selection_) {
        element.Distribute(element.selection_);
    }
    return *existing;
}

void TParamCollection::RemoveParam(TSheetDimension& element) {
    // The copy is made while the element is still bound, because the name that its list is stored
    // under depends on the parameter's pid. A copy also ends the sharing with the elements that
    // stay.
    element.selection_ = CopyXMLDocument(element.GetMembers());
    Unlink(element);
}

void TParamCollection::ReadParam(TSheetDimension& element, XmlNode node) {
    const int pid = GetNodeAttributeInt(node, L"pid", -1);
    const std::wstring name = GetNodeAttribute(node, L"name");
    if (name.empty()) {
        return;
    }
    // The stored name is compared, not the current one. If the task turned "Region" into "Area"
    // when the first element was read, the next element with "Region" and the same pid still joins
    // it.
    for (TParam& param : params_) {
        if (param.pid == pid && param.storedName_ == name && element.IsOnHierarchyOf(param.GetDimension())) {
            Link(element, param);
            return;
        }
    }

    // Were the stored counter lost, a later parameter would get this pid too, and with it the stored selection.
    sheet_.pidCounter = std::max(sheet_.pidCounter, pid);
    // The pid and the link come before ReadXml, which needs the sheet, and before the
    // synchronization, which may send the members stored under that pid.
    TParam& param = params_.emplace_back();
    param.pid = pid;
    Link(element, param);
    param.ReadXml(node);
    // The element keeps its selection and the parameter, having no other element yet, disappears.
    // A later element with the same pid goes through the same steps.
    if (!param.SynchronizeWithTask()) {
        RemoveParam(element);
    }
}

void TParamCollection::Link(TSheetDimension& element, TParam& param) {
    param.elements_.push_back(&element);
    element.param_ = &param;
}

void TParamCollection::Unlink(TSheetDimension& element) noexcept {
    TParam* param = std::exchange(element.param_, nullptr);
    if (param == nullptr) {
        return;
    }
    // From the back, which is where a collection starts when it is cleared.
    auto& elements = param->elements_;
    // The base of a reverse iterator points one past the element found, hence the step back. The
    // element must be in the list. Erasing keeps the order, so the front remains the element bound
    // longest.
    elements.erase(std::prev(std::find(elements.rbegin(), elements.rend(), &element).base()));
    if (elements.empty()) {
        params_.erase(std::ranges::find_if(params_, [&](const TParam& listed) { return &listed == param; }));
    }
}

}  // namespace qv
