/*
 * Gives the product COM objects over the lists of a task, while a test works on the same lists
 * directly. A context leads to a list object, which wraps an entry in a new object on each
 * request; none of them holds a copy of the data, only a share of the state and, for an entry, its
 * id. Their reads and writes pass through ListAccess, which checks for a dead task, a read-only
 * list, a missing entry and an inherited one. Those checks raise inside ComGuard, so a COM caller
 * gets an HRESULT. TaskList itself checks none of this.
 */
#include "standins/tasks/uTask.h"

#include <algorithm>

#include "platform/uBstr.h"
#include "platform/uComObject.h"
#include "platform/uGuard.h"
#include "platform/uVariant.h"

namespace qv::standin {
namespace {

// One of a task's two lists, as its COM objects reach it.
class ListAccess {
public:
    // The reference points into the state that the shared pointer keeps alive, so the COM objects
    // can still be used after the Task is gone.
    ListAccess(std::shared_ptr<TaskState> state, TaskList& list) : state_(std::move(state)), list_(list) {}

    TaskList& Read() const {
        Check(state_->isDead ? RPC_E_DISCONNECTED : S_OK);
        return list_;
    }

    TaskList& Write() const {
        if (Read().isReadOnly) {
            throw Error(L"Задача открыта только для чтения", E_ACCESSDENIED);
        }
        return list_;
    }

    TaskEntry& Read(int id) const {
        TaskEntry* entry = Read().Find(id);
        if (entry == nullptr) {
            throw Error(L"Объект удален из задачи");
        }
        return *entry;
    }

    TaskEntry& Write(int id) const {
        // Called for its checks alone: a dead task or a read-only list is reported before the
        // entry is looked up.
        Write();
        if (Read(id).isInherited) {
            throw Error(L"Объект принадлежит родительской задаче", E_ACCESSDENIED);
        }
        return Read(id);
    }

private:
    std::shared_ptr<TaskState> state_;
    TaskList& list_;
};

template <class Face>
class ItemObject : public TableOnlyObject<Face> {
public:
    using Interface = Face;

    // Holding the id and not a pointer means that an object whose entry was removed raises on its
    // next use instead of reaching freed memory.
    ItemObject(ListAccess list, int id) : list_(std::move(list)), id_(id) {}

    STDMETHODIMP Get_ID(LONG* id) override {
        return ComGuard([&] { Out(id) = Read().id; });
    }
    STDMETHODIMP Get_IsInherited(VARIANT_BOOL* value) override {
        return ComGuard([&] { Out(value) = ToVariantBool(Read().isInherited); });
    }
    STDMETHODIMP Get_Name(BSTR* name) override { return GetText(&TaskEntry::name, name); }
    STDMETHODIMP Set_Name(BSTR text) override {
        return ComGuard([&] {
            const std::wstring name = TextOf(text);
            const TaskEntry* holder = list_.Read().Find(name);
            // An entry may keep its own name: setting 101 from "A" to "A" finds 101 itself as the
            // holder and passes. The check comes before Write, so on a read-only list a taken name
            // is reported first.
            if ((holder != nullptr && holder->id != id_) || list_.Read().refusedNames.contains(name)) {
                throw Error(L"Имя \"" + name + L"\" уже занято");
            }
            Write().name = name;
        });
    }
    STDMETHODIMP Get_Comment(BSTR* comment) override { return GetText(&TaskEntry::comment, comment); }
    STDMETHODIMP Set_Comment(BSTR comment) override { return SetText(&TaskEntry::comment, comment); }

protected:
    const TaskEntry& Read() const { return list_.Read(id_); }
    TaskEntry& Write() const { return list_.Write(id_); }

    HRESULT GetText(std::wstring TaskEntry::*field, BSTR* text) const {
        return ComGuard([&] { Out(text) = Bstr(Read().*field).Detach(); });
    }
    HRESULT SetText(std::wstring TaskEntry::*field, BSTR text) const {
        return ComGuard([&] { Write().*field = TextOf(text); });
    }
    HRESULT GetValue(VARIANT* value) const {
        // An entry without a value reads as Null, which a caller can tell from an empty text.
        return ComGuard([&] { Out(value) = (Read().value ? Variant(*Read().value) : Variant::Null()).Detach(); });
    }
    HRESULT SetValue(const VARIANT& value) const {
        return ComGuard([&] { Write().value = Variant::CopyOf(value).AsText(); });
    }

private:
    ListAccess list_;
    int id_;
};

class ParamObject final : public ItemObject<ITaskParam> {
public:
    using ItemObject::ItemObject;

    STDMETHODIMP Get_Dimension(BSTR* dimension) override { return GetText(&TaskEntry::dimension, dimension); }
    STDMETHODIMP Set_Dimension(BSTR dimension) override { return SetText(&TaskEntry::dimension, dimension); }
    STDMETHODIMP Get_AllowMultiSelect(VARIANT_BOOL* value) override {
        return ComGuard([&] { Out(value) = ToVariantBool(Read().multiSelect); });
    }
    STDMETHODIMP Set_AllowMultiSelect(VARIANT_BOOL value) override {
        return ComGuard([&] { Write().multiSelect = value != VARIANT_FALSE; });
    }
    STDMETHODIMP Get_Values(VARIANT* values) override { return GetValue(values); }
    STDMETHODIMP Set_Values(VARIANT values) override { return SetValue(values); }
};

class ConstObject final : public ItemObject<ITaskConst> {
public:
    using ItemObject::ItemObject;

