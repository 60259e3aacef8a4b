/*
 * Writes the checked members of an axis element as the text of one MDX set. GenerateSet fetches
 * the member list, lays the element's selection over it and hands it to the generator. The
 * generator first clears the checks of members that a broader term will cover, then names what is
 * still checked level by level, adds the terms for influences, subtracts the excluded subtrees and
 * trims the result to the listed levels. It changes the list as it goes, so PrepareSelection has
 * to run before BuildLevelSets reads the checks.
 */
#include "tablemodel/uMDXSetGenerator.h"

#include <unordered_map>

#include "model/uMDXNames.h"
#include "model/uSheetObjectModel.h"
#include "platform/uGuard.h"
#include "platform/uText.h"
#include "shared/uQVAddinGeneralUtils.h"
#include "shared/uQVAddinXMLUtils.h"
#include "tablemodel/uAxisTree.h"

namespace qv {
namespace {

using Texts = std::vector<std::wstring>;

std::wstring EnsureBraces(const std::wstring& text) {
    // The first closing brace must also be the last character: "{A, B}" stays as it is, while
    // "{A}, {B}" is two sets and gets a pair around it. Empty text becomes an empty set.
    return text.starts_with(L'{') && text.find(L'}') == text.size() - 1 ? text : WrapInBraces(text);
}

// Hierarchize puts the parts back in hierarchy order, and Distinct drops members that more than
// one part brings in, so the parts are free to overlap.
std::wstring WrapDistinctHierarchize(const std::wstring& set) {
    return L"Distinct(Hierarchize(" + EnsureBraces(set) + L"))";
}

void Uncheck(XmlNode member) {
    SetNodeAttributeBool(member, L"checked", false);
}

bool IsTakenWhole(XmlNode level) {
    return GetNodeAttributeInt(level, L"levelstate") == static_cast<int>(LevelState::AllMembers);
}

// Gives whether a checked member lies below the node.
bool CheckAncestorsOfChecked(XmlNode node) {
    // The recursion answers for everything below a member before that member is marked, so one
    // checked grandchild marks its parent and then its grandparent in a single pass.
    bool checkedBelow = false;
    for (const XmlNode member : node.children(L"Member")) {
        const bool leadsToChecked = CheckAncestorsOfChecked(member);
        if (leadsToChecked && IsUnchecked(member)) {
            SetNodeAttributeBool(member, L"checked", true);
        }
        checkedBelow |= leadsToChecked || IsChecked(member);
    }
    return checkedBelow;
}

class TMDXSetGenerator {
public:
    // Works on the list, which carries the element's selection.
    TMDXSetGenerator(const TSheetAxisElement& element, XmlNode list) : element_(element), list_(list) {}

    std::wstring Generate(SetOptions options) {
        const bool hasExcludedLevel = !GetLevelsNode(list_).find_child_by_attribute(L"levelstate", L"0").empty();
        PrepareSelection();
        ApplyLevelStates(list_);
        if (options.markParents) {
            CheckAncestorsOfChecked(GetMembersNode(list_));
        }
        std::wstring set = AddExcludedMembers(Join(AddInfluencedMembers(BuildLevelSets()), L", "));
        set = IntersectWithLevels(set, hasExcludedLevel);
        // The all member is added after Except and Intersect, so neither can take it out again.
        if (const std::wstring allMember = element_.GetAllMember(); options.prependAll && !allMember.empty()) {
            set = allMember + L", " + EnsureBraces(set);
        }
        return WrapDistinctHierarchize(set);
    }

private:
    // Unchecks the members that the set will not name one by one.
    void PrepareSelection() {
        for (int index = 0; const XmlNode level : GetLevelsNode(list_).children(L"Level")) {
            const TSheetLevel* shown = element_.levels.FindByLevelIndex(index);
            const bool hidesDataMembers = element_.hideDataMembersFlag && shown != nullptr && shown->IsNotDeployed();
            for (const XmlNode member : GetMembersOfLevel(list_, index++)) {
                if (IsTakenWhole(level) || (hidesDataMembers && IsDataMember(member))) {
                    Uncheck(member);
                }
            }
        }
        // The first of several members with the same name is kept. Influences on members that the
        // list lacks are ignored.
        std::unordered_map<std::wstring_view, XmlNode> members;
        ForEachMember(GetMembersNode(list_),
                      [&](XmlNode member) { members.try_emplace(UniqueNameOf(member), member); });
        for (const XmlNode entry : SelectNodeList(list_, L"function_result/Influences/Influence")) {
            if (const auto found = members.find(UniqueNameOf(entry)); found != members.end()) {
                NoteInfluence(found->second, static_cast<Influence>(GetNodeAttributeInt(entry, L"type")));
            }
        }
    }

    void NoteInfluence(XmlNode member, Influence influence) {
        // An excluded member keeps its check, since Except takes out its whole subtree later. For
        // Children and for the last branch, the checks below are cleared because one Children or
        // Descendants term brings those members in. A member without children gets no such term.
        if (influence == Influence::Exclude) {
            excluded_.emplace_back(UniqueNameOf(member));
        } else if (influence == Influence::None || !member.first_child()) {
            return;
        } else if (influence == Influence::Children) {
            std::ranges::for_each(member.children(L"Member"), Uncheck);
            children_.emplace_back(UniqueNameOf(member));
        } else {
            ForEachMember(member, Uncheck);
            descendants_.emplace_back(UniqueNameOf(member));
        }
    }

