// The server's client wrapper component. Its "own protocol" is the sample server's web service, entered by another
// door: tests see its calls and script its faults there. A SOAP fault becomes a failure code.
#include "platform/uAutomation.h"
#include "platform/uBstr.h"
#include "platform/uCodePage.h"
#include "platform/uComServer.h"
#include "platform/uGuard.h"
#include "shared/uQVAddinGeneralUtils.h"
#include "shared/uXMLUtils.h"
#include "standins/server/uSoap.h"

#include "contracts/Wrapper.h"

namespace qv::standin {
namespace {

using Parameters = std::initializer_list<std::pair<const wchar_t*, std::wstring>>;

// Its state is the service's address and whether the last Connect succeeded. The data methods go
// through Ask, which refuses to work without a connection and then uses Post. Connect, Disconnect
// and Dispose call Post directly, so that check doesn't apply to them.
class Wrapper : public TableOnlyObject<IRavelinkCOMWrapper> {
public:
    STDMETHODIMP Connect(BSTR url, BSTR login, BSTR password, LONG authType, VARIANT_BOOL withinTaskContext,
                         BSTR* errorText, VARIANT_BOOL* ok) override {
        return ComGuard([&] {
            std::wstring address = TextOf(url);
            CutToken(address, L"://");
            door_ = L"http://" + CutToken(address, L"/") + Decode(kWrapperPath, CP_UTF8);
            // Cleared before the request, so that a Post that throws leaves the object unconnected
            // and not with the result of an earlier Connect.
            connected_ = false;
            // Type 1 is sent as "atWindows" and every other number as "adPwdSHA512".
            const XmlDocument answer = Post(L"Connect", {{L"withinTaskContext", BoolToText(withinTaskContext)},
                                                         {L"authType", authType == 1 ? L"atWindows" : L"adPwdSHA512"},
                                                         {L"login", TextOf(login)},
                                                         {L"pwd", TextOf(password)},
                                                         {L"errStr", L""}});
            // A refused login isn't raised as an error here: the flag becomes false, and the
            // caller gets the server's text with it. Only the exact text "true" counts as success.
            connected_ = TextIn(answer, L"ConnectResult") == L"true";
            Out(errorText) = Bstr(TextIn(answer, L"errStr")).Detach();
            Out(ok) = ToVariantBool(connected_);
        });
    }
    STDMETHODIMP Disconnect() override {
        return ComGuard([&] {
            // The flag falls before the request goes out. A second Disconnect therefore sends
            // nothing, and the object counts as disconnected even if CloseSession fails.
            if (std::exchange(connected_, false)) {
                Post(L"CloseSession", {});
            }
        });
    }
    STDMETHODIMP Get_Connected(VARIANT_BOOL* connected) override {
        return ComGuard([&] { Out(connected) = ToVariantBool(connected_); });
    }
    STDMETHODIMP Dispose() override {
        // Sent whatever the connection's state, which it leaves as it was. It needs an earlier
        // Connect, which sets the address.
        return ComGuard([&] { Post(L"Dispose", {}); });
    }

    STDMETHODIMP Writeback(BSTR data, BSTR* answer) override {
        return Ask(answer, L"WriteBack2", {{L"data", TextOf(data)}});
    }
    STDMETHODIMP GetMetadataDate(BSTR* answer) override { return Ask(answer, L"GetMetaDataDate2", {}); }
    STDMETHODIMP GetMetadata(BSTR* answer) override { return Ask(answer, L"GetMetaData2", {}); }
    STDMETHODIMP GetMembers(BSTR providerId, BSTR cube, BSTR dimension, BSTR hierarchy, BSTR levelNames,
                            BSTR propertyNames, BSTR* answer) override {
        // The scheme is sent empty, as the caller has no argument for it.
        return Ask(answer, L"GetMembers2",
                   {{L"schemeName", L""},
                    {L"providerId", TextOf(providerId)},
                    {L"cubeName", TextOf(cube)},
                    {L"dimensionName", TextOf(dimension)},
                    {L"hierarchyName", TextOf(hierarchy)},
                    {L"levelNames", TextOf(levelNames)},
                    {L"memberPropertiesNames", TextOf(propertyNames)}});
    }
    STDMETHODIMP GetRecordsetData(BSTR providerId, BSTR query, BSTR* answer) override {
        return Query(answer, L"GetRecordsetData2", providerId, query);
    }
    STDMETHODIMP GetCellsetData(BSTR providerId, BSTR query, BSTR* answer) override {
        return Query(answer, L"GetCellsetData2", providerId, query);
    }
    STDMETHODIMP UpdateTaskParams(LONG taskId, BSTR text, BSTR sections, BSTR values, BSTR* answer) override {
        return Update(answer, L"UpdateTaskParams", L"paramsText", taskId, text, sections, values);
    }
    STDMETHODIMP UpdateTaskConsts(LONG taskId, BSTR text, BSTR sections, BSTR values, BSTR* answer) override {
        return Update(answer, L"UpdateTaskConsts", L"constsText", taskId, text, sections, values);
    }
    STDMETHODIMP GetTaskContext(LONG taskId, BSTR* answer) override {
        return Ask(answer, L"GetTaskContext", {{L"taskId", std::to_wstring(taskId)}});
    }

