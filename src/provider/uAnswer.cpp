#include "provider/uAnswer.h"

#include <algorithm>

#include "platform/uBstr.h"
#include "platform/uText.h"
#include "platform/uVariant.h"

namespace qv {

std::wstring ErrorText(const std::wstring& reason) {
    return Trim(reason).empty() ? L"Сервер вернул пустой ответ." : reason;
}

std::optional<std::wstring> ExceptionIn(XmlNode node) {
    const XmlNode exception = node.child(L"Exception");
    return exception ? std::optional(ErrorText(GetNodeText(exception))) : std::nullopt;
}

XmlDocument DocumentOf(const Answer& answer) {
    if (!answer.error.empty()) {
        throw Error(answer.error);
    }
    XmlDocument document = ParseXML(answer.text);
    if (!document) {
        throw Error(ErrorText(answer.text));
    }
    if (const auto exception = ExceptionIn(NodeOf(document))) {
        throw Error(*exception);
    }
    return document;
}

Dom ToDom(XmlNode document) {
    // A declaration would name an encoding that this text is not in.
    Dom dom = ParseDom(Bstr(XMLText(document.last_child())).Get());
    if (!dom) {
        throw Error(L"Ответ сервера не является корректным XML-документом.");
    }
    return dom;
}

Dom WithDeclaration(Dom document) {
    ComPtr<IXMLDOMProcessingInstruction> declaration;
    ComPtr<IXMLDOMElement> root;
    CheckCall(document->createProcessingInstruction(
        Bstr(L"xml").Get(), Bstr(LR"(version="1.0" encoding="windows-1251")").Get(), &declaration));
    CheckCall(document->get_documentElement(&root));
    CheckCall(document->insertBefore(declaration.Get(), Variant(root.Get()).Raw(), nullptr));
    return document;
}

Dom ExceptionDom(std::wstring message) {
    // The message may be a raw answer, with characters that no XML can hold.
    std::ranges::replace_if(
        message, [](wchar_t c) { return (c < L' ' && c != L'\r' && c != L'\n') || c >= 0xFFFE; }, L' ');
    const XmlDocument document = CreateXMLDocument();
    AppendCDATASection(AppendChildElement(NodeOf(document), L"Exception"), message);
    return ToDom(NodeOf(document));
}

}  // namespace qv
