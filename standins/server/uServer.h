// The analytics server: its web service over the sample budget, on a thread of this process.
#pragma once

#include <functional>
#include <optional>
#include <set>

#include "standins/server/uSampleBudget.h"
#include "standins/server/uSoap.h"

namespace qv::standin {

// Turns the response that the server would have given into another.
using Misbehaviour = std::function<HttpResponse(const Call&, HttpResponse)>;

Misbehaviour SoapFault(const std::wstring& message);
// A proper response with this result text.
Misbehaviour Result(const std::wstring& text);
Misbehaviour ExceptionResult(const std::wstring& message);
Misbehaviour RawAnswer(const std::wstring& body, int status = 200);
Misbehaviour Http500();
Misbehaviour DropMidAnswer();

// Clients wait for each answer, so the server's thread is idle whenever they are not calling: nothing is locked, and
// everything here is to be used between calls, or from a Misbehaviour or a rewriter.
class Server {
public:
    Server();

    std::wstring URL() const;
    // The same server through its client wrapper.
    std::wstring WrapperURL() const;
    // From now on connections are refused.
    void Stop() { http_.reset(); }

    // What the service answers, for a client that goes round the network.
    HttpResponse Handle(const HttpRequest& request);

    Warehouse& Data() { return data_; }

    // The calls that were well-formed, oldest first; of one web method when it is named.
    std::vector<Call> Calls(const std::wstring& method = L"") const;
    // The text of each "GetRecordsetData2".
    Names Queries() const;
    void ForgetCalls() { calls_.clear(); }

    // Without a reason: the sample's login with its password gets in, and so does Windows authentication.
    void RefuseLogin(std::optional<std::wstring> reason) { refusal_ = std::move(reason); }
    void ExpireSessions() { sessions_.clear(); }
    void SetNamespace(std::wstring uri) { namespace_ = std::move(uri); }

    // For the n-th call of the web method from now, and no other.
    void Once(const std::wstring& method, Misbehaviour misbehaviour, int nth = 1);
    // For every call of the web method; an empty one ends it.
    void Always(const std::wstring& method, Misbehaviour misbehaviour) { standing_[method] = std::move(misbehaviour); }
    // Sees each result text before it is put into its envelope; an empty one ends it.
    void RewriteResults(std::function<std::wstring(const Call&, std::wstring)> rewriter) {
        rewriter_ = std::move(rewriter);
    }

private:
    struct Scripted {
        std::wstring method;
        int callsLeft;
        Misbehaviour misbehaviour;
    };

    HttpResponse Respond(const Call& call);
    HttpResponse Connect(const Call& call);
    std::wstring DataResult(const Call& call);
    std::wstring MemberList(const Call& call);
    std::string SessionOf(const HttpRequest& request) const;

    Warehouse data_ = SampleBudget();
    std::wstring namespace_ = kDefaultNamespace;
    std::optional<std::wstring> refusal_;
    std::set<std::string> sessions_;
    int lastSession_ = 0;
    std::vector<Call> calls_;
    std::vector<Scripted> scripted_;
    std::map<std::wstring, Misbehaviour> standing_;
    std::function<std::wstring(const Call&, std::wstring)> rewriter_;
    int port_ = 0;
    std::optional<HttpServer> http_;
};

}  // namespace qv::standin