    // Callers of these slots get E_NOTIMPL, and nothing is sent to the server.
    STDMETHODIMP Reserved10() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved12() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved18() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved19() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved20() override { return E_NOTIMPL; }

private:
    // Takes the first element of that name at any depth, so that callers needn't walk the SOAP
    // envelope. The name is compared together with its prefix.
    static std::wstring TextIn(const XmlDocument& answer, const std::wstring& element) {
        return GetNodeText(NodeOf(answer).find_node([&](XmlNode node) { return node.name() == element; }));
    }

    // Sends one SOAP request and gives the parsed answer, or throws. The method's element declares
    // the default namespace, and the parameters inherit it because they are written inside without
    // a prefix.
    XmlDocument Post(const std::wstring& method, Parameters parameters) const {
        pugi::xml_document request;
        const XmlNode envelope = request.append_child(L"soap:Envelope");
        SetNodeAttribute(envelope, L"xmlns:soap", kEnvelopeNamespace);
        const XmlNode call = AppendChildElement(AppendChildElement(envelope, L"soap:Body"), method.c_str());
        SetNodeAttribute(call, L"xmlns", kDefaultNamespace);
        for (const auto& [name, value] : parameters) {
            SetChildText(call, name, value);
        }

        // Each call has a request object of its own. The false given to "open" makes it
        // synchronous, so the answer is complete when "send" returns.
        const Automation http(CreateInstance<IDispatch>(L"Microsoft.XMLHTTP"));
        http.Call(L"open", L"POST", door_, false);
        http.Call(L"setRequestHeader", L"Content-Type", L"text/xml; charset=utf-8");
        http.Call(L"setRequestHeader", L"SOAPAction", kDefaultNamespace + method);
        http.Call(L"send", XMLText(request));
        XmlDocument answer = ParseXML(http.Get<std::wstring>(L"responseText"));
        // An answer that can't be parsed counts as a lost connection, whatever its status. One
        // that can be, but has a status other than 200, is a fault, and its "faultstring" becomes
        // the error's message.
        if (!answer || http.Get<int>(L"status") != 200) {
            throw Error(answer ? TextIn(answer, L"faultstring") : L"Связь с сервером прервана");
        }
        return answer;
    }

    // The result is read from the element named after the method: "GetMetaData2" is answered in
    // "GetMetaData2Result". The parameters are a view of the caller's temporary list, which is
    // enough because the request ends before Ask returns.
    HRESULT Ask(BSTR* answer, const std::wstring& method, Parameters parameters) const {
        return ComGuard([&] {
            // Checked inside the guard, so that the throw becomes a failure code and doesn't cross
            // the COM boundary.
            if (!connected_) {
                throw Error(L"Подключение не установлено");
            }
            Out(answer) = Bstr(TextIn(Post(method, parameters), method + L"Result")).Detach();
        });
    }

    HRESULT Query(BSTR* answer, const wchar_t* method, BSTR providerId, BSTR query) const {
        return Ask(answer, method, {{L"providerId", TextOf(providerId)}, {L"queryText", TextOf(query)}});
    }

    // Parameters and constants differ in the method and in the name of the element that carries
    // the text, so both are passed in.
    HRESULT Update(BSTR* answer, const wchar_t* method, const wchar_t* textName, LONG taskId, BSTR text, BSTR sections,
                   BSTR values) const {
        return Ask(answer, method,
                   {{L"taskId", std::to_wstring(taskId)},
                    {textName, TextOf(text)},
                    {L"sectionDivider", TextOf(sections)},
                    {L"valuesDivider", TextOf(values)}});
    }

    // Empty until the first Connect. It stays after Disconnect.
    std::wstring door_;
    bool connected_ = false;
};

}  // namespace
}  // namespace qv::standin

std::span<const qv::ComClass> qv::ServedClasses() {
    // Static, because the span that is returned only points at the array.
    static const ComClass kClasses[]{{__uuidof(RavelinkCOMWrapper), L"Standin.RavelinkCOMWrapper",
                                      L"Stand-in for the server's client wrapper",
                                      CreateServedObject<standin::Wrapper>}};
    return kClasses;
}
