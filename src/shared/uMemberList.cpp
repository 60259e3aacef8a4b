/*
 * Answers questions about the member-list document by reading its nodes afresh at each call, with
 * no state of its own. The getters step from the document down to its levels and members, the
 * predicates judge a node by its element name and attributes, and the walks and lookups build on
 * these.
 */
#include "shared/uMemberList.h"

#include "platform/uGuard.h"
#include "shared/uQVAddinRegUtils.h"

namespace qv {

XmlNode GetMembersNode(XmlNode list) {
    return list.child(L"function_result").child(L"Members");
}

XmlNode GetLevelsNode(XmlNode list) {
    return list.child(L"function_result").child(L"Levels");
}

XmlNode GetLevelNode(XmlNode list, int index) {
    return GetChildAt(GetLevelsNode(list), index);
}

bool IsChecked(XmlNode member) {
    return GetNodeAttributeBool(member, L"checked");
}

bool IsUnchecked(XmlNode node) {
    return IsNamed(node, L"Member") && HasAttributeValue(node, L"checked", L"false");
}

std::wstring_view UniqueNameOf(XmlNode node) {
    return node.attribute(L"unique_name").value();
}

Influence GetInfluence(XmlNode member) {
    return static_cast<Influence>(GetNodeAttributeInt(member, L"influence"));
}

MemberNodeKind GetMemberNodeKind(XmlNode node) {
    if (IsNamed(node, L"Summary")) {
        return MemberNodeKind::Summary;
    }
    if (!IsNamed(node, L"Member")) {
        return IsNamed(node, L"AliasInfo") ? MemberNodeKind::AliasInfo : MemberNodeKind::Other;
    }
    if (node.attribute(L"name")) {
        return MemberNodeKind::Member;
    }
    // A dummy takes its kind from the nearest ancestor that carries a name attribute, so a chain
    // of dummies is climbed through: a dummy inside a dummy inside a "Summary" is a SummaryDummy.
    XmlNode ancestor = node.parent();
    while (ancestor && !ancestor.attribute(L"name")) {
        ancestor = ancestor.parent();
    }
    return IsNamed(ancestor, L"Member") ? MemberNodeKind::MemberDummy : MemberNodeKind::SummaryDummy;
}

bool IsSummaryNode(XmlNode node) {
    const MemberNodeKind kind = GetMemberNodeKind(node);
    return kind == MemberNodeKind::Summary || kind == MemberNodeKind::SummaryDummy;
}

bool IsTopLevelSummary(XmlNode node) {
    return IsNamed(node, L"Summary") && IsNamed(node.parent(), L"Members");
}

bool IsDataMember(XmlNode node) {
    return std::wstring_view(node.attribute(L"unique_name").value()).ends_with(L".DATAMEMBER");
}

bool HasCheckedDescendant(XmlNode node) {
    return !node.find_node([](XmlNode below) { return IsNamed(below, L"Member") && IsChecked(below); }).empty();
}

XmlNode FindNamedAncestor(XmlNode node) {
    for (XmlNode ancestor = node.parent(); ancestor; ancestor = ancestor.parent()) {
        // An empty name is passed over here, while GetMemberNodeKind takes the mere presence of
        // the attribute as a name.
        if (!GetNodeAttribute(ancestor, L"name").empty()) {
            return ancestor;
        }
        if (IsNamed(ancestor, L"Members")) {
            break;
        }
    }
    return {};
}

XmlNode NextInSubtree(XmlNode node, XmlNode top) {
    if (const XmlNode child = node.first_child()) {
        return child;
    }
    // Climbs until a node has a next sibling. The test against top comes before the sibling is
    // looked up, so the walk can't leak into what follows top. With A(a1) and B below top, a1
    // leads up to A and on to B, and B leads up to top and ends.
    for (; node && node != top; node = node.parent()) {
        if (const XmlNode sibling = node.next_sibling()) {
            return sibling;
        }
    }
    return {};
}

std::optional<MemberAttribute> GetMemberAttribute(XmlNode list, const wchar_t* keyAttribute, std::wstring_view key,
                                                  const wchar_t* attribute) {
    const XmlNode member = GetMembersNode(list).find_node(
        [&](XmlNode node) { return IsNamed(node, L"Member") && HasAttributeValue(node, keyAttribute, key); });
    if (!member) {
        return std::nullopt;
    }
    // A leaf has no child node of any kind, so even a lone "AliasInfo" below the member makes it
    // none.
    return MemberAttribute{GetNodeAttribute(member, attribute), !member.first_child()};
}

bool SaveXMLToLogPath(XmlNode document, const std::wstring& fileName) {
    // Folder and file name are joined as they stand, so the stored LogPath must end in its own
    // backslash.
    return document && !fileName.empty() && Attempt([&] { SaveXMLFile(document, GetLogPath() + fileName); });
}

}  // namespace qv
