#include "contracts/uProvider.h"

#include "platform/uBstr.h"
#include "platform/uText.h"

namespace qv {
namespace {

std::wstring AttributeValue(const std::wstring& text) {
    return L'"' + ReplaceAll(ReplaceAll(ReplaceAll(text, L"&", L"&amp;"), L"<", L"&lt;"), L"\"", L"&quot;") + L'"';
}

// A member list without members: handing over the whole one would cost a parse that nobody reads.
ComPtr<IXMLDOMDocument2> StampedList(const MemberListStamp& stamp) {
    return ParseDom(Bstr(L"<function_result URL=" + AttributeValue(stamp.url) + L"><Dimension processing_date=" +
                         AttributeValue(stamp.processingDate) + L"/></function_result>")
                        .Get());
}

std::optional<std::wstring> TextIf(VARIANT_BOOL delivered, const ComPtr<IXMLDOMDocument2>& document) {
    return delivered != VARIANT_FALSE ? std::optional(DomText(document.Get())) : std::nullopt;
}

}  // namespace

const RavelinkTable& Provider::Table() const {
    Check(provider_ ? S_OK : E_POINTER);
    return TableOf(provider_.Get());
}

template <class Slot>
std::wstring Provider::Text(Slot slot) const {
    Bstr text;
    if (provider_) {
        (Table().*slot)(text.InOut(), provider_.Get());
    }
    return text.Text();
}

Provider Provider::Create() {
    return Provider(CreateInstance<IRavelink>(kRavelinkClass));
}

std::wstring Provider::URL() const {
    return Text(&RavelinkTable::URL);
}

std::wstring Provider::Scheme() const {
    return Text(&RavelinkTable::Scheme);
}

std::wstring Provider::LastError() const {
    return Text(&RavelinkTable::LastError);
}

std::wstring Provider::LastWarning() const {
    return Text(&RavelinkTable::LastWarning);
}

bool Provider::Connected() const {
    return provider_ && Table().Connected(provider_.Get()) != VARIANT_FALSE;
}

bool Provider::ClientSessionIsAlive() const {
    return provider_ && Table().ClientSessionIsAlive(provider_.Get()) != VARIANT_FALSE;
}

void Provider::ClearCache() const {
    if (provider_) {
        Table().ClearCache(provider_.Get());
    }
}

void Provider::Disconnect() const {
    if (provider_) {
        Table().Disconnect(provider_.Get());
    }
}

void Provider::FreeProvider() const {
    if (provider_) {
        Table().FreeProvider(provider_.Get());
    }
}

std::optional<std::wstring> Provider::Connect(const ConnectRequest& request) const {
    Bstr scheme(request.schemeName);
    const VARIANT_BOOL connected = Table().Connect(provider_.Get(), Bstr(request.url).Get(), Bstr(request.login).Get(),
                                                   Bstr(request.password).Get(), static_cast<INT>(request.authType),
                                                   scheme.InOut(), ToVariantBool(request.withinTaskContext));
    return connected != VARIANT_FALSE ? std::optional(scheme.Text()) : std::nullopt;
}

std::optional<std::wstring> Provider::GetMetaData() const {
    ComPtr<IXMLDOMDocument2> metadata;
    return TextIf(Table().GetMetaData(provider_.Get(), metadata.GetAddressOf()), metadata);
}

std::optional<std::wstring> Provider::GetRecordsetData(const std::wstring& providerId,
                                                       const std::wstring& query) const {
    ComPtr<IXMLDOMDocument2> data;
    return TextIf(
        Table().GetRecordsetData(provider_.Get(), Bstr(providerId).Get(), Bstr(query).Get(), data.GetAddressOf()),
        data);
}

std::wstring Provider::GetMemberList(const MemberRequest& request) const {
    ComPtr<IXMLDOMDocument2> list;
    Table().GetMemberList(list.GetAddressOf(), provider_.Get(), Bstr(request.providerId).Get(),
                          Bstr(request.cube).Get(), Bstr(request.dimension).Get(), Bstr(request.hierarchy).Get(),
                          Bstr(request.levelNames).Get(), Bstr(request.propertyNames).Get());
    return DomText(list.Get());
}

std::optional<std::wstring> Provider::UpdateMemberList(const MemberRequest& request,
                                                       const MemberListStamp& stored) const {
    ComPtr<IXMLDOMDocument2> list;
    const VARIANT_BOOL renewed = Table().UpdateMemberList(
        provider_.Get(), Bstr(request.providerId).Get(), StampedList(stored).Get(), list.GetAddressOf(),
        Bstr(request.cube).Get(), Bstr(request.dimension).Get(), Bstr(request.hierarchy).Get(),
        Bstr(request.levelNames).Get(), Bstr(request.propertyNames).Get());
    return TextIf(renewed, list);
}

}  // namespace qv
