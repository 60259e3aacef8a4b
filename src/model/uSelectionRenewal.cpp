#include "model/uSelectionRenewal.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace qv {
namespace {

using UniqueNames = std::unordered_set<std::wstring_view>;

UniqueNames CheckedNames(XmlNode list) {
    UniqueNames names;
    ForEachMember(GetMembersNode(list), [&](XmlNode member) {
        if (IsChecked(member)) {
            names.insert(UniqueNameOf(member));
        }
    });
    return names;
}

std::vector<XmlNode> MembersBelow(const std::vector<XmlNode>& parents) {
    std::vector<XmlNode> members;
    for (const XmlNode parent : parents) {
        for (const XmlNode member : parent.children(L"Member")) {
            members.push_back(member);
        }
    }
    return members;
}

// A parameter's list is stored without its excluded levels. An influence would check their members again, and those
// would then stand for everything below them in place of what the user chose there.
void KeepExcludedLevelsUnchecked(XmlNode saved, XmlNode fresh) {
    const UniqueNames chosen = CheckedNames(saved);
    std::vector<XmlNode> members{GetMembersNode(fresh)};
    for (const XmlNode level : GetLevelsNode(fresh).children(L"Level")) {
        members = MembersBelow(members);
        if (GetNodeAttributeInt(level, L"levelstate") == static_cast<int>(LevelState::Excluded) &&
            std::ranges::none_of(members, [&](XmlNode member) { return chosen.contains(UniqueNameOf(member)); })) {
            for (const XmlNode member : members) {
                SetNodeAttributeBool(member, L"checked", false);
            }
        }
    }
}

void AddLostBelow(XmlNode parent, const UniqueNames& present, std::vector<std::wstring>& lost) {
    for (const XmlNode member : parent.children(L"Member")) {
        if (!IsChecked(member)) {
            AddLostBelow(member, present, lost);
        } else if (!present.contains(UniqueNameOf(member))) {
            lost.push_back(GetNodeAttribute(member, L"name"));
        }
    }
}

}  // namespace

void RenewSelection(XmlNode saved, XmlNode fresh, const ProgressCallback& progress) {
    TransferSelection(saved, fresh, progress);
    // The flags serve the axes, which drop excluded levels, so the next step must not count against them.
    UpdateCheckedFlags(fresh);
    KeepExcludedLevelsUnchecked(saved, fresh);
}

std::vector<std::wstring> FindLostMembers(XmlNode saved, XmlNode renewed) {
    std::vector<std::wstring> lost;
    AddLostBelow(GetMembersNode(saved), CheckedNames(renewed), lost);
    return lost;
}

}  // namespace qv
