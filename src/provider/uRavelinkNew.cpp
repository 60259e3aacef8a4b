/*
 * Reaches the server through the client wrapper, a COM component created once in the constructor.
 * Apart from connecting and closing, requests go through Call, which converts the arguments,
 * checks the result code and gives back the text unread. The base class then parses, stamps and
 * caches what FetchMetadata and FetchMembers bring. Connect and Disconnect maintain url_, by which
 * the base class judges cached documents.
 */
#include "provider/uRavelinkNew.h"

#include "platform/uBstr.h"
#include "shared/uRusDlg.h"

namespace qv {
namespace {

// A method's argument for as long as the call lasts.
class TextArgument {
public:
    explicit TextArgument(const std::wstring& text) : text_(text) {}
    operator BSTR() const { return text_.Get(); }

private:
    Bstr text_;
};

// The two overloads let Call pass texts and numbers alike. The temporary made here lives to the
// end of the full expression, so the BSTR stays valid until the wrapper's method has returned.
TextArgument Pass(const std::wstring& text) {
    return TextArgument(text);
}

long Pass(int number) {
    return number;
}

}  // namespace

IRavelinkCOMWrapper& TRavelinkNew::Wrapper() const {
    // The constructor does not raise, so a transport without its component exists, and its calls
    // fail here with the reason kept from creation.
    if (!wrapper_) {
        throw Error(creationError_);
    }
    return *wrapper_.Get();
}

// The wrapper's method takes its result as the last parameter:
// Call(&IRavelinkCOMWrapper::GetTaskContext, 7) becomes GetTaskContext(7, text.Put()). A failed
// call raises, so an Answer from here has an empty error; a failure that the server describes in
// its text is found by DocumentOf.
template <class Method, class... Arguments>
Answer TRavelinkNew::Call(Method method, const Arguments&... arguments) const {
    Bstr text;
    CheckCall((Wrapper().*method)(Pass(arguments)..., text.Put()));
    return {text.Text()};
}

TRavelinkNew::TRavelinkNew() {
    try {
        wrapper_ = CreateInstance<IRavelinkCOMWrapper>(__uuidof(RavelinkCOMWrapper));
    } catch (const Error& error) {
        creationError_ = L"Не удалось создать клиентский компонент сервера: " + error.Message();
        SetLastError(creationError_);
        ShowError(creationError_);
    }
}

TRavelinkNew::~TRavelinkNew() {
    // The session is closed while the component still works; after Dispose it is too late. Calls
    // from a destructor reach this class's own versions.
    if (Connected()) {
        Disconnect();
    }
    if (wrapper_) {
        wrapper_->Dispose();
    }
}

bool TRavelinkNew::Connected() const {
    VARIANT_BOOL connected = VARIANT_FALSE;
    // A missing component or a failed query counts as not connected, so this can be asked at any
    // time without raising.
    return wrapper_ && SUCCEEDED(wrapper_->Get_Connected(&connected)) && connected != VARIANT_FALSE;
}

std::wstring TRavelinkNew::Connect(const ConnectRequest& request) {
    Bstr reason;
    VARIANT_BOOL ok = VARIANT_FALSE;
    // A connection can fail in two ways: the call itself fails and CheckCall raises, or it
    // completes with a false `ok` and the wrapper gives its reason.
    CheckCall(Wrapper().Connect(Pass(request.url), Pass(request.login), Pass(request.password),
                                static_cast<long>(request.authType), ToVariantBool(request.withinTaskContext),
                                reason.Put(), &ok));
    if (ok == VARIANT_FALSE) {
        throw Error(reason.Text());
    }
    // Set only after both checks, and just as the caller wrote it: cached URLs are compared as
    // plain text, so another spelling of the same address counts as another server.
    url_ = request.url;
    return request.schemeName;
}

void TRavelinkNew::Disconnect() {
    if (wrapper_) {
        wrapper_->Disconnect();
    }
    // With an empty URL, IsOtherServer accepts cached member lists from any server.
    url_.clear();
}

Answer TRavelinkNew::GetMetadataDate() {
    return Call(&IRavelinkCOMWrapper::GetMetadataDate);
}

Answer TRavelinkNew::GetRecordsetData(const std::wstring& providerId, const std::wstring& query) {
    return Call(&IRavelinkCOMWrapper::GetRecordsetData, providerId, query);
}

Dom TRavelinkNew::GetCellsetData(const std::wstring& providerId, const std::wstring& query) {
    // Parsed here and not by the caller, so an "Exception" document raises instead of passing for
    // a cellset.
    return ToDom(NodeOf(DocumentOf(Call(&IRavelinkCOMWrapper::GetCellsetData, providerId, query))));
}

Answer TRavelinkNew::Writeback(const std::wstring& data) {
    return Call(&IRavelinkCOMWrapper::Writeback, data);
}

Answer TRavelinkNew::GetTaskContext(int taskId) {
    return Call(&IRavelinkCOMWrapper::GetTaskContext, taskId);
}

Answer TRavelinkNew::UpdateTaskParams(const TaskUpdate& update) {
    return Call(&IRavelinkCOMWrapper::UpdateTaskParams, update.taskId, update.text, update.sectionDivider,
                update.valuesDivider);
}

Answer TRavelinkNew::UpdateTaskConsts(const TaskUpdate& update) {
    return Call(&IRavelinkCOMWrapper::UpdateTaskConsts, update.taskId, update.text, update.sectionDivider,
                update.valuesDivider);
}

Answer TRavelinkNew::FetchMetadata() {
    return Call(&IRavelinkCOMWrapper::GetMetadata);
}

Answer TRavelinkNew::FetchMembers(const MemberRequest& request) {
    // The level names go to the server, so the list may come back with only part of the hierarchy;
    // HasWantedLevels checks for that before a cached copy is used again.
    return Call(&IRavelinkCOMWrapper::GetMembers, request.providerId, request.cube, request.dimension,
                request.hierarchy, request.levelNames, request.propertyNames);
}

}  // namespace qv
