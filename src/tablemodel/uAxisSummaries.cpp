// The summaries of an axis tree: within an element, between elements, and the grand total.
#include <utility>

#include "tablemodel/uAxisTree.h"
#include "tablemodel/uTableSheet.h"

namespace qv {
namespace {

// A total that the server sums may differ from its only visible child, and then no summary is redundant.
bool DropsLoneSummaries(const TSheetAxisCollection& axis) {
    return axis.summaryOptimization && !axis.GetSheet().GetTotals().AnyNotSummariesByVisible();
}

// Looks for a named member at any depth below, since fillers may lie between, but for an existing
// named summary only among the direct children. When lone summaries are dropped, exactly one named
// child means no summary. A single filler child that leads to named members counts as 0 and still
// gets one.
bool NeedsSummary(XmlNode member, bool dropsLoneSummaries) {
    const auto isNamedSummary = [](XmlNode node) { return IsNamed(node, L"Summary") && node.attribute(L"name"); };
    return member.find_node(IsNamedMember) && !member.find_child(isNamedSummary) &&
           (!dropsLoneSummaries || std::ranges::count_if(member, IsNamedMember) != 1);
}

XmlNode InsertSummary(XmlNode parent, const TSummaryOptions& options, std::wstring_view name,
                      std::wstring_view uniqueName) {
    // The side is chosen by the options: first among the children, or after those present at the
    // time of the call.
    const XmlNode summary = GoesFirst(options) ? parent.prepend_child(L"Summary") : parent.append_child(L"Summary");
    SetNodeAttribute(summary, L"name", name);
    SetNodeAttribute(summary, L"unique_name", uniqueName);
    SetNodeAttributeBool(summary, L"checked", true);
    return summary;
}

// By the options of the level at that position; null when they ask for none.
XmlNode AddSummary(const TSheetAxisCollection& axis, XmlNode member, AxisPosition position,
                   std::wstring_view uniqueName) {
    const TSummaryOptions& options = GetSummaryOptions(axis, position);
    if (!options.IsDeployed()) {
        return {};
    }
    const XmlNode summary =
        InsertSummary(member, options, options.FormatTitle(GetNodeAttribute(member, L"name")), uniqueName);
    // The position is that of the member, not of the depth at which the summary hangs.
    // StampAxisIndexes keeps it, as it fills in only missing positions.
    SetPosition(summary, position);
    return summary;
}

// Continues summaries down to the last level of the last element.
class SummaryChains {
public:
    // Collects the positions and all members once, so that many summaries of one axis can share
    // them.
    explicit SummaryChains(const TSheetAxisCollection& axis) : positions_(GetAxisPositions(axis)) {
        for (const TSheetAxisElement& element : axis) {
            allMembers_.push_back(element.GetAllMember());
        }
    }

    const std::wstring& AllMemberOf(int element) const { return allMembers_.at(element); }
    // An empty text marks an element without an all member.
    bool HasEveryAllMember() const { return std::ranges::count(allMembers_, L"") == 0; }

