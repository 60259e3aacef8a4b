/*
 * Checks the XML helpers from parsing to files: what is refused, how attributes fall back to
 * defaults, how a document is built and written, and whether texts survive the way out and back. A
 * failed parse gives a null document, while misuse of a node or a path raises. Most tests compare
 * whole markup, so the order of attributes and elements counts too.
 */
#include <gmock/gmock.h>

#include "platform/uError.h"
#include "platform/uFiles.h"
#include "shared/uQVAddinGeneralUtils.h"
#include "shared/uXMLUtils.h"

namespace qv {
namespace {

using testing::StartsWith;

// Writes all opening tags before the closing ones: a depth of 2 gives "<a><a></a></a>", and 0
// gives an empty text.
std::wstring Nested(int depth) {
    std::wstring text;
    for (const wchar_t* tag : {L"<a>", L"</a>"}) {
        for (int level = 0; level < depth; ++level) {
            text += tag;
        }
    }
    return text;
}

TEST(XML, OnlyOneWellFormedElementLoads) {
    using namespace std::string_literals;
    // The "s" suffix keeps the text behind "\0". Without it the string would end there and leave
    // "<a/>", which is well formed.
    for (const std::wstring& bad :
         {L""s, L"text"s, L"<a><b>"s, L"<a x='1"s, L"<a/><b/>"s, L"<a/>tail"s, L"<a/>\0<b/>"s, L"<a x='1' x='2'/>"s,
          L"<a>R&D</a>"s, L"<a>&nbsp;</a>"s, L"<a>&#0;</a>"s, L"<!DOCTYPE a><a/>"s,
          L"<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///c:/boot.ini'>]><a>&e;</a>"s, Nested(100000)}) {
        EXPECT_EQ(ParseXML(bad), nullptr) << bad.substr(0, 60);
    }
    for (const std::wstring& good :
         {L"<?xml version='1.0'?>\r\n<!-- & --><a>&#x417;&lt;<![CDATA[&]]>!</a>\r\n"s, Nested(100)}) {
        EXPECT_NE(ParseXML(good), nullptr) << good.substr(0, 60);
    }
}

TEST(XML, AttributesFallBackToTheirDefaults) {
    const XmlDocument document = ParseXML(L"<a empty='' yes='true' caps='True' one='1' minus='-7' float='1,5'/>");
    const XmlNode node = document->first_child();

    EXPECT_EQ(GetNodeAttributeDef(node, L"empty", L"d"), L"d");
    EXPECT_EQ(GetNodeAttributeDef({}, L"yes", L"d"), L"d");
    EXPECT_TRUE(GetNodeAttributeBool(node, L"yes"));
    // An empty attribute counts as absent and gives the default, whereas "True" and "1" below are
    // present but not "true", so they give false even though the default is true.
    EXPECT_TRUE(GetNodeAttributeBool(node, L"empty", true));
    EXPECT_FALSE(GetNodeAttributeBool(node, L"caps", true));
    EXPECT_FALSE(GetNodeAttributeBool(node, L"one", true));
    EXPECT_EQ(GetNodeAttributeInt(node, L"minus", 3), -7);
    EXPECT_EQ(GetNodeAttributeInt(node, L"float", 3), 3);
}

TEST(XML, ADocumentIsBuiltAndWritten) {
    const XmlDocument document = CreateXMLDocumentWithHeader();
    const XmlNode root = AppendChildElement(*document, L"r");
    SetNodeAttributeInt(root, L"n", 1);
    SetNodeAttributeFloat(root, L"f", 2.5);
    // Setting "n" again replaces its value in place, so it stays ahead of "f". The number does not
    // fit in 32 bits.
    SetNodeAttributeInt(root, L"n", -5000000000);
    SetChildText(root, L"t", L"old");
    SetChildText(root, L"t", L"a<b");
    InsertChildElement(root, L"first", 0);
    InsertChildElement(root, L"last", 2);

    EXPECT_EQ(XMLText(*CopyXMLDocument(*document)),
              LR"(<?xml version="1.0" encoding="windows-1251"?>)"
              LR"(<r n="-5000000000" f="2,5"><first/><t>a&lt;b</t><last/></r>)");
    EXPECT_THROW(SetNodeAttribute(root.child(L"t").first_child(), L"a", L"b"), Error);
}

TEST(XML, TextsComeBackWhole) {
    // The parser turns this text into "&lt; &amp;lt;", and GetChildText decodes it once more,
    // giving "< &lt;".
    const XmlDocument document = ParseXML(L"<r><t>&amp;lt; &amp;amp;lt;</t></r>");
    const XmlNode root = document->first_child();
    EXPECT_EQ(GetChildText(root, L"t"), L"< &lt;");

    // "]]>" would end a CDATA section early, and a parser turns bare line breaks and tabs in an
    // attribute into spaces, so both need special treatment when written.
    AppendCDATASection(AppendChildElement(root, L"c"), L"a]]>b");
    SetNodeAttribute(root, L"lines", L"a\r\n\t\"b\"");
    const XmlDocument again = ParseXML(XMLText(*document));
    EXPECT_EQ(GetNodeText(again->first_child().child(L"c")), L"a]]>b");
    EXPECT_EQ(GetNodeAttribute(again->first_child(), L"lines"), L"a\r\n\t\"b\"");
}

TEST(XML, AnEscapedValueCannotChangeASelection) {
    const XmlDocument document = ParseXML(L"<r><m n='other'/></r>");
    for (const wchar_t* name : {L"a\\", L"ООО \"Д'Арт\"", L"\" or \"1\"=\"1", L"$literal1"}) {
        // The path must find nothing before the element is added and exactly that element
        // afterwards, though those of earlier rounds are still in the document.
        const std::wstring path = L"r/m[@n=\"" + EscapeXPathLiteral(name) + L"\" and @n!='\"']";
        EXPECT_FALSE(SelectNode(*document, path)) << name;
        const XmlNode added = AppendChildElement(document->first_child(), L"m");
        SetNodeAttribute(added, L"n", name);
        EXPECT_EQ(SelectNodeList(*document, path), std::vector{added}) << name;
    }
    EXPECT_ANY_THROW(SelectNode(*document, L"r/m[@n=\"open]"));
}

TEST(XML, NoCharacterIsLostInAFile) {
    // Characters missing from windows-1251 can be written as references in an attribute value or
    // text, but not in a name or a CDATA section, so those two cases need utf-8.
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"<r n=\"Ӕ²北😀№\">Я</r>", "windows-1251"}, {L"<r Ӕ=\"1\"/>", "utf-8"}, {L"<r><![CDATA[北]]></r>", "utf-8"}};
    for (const auto& [markup, encoding] : cases) {
        SaveXMLFile(*ParseXML(markup), L"list.xml");
        EXPECT_THAT(ReadFileBytes(L"list.xml"),
                    StartsWith(std::string("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>\r\n<r"));
        EXPECT_EQ(XMLText(LoadXMLFile(L"list.xml")->document_element()), markup);
    }
}

}  // namespace
}  // namespace qv
