// Typed views of a task's context. A failed call raises with the library's text; so does a call on no object.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/uComPtr.h"

#include "contracts/Tasks.h"

namespace qv {

// A reference to one of the library's objects, or to none.
template <class Face>
class TaskObject {
public:
    using InterfaceType = Face;

    TaskObject() = default;
    explicit TaskObject(ComPtr<Face> object) : object_(std::move(object)) {}

    explicit operator bool() const { return object_.Get() != nullptr; }
    const ComPtr<Face>& Interface() const { return object_; }

protected:
    Face& Object() const {
        Check(object_ ? S_OK : E_POINTER);
        return *object_.Get();
    }

private:
    ComPtr<Face> object_;
};

// What a parameter and a constant have in common.
template <class Face>
class TaskItem : public TaskObject<Face> {
public:
    using TaskObject<Face>::TaskObject;

    int Id() const;
    // It comes from a parent task and may not be changed here.
    bool IsInherited() const;
    std::wstring Name() const;
    void SetName(const std::wstring& name) const;
    std::wstring Comment() const;
    void SetComment(const std::wstring& comment) const;
};

class TaskParam : public TaskItem<ITaskParam> {
public:
    using TaskItem::TaskItem;

    // The dimension's name, or that and the hierarchy's joined by a point.
    std::wstring Dimension() const;
    void SetDimension(const std::wstring& dimension) const;
    bool AllowMultiSelect() const;
    void SetAllowMultiSelect(bool value) const;
    // The text of a member-list document.
    std::wstring Values() const;
    void SetValues(const std::wstring& values) const;
};

class TaskConst : public TaskItem<ITaskConst> {
public:
    using TaskItem::TaskItem;

    // Nothing when the task holds no value.
    std::optional<std::wstring> Value() const;
    void SetValue(const std::wstring& value) const;
};

template <class Face, class Item>
class TaskCollection : public TaskObject<Face> {
public:
    using TaskObject<Face>::TaskObject;

    // Nothing may be added or written.
    bool IsReadOnly() const;
    std::vector<Item> Items() const;
    // Both give no item when there is none.
    Item ItemByID(int id) const;
    Item ItemByName(const std::wstring& name) const;
    // A writable item that already has its id.
    Item AddNew() const;
};

using TaskParams = TaskCollection<ITaskParamsCollection, TaskParam>;

class TaskConsts : public TaskCollection<ITaskConstsCollection, TaskConst> {
public:
    using TaskCollection::TaskCollection;

    void Remove(const TaskConst& item) const;
};

class TaskContext : public TaskObject<ITaskContext> {
public:
    using TaskObject::TaskObject;

    // False for no context, and for one whose task system has gone.
    bool IsAlive() const;
    TaskParams Params() const;
    TaskConsts Consts() const;
};

}  // namespace qv
