/*
 * Damages texts at random to test how their readers cope. Mutate mostly parses its XML and changes
 * a few nodes or attributes, so that the result still gets past a parser and reaches the code
 * behind it; otherwise Garble spoils the raw characters. MutateAnswer applies the same means to a
 * web service's response, at the level of its bytes, its envelope or the result inside. The
 * choices are drawn one after another, so a draw that is added or moved changes the damage that
 * follows it.
 */
#include "faults/uMutator.h"

#include <array>
#include <map>

#include "platform/uCodePage.h"
#include "platform/uWin32.h"

namespace qv::test {
namespace {

// Among them are the limits of a 32-bit integer and the first number past them, numbers near and
// beyond the range of an 80-bit float, format directives, the end mark of a CDATA section, and a
// character that takes two UTF-16 units.
constexpr const wchar_t* kValues[]{L"",
                                   L" ",
                                   L"0",
                                   L"1",
                                   L"2",
                                   L"3",
                                   L"4",
                                   L"-1",
                                   L"13",
                                   L"255",
                                   L"2147483647",
                                   L"2147483648",
                                   L"-2147483648",
                                   L"99999999999999999999",
                                   L"1e308",
                                   L"-1E4932",
                                   L"1e99999",
                                   L"NaN",
                                   L"inf",
                                   L"0,5",
                                   L"1.2.3",
                                   L"9.9.9",
                                   L"0.0.1",
                                   L"true",
                                   L"false",
                                   L"null",
                                   L"i1",
                                   L"i2",
                                   L"p1",
                                   L"i2147483647",
                                   L"31.02.9999 25:61:61",
                                   L"%s%n%d",
                                   L"$$$",
                                   L"]",
                                   L"'\"\\",
                                   L"..\\..\\x",
                                   L"]]>",
                                   L"a,b.c@d",
                                   L"\r\n\t",
                                   L"\U0001F4B0\u202E"};

// Some that the formats know and the samples lack.
constexpr const wchar_t* kAttributes[]{L"influence",          L"underinfluence",        L"defaultvalue", L"levelstate",
                                       L"allchildrenchecked", L"alldescendantschecked", L"ispartial",    L"type"};
constexpr const wchar_t* kElements[]{L"Exception", L"Summary", L"AliasInfo", L"Influence", L"Member", L"Level"};

std::vector<XmlNode> ElementsOf(const XmlDocument& document) {
    // The root element is among them, so it can be chosen and removed like the others.
    return SelectNodeList(NodeOf(document), L"//*");
}

}  // namespace

// Works on wide text and on the bytes of a response alike; in the latter a change can also break a
// UTF-8 sequence.
template <class Text>
Text Mutator::Garble(Text text) {
    using Unit = Text::value_type;
    // One to three changes. The loop ends early once a cut has emptied the text, as there is no
    // position left to choose.
    for (std::size_t changes = 1 + Below(3); changes > 0 && !text.empty(); --changes) {
        const std::size_t at = Below(text.size());
        switch (Below(6)) {
            case 0: text.resize(at); break;
            // An erase that reaches past the end stops there, as does the substr of the next case.
            case 1: text.erase(at, 1 + Below(40)); break;
            case 2: text.insert(at, text.substr(Below(text.size()), 80)); break;
            case 3: text.insert(at, 1, Pick("<>&\"'/]!?=#;")); break;
            // Flips one of the low eight bits: with bit 1, A (0x41) becomes C (0x43).
            case 4: text[at] = static_cast<Unit>(text[at] ^ (1 << Below(8))); break;
            default: text[at] = static_cast<Unit>(random_());
        }
    }
    return text;
}

std::wstring Mutator::Mutate(const std::wstring& xml) {
    const XmlDocument document = ParseXML(xml);
    // Text that does not parse can only be garbled. Text that does is garbled in one case of four.
    if (!document || Below(4) == 0) {
        return Garble(xml);
    }
    for (std::size_t changes = 1 + Below(4); changes > 0 && document->document_element(); --changes) {
        // By name first: otherwise the many members would take nearly all of the damage.
        std::map<std::wstring, std::vector<XmlNode>> byName;
        // Collected anew for each change, because the one before may have removed or moved nodes.
        const auto elements = ElementsOf(document);
        for (const XmlNode element : elements) {
            byName[element.name()].push_back(element);
        }
        // Half of the picks go by name. With 99 members and one cell, the cell is taken once in
        // 100 by the first way and once in 2 by the second, about one time in four overall.
        const XmlNode node =
            Below(2) == 0 ? Pick(elements) : Pick(std::next(byName.begin(), Below(byName.size()))->second);
        // Serves as the new parent or as the source of a name or value. It may be the same node.
        const XmlNode other = Pick(elements);
        if (Below(2) == 0) {
            ChangeNode(node, other);
        } else {
            ChangeAttribute(node, other);
        }
    }
    return XMLText(document->document_element());
}

standin::HttpResponse Mutator::MutateAnswer(const standin::Call& call, standin::HttpResponse response) {
    const std::wstring envelope = Decode(response.body, CP_UTF8);
    switch (Below(4)) {
        case 0: response.body = Garble(response.body); break;
        case 1: response.body = Encode(Mutate(envelope), CP_UTF8); break;
        default:
            // Half of the answers get a fresh, correct envelope around a damaged result, so the
            // damage is met only by the code that reads the result itself.
            response.body = standin::ResultResponse(call.method, Mutate(GetNodeText(NodeOf(ParseXML(envelope))))).body;
    }
    return response;
}

void Mutator::ChangeNode(XmlNode node, XmlNode other) {
    XmlNode parent = node.parent();
    switch (Below(9)) {
        case 0: parent.remove_child(node); break;
        case 1: node.remove_children(); break;
        case 2: parent.insert_copy_after(node, node); break;
        // Swaps the node with the one before it. A first child has none, and pugixml then leaves
        // the tree as it is.
        case 3: parent.insert_move_before(node, node.previous_sibling()); break;
        // pugixml refuses to move a node into itself or its own descendants, so such a pick
        // changes nothing.
        case 4: other.append_move(node); break;
        case 5: node.set_name(Below(2) == 0 ? std::wstring(other.name()).c_str() : Pick(kElements)); break;
        case 6: node.text() = ExtremeValue().c_str(); break;
        case 7: node.prepend_child(Pick(kElements)); break;
        default:
            // On both sides of the depth that the parser accepts.
            for (std::size_t depth = Pick(std::array{1, 40, 240, 300}); depth > 0; --depth) {
                // The handle moves down to the new child, so each pass nests one level deeper.
                node = node.append_child(std::wstring(node.name()).c_str());
                SetNodeAttribute(node, L"name", L"Вложенный");
                // Only the innermost element is checked: a chain of 40 has 39 unchecked ones above
                // it.
                SetNodeAttributeBool(node, L"checked", depth == 1);
            }
    }
}

void Mutator::ChangeAttribute(XmlNode node, XmlNode other) {
    const auto any = [&](XmlNode element) {
        const std::vector<pugi::xml_attribute> all(element.attributes_begin(), element.attributes_end());
        return all.empty() ? pugi::xml_attribute() : Pick(all);
    };
    pugi::xml_attribute attribute = any(node);
    // A node without attributes can only be given one. Otherwise one case in six adds, one
    // removes, one copies the value from the other node, which is empty if that node lacks the
    // attribute, and the remaining three set an extreme value.
    switch (attribute ? Below(6) : 0) {
        case 0: {
            const std::wstring value = Below(2) == 0 ? ExtremeValue() : Pick(std::array{L"1", L"2", L"3", L"true"});
            SetNodeAttribute(node, Pick(kAttributes), value);
            break;
        }
        case 1: node.remove_attribute(attribute); break;
        // What a node of the same kind has, such as its id.
        case 2: attribute.set_value(std::wstring(other.attribute(attribute.name()).value()).c_str()); break;
        default: attribute.set_value(ExtremeValue().c_str());
    }
}

std::wstring Mutator::ExtremeValue() {
    // One value in twenty is a single character repeated 70,000 times, more than a 16-bit length
    // can count. As я it takes 140,000 bytes in UTF-8.
    return Below(20) == 0 ? std::wstring(70'000, Pick(std::array{L'9', L'я', L'.'})) : Pick(kValues);
}

}  // namespace qv::test
