/*
 * Answers the web service's calls from the sample warehouse and lets its owner bend the answers.
 * Handle parses and records a request, picks a Misbehaviour if one is due, and has Respond work
 * out the regular answer. Respond checks the session that Connect handed out as a cookie, gets the
 * result text from DataResult and passes it through the rewriter into an envelope. An Error raised
 * while data is fetched becomes an exception document inside a normal response; other failures
 * become SOAP faults.
 */
#include "standins/server/uServer.h"

#include <algorithm>

#include "platform/uCodePage.h"
#include "platform/uCommaText.h"
#include "platform/uError.h"
#include "platform/uText.h"
#include "standins/server/uDocuments.h"

namespace qv::standin {

// The message is captured by value, since the function is stored and runs long after this call has
// returned.
Misbehaviour SoapFault(const std::wstring& message) {
    return [=](const Call&, HttpResponse) { return FaultResponse(message); };
}

Misbehaviour Result(const std::wstring& text) {
    // The method's name comes from the call, so one such function fits whichever method it is set
    // for.
    return [=](const Call& call, HttpResponse) { return ResultResponse(call.method, text); };
}

Misbehaviour ExceptionResult(const std::wstring& message) {
    return Result(ExceptionDocument(message));
}

Misbehaviour RawAnswer(const std::wstring& body, int status) {
    return [=](const Call&, HttpResponse) { return HttpResponse{status, Encode(body, CP_UTF8)}; };
}

Misbehaviour Http500() {
    return RawAnswer(L"<html><head><title>Internal Server Error</title></head><body><hr>500</body></html>", 500);
}

Misbehaviour DropMidAnswer() {
    return [](const Call&, HttpResponse response) {
        // The body stays whole and just the flag is set, so a direct caller of Handle still gets
        // the full text.
        response.dropMidway = true;
        return response;
    };
}

Server::Server() {
    // Started in the constructor's body, when the other members are ready for the first request.
    // The handler holds this, so the object must stay where it is. The port is kept apart from
    // http_ so that URL still works after Stop.
    port_ = http_.emplace([this](const HttpRequest& request) { return Handle(request); }).Port();
}

// Cookies do not tell ports apart, so each server has a folder of its own.
std::wstring Server::URL() const {
    const std::wstring port = std::to_wstring(port_);
    // Wine names a file after the last part for each answer, and probes the names that it has used before.
    return L"http://127.0.0.1:" + port + L"/budget" + port + L"/Planning" + port + L".asmx";
}

std::wstring Server::WrapperURL() const {
    return L"tcp://127.0.0.1:" + std::to_wstring(port_);
}

std::vector<Call> Server::Calls(const std::wstring& method) const {
    std::vector<Call> calls;
    std::ranges::copy_if(calls_, std::back_inserter(calls),
                         [&](const Call& call) { return method.empty() || call.method == method; });
    return calls;
}

Names Server::Queries() const {
    Names queries;
    for (const Call& call : Calls(L"GetRecordsetData2")) {
        // ReadCall admits this method only with its exact parameters, so queryText is present.
        queries.push_back(call.parameters.at(L"queryText"));
    }
    return queries;
}

void Server::Once(const std::wstring& method, Misbehaviour misbehaviour, int nth) {
    // The count starts at 1 for the next call; an entry added with 0 would never fire.
    scripted_.push_back({method, nth, std::move(misbehaviour)});
}

HttpResponse Server::Handle(const HttpRequest& request) {
    try {
        // A request that ReadCall refuses throws here and is not recorded. The call is copied, so
        // it outlasts a ForgetCalls made by a Misbehaviour.
        const Call call = calls_.emplace_back(ReadCall(request, namespace_));
        Misbehaviour misbehaviour = standing_[call.method];
        for (Scripted& scripted : scripted_) {
            // Each entry for the method counts down, even when another one fires. With entries for
            // calls 1 and 2, the first call fires one and takes the other from 2 to 1. If several
            // reach zero together the last added wins, and a scripted one overrides a standing
            // one.
            if (scripted.method == call.method && --scripted.callsLeft == 0) {
                misbehaviour = scripted.misbehaviour;
            }
        }
        // Spent entries go before the Misbehaviour runs, so it may add new ones itself.
        std::erase_if(scripted_, [](const Scripted& scripted) { return scripted.callsLeft == 0; });
        // Respond runs even if its answer is then thrown away, so a Connect that is answered with
        // a fault has still opened a session.
        return misbehaviour ? misbehaviour(call, Respond(call)) : Respond(call);
    } catch (...) {
        return FaultResponse(CurrentError().Message());
    }
}

HttpResponse Server::Respond(const Call& call) {
    // Connecting needs no session, and its answer does not pass through the rewriter.
    if (call.method == L"Connect") {
        return Connect(call);
    }
    const std::string session = SessionOf(call.http);
    std::wstring result;
    if (call.method == L"ClientSessionIsAlive") {
        result = session.empty() ? L"false" : L"true";
    } else if (call.method == L"CloseSession" || call.method == L"Dispose") {
        // Without a session this erases nothing, so closing twice still gets a normal, empty
        // result.
        sessions_.erase(session);
    } else if (session.empty()) {
        return FaultResponse(L"Сессия не найдена");
    } else {
        try {
            result = DataResult(call);
        } catch (const Error& error) {
            result = ExceptionDocument(error.Message());
        }
    }
    return ResultResponse(call.method, rewriter_ ? rewriter_(call, std::move(result)) : result);
}

HttpResponse Server::Connect(const Call& call) {
    const auto& given = call.parameters;
    const bool isKnown = given.at(L"authType") == L"atWindows" ||
                         (given.at(L"authType") == L"adPwdSHA512" && given.at(L"login") == sample::kLogin &&
                          given.at(L"pwd") == sample::kPassword);
    // A set refusal also turns away correct logins, and its text replaces the usual message.
    if (refusal_ || !isKnown) {
        return ResultResponse(call.method, L"false", refusal_.value_or(L"Неверное имя пользователя или пароль"));
    }
    HttpResponse response = ResultResponse(call.method, L"true", L"");
    // A cookie reads like "session=5000-1". The port keeps servers apart, and the counter is not
    // reset by ExpireSessions, so an expired cookie does not become valid again.
    response.cookie = "session=" + std::to_string(port_) + "-" + std::to_string(++lastSession_);
    sessions_.insert(response.cookie);
    return response;
}

std::wstring Server::DataResult(const Call& call) {
    const auto& given = call.parameters;
    if (given.contains(L"providerId") && given.at(L"providerId") != sample::kProviderId) {
        throw Error(L"Провайдер \"" + given.at(L"providerId") + L"\" не существует");
    }
    if (call.method == L"GetRecordsetData2") {
        return RecordsetDocument(data_, given.at(L"queryText"));
    }
    if (call.method == L"GetCellsetData2") {
        return CellsetDocument(data_, given.at(L"queryText"));
    }
    if (call.method == L"GetMembers2") {
        return MemberList(call);
    }
    if (call.method == L"GetMetaData2") {
        return MetadataDocument(data_);
    }
    if (call.method == L"GetMetaDataDate2") {
        return data_.date;
    }
    if (call.method == L"GetSchemeName") {
        return sample::kScheme;
    }
    // The sample has no tasks and takes no write-back: those methods only acknowledge what they got.
    if (given.contains(L"taskId") && !ParseInt(given.at(L"taskId"))) {
        throw Error(L"Неверный номер задачи");
    }
    return L"<function_result method=\"" + call.method + L"\"/>";
}

std::wstring Server::MemberList(const Call& call) {
    const auto& given = call.parameters;
    const Dimension& dimension = data_.FindDimension(given.at(L"dimensionName"));
    // An empty name is accepted for any dimension; "Период", whose hierarchy has no name, depends
    // on this.
    if (const std::wstring& name = given.at(L"hierarchyName"); !name.empty() && name != dimension.hierarchy) {
        throw Error(L"Иерархия \"" + name + L"\" не существует");
    }
    // Level names are separated by "$$$", so "Округ$$$Район" becomes "Округ,Район" and then two
    // names. Blanks count as text, which keeps "Население (чел)" in one piece.
    return MemberListDocument(dimension,
                              ParseCommaText(ReplaceAll(given.at(L"levelNames"), L"$$$", L","), Blanks::AreText),
                              ParseCommaText(given.at(L"memberPropertiesNames"), Blanks::AreText));
}

std::string Server::SessionOf(const HttpRequest& request) const {
    // The closing semicolon is added to both sides of the search, so that "session=5000-1" is not
    // found inside "session=5000-12".
    const std::string cookies = request.Header("cookie") + ";";
    const auto found = std::ranges::find_if(
        sessions_, [&](const std::string& session) { return cookies.find(session + ";") != std::string::npos; });
    return found == sessions_.end() ? "" : *found;
}

}  // namespace qv::standin
