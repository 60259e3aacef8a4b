// GetSelectionText: a selection as a list of unique names or of MDX set parts.
#include "shared/uQVAddinGeneralUtils.h"
#include "shared/uQVAddinXMLUtils.h"

namespace qv {
namespace {

void AddPart(std::wstring& text, std::wstring_view part) {
    // A member without a unique name thus leaves no stray comma.
    if (!part.empty()) {
        AppendIfNotEmpty(text, L",");
        text += part;
    }
}

void MemberNameParts(XmlNode node, SelectionMode mode, std::wstring& text) {
    if (GetInfluence(node) == Influence::Exclude) {
        return;
    }
    const bool checked = IsChecked(node);
    if (checked || mode == SelectionMode::Visited) {
        AddPart(text, node.attribute(L"unique_name").value());
    }
    // TopmostChecked stops at a checked member. With A unchecked over B checked and C unchecked,
    // Visited gives A, B and C, while TopmostChecked and AllChecked give B alone.
    if ((!checked || mode != SelectionMode::TopmostChecked) && HasCheckedDescendant(node)) {
        for (const XmlNode child : node.children()) {
            MemberNameParts(child, mode, text);
        }
    }
}

void MemberSetParts(XmlNode node, Influence ofParent, SelectionMode mode, std::wstring& text) {
    Influence influence = GetInfluence(node);
    if (influence == Influence::Exclude) {
        return;
    }
    // The flags outrank the stored influence, so they must be up to date with the checks
    // (UpdateCheckedFlags).
    if (GetNodeAttributeBool(node, L"alldescendantschecked")) {
        influence = Influence::Descendants;
    } else if (GetNodeAttributeBool(node, L"allchildrenchecked")) {
        influence = Influence::Children;
    }

    const std::wstring name = GetNodeAttribute(node, L"unique_name");
    // Under ".Children" of its parent the member is in the set already.
    const bool self = ofParent != Influence::Children && (mode != SelectionMode::Set || IsChecked(node));
    if (influence == Influence::Descendants) {
        // The expression covers the whole subtree, so nothing below is visited. AFTER leaves out
        // the member itself, where it is unwanted or already in the set.
        AddPart(text, L"Descendants(" + name + L", 0, " + (self ? L"SELF_AND_AFTER" : L"AFTER") + L')');
        return;
    }
    if (self && (influence == Influence::None || influence == Influence::Children)) {
        AddPart(text, name);
    }
    if (influence == Influence::Children) {
        AddPart(text, name + L".Children");
    }
    if (HasCheckedDescendant(node)) {
        for (const XmlNode child : node.children()) {
            // The children get the influence as derived here. When P and all its children are
            // checked, but under its child C only G is and H is not, the parts are P, P.Children
            // and G; C is not named again.
            MemberSetParts(child, influence, mode, text);
        }
    }
}

}  // namespace

std::wstring GetSelectionText(XmlNode list, SelectionMode mode) {
    std::wstring text;
    for (const XmlNode top : GetMembersNode(list).children(L"Member")) {
        // An entry without a name is skipped with all that lies below it.
        if (!top.attribute(L"name")) {
            continue;
        }
        if (mode == SelectionMode::PackedSet || mode == SelectionMode::Set) {
            MemberSetParts(top, Influence::None, mode, text);
        } else {
            MemberNameParts(top, mode, text);
        }
    }
    return text;
}

}  // namespace qv
