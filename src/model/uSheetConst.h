// Constants: named values that the user types in, shared with the task when the document belongs to one.
#pragma once

#include <list>
#include <string>
#include <string_view>

#include "model/uSheetParam.h"

namespace qv {

class TConst : public TParamBaseInterface {
public:
    TConst(TSheetInterface& sheet, int uniqueId) : sheet_(sheet), uniqueId_(uniqueId) {}

    // It holds only while the model is in memory.
    int UniqueId() const { return uniqueId_; }
    // Whether an indicator or a total shows the constant.
    bool IsUsed() const;
    // Gives the new name to the indicators and totals that show the old one, in the host's other worksheets too.
    void RenameInSheets(const std::wstring& oldName, const std::wstring& newName) const;
    // Does nothing unless there is a task whose constants may be written.
    void WriteBack();

    std::wstring value;
    // It has not been written to the task yet.
    bool isSheetConst = false;

private:
    friend class TConstCollection;

    void ReadXml(XmlNode node);
    void WriteXml(XmlNode node);
    // False when the constant was deleted in the task.
    bool SynchronizeWithTask(const TaskConsts& task);
    void Take(const TaskConst& item);
    void Give(const TaskConst& item) const;

    TSheetInterface& sheet_;
    int uniqueId_;
};

// The address of a constant holds until it is deleted.
class TConstCollection {
public:
    explicit TConstCollection(TSheetInterface& sheet) : sheet_(sheet) {}
    TConstCollection(const TConstCollection&) = delete;
    TConstCollection& operator=(const TConstCollection&) = delete;

    auto begin() { return consts_.begin(); }
    auto end() { return consts_.end(); }
    int Count() const { return static_cast<int>(consts_.size()); }
    TConst* FindByUniqueId(int uniqueId);
    TConst* FindByName(std::wstring_view name);

    // A constant with a fresh unique id and no task id.
    TConst& Add();
    void Delete(const TConst& constant);
    void Clear() { consts_.clear(); }
    void WriteBackAll();

    std::wstring GetXmlName() const { return L"consts"; }
    // Reconciles the stored constants with the task's and adds the rest of those, for a null node too.
    // The indicators must have been read before.
    void ReadXml(XmlNode node);
    void WriteXml(XmlNode node);

private:
    void SynchronizeWithTask(const TaskConsts& task);

    TSheetInterface& sheet_;
    std::list<TConst> consts_;
    long long counter_ = 0;
};

}  // namespace qv
