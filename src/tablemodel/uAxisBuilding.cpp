// The build of an axis document from start to end, and the names that its nodes get in the worksheet.
#include <span>

#include "platform/uGuard.h"
#include "shared/uAddinNames.h"
#include "shared/uQVAddinGeneralUtils.h"
#include "shared/uQVAddinRegUtils.h"
#include "shared/uQVAddinXMLUtils.h"
#include "tablemodel/uAxisTree.h"
#include "tablemodel/uTableSheet.h"

namespace qv {
namespace {

constexpr OperationStyle kBuildOperation{.flagA = true, .flagB = true, .kind = 1};
constexpr OperationStyle kLogOperation{.kind = 2};

// Keeps other elements, such as the "AliasInfo" children of a broken axis, from being stamped,
// named or numbered.
bool IsMemberOrSummary(XmlNode node) {
    return IsNamed(node, L"Member") || IsNamed(node, L"Summary");
}

// A summary that came with a member list was stamped by its depth, but belongs to the level of its member.
void RestampSummary(XmlNode summary) {
    // Only summaries with the default title are restamped; those directly under "Members" have no
    // member above them to take a position from.
    if (IsTopLevelSummary(summary) || !HasAttributeValue(summary, L"name", TSummaryOptions().title)) {
        return;
    }
    const XmlNode sibling = summary.previous_sibling() ? summary.previous_sibling() : summary.next_sibling();
    const AxisPosition parent = GetPosition(summary.parent());
    // A neighbour in the parent's element shows a summary of a level: under a member at (0,0) with
    // children at (0,1), it moves from (0,1) to (0,0). Under a member at (0,1) whose children are
    // at (1,0), it stays at (1,0). With no neighbour it takes the parent's position.
    if (!sibling || GetPosition(sibling).element == parent.element) {
        SetPosition(summary, parent);
    }
}

// A node without a position gets that of its depth: `positions` starts with the one for the parent's children.
void StampAxisIndexes(XmlNode parent, std::span<const AxisPosition> positions) {
    for (const XmlNode node : parent.children()) {
        // Positions set earlier, for example by AddSummary, win over those of the depth.
        if (!positions.empty() && IsMemberOrSummary(node) && !node.attribute(L"axisindex")) {
            SetPosition(node, positions.front());
        }
    }
    // Waits until all the siblings are stamped, because RestampSummary reads the position of a
    // neighbour that may come after the summary.
    std::ranges::for_each(parent.children(L"Summary"), RestampSummary);
    for (const XmlNode node : parent.children()) {
        // Below the last depth the span is empty and stays so, since taking subspan(1) of an empty
        // span is undefined.
        StampAxisIndexes(node, positions.empty() ? positions : positions.subspan(1));
    }
}

// What the name of a node takes from the nodes above it.
struct NamePath {
    std::wstring localIds{};
    int passedLeaves = 0;
    // The nearest name above, with "_dummy" for each node since that has none.
    std::wstring inherited{};
};

std::wstring GetLeafRangeName(XmlNode node, const NamePath& path) {
    return path.inherited.empty() ? std::wstring() : path.inherited + (IsSummaryNode(node) ? L"_end" : L"_leaf");
}

// Names a node and then its children, top down. The path is taken by value, so what one child adds
// to it never reaches its siblings.
void AssignRangeName(const TSheetAxisCollection& axis, XmlNode node, NamePath path) {
    if (!IsMemberOrSummary(node)) {
        return;
    }
    std::wstring name;
    if (IsNamedMember(node)) {
        const int element = GetPosition(node).element;
        AppendIfNotEmpty(path.localIds, L"_");
        path.localIds += GetNodeAttributeDef(node, L"local_id", L"error");
        // Counts the elements whose leaf lies on the path, the node included. In an axis of two
        // elements, the count reaches 2 only at a leaf of the second below a leaf of the first,
        // and the name then carries the text for true.
        path.passedLeaves += GetNodeAttributeInt(node, L"memberleaf", -1) == element;
        name = BuildAddinName(L"amember", axis.GetItem(element).Id(), BoolToText(path.passedLeaves == axis.Count()),
                              path.localIds);
        if (axis.broken) {
            // Has to happen while the tree is still nested, because the unique names of the
            // earlier elements are read from the ancestors.
            AddAliasInfo(axis, node, element);
        }
    } else {
        path.localIds += L"_dummy";
        // Tested before IsLeaf: the grand total has a fixed name for its axis, whether or not
        // fillers follow it.
        if (IsGrandTotal(axis, node)) {
            name = axis.IsRows() ? kRowsGrandTotalName : kColumnsGrandTotalName;
        } else if (IsLeaf(node)) {
            // The fillers above have already added their "_dummy": below a member named N, one
            // filler and then a leaf filler give "N_dummy_leaf". A leaf summary directly under N
            // gets "N_end".
            name = GetLeafRangeName(node, path);
        }
    }
    // Written even when empty, so an inner filler or summary has the attribute too.
    SetNodeAttribute(node, L"rangename", name);

    if (name.empty()) {
        AppendIfNotEmpty(path.inherited, L"_dummy");
    } else {
        path.inherited = std::move(name);
    }
    for (const XmlNode child : node.children()) {
        AssignRangeName(axis, child, path);
    }
}

// Works on a list collected beforehand, so removing nodes does not disturb the loop. Summaries
// stay, since GetMembersOfLevel gives only "Member" nodes.
void RemoveUnnamedMembers(XmlNode flatDocument) {
    for (const XmlNode member : GetMembersOfLevel(flatDocument, 0)) {
        if (!IsNamedMember(member)) {
            member.parent().remove_child(member);
        }
    }
}

// Numbers run from 0 in document order. Skipped elements use up no number, so the ids have no
// gaps.
void NumberNodes(XmlNode document) {
    const XmlNode members = GetMembersNode(document);
    int number = 0;
    for (XmlNode node = members.first_child(); node; node = NextInSubtree(node, members)) {
        if (IsMemberOrSummary(node)) {
            SetNodeAttributeInt(node, L"nodeid", number++);
        }
    }
}

// The order of the steps matters. Summaries are added before stamping, so that they get positions,
// and cleaned up before naming, because a node that loses its last child becomes a leaf. Naming
// needs the positions to find each member's element. Flattening comes after naming, which reads
// the ancestors, and numbering comes last, when no more nodes are removed.
XmlDocument AssembleAxis(const TSheetAxisCollection& axis) {
    const TSheetInterface& sheet = axis.GetSheet();
    // Only a row axis that hides empty rows can follow the data, and only once the sheet has a
    // cellset; otherwise the members are crossed.
    const bool byData =
        axis.hideEmpty && axis.IsRows() && sheet.sheetMode == SheetMode::DataDriven && sheet.cellsetData;
    XmlDocument document = byData ? BuildDataDrivenAxis(axis) : BuildCrossJoinedAxis(axis);
    if (!axis.broken) {
        AddElementSummaries(axis, *document);
    }
    if (axis.grandSummaryOptions.IsDeployed()) {
        AddGrandTotal(axis, *document);
    }
    const XmlNode members = GetMembersNode(*document);
    StampAxisIndexes(members, GetAxisPositions(axis));
    CleanUpSummaries(axis, members);
    for (const XmlNode node : members.children()) {
        AssignRangeName(axis, node, {});
    }
    if (axis.broken) {
        FlattenSelection(*document);
        RemoveUnnamedMembers(*document);
    }
    NumberNodes(*document);
    return document;
}

void SaveToLog(const TSheetAxisCollection& axis, XmlNode document) {
    if (!IsLogEnabled()) {
        return;
    }
    const std::wstring fileName = axis.IsRows() ? L"Ось_строк.xml" : L"Ось_столбцов.xml";
    const std::wstring path = GetLogPath() + fileName;
    const ProcessOperation operation(axis.GetSheet(), L"Сохранение результата в лог-файл " + path, kLogOperation);
    if (!SaveXMLToLogPath(document, fileName)) {
        axis.GetSheet().PostToProcessForm(L"Не удалось сохранить лог-файл " + path, MessageKind::Warning);
    }
}

}  // namespace

// Writes one "AliasInfo" for the node's own element, one for each element found above it and one
// for each later element, which is represented by its all member.
void AddAliasInfo(const TSheetAxisCollection& axis, XmlNode node, int elementIndex) {
    const auto append = [&](int element, std::wstring_view uniqueName) {
        SetNodeAttribute(AppendChildElement(node, L"AliasInfo"), axis.GetItem(element).GetAlias().c_str(), uniqueName);
    };
    append(elementIndex, UniqueNameOf(node));
    int recorded = elementIndex;
    for (XmlNode ancestor = node.parent(); IsMemberOrSummary(ancestor); ancestor = ancestor.parent()) {
        // Going upwards, the first ancestor met in an element is its deepest, and only that one is
        // recorded. For a node on the second level of element 1, the parent in the same element is
        // passed over and the nearest ancestor in element 0 is taken.
        if (const int element = GetNodeAttributeInt(ancestor, L"axisindex"); element != recorded) {
            recorded = element;
            append(element, UniqueNameOf(ancestor));
        }
    }
    for (int element = elementIndex + 1; element < axis.Count(); ++element) {
        append(element, axis.GetItem(element).GetAllMember());
    }
}

// Gives null for an empty axis, before any operation is opened, and also when the assembly fails,
// which is reported on the process form.
XmlDocument TSheetAxisCollection::BuildAxis() const {
    if (IsEmpty()) {
        return nullptr;
    }
    const TSheetInterface& sheet = GetSheet();
    sheet.OpenProcessOperation(isRows_ ? L"Сборка оси строк" : L"Сборка оси столбцов", kBuildOperation);
    XmlDocument document = ValueOr([&] { return AssembleAxis(*this); });
    if (document) {
        sheet.CloseProcessOperation();
    } else {
        // The error line takes the place of the closing, which would show the operation as done.
        sheet.PostToProcessForm(L"В процессе операции произошла ошибка", MessageKind::Error);
    }
    Attempt([&] { SaveToLog(*this, NodeOf(document)); });
    return document;
}

}  // namespace qv