    // The summary itself stands for that position. Each later element is passed on its all member.
    void Continue(XmlNode summary, AxisPosition standsFor) const {
        // Each filler hangs under the one before, which takes the chain to full depth. With two
        // levels in element 0 and one in element 1, a grand total standing for (0,0) gets a filler
        // at (0,1) with its own unique name, then one at (1,0) with the all member of element 1.
        XmlNode node = summary;
        for (const AxisPosition& position : positions_) {
            if (position.element > standsFor.element) {
                node = AppendFiller(node, AllMemberOf(position.element));
            } else if (position.element == standsFor.element && position.level > standsFor.level) {
                node = AppendFiller(node, UniqueNameOf(summary));
            } else {
                continue;
            }
            SetPosition(node, position);
        }
    }

private:
    std::vector<AxisPosition> positions_;
    std::vector<std::wstring> allMembers_;
};

// The node ends an element. When it is a filler, the summary belongs to the member that it continues.
void AddElementSummary(const TSheetAxisCollection& axis, XmlNode node, const SummaryChains& chains) {
    // A filler at an element's last level means that the named member ended higher up.
    const bool isFiller = !IsNamedMember(node);
    const XmlNode member = isFiller ? FindNamedAncestor(node) : node;
    const AxisPosition position = GetPosition(member);
    // After a filler the member is summed under its own unique name; after a full-depth member,
    // over the all member of the next element. That element exists, because AddElementSummaries
    // stops before the last one.
    const std::wstring_view uniqueName = isFiller ? UniqueNameOf(member) : chains.AllMemberOf(position.element + 1);
    // Without an all member there is nothing to sum over, so no summary is made.
    if (uniqueName.empty()) {
        return;
    }
    if (const XmlNode summary = AddSummary(axis, member, position, uniqueName)) {
        // The summary hangs one depth below the member. For a member at (0,1) continued by a
        // filler at (0,2), it stands for (0,2); for a member that itself ends element 0, it stands
        // for (1,0).
        chains.Continue(summary, isFiller ? AxisPosition{position.element, position.level + 1}
                                          : AxisPosition{position.element + 1, 0});
    }
}

// A missing attribute does not count as empty, so nodes that carry no unique name, such as
// "AliasInfo", do not condemn a summary.
bool HasEmptyUniqueName(XmlNode node) {
    return node.attribute(L"unique_name") && UniqueNameOf(node).empty();
}

}  // namespace

void AddLevelSummaries(const TSheetAxisElement& element, XmlNode list) {
    const bool dropsLoneSummaries = DropsLoneSummaries(element.GetAxis());
    // The list is complete before the first insertion, so new summaries are not visited.
    for (const XmlNode member : FindTreeNodes(list, IsNamedMember)) {
        // A member without a level index is passed over, since the position selects the summary
        // options.
        if (NeedsSummary(member, dropsLoneSummaries) && GetPosition(member).level != -1) {
            AddSummary(element.GetAxis(), member, GetPosition(member), UniqueNameOf(member));
        }
    }
}

void AddElementSummaries(const TSheetAxisCollection& axis, XmlNode document) {
    const bool dropsLoneSummaries = DropsLoneSummaries(axis);
    const SummaryChains chains(axis);
    int depth = 0;
    for (int index = 0; index + 1 < axis.Count(); ++index) {
        const TSheetAxisElement& element = axis.GetItem(index);
        // Added up before any element is skipped, so that later depths stay right. Elements of
        // depths 2 and 3 end at depths 1 and 4, counted from 0.
        depth += element.GetElementDepth();
        if (!element.ignoreHierarchy && !GetSummaryOptions(axis, {index, element.levels.Count() - 1}).IsDeployed()) {
            continue;
        }
        // Fillers below summaries from earlier passes are in this list too, but NeedsSummary turns
        // them down, as no named member lies below them.
        for (const XmlNode node : GetMembersOfLevel(document, depth - 1)) {
            if (NeedsSummary(node, dropsLoneSummaries)) {
                AddElementSummary(axis, node, chains);
            }
        }
    }
}

void AddGrandTotal(const TSheetAxisCollection& axis, XmlNode document) {
    const XmlNode members = GetMembersNode(document);
    const SummaryChains chains(axis);
    // Sums over the all member of the first element; Continue adds those of the later ones.
    const XmlNode grandTotal =
        InsertSummary(members, axis.grandSummaryOptions, axis.grandSummaryOptions.title, chains.AllMemberOf(0));
    chains.Continue(grandTotal, {0, 0});
    if (axis.broken) {
        AddAliasInfo(axis, grandTotal, 0);
    }

    // The summary of an only member would repeat the grand total.
    XmlNode first = members.child(L"Member");
    // If an element lacks its all member, CleanUpSummaries will remove the grand total, so the
    // member's own summary has to stay. With no member at all, first is null and the removal does
    // nothing.
    if (chains.HasEveryAllMember() && DropsLoneSummaries(axis) && !axis.hideEmpty && !first.next_sibling(L"Member")) {
        first.remove_child(L"Summary");
    }
}

bool IsGrandTotal(const TSheetAxisCollection& axis, XmlNode node) {
    // The title has to match as well: a top-level summary with another title is treated as an
    // ordinary one.
    return IsTopLevelSummary(node) && GetNodeAttribute(node, L"name") == axis.grandSummaryOptions.title;
}

void CleanUpSummaries(const TSheetAxisCollection& axis, XmlNode parent) {
    for (XmlNode next = parent.child(L"Summary"); next;) {
        // The next summary is fetched before the current one may be removed, as a removed node can
        // no longer lead to it.
        const XmlNode summary = std::exchange(next, next.next_sibling(L"Summary"));
        // Nothing can be summed over a hierarchy that has no all member.
        if (HasEmptyUniqueName(summary) || summary.find_node(HasEmptyUniqueName)) {
            parent.remove_child(summary);
        }
    }
    // Comes after the loop, which may have left a single summary behind. A data-driven sheet keeps
    // such a summary, and so does the grand total's place.
    if (const XmlNode only = parent.first_child(); IsNamed(only, L"Summary") && !only.next_sibling() &&
                                                   axis.GetSheet().sheetMode != SheetMode::DataDriven &&
                                                   !IsGrandTotal(axis, only)) {
        parent.remove_child(only);
    }
    // Goes down only into the nodes that are left, so removed branches cost no further work.
    for (const XmlNode child : parent.children()) {
        CleanUpSummaries(axis, child);
    }
}

}  // namespace qv
