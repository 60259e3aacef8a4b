// What a filter says of its selection: to the user, to a query and to a write-back.
#include "model/uSheetFilters.h"
#include "platform/uText.h"
#include "shared/uQVAddinGeneralUtils.h"
#include "shared/uQVAddinXMLUtils.h"

namespace qv {
namespace {

std::wstring BracketedName(XmlNode member) {
    return WrapInBrackets(GetNodeAttribute(member, L"name"));
}

// Adds the paths of the topmost checked members of a subtree. A member of an excluded level is only named in its own.
void BuildMemberPath(XmlNode member, XmlNode level, std::wstring prefix, std::vector<std::wstring>& paths) {
    const bool checked = IsChecked(member);
    // An excluded member ends the walk even when it is checked itself or has checked members below
    // it.
    if (GetInfluence(member) == Influence::Exclude || (!checked && !HasCheckedDescendant(member))) {
        return;
    }
    // With an unchecked [2024] over an unchecked [Q1] of an excluded level and a checked [March],
    // the path is [2024].[March]. If [Q1] is the checked one, the path is [2024].[Q1].
    if (checked || GetNodeAttributeInt(level, L"levelstate", 1) != static_cast<int>(LevelState::Excluded)) {
        AppendIfNotEmpty(prefix, L".");
        prefix += BracketedName(member);
    }
    if (checked) {
        paths.push_back(std::move(prefix));
        return;
    }
    // Members and levels go down in step, so the next level describes the children. The prefix is
    // passed by value, which keeps one sibling's name out of another's path.
    for (const XmlNode child : member.children()) {
        BuildMemberPath(child, level.next_sibling(), prefix, paths);
    }
}

XmlNode FindMemberWith(XmlNode top, const wchar_t* flag) {
    return top.find_node([&](XmlNode node) { return IsNamed(node, L"Member") && GetNodeAttributeBool(node, flag); });
}

}  // namespace

XmlNode TSheetFilter::GetDefaultMember() const {
    return FindMemberWith(GetMembers(), L"defaultvalue");
}

std::vector<std::wstring> TSheetFilter::GetMemberPaths() const {
    // A default member takes precedence: its path is the only one returned, whatever is checked.
    if (XmlNode member = GetDefaultMember()) {
        std::wstring path;
        // Climbs from the member to the Members element, putting each ancestor in front: [March]
        // becomes [2024].[March].
        for (; member && !IsNamed(member, L"Members"); member = member.parent()) {
            PrependIfNotEmpty(L".", path);
            path.insert(0, BracketedName(member));
        }
        return {path};
    }
    std::vector<std::wstring> paths;
    for (const XmlNode top : GetMembersNode(GetMembers()).children(L"Member")) {
        if (top.attribute(L"name")) {
            BuildMemberPath(top, GetLevelsNode(GetMembers()).first_child(), {}, paths);
        }
    }
    return paths;
}

bool TSheetFilter::IsMultiSelect() const {
    // Counts paths, not members, so a checked parent with ten children below it is still a single
    // selection.
    return GetMemberPaths().size() > 1;
}

std::wstring TSheetFilter::GetSelectionCaption() const {
    return Join(GetMemberPaths(), L"  \n");
}

std::wstring TSheetFilter::GetShortCaption() const {
    return IsMultiSelect() ? L"Несколько элементов" : GetSelectionCaption();
}

std::wstring TSheetFilter::GetMDXSet() const {
    const XmlNode member = GetDefaultMember();
    return member ? GetNodeAttribute(member, L"unique_name")
                  : GetSelectionText(GetMembers(), SelectionMode::TopmostChecked);
}

std::wstring TSheetFilter::GetDescription() const {
    return IsParamBound() ? GetSelectionCaption() + L"\n" + GetParam()->GetDescription() : GetSelectionCaption();
}

std::vector<std::wstring> TSheetFilter::GetLeafPropertyValues() const {
    // Takes the members without child elements, at any depth and whether checked or not.
    const std::vector<XmlNode> leaves = SelectNodeList(GetMembers(), L"function_result/Members//Member[not(*)]");
    std::vector<std::wstring> lines;
    for (const std::wstring& property : propertyChoices.GetCheckedNames()) {
        const std::wstring attribute = EncodeAttributeName(property);
        std::vector<std::wstring> values;
        values.reserve(leaves.size());
        for (const XmlNode leaf : leaves) {
            values.push_back(GetNodeAttributeDef(leaf, attribute.c_str(), L"н/д"));
        }
        // Values A, A, A shrink to A, while A, B, A are all listed. The empty test must come
        // first, as front() needs an element.
        const bool allEqual = !values.empty() && std::ranges::count(values, values.front()) == std::ssize(values);
        lines.push_back(allEqual ? values.front() : Join(values, L", "));
    }
    return lines;
}

ValidationResult TSheetFilter::CanWriteback() const {
    if (IsMultiSelect()) {
        return ValidationResult::Failure(L"В фильтре %s выбрано несколько элементов. Обратная запись невозможна.");
    }
    XmlNode member = FindMemberWith(GetMembersNode(GetMembers()), L"checked");
    if (!member) {
        return ValidationResult::Failure(L"В фильтре не выбрано ни одного элемента");
    }
    // Descends while there is exactly one child, that is, while the first and last child are the
    // same node. A chain A, B, C ends at C; a member with two children stops the descent.
    while (member.first_child() && member.first_child() == member.last_child()) {
        member = member.first_child();
    }
    // A leaf that lacks the attribute is refused just like one that stores the text "null".
    if (!member.first_child() && GetNodeAttributeDef(member, L"pk_id", L"null") == L"null") {
        return ValidationResult::Failure(
            L"В фильтре %s выбран элемент, не предназначенный для обратной записи (PK_ID = \"null\").");
    }
    // A member that still has children here has several, so one of them must be a data member to
    // receive the value.
    if (member.first_child() && !member.find_child(IsDataMember)) {
        return ValidationResult::Failure(
            L"В фильтре %s выбран нелистовой элемент, у которого отсутствует элемент Data Member. "
            L"Обратная запись невозможна.");
    }
    return {};
}

}  // namespace qv
