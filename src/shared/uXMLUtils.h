// The one way in which both libraries make, read and write XML.
// A null node is never an error: readers give their default and writers do nothing.
#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

using XmlNode = pugi::xml_node;
using XmlDocument = std::unique_ptr<pugi::xml_document>;

// The document node, from which paths such as "function_result/Members" start; null for no document.
inline XmlNode NodeOf(const XmlDocument& document) {
    return document ? document->root() : XmlNode();
}

inline bool IsNamed(XmlNode node, std::wstring_view name) {
    return node.name() == name;
}

XmlDocument CreateXMLDocument();
XmlDocument CreateXMLDocumentWithHeader();
// Adds the windows-1251 declaration, before the root element when there is one.
void AddXMLHeader(XmlNode document);
// A deep copy of a document, or a new document around a copy of an element; null for a null node.
XmlDocument CopyXMLDocument(XmlNode source);

// Null for a text that is not one well-formed element, has a DTD, or is nested deeper than any list of ours.
// Texts of white space alone are dropped.
XmlDocument ParseXML(std::wstring_view text);
// The markup of a node with everything below it, on one line.
std::wstring XMLText(XmlNode node);

// Null for a file that does not parse; one that cannot be read raises.
XmlDocument LoadXMLFile(const std::wstring& path);
// Writes the windows-1251 declaration, CR LF and the root element. What that code page lacks becomes a character
// reference; where none can stand (a name, CDATA), the whole file is UTF-8 instead.
void SaveXMLFile(XmlNode document, const std::wstring& path);

// XPath 1.0, whose double-quoted literals may hold the escapes of EscapeXPathLiteral. A malformed path raises.
// Each call compiles its path and may visit the whole tree: in a loop, index the nodes once instead.
XmlNode SelectNode(XmlNode from, std::wstring_view path);
std::vector<XmlNode> SelectNodeList(XmlNode from, std::wstring_view path);

// An attribute that is missing or empty gives the default, and so does a malformed integer.
std::wstring GetNodeAttribute(XmlNode node, const wchar_t* name);
std::wstring GetNodeAttributeDef(XmlNode node, const wchar_t* name, std::wstring_view fallback);
bool GetNodeAttributeBool(XmlNode node, const wchar_t* name, bool fallback = false);  // only "true" is true
int GetNodeAttributeInt(XmlNode node, const wchar_t* name, int fallback = 0);
bool HasAttributeValue(XmlNode node, const wchar_t* name, std::wstring_view value);

// These raise for a node that is no element.
void SetNodeAttribute(XmlNode node, const wchar_t* name, std::wstring_view value);
void SetNodeAttributeInt(XmlNode node, const wchar_t* name, long long value);
void SetNodeAttributeBool(XmlNode node, const wchar_t* name, bool value);
void SetNodeAttributeFloat(XmlNode node, const wchar_t* name, long double value);  // in the user's locale

// All the text below a node, CDATA included.
std::wstring GetNodeText(XmlNode node);
// The text of the first child of that name, with the five predefined entities undone once more.
std::wstring GetChildText(XmlNode node, const wchar_t* name);
// Replaces the content of the first child of that name, which is appended when missing.
void SetChildText(XmlNode node, const wchar_t* name, std::wstring_view text);

// Counted from 0; null when there is no such child.
XmlNode GetChildAt(XmlNode parent, int index);
XmlNode AppendChildElement(XmlNode parent, const wchar_t* name);
// Before the child with that index, or last when there is none.
XmlNode InsertChildElement(XmlNode parent, const wchar_t* name, int index);
// A text that holds "]]>" is written as several sections, which GetNodeText of the parent joins again.
XmlNode AppendCDATASection(XmlNode parent, std::wstring_view text);

}  // namespace qv
