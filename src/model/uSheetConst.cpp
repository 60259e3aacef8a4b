/*
 * Keeps constants in step with the stored XML, the task, and the totals and single cells that show
 * them by name. ReadXml builds the list from the XML and then, given a task context, matches it
 * against the task, which may add, rename or drop constants. As the uses know a constant only by
 * its name, such renames are passed on to the sheet's elements and to the models stored in the
 * host's other worksheets. WriteBack goes the other way, from the list to the task.
 */
#include "model/uSheetConst.h"

#include <map>
#include <set>

#include "model/uSheetObjectModel.h"
#include "shared/uQVAddinExcelUtils.h"

namespace qv {
namespace {

// From the old name to the new one. All are applied at once, since one constant may take the name that another had.
using Renames = std::map<std::wstring, std::wstring>;

// Looks a name up once and does not follow the result further. With A to B and B to C, a use of A
// becomes B and a use of B becomes C; one rename after the other could have turned both into C.
std::wstring Renamed(const Renames& renames, const std::wstring& name) {
    const auto found = renames.find(name);
    return found == renames.end() ? name : found->second;
}

bool ShowsConst(const TSheetBasicTotal& element) {
    return element.GetTotalType() == TotalType::Const;
}

void RenameInStoredModel(XmlNode model, const Renames& renames) {
    for (const XmlNode total : SelectNodeList(model, L"//totals/total[@totaltype=3]")) {
        SetChildText(total, L"caption", Renamed(renames, GetChildText(total, L"caption")));
    }
    for (const XmlNode cell : SelectNodeList(model, L"//singlecells/singlecell[@totaltype=3]")) {
        SetNodeAttribute(cell, L"name", Renamed(renames, GetNodeAttribute(cell, L"name")));
    }
}

void RenameInOtherWorksheets(const excel::Worksheet& host, const Renames& renames) {
    for (const excel::Worksheet& other : host.Parent().Sheets()) {
        // The host's own sheet is left out because RenameUses changes its elements in memory.
        if (other.Name() == host.Name() || !HasMetadataProperty(AsWorksheet(other))) {
            continue;
        }
        const XmlDocument model = ReadCustomPropertyXML(other, MetadataPropertyName);
        // The text is kept for comparison, so that only a worksheet whose model has changed is
        // written.
        const std::wstring before = XMLText(NodeOf(model));
        RenameInStoredModel(NodeOf(model), renames);
        if (XMLText(NodeOf(model)) != before) {
            WriteCustomPropertyXML(other, MetadataPropertyName, NodeOf(model));
        }
    }
}

void RenameUses(TSheetInterface& sheet, const Renames& renames) {
    if (sheet.hostSheet) {
        RenameInOtherWorksheets(sheet.hostSheet, renames);
    }
    for (TSheetBasicTotal& total : sheet.GetTotals()) {
        if (ShowsConst(total)) {
            total.caption = Renamed(renames, total.caption);
        }
    }
    for (TSheetSingleCell& cell : sheet.GetSingleCells()) {
        if (ShowsConst(cell)) {
            cell.SetName(Renamed(renames, cell.GetName()));
        }
    }
}

}  // namespace

bool TConst::IsUsed() const {
    const auto showsThis = [&](const TSheetBasicTotal& element) {
        return ShowsConst(element) && element.GetCaption() == name;
    };
    return std::ranges::any_of(sheet_.GetTotals(), showsThis) ||
           std::ranges::any_of(sheet_.GetSingleCells(), showsThis);
}

void TConst::RenameInSheets(const std::wstring& oldName, const std::wstring& newName) const {
    RenameUses(sheet_, {{oldName, newName}});
}

void TConst::ReadXml(XmlNode node) {
    ReadTaskFields(node, sheet_);
    value = GetNodeAttribute(node, L"value");
    isSheetConst = GetNodeAttributeBool(node, L"issheetconst");
}

void TConst::WriteXml(XmlNode node) {
    WriteId(node, sheet_);
    SetNodeAttribute(node, L"name", name);
    SetNodeAttribute(node, L"comment", comment);
    SetNodeAttribute(node, L"value", value);
    SetNodeAttributeInt(node, L"isInherited", isInherited);
    // ReadXml does not take this back: a constant that is read gets its unique id from the
    // collection's counter.
    SetNodeAttributeInt(node, L"uniqueID", uniqueId_);
    SetNodeAttributeBool(node, L"issheetconst", isSheetConst);
}

void TConst::Take(const TaskConst& item) {
    TakeFromTask(item);
    // A task constant without a value leaves the present one as it is.
    value = item.Value().value_or(value);
}

void TConst::Give(const TaskConst& item) const {
    item.SetName(name);
    item.SetComment(comment);
    item.SetValue(value);
}

// Tries the id first, then the name. A constant whose task id is gone from the task and that
// nothing shows counts as deleted, and is looked up by name only if lookupTaskByName is set. One
// that has no task id or is still shown is looked up by name and, failing that, added to the task.
// If the task is read-only, it stays in the document without being added.
bool TConst::SynchronizeWithTask(const TaskConsts& task) {
    TaskConst item = task.ItemByID(id);
    // A constant that the document shows outlives its deletion in the task.
    const bool isDeleted = !item && id != kNoTaskId && !IsUsed();
    if (!item && (!isDeleted || sheet_.lookupTaskByName)) {
        item = task.ItemByName(name);
    }
    if (item) {
        Take(item);
        return true;
    }
    if (!isDeleted && !task.IsReadOnly()) {
        item = task.AddNew();
        id = item.Id();
        Give(item);
    }
    return !isDeleted;
}

void TConst::WriteBack() {
    const TaskConsts task = sheet_.taskContext ? sheet_.taskContext.Consts() : TaskConsts();
    if (!task || task.IsReadOnly()) {
        return;
    }
    TaskConst item = task.ItemByID(id);
    if (!item) {
        item = task.AddNew();
    }
    id = item.Id();
    // Set before the test below: an inherited constant takes its id from the task, but its fields
    // are not written there.
    isInherited = item.IsInherited();
    isSheetConst = false;
    if (!isInherited) {
        Give(item);
    }
}

TConst* TConstCollection::FindByUniqueId(int uniqueId) {
    const auto found = std::ranges::find(consts_, uniqueId, &TConst::UniqueId);
    return found == consts_.end() ? nullptr : &*found;
}

TConst* TConstCollection::FindByName(std::wstring_view name) {
    const auto found = std::ranges::find(consts_, name, &TConst::name);
    return found == consts_.end() ? nullptr : &*found;
}

TConst& TConstCollection::Add() {
    // Incremented first: with a counter of 5 the next constant gets 6.
    return consts_.emplace_back(sheet_, static_cast<int>(++counter_));
}

void TConstCollection::Delete(const TConst& constant) {
    consts_.remove_if([address = &constant](const TConst& listed) { return &listed == address; });
}

void TConstCollection::WriteBackAll() {
    for (TConst& constant : consts_) {
        constant.WriteBack();
    }
}

void TConstCollection::ReadXml(XmlNode node) {
    Clear();
    if (node) {
        counter_ = GetNodeAttributeInt(node, L"counter");
    }
    std::set<std::wstring> ids;
    for (const XmlNode child : node.children(L"const")) {
        const std::wstring id = GetNodeAttributeDef(child, L"id", L"-1");
        // Of constants with the same task id the first is kept, while those without one all stay:
        // the ids 7, -1, 7, -1 give three constants.
        if (id == L"-1" || ids.insert(id).second) {
            Add().ReadXml(child);
        }
    }
    if (sheet_.taskContext) {
        SynchronizeWithTask(sheet_.taskContext.Consts());
    }
}

void TConstCollection::SynchronizeWithTask(const TaskConsts& task) {
    Renames renames;
    for (auto constant = consts_.begin(); constant != consts_.end();) {
        const std::wstring oldName = constant->name;
        const bool stays = constant->SynchronizeWithTask(task);
        if (constant->name != oldName) {
            renames.emplace(oldName, constant->name);
        }
        constant = stays ? std::next(constant) : consts_.erase(constant);
    }
    // Applied after the loop, so that during it IsUsed compares stored names with uses that have
    // not been renamed yet.
    if (!renames.empty()) {
        RenameUses(sheet_, renames);
    }
    // Comes last, when the list already has the names taken from the task, so that only constants
    // still missing are added.
    for (const TaskConst& item : task.Items()) {
        if (FindByName(item.Name()) == nullptr) {
            Add().Take(item);
        }
    }
}

void TConstCollection::WriteXml(XmlNode node) {
    SetNodeAttributeInt(node, L"counter", counter_);
    for (TConst& constant : consts_) {
        constant.WriteXml(AppendChildElement(node, L"const"));
    }
}

}  // namespace qv
