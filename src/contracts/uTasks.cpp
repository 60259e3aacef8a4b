/*
 * Wraps the COM calls on a task's context, its parameters and its constants as plain C++ values. A
 * getter goes through Object(), which raises when the view is empty, and then through a helper
 * that passes a local as the last argument, checks the HRESULT and converts the result.
 * TaskContext hands out the two collections and these hand out items, each wrapping the interface
 * pointer that the call stored. No result is cached here, so a getter asks the library again each
 * time.
 */
#include "contracts/uTasks.h"

#include "platform/uBstr.h"
#include "platform/uGuard.h"
#include "platform/uVariant.h"

namespace qv {
namespace {

// Each of these calls a method for the value of its last argument.

template <class Face>
int GetInt(Face& object, HRESULT (STDMETHODCALLTYPE Face::*method)(LONG*)) {
    LONG value = 0;
    CheckCall((object.*method)(&value));
    return value;
}

template <class Face>
bool GetBool(Face& object, HRESULT (STDMETHODCALLTYPE Face::*method)(VARIANT_BOOL*)) {
    VARIANT_BOOL value = VARIANT_FALSE;
    CheckCall((object.*method)(&value));
    return value != VARIANT_FALSE;
}

template <class Face>
std::wstring GetText(Face& object, HRESULT (STDMETHODCALLTYPE Face::*method)(BSTR*)) {
    Bstr value;
    CheckCall((object.*method)(value.Put()));
    return value.Text();
}

template <class Face>
Variant GetVariant(Face& object, HRESULT (STDMETHODCALLTYPE Face::*method)(VARIANT*)) {
    Variant value;
    CheckCall((object.*method)(value.Put()));
    return value;
}

// Takes over the reference that the call stores and moves it into the view. A call that succeeds
// but stores nothing gives a view that tests false, which is how a lookup by id or name reports no
// match.
template <class View, class Face, class Method, class... Arguments>
View GetView(Face& object, Method method, Arguments... arguments) {
    ComPtr<typename View::InterfaceType> value;
    CheckCall((object.*method)(arguments..., value.GetAddressOf()));
    return View(std::move(value));
}

}  // namespace

template <class Face>
int TaskItem<Face>::Id() const {
    return GetInt(this->Object(), &Face::Get_ID);
}

template <class Face>
bool TaskItem<Face>::IsInherited() const {
    return GetBool(this->Object(), &Face::Get_IsInherited);
}

template <class Face>
std::wstring TaskItem<Face>::Name() const {
    return GetText(this->Object(), &Face::Get_Name);
}

template <class Face>
void TaskItem<Face>::SetName(const std::wstring& name) const {
    // The temporary Bstr lives until the end of the full expression, so the string stays valid
    // throughout the call.
    CheckCall(this->Object().Set_Name(Bstr(name).Get()));
}

template <class Face>
std::wstring TaskItem<Face>::Comment() const {
    return GetText(this->Object(), &Face::Get_Comment);
}

template <class Face>
void TaskItem<Face>::SetComment(const std::wstring& comment) const {
    CheckCall(this->Object().Set_Comment(Bstr(comment).Get()));
}

// The template bodies are visible in this file alone, so other files link against these
// instantiations. Both interfaces must offer the accessors used above under the same names.
template class TaskItem<ITaskParam>;
template class TaskItem<ITaskConst>;

std::wstring TaskParam::Dimension() const {
    return GetText(Object(), &ITaskParam::Get_Dimension);
}

void TaskParam::SetDimension(const std::wstring& dimension) const {
    CheckCall(Object().Set_Dimension(Bstr(dimension).Get()));
}

bool TaskParam::AllowMultiSelect() const {
    return GetBool(Object(), &ITaskParam::Get_AllowMultiSelect);
}

void TaskParam::SetAllowMultiSelect(bool value) const {
    CheckCall(Object().Set_AllowMultiSelect(ToVariantBool(value)));
}

std::wstring TaskParam::Values() const {
    return GetVariant(Object(), &ITaskParam::Get_Values).AsText();
}

void TaskParam::SetValues(const std::wstring& values) const {
    CheckCall(Object().Set_Values(Variant(values).Raw()));
}

std::optional<std::wstring> TaskConst::Value() const {
    const Variant value = GetVariant(Object(), &ITaskConst::Get_Value);
    // The test comes before the conversion, so a constant without a value is reported as nothing
    // and not as some text.
    return value.IsEmptyOrNull() ? std::nullopt : std::optional(value.AsText());
}

void TaskConst::SetValue(const std::wstring& value) const {
    CheckCall(Object().Set_Value(Variant(value).Raw()));
}

template <class Face, class Item>
bool TaskCollection<Face, Item>::IsReadOnly() const {
    return GetBool(this->Object(), &Face::Get_IsReadOnly);
}

template <class Face, class Item>
std::vector<Item> TaskCollection<Face, Item>::Items() const {
    std::vector<Item> items;
    // The count is read once and the indexes start at zero: a count of 3 fetches items 0, 1 and 2,
    // each by its own call. If one of them fails, the error leaves the method and no partial list
    // is returned.
    const int count = GetInt(this->Object(), &Face::Get_Count);
    items.reserve(count);
    for (int index = 0; index < count; ++index) {
        items.push_back(GetView<Item>(this->Object(), &Face::Item, index));
    }
    return items;
}

template <class Face, class Item>
Item TaskCollection<Face, Item>::ItemByID(int id) const {
    return GetView<Item>(this->Object(), &Face::ItemByID, id);
}

template <class Face, class Item>
Item TaskCollection<Face, Item>::ItemByName(const std::wstring& name) const {
    return GetView<Item>(this->Object(), &Face::ItemByName, Bstr(name).Get());
}

template <class Face, class Item>
Item TaskCollection<Face, Item>::AddNew() const {
    return GetView<Item>(this->Object(), &Face::AddNew);
}

template class TaskCollection<ITaskParamsCollection, TaskParam>;
template class TaskCollection<ITaskConstsCollection, TaskConst>;

void TaskConsts::Remove(const TaskConst& item) const {
    CheckCall(Object().Remove(item.Interface().Get()));
}

bool TaskContext::IsAlive() const {
    // An empty view gives false without any call. Otherwise fetching the parameters is the probe:
    // its result is dropped and only its success counts.
    return *this && Attempt([&] { Params(); });
}

TaskParams TaskContext::Params() const {
    return GetView<TaskParams>(Object(), &ITaskContext::Get_Params);
}

TaskConsts TaskContext::Consts() const {
    return GetView<TaskConsts>(Object(), &ITaskContext::Get_Consts);
}

}  // namespace qv
