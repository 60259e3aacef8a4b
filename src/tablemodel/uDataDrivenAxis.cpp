// The rows of a table that hides the empty ones: only the combinations of members that the cellset has data for.
#include <set>
#include <unordered_map>

#include "tablemodel/uAxisTree.h"
#include "tablemodel/uCellsetIndex.h"
#include "tablemodel/uTableSheet.h"

namespace qv {
namespace {

using NamedChild = std::pair<XmlNode, std::wstring_view>;

struct NodeHash {
    std::size_t operator()(XmlNode node) const { return node.hash_value(); }
    std::size_t operator()(const NamedChild& child) const {
        return child.first.hash_value() ^ std::hash<std::wstring_view>()(child.second);
    }
};

// The leaves of one element's tree, in the order in which they are tried: the members, then the summaries.
class ElementLeaves {
public:
    explicit ElementLeaves(const TSheetAxisElement& element) : list_(MarkAxisIndexes(element)) {
        PrepareElementMembers(element, *list_);
        const std::vector<XmlNode> all =
            FindTreeNodes(*list_, [](XmlNode node) { return IsLeaf(node) && !UniqueNameOf(node).empty(); });
        std::ranges::remove_copy_if(all, std::back_inserter(leaves_), IsSummaryNode);
        memberCount_ = leaves_.size();
        std::ranges::copy_if(all, std::back_inserter(leaves_), IsSummaryNode);
        for (std::size_t index = 0; index < leaves_.size(); ++index) {
            byName_.emplace(UniqueNameOf(leaves_[index]), index);
            if (IsSummary(index)) {
                XmlNode summary = leaves_[index];
                while (summary && !IsNamed(summary, L"Summary")) {
                    summary = summary.parent();
                }
                summariesByMember_.emplace(summary.parent(), index);
            }
        }
    }

    XmlNode List() const { return *list_; }
    XmlNode Leaf(std::size_t index) const { return leaves_[index]; }
    bool IsSummary(std::size_t index) const { return index >= memberCount_; }

    // The leaves that can lead to a row. Trying all of them under every member would cost the whole cross join.
    std::set<std::size_t> FindCandidates(const RowsByMember& rows) const {
        std::set<std::size_t> found;
        if (!rows.common.empty()) {
            for (std::size_t index = 0; index < leaves_.size(); ++index) {
                found.insert(found.end(), index);
            }
            return found;
        }
        // A summary needs no data of its own under a member that has some.
        for (const auto& named : rows.named) {
            for (auto [leaf, end] = byName_.equal_range(named.first); leaf != end; ++leaf) {
                found.insert(leaf->second);
                AddSummariesAbove(leaves_[leaf->second], found);
            }
        }
        // After a summary of an earlier element, any summary of this one leads to the same row.
        if (memberCount_ < leaves_.size()) {
            found.insert(memberCount_);
        }
        return found;
    }

private:
    void AddSummariesAbove(XmlNode leaf, std::set<std::size_t>& found) const {
        for (XmlNode ancestor = leaf.parent(); ancestor; ancestor = ancestor.parent()) {
            for (auto [summary, end] = summariesByMember_.equal_range(ancestor); summary != end; ++summary) {
                found.insert(summary->second);
            }
        }
    }

    XmlDocument list_;
    std::vector<XmlNode> leaves_;
    std::size_t memberCount_ = 0;
    std::unordered_multimap<std::wstring_view, std::size_t> byName_;
    // A member may have several summaries of the provider's beside the one of its level.
    std::unordered_multimap<XmlNode, std::size_t, NodeHash> summariesByMember_;
};

// The way from "Members" to one row: nodes of the elements' trees and, after a summary, all members.
struct RowPath {
    std::vector<XmlNode> nodes;
    std::vector<std::wstring> allMembers;
};

class DataDrivenAssembly {
public:
    DataDrivenAssembly(const TSheetAxisCollection& axis, XmlNode document)
        : axis_(axis), cellset_(axis), leafRowCount_(cellset_.CountLeafRows()), members_(GetMembersNode(document)) {
        for (const TSheetAxisElement& element : axis) {
            AppendNamedLevels(document, elements_.emplace_back(element).List());
        }
    }

