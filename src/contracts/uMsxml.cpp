#include "contracts/uMsxml.h"

#include "platform/uBstr.h"

namespace qv {
namespace {

constexpr CLSID kDocumentClass{0xF5078F32, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}};
constexpr IID kDocumentInterface{0x2933BF95, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

ComPtr<IXMLDOMDocument2> CreateDom() {
    ComPtr<IXMLDOMDocument2> document;
    Check(CoCreateInstance(kDocumentClass, nullptr, CLSCTX_INPROC_SERVER, kDocumentInterface,
                           reinterpret_cast<void**>(document.GetAddressOf())));
    // Nothing that a server or a file names may make the parser fetch anything.
    Check(document->put_resolveExternals(VARIANT_FALSE));
    return document;
}

}  // namespace

ComPtr<IXMLDOMDocument2> ParseDom(BSTR markup) {
    auto document = CreateDom();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    document->loadXML(markup, &loaded);
    return loaded != VARIANT_FALSE ? document : nullptr;
}

std::wstring DomText(IXMLDOMDocument2* document) {
    // Not the document's own markup: under Wine that takes half a minute for 100,000 members.
    ComPtr<IXMLDOMElement> root;
    if (document != nullptr) {
        CheckCall(document->get_documentElement(&root));
    }
    Bstr markup;
    if (root) {
        CheckCall(root->get_xml(markup.Put()));
    }
    return markup.Text();
}

}  // namespace qv
