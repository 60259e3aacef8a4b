#include "contracts/uMsxml.h"

#include "platform/uBstr.h"

namespace qv {

ComPtr<IXMLDOMDocument2> CreateDom() {
    auto document = CreateInstance<IXMLDOMDocument2>(__uuidof(DOMDocument30));
    // Nothing that a server or a file names may make the parser fetch anything.
    Check(document->put_resolveExternals(VARIANT_FALSE));
    return document;
}

ComPtr<IXMLDOMDocument2> ParseDom(BSTR markup) {
    auto document = CreateDom();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    document->loadXML(markup, &loaded);
    return loaded != VARIANT_FALSE ? document : nullptr;
}

std::wstring DomText(IXMLDOMDocument2* document) {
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
