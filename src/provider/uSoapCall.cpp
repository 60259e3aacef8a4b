#include "provider/uSoapCall.h"

#include <algorithm>

#include "platform/uAutomation.h"
#include "platform/uText.h"

namespace qv {
namespace {

// A parser would turn a literal carriage return into a line feed.
bool IsLiteral(wchar_t c) {
    return (c >= L' ' && c < 0x7F) || c == L'\t' || c == L'\n';
}

// Takes one character, which may be a surrogate pair, off the front of the text.
std::wstring TakeCharacterReference(std::wstring_view& text) {
    const bool isPair = text.size() > 1 && IS_SURROGATE_PAIR(text[0], text[1]);
    const int code = isPair ? 0x10000 + ((text[0] - 0xD800) << 10) + (text[1] - 0xDC00) : text[0];
    text.remove_prefix(isPair ? 2 : 1);
    return L"&#" + std::to_wstring(code) + L";";
}

std::wstring EncodeLiteral(std::wstring_view text, ValueForm form) {
    if (form == ValueForm::CData) {
        return L"<![CDATA[" + ReplaceAll(text, L"]]>", L"]]]]><![CDATA[>") + L"]]>";
    }
    return ReplaceAll(ReplaceAll(ReplaceAll(text, L"&", L"&amp;"), L"<", L"&lt;"), L">", L"&gt;");
}

std::wstring BuildSoapEnvelope(const std::wstring& serviceNamespace, const SoapRequest& request) {
    std::wstring text =
        L"<?xml version=\"1.0\" encoding=\"windows-1251\"?>"
        L"<soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
        L" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        L"<soap:Body>";
    text += L"<" + request.method + L" xmlns=\"" +
            ReplaceAll(EncodeSoapValue(serviceNamespace, ValueForm::Plain), L"\"", L"&quot;") + L"\">";
    for (const auto& [name, value] : request.parameters) {
        text += L"<" + (name + (L">" + EncodeSoapValue(value, request.form))) + L"</" + name + L">";
    }
    return text + L"</" + request.method + L"></soap:Body></soap:Envelope>";
}

std::wstring HostOfURL(const std::wstring& url) {
    const std::size_t slashes = url.find(L"//");
    const std::wstring rest = slashes == std::wstring::npos ? L"" : url.substr(slashes + 2);
    return rest.substr(0, rest.find_first_of(L"/?#"));
}

void SetSoapHeaders(const Automation& http, const std::wstring& url, std::size_t length, const std::wstring& action) {
    http.Call(L"setRequestHeader", L"Host", HostOfURL(url));
    http.Call(L"setRequestHeader", L"Content-Type", L"text/xml; charset=utf-8");
    http.Call(L"setRequestHeader", L"Content-Length", std::to_wstring(length));
    http.Call(L"setRequestHeader", L"SOAPAction", action);
}

std::wstring TitleOf(const std::wstring& page) {
    constexpr std::wstring_view kOpen = L"<title>";
    const std::size_t open = page.find(kOpen);
    const std::wstring rest = open == std::wstring::npos ? L"" : page.substr(open + kOpen.size());
    return Trim(rest.substr(0, rest.find(L"</title>")));
}

}  // namespace

std::wstring EncodeSoapValue(std::wstring_view value, ValueForm form) {
    std::wstring encoded = value.empty() ? EncodeLiteral(value, form) : L"";
    while (!value.empty()) {
        const std::wstring_view literal(value.begin(), std::ranges::find_if_not(value, IsLiteral));
        value.remove_prefix(literal.size());
        encoded += literal.empty() ? TakeCharacterReference(value) : EncodeLiteral(literal, form);
    }
    return encoded;
}

SoapResponse::SoapResponse(std::wstring method, std::wstring text, int status)
    : method_(std::move(method)), text_(std::move(text)), status_(status), envelope_(ParseXML(text_)) {}

Answer SoapResponse::Result() const {
    if (const XmlNode result = ResultElement()) {
        return {Trim(GetNodeText(result))};
    }
    const XmlNode fault = Element() ? Element() : Body().first_element_by_path(L"soap:Fault/faultstring");
    if (!fault) {
        return {.error = DescribeForeignAnswer()};
    }
    const std::wstring message = Trim(GetNodeText(fault));
    return {L"<Exception>" + message + L"</Exception>", ErrorText(message)};
}

std::wstring SoapResponse::OutParameter(const wchar_t* name) const {
    return Trim(
        GetNodeText(Element().find_child([&](XmlNode child) { return EqualsIgnoringCase(child.name(), name); })));
}

Dom SoapResponse::Cellset() const {
    if (const auto error = CellsetError()) {
        throw Error(*error);
    }
    return WithDeclaration(ToDom(NodeOf(envelope_)));
}

std::optional<std::wstring> SoapResponse::CellsetError() const {
    if (const XmlNode other = SelectNode(NodeOf(envelope_), L"//GetCellsetDataNewResult")) {
        const std::wstring text = GetNodeText(other);
        return Contains(text, L"Exception") ? std::optional(text) : std::nullopt;
    }
    const Answer answer = Result();
    if (!answer.error.empty()) {
        const std::wstring title = Body() ? L"" : TitleOf(text_);
        return title.empty() ? answer.error : title;
    }
    // The result holds its document as elements or as text, in which a message is not always escaped.
    const XmlDocument parsed = ParseXML(answer.text);
    if (const auto exception = ExceptionIn(parsed ? NodeOf(parsed) : ResultElement())) {
        return exception;
    }
    return answer.text.starts_with(L"<Exception>") ? std::optional(answer.text) : std::nullopt;
}

std::wstring SoapResponse::DescribeForeignAnswer() const {
    if (Trim(text_).empty()) {
        return L"Сервер вернул пустой ответ (HTTP " + std::to_wstring(status_) + L").";
    }
    return !envelope_ && Contains(text_, L"<soap:Envelope") ? L"Ответ сервера получен не полностью." : text_;
}

SoapResponse PostSoapRequest(const std::wstring& url, const std::wstring& serviceNamespace,
                             const SoapRequest& request) {
    const std::wstring envelope = BuildSoapEnvelope(serviceNamespace, request);
    try {
        const Automation http(CreateInstance<IDispatch>(L"Microsoft.XMLHTTP"));
        http.Call(L"open", L"POST", url, false);
        SetSoapHeaders(http, url, envelope.size(), serviceNamespace + request.method);
        http.Call(L"send", envelope);
        return {request.method, http.Get<std::wstring>(L"responseText"), http.Get<int>(L"status")};
    } catch (const Error& error) {
        // The request object's own texts say next to nothing.
        throw Error(L"Не удалось получить ответ сервера: " + error.Message(), error.Code());
    }
}

}  // namespace qv