    STDMETHODIMP Get_Value(VARIANT* value) override { return GetValue(value); }
    STDMETHODIMP Set_Value(VARIANT value) override { return SetValue(value); }
};

template <class Face, class Object>
class ListObject : public TableOnlyObject<Face> {
public:
    using ItemFace = typename Object::Interface;

    explicit ListObject(ListAccess list) : list_(std::move(list)) {}

    STDMETHODIMP Get_IsReadOnly(VARIANT_BOOL* value) override {
        return ComGuard([&] { Out(value) = ToVariantBool(list_.Read().isReadOnly); });
    }
    STDMETHODIMP Get_Count(LONG* count) override {
        return ComGuard([&] { Out(count) = static_cast<LONG>(list_.Read().entries.size()); });
    }
    STDMETHODIMP Item(LONG index, ItemFace** item) override {
        return ComGuard([&] {
            const auto& entries = list_.Read().entries;
            // Indexes start at 0. The range is checked first because std::next on a list would
            // walk past the end.
            Check(index >= 0 && index < std::ssize(entries) ? S_OK : DISP_E_BADINDEX);
            Out(item) = Wrap(&*std::next(entries.begin(), index));
        });
    }
    STDMETHODIMP ItemByID(LONG id, ItemFace** item) override {
        // An unknown id is no error: Find gives null and the caller gets a null item.
        return ComGuard([&] { Out(item) = Wrap(list_.Read().Find(id)); });
    }
    STDMETHODIMP ItemByName(BSTR name, ItemFace** item) override {
        return ComGuard([&] { Out(item) = Wrap(list_.Read().Find(TextOf(name))); });
    }
    STDMETHODIMP AddNew(ItemFace** item) override {
        // The new entry has an empty name and no value until the caller sets them.
        return ComGuard([&] { Out(item) = Wrap(&list_.Write().Add({})); });
    }

protected:
    ListAccess list_;

private:
    ItemFace* Wrap(const TaskEntry* entry) const {
        return entry == nullptr ? nullptr : MakeComObject<Object>(list_, entry->id).Detach();
    }
};

using ParamsObject = ListObject<ITaskParamsCollection, ParamObject>;

class ConstsObject final : public ListObject<ITaskConstsCollection, ConstObject> {
public:
    using ListObject::ListObject;

    STDMETHODIMP Remove(ITaskConst* item) override {
        // The inner Write raises if the entry is gone or inherited. TaskList::Remove would pass
        // over both in silence, so it runs only after that.
        return ComGuard([&] { list_.Write().Remove(list_.Write(TaskConst(item).Id()).id); });
    }
};

class ContextObject final : public TableOnlyObject<ITaskContext> {
public:
    explicit ContextObject(const std::shared_ptr<TaskState>& state)
        : params_(state, state->params), consts_(state, state->consts) {}

    STDMETHODIMP Get_Params(ITaskParamsCollection** params) override { return Open<ParamsObject>(params_, params); }
    STDMETHODIMP Get_Consts(ITaskConstsCollection** consts) override { return Open<ConstsObject>(consts_, consts); }

private:
    template <class Object, class Face>
    static HRESULT Open(const ListAccess& list, Face** result) {
        return ComGuard([&] {
            // The result is not needed; the call raises if the task is dead, so that no list
            // object is handed out for it.
            list.Read();
            Out(result) = MakeComObject<Object>(list).Detach();
        });
    }

    ListAccess params_;
    ListAccess consts_;
};

}  // namespace

TaskEntry& TaskList::Add(TaskEntry entry) {
    // Replaces whatever id the caller put in. Ids grow and are not given again after a removal, so
    // an object of a removed entry does not come to show a newer one.
    entry.id = ++lastId;
    return entries.emplace_back(std::move(entry));
}

TaskEntry* TaskList::Find(const std::wstring& name) {
    const auto found = std::ranges::find(entries, name, &TaskEntry::name);
    return found == entries.end() ? nullptr : &*found;
}

TaskEntry* TaskList::Find(int id) {
    const auto found = std::ranges::find(entries, id, &TaskEntry::id);
    return found == entries.end() ? nullptr : &*found;
}

void TaskList::Remove(int id) {
    entries.remove_if([&](const TaskEntry& entry) { return entry.id == id; });
}

std::vector<std::wstring> TaskList::Names() const {
    std::vector<std::wstring> names;
    for (const TaskEntry& entry : entries) {
        names.push_back(entry.name);
    }
    return names;
}

TaskContext Task::Context() const {
    // Each call makes a new object over the same state, so contexts of one task see each other's
    // changes.
    return TaskContext(MakeComObject<ContextObject>(state_).Get());
}

}  // namespace qv::standin
