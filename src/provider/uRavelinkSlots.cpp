#include "provider/uRavelinkSlots.h"

#include "platform/uBstr.h"
#include "platform/uGuard.h"
#include "platform/uText.h"
#include "provider/uRavelink.h"

namespace qv {
namespace {

using Transport = TRavelinkAbstract;

// A variable that cannot get its text is left empty.
void Store(BSTR* variable, const std::wstring& text) noexcept {
    if (variable != nullptr) {
        SysFreeString(std::exchange(*variable, SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))));
    }
}

void Store(IXMLDOMDocument2** variable, Dom document) noexcept {
    if (variable != nullptr) {
        if (IXMLDOMDocument2* previous = std::exchange(*variable, document.Detach())) {
            previous->Release();
        }
    }
}

// Runs the body on the transport. When it fails, the reason is in LastError and the result is false.
template <class Body>
bool Forward(IRavelink* self, Body&& body) noexcept {
    TRavelink_& provider = TRavelink_::Of(self);
    try {
        body(*provider.CurrentTransport());
        return true;
    } catch (...) {
        Attempt([&] { provider.SetLastError(CurrentError().Message()); });
        return false;
    }
}

// The same for the methods that start with no error and no warning.
template <class Body>
bool ForwardAfresh(IRavelink* self, Body&& body) noexcept {
    return Forward(self, [&](Transport& transport) {
        transport.ClearErrors();
        body(transport);
    });
}

template <class Body>
void ForwardForText(BSTR* result, IRavelink* self, Body&& body) noexcept {
    Answer answer;
    ForwardAfresh(self, [&](Transport& transport) {
        answer = body(transport);
        transport.SetLastError(answer.error);
    });
    Store(result, answer.text);
}

// A failure leaves an "Exception" document in the variable.
template <class Body>
bool ForwardForDocument(IXMLDOMDocument2** result, IRavelink* self, Body&& body) noexcept {
    Dom document;
    const bool worked = ForwardAfresh(self, [&](Transport& transport) { document = body(transport); });
    Store(result, worked ? document : ValueOr([&] { return ExceptionDom(TRavelink_::Of(self).LastError()); }));
    return worked;
}

template <const std::wstring& (Transport::*Field)() const>
void WINAPI TextField(BSTR* result, IRavelink* self) {
    const auto transport = TRavelink_::Of(self).ExistingTransport();
    Store(result, ValueOr([&] { return transport ? (*transport.*Field)() : std::wstring(); }));
}

template <Answer (Transport::*Update)(const TaskUpdate&)>
void WINAPI UpdateTask(BSTR* result, IRavelink* self, INT taskId, BSTR text, BSTR sectionDivider, BSTR valuesDivider) {
    ForwardForText(result, self, [&](Transport& transport) {
        return (transport.*Update)({taskId, TextOf(text), TextOf(sectionDivider), TextOf(valuesDivider)});
    });
}

std::wstring TextAt(IXMLDOMDocument2* document, const wchar_t* path) {
    ComPtr<IXMLDOMNode> node;
    Bstr text;
    if (document != nullptr && document->selectSingleNode(Bstr(path).Get(), &node) == S_OK) {
        CheckCall(node->get_text(text.Put()));
    }
    return text.Text();
}

HRESULT WINAPI QueryInterface(IRavelink* self, REFIID iid, void** object) {
    return TRavelink_::Of(self).QueryInterface(iid, object);
}

ULONG WINAPI AddRef(IRavelink* self) {
    return TRavelink_::Of(self).AddRef();
}

ULONG WINAPI Release(IRavelink* self) {
    return TRavelink_::Of(self).Release();
}

void WINAPI LastError(BSTR* result, IRavelink* self) {
    Store(result, ValueOr([&] { return TRavelink_::Of(self).LastError(); }));
}

VARIANT_BOOL WINAPI Connected(IRavelink* self) {
    const auto transport = TRavelink_::Of(self).ExistingTransport();
    return ToVariantBool(transport && transport->Connected());
}

void WINAPI ClearCache(IRavelink* self) {
    if (TRavelink_::Of(self).HasChosen()) {
        ForwardAfresh(self, [](Transport& transport) { transport.ClearCache(); });
    }
}

void WINAPI FreeProvider(IRavelink* self) {
    TRavelink_::Of(self).FreeProvider();
}

VARIANT_BOOL WINAPI Connect(IRavelink* self, BSTR url, BSTR login, BSTR password, INT authType, BSTR* schemeName,
                            VARIANT_BOOL withinTaskContext) {
    const auto connect = [&](Transport& transport) {
        try {
            Store(schemeName, transport.Connect({TextOf(url), TextOf(login), TextOf(password), AuthType{authType},
                                                 TextOf(Out(schemeName)), withinTaskContext != VARIANT_FALSE}));
        } catch (const Error& error) {
            // Whatever the server quotes, users must be able to pass the message on. The same characters inside a
            // longer word or number are not the password, and hiding them there would garble the text.
            throw Error(ReplaceStandalone(error.Message(), TextOf(password), L"***"));
        }
    };
    return ToVariantBool(Attempt([&] { TRavelink_::Of(self).ChooseTransport(TextOf(url)); }) &&
                         ForwardAfresh(self, connect));
}

