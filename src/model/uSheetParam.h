// Parameters: named member selections that dimension elements share with one another and with the task.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/uTasks.h"
#include "shared/uXMLUtils.h"

namespace qv {

class TSheetDimension;
class TSheetInterface;

inline constexpr int kNoTaskId = -1;

// What a parameter and a constant have in common.
struct TParamBaseInterface {
    int id = kNoTaskId;  // in the task
    std::wstring name;
    std::wstring comment;
    // It comes from a parent task and may not be changed here.
    bool isInherited = false;

protected:
    // Reads the id, the name, the comment and the inherited flag, as far as they hold for the sheet's task.
    void ReadTaskFields(XmlNode node, const TSheetInterface& sheet);
    // Without a task an id means nothing, so it is dropped.
    void WriteId(XmlNode node, const TSheetInterface& sheet);

    template <class Item>
    void TakeFromTask(const Item& item) {
        id = item.Id();
        name = item.Name();
        comment = item.Comment();
        isInherited = item.IsInherited();
    }
};

enum class TaskParamState {
    NoTask = 0,
    FoundById = 1,
    Deleted = 2,
    Absent = 3,
    FoundByName = 4,
    NameTaken = 5,  // by a parameter of another dimension
};

struct TaskParamCheck {
    TaskParamState state = TaskParamState::NoTask;
    TaskParam item{};  // for FoundById, FoundByName and NameTaken
};

// One object for all the elements that are bound to it. It lives for as long as one of them is.
class TParam : public TParamBaseInterface {
public:
    // The first of the bound elements.
    TSheetDimension& GetDimension() const { return *elements_.front(); }
    const std::vector<TSheetDimension*>& GetElements() const { return elements_; }
    std::wstring GetDimensionName() const;
    XmlNode GetMembers() const;
    std::wstring GetCaption() const;
    // The line that names the parameter in the description of a bound element.
    std::wstring GetDescription() const;

    TaskParamCheck CheckInTask() const;
    // The name with the first " (n)" that no parameter of the task has; the name itself without a task.
    std::wstring GetUniqueName() const;

    void WriteXml(XmlNode node);

    int pid = 0;  // in the document; the selection is stored under it
    bool multiSelect = false;

private:
    friend class TParamCollection;

    void ReadXml(XmlNode node);
    // False when the parameter was deleted in the task.
    bool SynchronizeWithTask();
    void AddToTask(const std::wstring& taskName);
    std::wstring WithOrigin(const std::wstring& text) const;
    TSheetInterface& GetSheet() const;

    std::vector<TSheetDimension*> elements_;
    // The task may rename the parameter before the other elements that were stored with it are read.
    std::wstring storedName_;
};

// The sheet's parameters, each once. They come and go with the bindings of the elements.
class TParamCollection {
public:
    explicit TParamCollection(TSheetInterface& sheet) : sheet_(sheet) {}
    TParamCollection(const TParamCollection&) = delete;
    TParamCollection& operator=(const TParamCollection&) = delete;

    auto begin() { return params_.begin(); }
    auto end() { return params_.end(); }
    int Count() const { return static_cast<int>(params_.size()); }
    TParam* FindByName(std::wstring_view name);

    // Binds the element, whose dimension and hierarchy must be set, to the parameter of that name and gives it that
    // parameter's selection. When its hierarchy has no such parameter, one is made, with a fresh pid, no task id
    // and the element's selection.
    TParam& AddDimensionParam(TSheetDimension& element, const std::wstring& name);
    // The element keeps the selection as its own.
    void RemoveParam(TSheetDimension& element);

private:
    friend class TSheetDimension;

    // Binds the element as its stored "paramProperties" say, unless the task has deleted the parameter.
    void ReadParam(TSheetDimension& element, XmlNode node);
    static void Link(TSheetDimension& element, TParam& param);
    void Unlink(TSheetDimension& element) noexcept;

    TSheetInterface& sheet_;
    std::list<TParam> params_;
};

}  // namespace qv