    void Run() { EnumerateDataRows(cellset_.GetRowsWithValues()); }

private:
    // Chooses a leaf of the next element, given the rows that fit the chain so far.
    void EnumerateDataRows(const DataRows& rows) {
        const int elementIndex = static_cast<int>(chain_.size());
        const ElementLeaves& element = elements_[elementIndex];
        const RowsByMember split = cellset_.Split(rows, elementIndex);
        for (const std::size_t index : element.FindCandidates(split)) {
            const std::wstring_view name = UniqueNameOf(element.Leaf(index));
            chain_.push_back(element.Leaf(index));
            if (chain_.size() < elements_.size()) {
                EnumerateDataRows(split.RowsOf(name));
            } else {
                AddRowPath(!split.common.empty() || split.named.contains(name));
                if (!element.IsSummary(index)) {
                    axis_.GetSheet().SetProgress(++rowCount_, leafRowCount_);
                }
            }
            chain_.pop_back();
        }
    }

    // Nothing when some step has no unique name.
    std::optional<RowPath> BuildRowPath() const {
        RowPath path;
        bool isAfterSummary = false;
        for (int index = 0; index < axis_.Count(); ++index) {
            const TSheetAxisElement& element = axis_.GetItem(index);
            if (isAfterSummary) {
                path.allMembers.insert(path.allMembers.end(), element.GetElementDepth(), element.GetAllMember());
                continue;
            }
            const std::size_t start = path.nodes.size();
            XmlNode node = chain_[index];
            for (int step = 0; step < element.GetElementDepth(); ++step, node = node.parent()) {
                path.nodes.insert(path.nodes.begin() + start, node);
            }
            isAfterSummary = IsSummaryNode(chain_[index]);
        }
        const bool isWhole =
            std::ranges::count(path.nodes, L"", UniqueNameOf) == 0 && std::ranges::count(path.allMembers, L"") == 0;
        return isWhole ? std::optional(std::move(path)) : std::nullopt;
    }

    void AddRowPath(bool hasData) {
        const std::optional<RowPath> path = BuildRowPath();
        if (!path) {
            return;
        }
        XmlNode parent = members_;
        auto step = path->nodes.begin();
        for (; step != path->nodes.end(); ++step) {
            const auto found = children_.find({parent, UniqueNameOf(*step)});
            if (found == children_.end()) {
                break;
            }
            parent = found->second;
        }
        // Without data, a summary goes only under a member that has its row already.
        if (step == path->nodes.end() || (!hasData && !IsNamed(*step, L"Summary"))) {
            return;
        }
        for (; step != path->nodes.end(); ++step) {
            parent = AddCopy(parent, *step);
        }
        for (const std::wstring& allMember : path->allMembers) {
            parent = AppendFiller(parent, allMember);
        }
    }

    // Without the node's children.
    XmlNode AddCopy(XmlNode parent, XmlNode node) {
        const bool goesFirst = IsNamed(node, L"Summary") && GetPosition(node).level != -1 &&
                               GoesFirst(GetSummaryOptions(axis_, GetPosition(node)));
        XmlNode copy = goesFirst ? parent.prepend_child(node.name()) : parent.append_child(node.name());
        for (const pugi::xml_attribute attribute : node.attributes()) {
            copy.append_copy(attribute);
        }
        children_.emplace(std::pair(parent, UniqueNameOf(node)), copy);
        return copy;
    }

    const TSheetAxisCollection& axis_;
    const CellsetIndex cellset_;
    const int leafRowCount_;
    int rowCount_ = 0;
    std::vector<ElementLeaves> elements_;
    // The leaf chosen for each element so far.
    std::vector<XmlNode> chain_;
    XmlNode members_;
    // The nodes of the tree under construction, by their parent and their unique name.
    std::unordered_map<NamedChild, XmlNode, NodeHash> children_;
};

}  // namespace

XmlDocument BuildDataDrivenAxis(const TSheetAxisCollection& axis) {
    XmlDocument document = CreateXMLDocumentWithHeader();
    const XmlNode root = AppendChildElement(*document, L"function_result");
    AppendChildElement(root, L"Levels");
    AppendChildElement(root, L"Members");
    DataDrivenAssembly(axis, *document).Run();
    return document;
}

}  // namespace qv