void WINAPI Disconnect(IRavelink* self) {
    if (TRavelink_::Of(self).ExistingTransport()) {
        Forward(self, [](Transport& transport) { transport.Disconnect(); });
    }
}

void WINAPI GetMetadataDate(BSTR* result, IRavelink* self) {
    ForwardForText(result, self, [](Transport& transport) { return transport.GetMetadataDate(); });
}

VARIANT_BOOL WINAPI GetMetaData(IRavelink* self, IXMLDOMDocument2** document) {
    return ToVariantBool(
        ForwardForDocument(document, self, [](Transport& transport) { return transport.GetMetaData(); }));
}

void WINAPI Writeback(BSTR* result, IRavelink* self, BSTR data) {
    ForwardForText(result, self, [&](Transport& transport) { return transport.Writeback(TextOf(data)); });
}

VARIANT_BOOL WINAPI ClientSessionIsAlive(IRavelink* self) {
    return ToVariantBool(ValueOr([&] { return TRavelink_::Of(self).CurrentTransport()->ClientSessionIsAlive(); }));
}

MemberRequest RequestOf(BSTR providerId, BSTR cube, BSTR dimension, BSTR hierarchy, BSTR levels, BSTR properties) {
    return {TextOf(providerId), TextOf(cube), TextOf(dimension), TextOf(hierarchy), TextOf(levels), TextOf(properties)};
}

void WINAPI GetMemberList(IXMLDOMDocument2** result, IRavelink* self, BSTR providerId, BSTR cube, BSTR dimension,
                          BSTR hierarchy, BSTR levels, BSTR properties) {
    ForwardForDocument(result, self, [&](Transport& transport) {
        return transport.GetMemberList(RequestOf(providerId, cube, dimension, hierarchy, levels, properties));
    });
}

VARIANT_BOOL WINAPI GetRecordsetData(IRavelink* self, BSTR providerId, BSTR query, IXMLDOMDocument2** data) {
    return ToVariantBool(ForwardForDocument(data, self, [&](Transport& transport) {
        return ToDom(NodeOf(DocumentOf(transport.GetRecordsetData(TextOf(providerId), TextOf(query)))));
    }));
}

VARIANT_BOOL WINAPI GetCellsetData(IRavelink* self, BSTR providerId, BSTR query, IXMLDOMDocument2** data,
                                   BSTR* errorText) {
    Dom cellset;
    const bool worked = ForwardAfresh(
        self, [&](Transport& transport) { cellset = transport.GetCellsetData(TextOf(providerId), TextOf(query)); });
    Store(data, cellset);
    // An out argument holds nothing of the caller's that could be freed.
    if (errorText != nullptr) {
        *errorText = nullptr;
        LastError(errorText, self);
    }
    return ToVariantBool(worked);
}

// True for a renewal that failed as well: the caller then finds the reason in LastError.
VARIANT_BOOL WINAPI UpdateMemberList(IRavelink* self, BSTR providerId, IXMLDOMDocument2* source,
                                     IXMLDOMDocument2** destination, BSTR cube, BSTR dimension, BSTR hierarchy,
                                     BSTR levels, BSTR properties) {
    const auto request = [&] { return RequestOf(providerId, cube, dimension, hierarchy, levels, properties); };
    bool refresh = true;
    ForwardAfresh(self, [&](Transport& transport) {
        refresh = transport.DimensionNeedsRefresh(
            request(),
            {TextAt(source, L"function_result/@URL"), TextAt(source, L"function_result/Dimension/@processing_date")});
    });
    if (refresh) {
        ForwardForDocument(destination, self,
                           [&](Transport& transport) { return transport.RenewMemberList(request()); });
    }
    return ToVariantBool(refresh);
}

void WINAPI GetTaskContext(BSTR* result, IRavelink* self, INT taskId) {
    ForwardForText(result, self, [&](Transport& transport) { return transport.GetTaskContext(taskId); });
}

}  // namespace

const RavelinkTable kRavelinkSlots{
    .QueryInterface = QueryInterface,
    .AddRef = AddRef,
    .Release = Release,
    .URL = TextField<&Transport::URL>,
    .Scheme = TextField<&Transport::Scheme>,
    .LastError = LastError,
    .LastWarning = TextField<&Transport::LastWarning>,
    .Connected = Connected,
    .ClearCache = ClearCache,
    .FreeProvider = FreeProvider,
    .Connect = Connect,
    .Disconnect = Disconnect,
    .GetMetadataDate = GetMetadataDate,
    .GetMetaData = GetMetaData,
    .Writeback = Writeback,
    .ClientSessionIsAlive = ClientSessionIsAlive,
    .GetMemberList = GetMemberList,
    .GetRecordsetData = GetRecordsetData,
    .GetCellsetData = GetCellsetData,
    .UpdateMemberList = UpdateMemberList,
    .GetTaskContext = GetTaskContext,
    .UpdateTaskParams = UpdateTask<&Transport::UpdateTaskParams>,
    .UpdateTaskConsts = UpdateTask<&Transport::UpdateTaskConsts>,
};

}  // namespace qv
