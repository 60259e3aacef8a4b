/*
 * Translates between HTTP messages and the service's calls. ReadCall takes a request apart and
 * compares headers, envelope, namespace and parameters with what the service expects, throwing an
 * Error at the first mismatch. ResultResponse and FaultResponse go the other way and share one
 * envelope. Free text passes through Element, which leaves the escaping to pugixml.
 */
#include "standins/server/uSoap.h"

#include <vector>

#include "platform/uCodePage.h"
#include "platform/uError.h"
#include "platform/uText.h"
#include "shared/uXMLUtils.h"

namespace qv::standin {
namespace {

// Parameter names in their required order, joined by single blanks, because ReadCall compares the
// whole string. A method missing here is refused.
const std::map<std::wstring, std::wstring> kSignatures{
    {L"Connect", L"withinTaskContext authType login pwd errStr"},
    {L"GetSchemeName", L""},
    {L"CloseSession", L""},
    {L"ClientSessionIsAlive", L""},
    {L"GetMetaDataDate2", L""},
    {L"GetMetaData2", L""},
    {L"GetMembers2", L"schemeName providerId cubeName dimensionName hierarchyName levelNames memberPropertiesNames"},
    {L"GetRecordsetData2", L"providerId queryText"},
    {L"GetCellsetData2", L"providerId queryText"},
    {L"WriteBack2", L"data"},
    {L"GetTaskContext", L"taskId"},
    {L"UpdateTaskParams", L"taskId paramsText sectionDivider valuesDivider"},
    {L"UpdateTaskConsts", L"taskId constsText sectionDivider valuesDivider"},
};

void Require(bool holds, const std::wstring& what) {
    if (!holds) {
        throw Error(L"Bad request: " + what);
    }
}

std::wstring Element(const std::wstring& name, const std::wstring& text) {
    pugi::xml_document document;
    document.append_child(name.c_str()).text() = text.c_str();
    return XMLText(document);
}

// The content goes in as it is, so it must already be well-formed XML. The soap prefix declared
// here also serves the fault elements.
HttpResponse Enveloped(int status, const std::wstring& content) {
    return {status,
            Encode(L"<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"" +
                       std::wstring(kEnvelopeNamespace) + L"\"><soap:Body>" + content + L"</soap:Body></soap:Envelope>",
                   CP_UTF8)};
}

}  // namespace

Call ReadCall(const HttpRequest& request, const std::wstring& serviceNamespace) {
    Require(request.verb == "POST", L"verb");
    Require(!request.Header("host").empty(), L"Host");
    Require(request.Header("content-type") == "text/xml; charset=utf-8", L"Content-Type");

    // Blanks count in a value, so this is not the parse that the libraries use.
    pugi::xml_document document;
    // Keeping blank text preserves a value such as a single space. It also turns blanks between
    // elements into nodes, so an indented body fails the namespace check below: its first child is
    // text.
    Require(document.load_string(Decode(request.body, CP_UTF8).c_str(), pugi::parse_default | pugi::parse_ws_pcdata),
            L"XML");
    const XmlNode envelope = document.child(L"soap:Envelope");
    Require(GetNodeAttribute(envelope, L"xmlns:soap") == kEnvelopeNamespace, L"envelope");
    const XmlNode method = envelope.child(L"soap:Body").first_child();
    Require(GetNodeAttribute(method, L"xmlns") == serviceNamespace, L"namespace");

    Call call{method.name(), {}, request};
    // Compared exactly, so a SOAPAction in quotation marks does not match.
    Require(Decode(request.Header("soapaction"), CP_UTF8) == serviceNamespace + call.method, L"SOAPAction");
    std::vector<std::wstring> names;
    for (const XmlNode parameter : method.children()) {
        // The list keeps order and repeats, which the map loses: a queryText sent twice overwrites
        // itself in the map but makes the joined names differ from the signature.
        names.push_back(parameter.name());
        call.parameters[parameter.name()] = GetNodeText(parameter);
    }
    // On the wrapper's path Dispose is accepted with whatever parameters it has; elsewhere it is
    // refused, having no signature.
    const bool isFarewell = request.path == kWrapperPath && call.method == L"Dispose";
    Require(isFarewell || (kSignatures.contains(call.method) && kSignatures.at(call.method) == Join(names, L" ")),
            L"method or parameters");
    return call;
}

HttpResponse ResultResponse(const std::wstring& method, const std::wstring& result,
                            const std::optional<std::wstring>& errStr) {
    // The result is escaped as text even when it is XML itself. Without an errStr the element is
    // left out, while an empty one still gives an empty element.
    return Enveloped(200, L"<" + method + L"Response xmlns=\"" + kDefaultNamespace + L"\">" +
                              Element(method + L"Result", result) + (errStr ? Element(L"errStr", *errStr) : L"") +
                              L"</" + method + L"Response>");
}

HttpResponse FaultResponse(const std::wstring& message) {
    // SOAP 1.1 over HTTP calls for status 500 with a fault.
    return Enveloped(
        500, L"<soap:Fault><faultcode>soap:Server</faultcode>" + Element(L"faultstring", message) + L"</soap:Fault>");
}

}  // namespace qv::standin
