/*
 * Converts between member lists in XML and one-line sketches. List reads a sketch character by
 * character and keeps the node that receives the next member, while Sketch descends through the
 * finished tree. Both use one notation, so a test can compare a changed list with plain text.
 */
#include "support/uMemberSketch.h"

#include <cwctype>

namespace qv::test {
namespace {

std::wstring SketchBelow(XmlNode parent) {
    std::wstring sketch;
    for (const XmlNode member : parent.children(L"Member")) {
        sketch += (sketch.empty() ? L"" : L" ") + GetNodeAttribute(member, L"name");
        // A member without the attribute gets no sign, which keeps it apart from an unchecked one,
        // "-". The sign precedes the influence, so "A1+" comes back as "A+1".
        sketch += !member.attribute(L"checked") ? L"" : IsChecked(member) ? L"+" : L"-";
        sketch += GetInfluence(member) == Influence::None ? L"" : GetNodeAttribute(member, L"influence");
        sketch += member.child(L"Member") ? L"(" + SketchBelow(member) + L")" : L"";
    }
    return sketch;
}

}  // namespace

XmlDocument List(std::wstring_view sketch, std::wstring_view levels) {
    XmlDocument list = ParseXML(L"<function_result><Levels/><Members/></function_result>");
    // Levels "10" give level "a" the state 1 and level "b" the state 0.
    for (wchar_t name = L'a'; const wchar_t state : levels) {
        const XmlNode level = AppendChildElement(GetLevelsNode(*list), L"Level");
        SetNodeAttribute(level, L"name", std::wstring{name++});
        SetNodeAttribute(level, L"levelstate", std::wstring{state});
    }
    XmlNode parent = GetMembersNode(*list);
    for (const wchar_t c : sketch) {
        if (std::iswalpha(c)) {
            const XmlNode member = AppendChildElement(parent, L"Member");
            SetNodeAttribute(member, L"name", std::wstring{c});
            SetNodeAttribute(member, L"unique_name", std::wstring{c});
            SetNodeAttribute(member, L"influence", L"0");
        } else if (std::iswdigit(c)) {
            // Digits and signs apply to the last member added under the current parent, so they
            // must follow its letter and precede its parenthesis.
            SetNodeAttribute(parent.last_child(), L"influence", std::wstring{c});
        } else if (c == L'+' || c == L'-') {
            SetNodeAttributeBool(parent.last_child(), L"checked", c == L'+');
        } else if (c != L' ') {
            parent = c == L'(' ? parent.last_child() : parent.parent();
        }
    }
    return list;
}

std::wstring Sketch(const XmlDocument& list) {
    return SketchBelow(GetMembersNode(*list));
}

}  // namespace qv::test
