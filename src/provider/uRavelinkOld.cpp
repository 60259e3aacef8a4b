#include "provider/uRavelinkOld.h"

#include "platform/uCommaText.h"
#include "platform/uGuard.h"
#include "platform/uText.h"
#include "shared/uQVAddinGeneralUtils.h"
#include "shared/uQVAddinRegUtils.h"

namespace qv {
namespace {

std::wstring ServiceNamespace() {
    constexpr const wchar_t* kDefault = L"http://tempuri.org/";
    const std::wstring stored = ReadRegistryString(ConnectionKey, L"ServiceNamespace", kDefault);
    return stored.empty() ? kDefault : stored;
}

std::wstring NormalizeCommaList(const std::wstring& list) {
    return Join(ParseCommaText(list, Blanks::AreText), L",");
}

SoapRequest QueryRequest(const wchar_t* method, const std::wstring& providerId, const std::wstring& query) {
    return {method, {{L"providerId", providerId}, {L"queryText", query}}};
}

SoapRequest UpdateRequest(const wchar_t* method, const wchar_t* textName, const TaskUpdate& update) {
    return {method,
            {{L"taskId", std::to_wstring(update.taskId)},
             {textName, update.text},
             {L"sectionDivider", update.sectionDivider},
             {L"valuesDivider", update.valuesDivider}}};
}

}  // namespace

TRavelinkOld::~TRavelinkOld() {
    Attempt([&] { Disconnect(); });
}

std::wstring TRavelinkOld::Connect(const ConnectRequest& request) {
    connected_ = false;
    url_ = request.url;
    namespace_ = ServiceNamespace();
    LogIn(request);

    // The scheme name goes into every document and request, so there is no connection without it.
    const Answer scheme = CallWebMethod({L"GetSchemeName"}).Result();
    if (!scheme.error.empty()) {
        // The login opened a session on the server, which nobody would close.
        Attempt([&] { CallWebMethod({L"CloseSession"}); });
        throw Error(scheme.error);
    }
    connected_ = true;
    return scheme_ = scheme.text;
}

void TRavelinkOld::LogIn(const ConnectRequest& request) const {
    const SoapResponse response =
        CallWebMethod({L"Connect",
                       {{L"withinTaskContext", BoolToText(request.withinTaskContext)},
                        {L"authType", request.authType == AuthType::Windows ? L"atWindows" : L"adPwdSHA512"},
                        {L"login", request.login},
                        {L"pwd", request.password},
                        {L"errStr", L""}}});
    const Answer answer = response.Result();
    if (EqualsIgnoringCase(answer.text, L"false")) {
        throw Error(response.OutParameter(L"errStr"));
    }
    if (!EqualsIgnoringCase(answer.text, L"true")) {
        // An error page may quote the request.
        throw Error(ReplaceAll(ErrorText(answer.text.empty() ? answer.error : answer.text),
                               EncodeSoapValue(request.password, ValueForm::CData), L""));
    }
}

void TRavelinkOld::Disconnect() {
    const Finally forget([&] {
        url_.clear();
        scheme_.clear();
    });
    if (std::exchange(connected_, false)) {
        CallWebMethod({L"CloseSession"});
    }
}

bool TRavelinkOld::ClientSessionIsAlive() {
    // A call that does not get through says nothing of the session.
    return connected_ && ValueOr([&] {
               return connected_ = EqualsIgnoringCase(CallWebMethod({L"ClientSessionIsAlive"}).Result().text, L"true");
           });
}

Answer TRavelinkOld::GetMetadataDate() {
    return CallWebMethod({L"GetMetaDataDate2"}).Result();
}

Answer TRavelinkOld::GetRecordsetData(const std::wstring& providerId, const std::wstring& query) {
    return CallWebMethod(QueryRequest(L"GetRecordsetData2", providerId, query)).Result();
}

Dom TRavelinkOld::GetCellsetData(const std::wstring& providerId, const std::wstring& query) {
    return CallWebMethod(QueryRequest(L"GetCellsetData2", providerId, query)).Cellset();
}

Answer TRavelinkOld::Writeback(const std::wstring& data) {
    return CallWebMethod({L"WriteBack2", {{L"data", data}}}).Result();
}

Answer TRavelinkOld::GetTaskContext(int taskId) {
    return CallWebMethod({L"GetTaskContext", {{L"taskId", std::to_wstring(taskId)}}}).Result();
}

Answer TRavelinkOld::UpdateTaskParams(const TaskUpdate& update) {
    return CallWebMethod(UpdateRequest(L"UpdateTaskParams", L"paramsText", update)).Result();
}

Answer TRavelinkOld::UpdateTaskConsts(const TaskUpdate& update) {
    return CallWebMethod(UpdateRequest(L"UpdateTaskConsts", L"constsText", update)).Result();
}

Answer TRavelinkOld::FetchMetadata() {
    return CallWebMethod({L"GetMetaData2"}).Result();
}

Answer TRavelinkOld::FetchMembers(const MemberRequest& request) {
    // With every level, one cached file serves each choice of levels.
    return CallWebMethod({L"GetMembers2",
                          {{L"schemeName", scheme_},
                           {L"providerId", request.providerId},
                           {L"cubeName", request.cube},
                           {L"dimensionName", request.dimension},
                           {L"hierarchyName", request.hierarchy},
                           {L"levelNames", L""},
                           {L"memberPropertiesNames", NormalizeCommaList(request.propertyNames)}},
                          ValueForm::Plain})
        .Result();
}

SoapResponse TRavelinkOld::CallWebMethod(const SoapRequest& request) const {
    if (url_.empty()) {
        throw Error(kNotConnected);
    }
    return PostSoapRequest(url_, namespace_, request);
}

}  // namespace qv
