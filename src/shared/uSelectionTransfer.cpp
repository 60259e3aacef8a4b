// TransferSelection: a saved selection laid over a fresh member list.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "shared/uQVAddinXMLUtils.h"

namespace qv {
namespace {

// Levels from this depth on share the members of the last one.
constexpr std::size_t kDeepestLevel = 31;

void SetChecked(XmlNode node, bool checked) {
    SetNodeAttribute(node, L"checked", checked ? L"true" : L"false");
}

std::vector<XmlNode> StoredInfluences(XmlNode list) {
    // An entry with no type is left out as well, since in XPath a comparison with a missing
    // attribute is false.
    return SelectNodeList(list, LR"(function_result/Influences/Influence[@type!="0"])");
}

class Transfer {
public:
    Transfer(XmlNode saved, XmlNode fresh, const ProgressCallback& progress)
        : saved_(saved), fresh_(fresh), progress_(progress) {}

    void Run() {
        // The order matters: the level states decide the first checks, the index serves both later
        // steps, and exclusions must follow the checks they take back.
        TransferLevelStates();
        ResetAndIndex(GetMembersNode(fresh_), 0);
        TransferChecked();
        TransferInfluences();
    }

private:
    void TransferLevelStates() {
        for (const XmlNode level : GetLevelsNode(fresh_).children(L"Level")) {
            const XmlNode old =
                GetLevelsNode(saved_).find_child_by_attribute(L"Level", L"name", level.attribute(L"name").value());
            // A level that the saved list lacks gets 0, the state whose levels ApplyLevelStates
            // removes; one found without a state gets 1.
            const int state = old ? GetNodeAttributeInt(old, L"levelstate", 1) : 0;
            SetNodeAttributeInt(level, L"levelstate", state);
            // Past 31 levels the size stays and the last slot is overwritten: with 33 levels, slot
            // 30 ends with the state of the 33rd.
            states_.resize(std::min(states_.size() + 1, kDeepestLevel));
            states_.back() = static_cast<LevelState>(state);
        }
    }

    void ResetAndIndex(XmlNode parent, std::size_t depth) {
        for (const XmlNode node : parent.children()) {
            if (node.type() == pugi::node_element && depth < states_.size()) {
                SetChecked(node, states_[depth] == LevelState::AllMembers);
            }
            if (IsNamed(node, L"Member")) {
                if (node.attribute(L"name")) {
                    SetNodeAttribute(node, L"influence", L"0");
                }
                // The first of several members with the same unique name wins. The keys are views,
                // so the names they point at must stay unchanged while the index is in use.
                members_.try_emplace(UniqueNameOf(node), node);
            }
            ResetAndIndex(node, depth + 1);
        }
    }

    void TransferChecked() {
        // Collected first, since the progress needs the total.
        std::vector<XmlNode> checked;
        XmlNode defaultMember;
        ForEachMember(saved_, [&](XmlNode member) {
            if (IsChecked(member)) {
                checked.push_back(member);
            }
            if (!defaultMember && member.attribute(L"defaultvalue")) {
                defaultMember = member;
            }
        });
        for (std::size_t index = 0; index < checked.size(); ++index) {
            Report(index, checked.size());
            SetChecked(Counterpart(checked[index]), true);
        }
        SetNodeAttribute(Counterpart(defaultMember), L"defaultvalue", L"true");
    }

    void TransferInfluences() {
        XmlNode target = ClearInfluences(fresh_);
        if (StoredInfluences(saved_).empty()) {
            // A saved list without entries gets them from the influences of its members, so this
            // writes into the saved document.
            StoreInfluences(saved_);
        }
        const std::vector<XmlNode> influences = StoredInfluences(saved_);
        for (std::size_t index = 0; index < influences.size(); ++index) {
            // Copied before it is applied, so the entry stays even when the fresh list has no such
            // member.
            target.append_copy(influences[index]);
            Report(index, influences.size());
            const int type = GetNodeAttributeInt(influences[index], L"type");
            ApplyInfluence(Counterpart(influences[index]), static_cast<Influence>(type));
        }
    }

    static void ApplyInfluence(XmlNode member, Influence influence) {
        SetNodeAttributeInt(member, L"influence", static_cast<int>(influence));
        if (influence == Influence::Exclude) {
            SetChecked(member, false);
        }
        // Children steps along the siblings and so stays one level deep; the other influences walk
        // the whole subtree. The member's own check changes for Exclude alone.
        for (XmlNode node = member.first_child(); node;
             node = influence == Influence::Children ? node.next_sibling() : NextInSubtree(node, member)) {
            if (influence == Influence::Exclude && node.type() == pugi::node_element) {
                SetChecked(node, false);
            } else if ((influence == Influence::Children || influence == Influence::Descendants) && CanInclude(node)) {
                SetChecked(node, true);
            }
        }
    }

    // A placeholder, which has no "influence", is never included.
    static bool CanInclude(XmlNode node) {
        // A member that an earlier entry excluded is not checked again by a later one on its
        // ancestor.
        return node.attribute(L"checked") && node.attribute(L"influence") && GetInfluence(node) != Influence::Exclude;
    }

    // The fresh member with the unique name that a saved node carries.
    XmlNode Counterpart(XmlNode savedNode) const {
        const auto found = members_.find(UniqueNameOf(savedNode));
        // A node without a unique name must find nothing: fresh members without one are indexed
        // under the empty key and would match it.
        return found == members_.end() || found->first.empty() ? XmlNode() : found->second;
    }

    void Report(std::size_t index, std::size_t count) const {
        if (progress_) {
            // Counts from 1: index 0 of 4 reports 1 of 4. The count starts anew for the
            // influences.
            progress_(static_cast<int>(index) + 1, static_cast<int>(count));
        }
    }

    XmlNode saved_;
    XmlNode fresh_;
    // A reference and not a copy, so a Transfer must not outlive the call that was given the
    // callback.
    const ProgressCallback& progress_;
    std::vector<LevelState> states_;
    std::unordered_map<std::wstring_view, XmlNode> members_;
};

}  // namespace

void TransferSelection(XmlNode saved, XmlNode fresh, const ProgressCallback& progress) {
    if (saved && fresh) {
        Transfer(saved, fresh, progress).Run();
    }
}

}  // namespace qv