    std::wstring AllMembersOf(XmlNode level) const {
        // Allmembers, unlike Members, takes in calculated members too.
        return element_.GetMdxName() + L"." + MdxName(GetNodeAttribute(level, L"name")) + L".Allmembers";
    }

    Texts BuildLevelSets() const {
        Texts parts;
        for (int index = 0; const XmlNode level : GetLevelsNode(list_).children(L"Level")) {
            const std::vector<XmlNode> members = GetMembersOfLevel(list_, index++);
            if (IsTakenWhole(level) || std::ranges::none_of(members, IsUnchecked)) {
                parts.push_back(AllMembersOf(level));
                continue;
            }
            // Each run of neighbouring checked members becomes one term, which keeps the text
            // short. With checks at positions 1, 2, 3 and 5, the terms are a Subset with start 1
            // and count 3, and the name of member 5. The offsets hold only while the list has the
            // members in the order of the level's Allmembers.
            for (auto run = members.begin(); (run = std::find_if(run, members.end(), IsChecked)) != members.end();) {
                const auto end = std::find_if_not(run, members.end(), IsChecked);
                parts.push_back(end - run == 1 ? std::wstring(UniqueNameOf(*run))
                                               : L"Subset(" + AllMembersOf(level) + L", " +
                                                     std::to_wstring(run - members.begin()) + L", " +
                                                     std::to_wstring(end - run) + L")");
                run = end;
            }
        }
        return parts;
    }

    Texts AddInfluencedMembers(Texts parts) const {
        // Distance 0 with AFTER means everything below the member but not the member itself, which
        // stays subject to its own check.
        for (const std::wstring& name : descendants_) {
            parts.push_back(L"Descendants(" + name + L", 0, AFTER)");
        }
        for (const std::wstring& name : children_) {
            parts.push_back(name + L".Children");
        }
        return parts;
    }

    std::wstring AddExcludedMembers(const std::wstring& set) const {
        // An empty set stays empty here, since there is nothing to subtract from.
        if (set.empty()) {
            return set;
        }
        Texts subtrees;
        for (const std::wstring& name : excluded_) {
            subtrees.push_back(L"Descendants(" + name + L", 0, SELF_AND_AFTER)");
        }
        return subtrees.empty() ? EnsureBraces(set)
                                : L"Except(" + EnsureBraces(set) + L", " + WrapInBraces(Join(subtrees, L", ")) + L")";
    }

    // Keeps the children and descendants that influences add from reaching into excluded levels.
    std::wstring IntersectWithLevels(const std::wstring& set, bool hasExcludedLevel) const {
        // Without influences the parts come from the listed levels alone and need no trimming.
        // With influences, trimming is needed only if some level was excluded.
        if (children_.empty() && descendants_.empty()) {
            return set;
        }
        if (!hasExcludedLevel) {
            return EnsureBraces(set);
        }
        Texts levels;
        for (const XmlNode level : GetLevelsNode(list_).children(L"Level")) {
            levels.push_back(AllMembersOf(level));
        }
        return L"Intersect(" + EnsureBraces(set) + L", " + EnsureBraces(Join(levels, L", ")) + L")";
    }

    const TSheetAxisElement& element_;
    XmlNode list_;
    // The unique names of the members with each influence.
    Texts excluded_;
    Texts children_;
    Texts descendants_;
};

}  // namespace

XmlDocument FetchMemberList(const TSheetDimension& element, const std::wstring& levelNames) {
    const Provider& provider = element.GetSheet().provider;
    XmlDocument list = ParseXML(provider.GetMemberList({.providerId = element.providerId,
                                                        .dimension = element.dimensionName,
                                                        .hierarchy = element.hierarchyName,
                                                        .levelNames = levelNames,
                                                        .propertyNames = element.GetMemberPropertyNames()}));
    // The explicit move is needed because an operand of a conditional expression is not moved
    // implicitly on return.
    return provider.LastError().empty() && GetMembersNode(NodeOf(list)) ? std::move(list) : nullptr;
}

std::optional<std::wstring> GenerateSet(const TSheetAxisElement& element, SetOptions options) {
    const TSheetInterface& sheet = element.GetSheet();
    const XmlDocument list = ValueOr([&] { return FetchMemberList(element, {}); });
    if (const std::wstring warning = sheet.provider.LastWarning(); !warning.empty()) {
        sheet.PostToProcessForm(warning, MessageKind::Warning);
    }
    if (!list) {
        sheet.PostToProcessForm(L"Не удалось получить элементы измерения " + element.GetDisplayName() + L";",
                                MessageKind::Error);
        return std::nullopt;
    }
    // The generator clears and sets checks as it goes, but on the fetched list, so the element's
    // own selection stays as it was.
    TransferSelection(element.GetMembers(), *list);
    return TMDXSetGenerator(element, *list).Generate(options);
}

}  // namespace qv
