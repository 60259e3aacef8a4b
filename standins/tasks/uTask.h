// A planning task. The product gets its context as a COM object; a test sets and reads the data behind it.
//
//   standin::Task task;
//   task.Consts().Add({.name = L"Курс", .value = L"24,5", .isInherited = true});
//   extension->SetTaskContext(task.Context().Interface().Get());
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "contracts/uTasks.h"

namespace qv::standin {

// A parameter or a constant.
struct TaskEntry {
    std::wstring name{};
    std::optional<std::wstring> value{};  // for a parameter, the text of a member list
    std::wstring comment{};
    bool isInherited = false;
    std::wstring dimension{};
    bool multiSelect = false;
    int id = 0;  // given by Add
};

// Through COM nothing can be written to an inherited entry or a read-only list, and a name must be free.
struct TaskList {
    TaskEntry& Add(TaskEntry entry);
    // Null when there is none.
    TaskEntry* Find(const std::wstring& name);
    TaskEntry* Find(int id);
    void Remove(int id);
    std::vector<std::wstring> Names() const;

    std::list<TaskEntry> entries;
    bool isReadOnly = false;
    // Taken where the context cannot see them, as by a child task.
    std::set<std::wstring> refusedNames;
    int lastId = 100;
};

struct TaskState {
    TaskList params;
    TaskList consts;
    bool isDead = false;
};

// Its contexts may outlive it.
class Task {
public:
    TaskContext Context() const;
    TaskList& Params() const { return state_->params; }
    TaskList& Consts() const { return state_->consts; }
    // From now on every call fails, as when the task system has been closed.
    void Die() const { state_->isDead = true; }

private:
    std::shared_ptr<TaskState> state_ = std::make_shared<TaskState>();
};

}  // namespace qv::standin
