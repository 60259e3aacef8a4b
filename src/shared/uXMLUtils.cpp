/*
 * Creates and copies pugixml documents and reads and edits their nodes, sparing callers the tests
 * for null. Readers lean on pugixml's null handles, which answer with empty values, while nodes
 * that have to be created go through Made, which raises when pugixml gives nothing back. The typed
 * attribute setters turn their value into text and end in SetNodeAttribute. XMLText prints through
 * TextWriter, and the two must agree on the encoding.
 */
#include "shared/uXMLUtils.h"

#include "platform/uError.h"
#include "platform/uLocale.h"
#include "platform/uText.h"
#include "shared/uQVAddinGeneralUtils.h"

namespace qv {
namespace {

// pugixml answers a lack of memory with a null node or false; a document must never be saved with a hole in it.
template <class Result>
Result Made(Result result) {
    Check(result ? S_OK : E_OUTOFMEMORY);
    return result;
}

// Holds a reference to the caller's string, which must outlive the writer. pugixml may call it
// several times for one node, so each call appends.
class TextWriter : public pugi::xml_writer {
public:
    explicit TextWriter(std::wstring& text) : text_(text) {}

    void write(const void* data, std::size_t size) override {
        // The size comes in bytes: with a two-byte wchar_t, 10 bytes are 5 characters. The cast
        // holds only because XMLText asks for encoding_wchar.
        text_.append(static_cast<const wchar_t*>(data), size / sizeof(wchar_t));
    }

private:
    std::wstring& text_;
};

// Walks depth first, so the text comes in document order: "x", an element around "y", then "z"
// give "xyz". Elements have no value and add nothing themselves.
void AppendText(XmlNode node, std::wstring& text) {
    text += node.value();
    for (const XmlNode child : node.children()) {
        AppendText(child, text);
    }
}

XmlNode AppendTextNode(XmlNode parent, pugi::xml_node_type type, std::wstring_view text) {
    XmlNode node = Made(parent.append_child(type));
    // The length is passed along because a view need not end in a null character.
    Made(node.set_value(text.data(), text.size()));
    return node;
}

}  // namespace

XmlDocument CreateXMLDocument() {
    return std::make_unique<pugi::xml_document>();
}

XmlDocument CreateXMLDocumentWithHeader() {
    try {
        XmlDocument document = CreateXMLDocument();
        AddXMLHeader(*document);
        return document;
    } catch (const std::exception&) {
        throw Error(L"Невозможно создать XML документ");
    }
}

void AddXMLHeader(XmlNode document) {
    if (document) {
        // pugixml takes a declaration only directly under a document, so an element passed here
        // ends in the error of Made. It goes first because XML allows it nowhere else.
        XmlNode header = Made(document.prepend_child(pugi::node_declaration));
        header.append_attribute(L"version") = L"1.0";
        header.append_attribute(L"encoding") = L"windows-1251";
    }
}

XmlDocument CopyXMLDocument(XmlNode source) {
    if (!source) {
        return nullptr;
    }
    XmlDocument copy = CreateXMLDocument();
    if (source.type() != pugi::node_document) {
        Made(copy->append_copy(source));
        return copy;
    }
    // A document node cannot become the child of another, so its children are copied one by one, a
    // declaration included.
    for (const XmlNode child : source.children()) {
        Made(copy->append_copy(child));
    }
    return copy;
}

std::wstring XMLText(XmlNode node) {
    std::wstring text;
    TextWriter writer(text);
    node.print(writer, L"", pugi::format_raw, pugi::encoding_wchar);
    return text;
}

std::wstring GetNodeAttribute(XmlNode node, const wchar_t* name) {
    return node.attribute(name).value();
}

std::wstring GetNodeAttributeDef(XmlNode node, const wchar_t* name, std::wstring_view fallback) {
    const std::wstring_view value = node.attribute(name).value();
    return std::wstring(value.empty() ? fallback : value);
}

bool GetNodeAttributeBool(XmlNode node, const wchar_t* name, bool fallback) {
    const std::wstring_view value = node.attribute(name).value();
    // The fallback stands in for an empty value only: with a fallback of true, "1" still gives
    // false.
    return value.empty() ? fallback : value == L"true";
}

int GetNodeAttributeInt(XmlNode node, const wchar_t* name, int fallback) {
    return ParseInt(node.attribute(name).value()).value_or(fallback);
}

bool HasAttributeValue(XmlNode node, const wchar_t* name, std::wstring_view value) {
    const pugi::xml_attribute attribute = node.attribute(name);
    // Unlike the getters, this tells missing from empty: an empty value matches only an attribute
    // that exists.
    return attribute && attribute.value() == value;
}

void SetNodeAttribute(XmlNode node, const wchar_t* name, std::wstring_view value) {
    if (!node) {
        return;
    }
    // The null test has to come first, since a null node is no element either and would raise
    // here.
    Check(node.type() == pugi::node_element ? S_OK : E_NOINTERFACE);
    pugi::xml_attribute attribute = node.attribute(name);
    // An existing attribute is overwritten in place, so setting a name twice leaves one attribute.
    Made((attribute ? attribute : node.append_attribute(name)).set_value(value.data(), value.size()));
}

void SetNodeAttributeInt(XmlNode node, const wchar_t* name, long long value) {
    const std::string digits = std::to_string(value);
    SetNodeAttribute(node, name, std::wstring(digits.begin(), digits.end()));
}

void SetNodeAttributeBool(XmlNode node, const wchar_t* name, bool value) {
    SetNodeAttribute(node, name, BoolToText(value));
}

void SetNodeAttributeFloat(XmlNode node, const wchar_t* name, long double value) {
    SetNodeAttribute(node, name, FloatToText(value));
}

std::wstring GetNodeText(XmlNode node) {
    std::wstring text;
    AppendText(node, text);
    return text;
}

std::wstring GetChildText(XmlNode node, const wchar_t* name) {
    // The order matters: "&amp;lt;" must come out as "&lt;".
    constexpr std::pair<std::wstring_view, std::wstring_view> kEntities[] = {
        {L"&lt;", L"<"}, {L"&gt;", L">"}, {L"&amp;", L"&"}, {L"&apos;", L"'"}, {L"&quot;", L"\""}};
    std::wstring text = GetNodeText(node.child(name));
    for (const auto& [entity, character] : kEntities) {
        text = ReplaceAll(text, entity, character);
    }
    return text;
}

void SetChildText(XmlNode node, const wchar_t* name, std::wstring_view text) {
    XmlNode child = node.child(name) ? node.child(name) : AppendChildElement(node, name);
    // Nested elements go as well as text, but attributes stay. For a null node the child is null
    // too, and this call does nothing.
    child.remove_children();
    if (child && !text.empty()) {
        AppendTextNode(child, pugi::node_pcdata, text);
    }
}

XmlNode AppendChildElement(XmlNode parent, const wchar_t* name) {
    return parent ? Made(parent.append_child(name)) : XmlNode();
}

// With three children, index 1 makes the new element the second child and index 3 makes it the
// last. A negative index matches no child, so it appends too.
XmlNode InsertChildElement(XmlNode parent, const wchar_t* name, int index) {
    const XmlNode next = GetChildAt(parent, index);
    return next ? Made(parent.insert_child_before(name, next)) : AppendChildElement(parent, name);
}

// Counts the index down to 0 over child nodes of any kind, so text and comments take up positions
// as elements do.
XmlNode GetChildAt(XmlNode parent, int index) {
    for (const XmlNode child : parent.children()) {
        if (index-- == 0) {
            return child;
        }
    }
    return {};
}

XmlNode AppendCDATASection(XmlNode parent, std::wstring_view text) {
    return parent ? AppendTextNode(parent, pugi::node_cdata, text) : XmlNode();
}

}  // namespace qv
