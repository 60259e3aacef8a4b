// Connecting and querying through the web service and through the client wrapper.
#include "platform/uComObject.h"
#include "platform/uGuard.h"
#include "platform/uText.h"
#include "provider/uProviderFixture.h"
#include "shared/uQVAddinRegUtils.h"
#include "support/uDialogDriver.h"

#include "contracts/Wrapper.h"

namespace qv::test {
namespace {

using namespace standin;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Transport : public ProviderFixture {
protected:
    struct Cellset {
        bool worked;
        ComPtr<IXMLDOMDocument2> document;
        std::wstring error;
    };

    // The document starts as a small one of its own, so a null afterwards proves that a failed
    // call cleared the variable. The temporary Bstr objects last until the end of the full
    // expression, and so through the whole call.
    Cellset GetCellset(const std::wstring& query = kQuery) {
        ComPtr<IXMLDOMDocument2> document = ParseDom(Bstr(L"<earlier/>").Get());
        Bstr error;
        const bool worked =
            table.GetCellsetData(raw.Get(), Bstr(L"0").Get(), Bstr(query).Get(), document.GetAddressOf(), error.Put());
        return {worked, document, error.Text()};
    }

    std::wstring Writeback(const std::wstring& data) {
        Bstr answer;
        table.Writeback(answer.InOut(), raw.Get(), Bstr(data).Get());
        return answer.Text();
    }
};

TEST_F(Transport, BeforeConnectNothingIsKnownAndDataCallsSayWhy) {
    // Both calls run while nothing is connected and must leave no error behind; the joined text
    // below is empty only if all four parts are.
    provider.ClearCache();
    provider.Disconnect();
    EXPECT_FALSE(provider.Connected() || provider.ClientSessionIsAlive());
    EXPECT_EQ(provider.URL() + provider.Scheme() + provider.LastError() + provider.LastWarning(), L"");

    EXPECT_FALSE(provider.GetMetaData() || provider.GetRecordsetData(L"0", kQuery) || GetCellset().worked);
    EXPECT_EQ(Writeback(L"data"), L"");
    EXPECT_THAT(provider.GetMemberList(Territories()), HasSubstr(L"<Exception>"));
    EXPECT_THAT(provider.UpdateMemberList(Territories(), {}).value(), HasSubstr(L"<Exception>"));
    EXPECT_EQ(provider.LastError(), L"Нет подключения к серверу.");

    Connect();
    EXPECT_EQ(provider.LastError(), L"");
}

TEST_F(Transport, BothComputeAnIndicator) {
    // The item's name stands inside a quoted MDX expression, where a single quote has to be
    // doubled.
    const std::wstring item =
        ReplaceAll(server.Data().FindDimension(sample::kItem).UniqueName(sample::kAwkwardItem), L"'", L"''");
    const std::wstring query = L"WITH  MEMBER [Статьи бюджета].[Разделы].[Slicer]  AS 'AGGREGATE({" + item +
                               L",[Статьи бюджета].[Разделы].[Культура]})' MEMBER [MEASURES].[S_i3] AS "
                               L"'[MEASURES].[Факт]' SELECT {[MEASURES].[S_i3]} on Axis(0) FROM [Исполнение бюджета] "
                               L"WHERE ([Период].[2008], [Статьи бюджета].[Разделы].[Slicer] )";
    // The slicer adds up both items: 1000.25 and 234.25 give 1234.5, which is expected back with a
    // decimal comma.
    for (const auto& [name, figure] : {std::pair(sample::kAwkwardItem, 1000.25), std::pair(L"Культура", 234.25)}) {
        server.Data().SetFigure(sample::kBudgetCube, sample::kActual,
                                {{sample::kPeriod, {L"2008"}}, {sample::kItem, {name}}}, figure);
    }

    for (const Via via : {Via::Soap, Via::Wrapper}) {
        Connect(via);
        EXPECT_EQ(ValueAt(provider.GetRecordsetData(L"0", query).value(), L"function_result/data/row", L"S_i3"),
                  L"1234,5");
        // Four ways to spoil the query: undo the doubled quote, undo the doubled bracket, name a
        // year that has no member, and name the period twice in one tuple.
        for (const auto& [good, bad] : {std::pair(L"''", L"'"), std::pair(L"]]", L"]"), std::pair(L"2008", L"1908"),
                                        std::pair(L"[2008],", L"[2008],[Период].[2007],")}) {
            EXPECT_FALSE(provider.GetRecordsetData(L"0", ReplaceAll(query, good, bad))) << good;
        }
    }
}

TEST_F(Transport, SessionLastsFromConnectToDisconnect) {
    EXPECT_EQ(provider.Connect(server.Login()), sample::kScheme);
    EXPECT_TRUE(provider.ClientSessionIsAlive());
    provider.Disconnect();
    EXPECT_THAT(TakeCalls(), ElementsAre(L"Connect", L"GetSchemeName", L"ClientSessionIsAlive", L"CloseSession"));
    EXPECT_FALSE(provider.Connected());
    EXPECT_EQ(provider.URL() + provider.Scheme(), L"");

    Connect();
    server.ExpireSessions();
    // The order matters: asking the server is what reveals the expiry, and only then does
    // Connected turn false. Disconnect has no session left to close, so no CloseSession is
    // recorded.
    EXPECT_FALSE(provider.ClientSessionIsAlive() || provider.Connected());
    provider.Disconnect();
    EXPECT_THAT(TakeCalls(), ElementsAre(L"ClientSessionIsAlive"));
}

TEST_F(Transport, AServerThatIsGoneFailsEachCallWithAReason) {
    Connect();
    server.Stop();
    // No answer is not the same as an expired session: the provider stays connected, and the
    // failed question leaves no error.
    EXPECT_FALSE(provider.ClientSessionIsAlive());
    EXPECT_TRUE(provider.Connected());
    EXPECT_EQ(provider.LastError(), L"");

    EXPECT_FALSE(provider.GetRecordsetData(L"0", kQuery));
    EXPECT_THAT(provider.LastError(), HasSubstr(L"Не удалось получить ответ сервера"));
    provider.ClearCache();
    provider.Disconnect();
    EXPECT_THAT(provider.LastError(), HasSubstr(L"Не удалось получить ответ сервера"));
    EXPECT_EQ(provider.URL(), L"");
    EXPECT_FALSE(provider.Connect(server.Login()));

    // This server ends with the test body, before the fixture's destructor frees the provider, so
    // the session has to be closed here.
    const SampleServer another;
    EXPECT_TRUE(provider.Connect(another.Login()));
    provider.Disconnect();
}

TEST_F(Transport, AFailedConnectSaysWhyClosesItsSessionAndNeverQuotesThePassword) {
    const Misbehaviour quoteRequest = [](const Call& call, HttpResponse) {
        const std::string& body = call.http.body;
        // Echoes the request from the pwd element up to errStr, which must follow it in the body
        // for the length to come out right.
        return HttpResponse{400, "Bad: " + body.substr(body.find("<pwd>"), body.find("<errStr>") - body.find("<pwd>"))};
    };
    const Misbehaviour refuse = [](const Call& call, HttpResponse) {
        return ResultResponse(call.method, L"FALSE", L"Пароль " + call.parameters.at(L"pwd") + L" устарел");
    };
    // Only the last case fails after the login itself has gone through, so it alone leaves a
    // session to close. The bare false carries no reason, and LastError stays empty.
    const std::tuple<const wchar_t*, Misbehaviour, const wchar_t*> cases[]{
        {L"Connect", refuse, L"Пароль *** устарел"},
        {L"Connect", Result(L"false"), L""},
        {L"Connect", SoapFault(L"Нет лицензии"), L"<Exception>Нет лицензии</Exception>"},
        {L"Connect", quoteRequest, L"Bad: <pwd></pwd>"},
        {L"GetSchemeName", SoapFault(L"Нет схемы"), L"Нет схемы"}};
    for (const auto& [method, misbehaviour, error] : cases) {
        server.Once(method, misbehaviour);
        EXPECT_FALSE(provider.Connect(server.Login()) || provider.Connected());
        EXPECT_EQ(provider.LastError(), error);
        // A failed login through the web service keeps the address, while a refused one through
        // the wrapper leaves it empty.
        EXPECT_EQ(provider.URL(), server.URL());
        // A session that the login opened is closed again.
        EXPECT_EQ(TakeCalls().back() == L"CloseSession", method == std::wstring_view(L"GetSchemeName")) << method;
    }
}

TEST_F(Transport, ARefusalHidesThePasswordOnlyWhereItStandsAlone) {
    // A password of 1 also occurs inside 401 and must not be masked there, and an empty one would
    // match at any position. Secret7 stands between quotation marks, so it is replaced.
    const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> cases[]{
        {L"1", L"Ошибка 401: неверный пароль", L"Ошибка 401: неверный пароль"},
        {L"", L"Ошибка 401: неверный пароль", L"Ошибка 401: неверный пароль"},
        {L"Secret7", L"Пароль \"Secret7\" неверен", L"Пароль \"***\" неверен"}};
    for (const auto& [password, refusal, error] : cases) {
        server.Once(L"Connect", [refusal](const Call& call, HttpResponse) {
            return ResultResponse(call.method, L"FALSE", refusal);
        });
        ConnectRequest request = server.Login();
        request.password = password;
        EXPECT_FALSE(provider.Connect(request));
        EXPECT_EQ(provider.LastError(), error) << password;
    }
}

TEST_F(Transport, RequestsAreAsciiAndCarryEveryValueWhole) {
    Connect();
    // The text holds what could break a request: the CDATA end mark, markup, quotes, line breaks,
    // and characters that windows-1251 lacks, one of them beyond the 16-bit range.
    const std::wstring awkward = L" a]]>b <&> \"Ёж\" \r\n\t€ 漢 \U0001F600 ]]";
    Writeback(awkward);
    provider.GetMemberList({.providerId = L"0", .dimension = awkward, .propertyNames = L"a b|c,\"d\"\"e\",,f,"});

    const auto calls = server.Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].parameters.at(L"data"), awkward);
    // The end mark is split over two CDATA sections, its brackets in the first and its angle
    // bracket in the second, so neither contains it whole.
    EXPECT_THAT(calls[0].http.body, HasSubstr("<data><![CDATA[ a]]]]><![CDATA[>b"));
    EXPECT_EQ(calls[1].parameters.at(L"dimensionName"), awkward);
    // Quoted names lose their quotes, and a doubled quote inside becomes one. The empty name in
    // the middle is kept; the one after the last comma is dropped.
    EXPECT_EQ(calls[1].parameters.at(L"memberPropertiesNames"), L"a b|c,d\"e,,f");
    for (const Call& call : calls) {
        EXPECT_THAT(call.http.body,
                    testing::StartsWith(R"(<?xml version="1.0" encoding="windows-1251"?><soap:Envelope)"));
        // Where char is signed, bytes from 0x80 up are negative, so this one comparison refuses
        // them along with zero bytes.
        EXPECT_THAT(call.http.body, testing::Each(testing::Gt('\0')));
    }
}

TEST_F(Transport, AddressAndNamespaceReachTheHeaders) {
    const std::wstring host = server.WrapperURL().substr(std::wstring(L"tcp://").size());
    ConnectRequest request = server.Login();
    request.url = L"HTTP://" + host;
    // The server now expects a namespace that the provider has not been told of, so the login
    // fails. The same provider succeeds once the registry names it, so the value must not be fixed
    // when the provider is created.
    server.SetNamespace(L"http://example.org/qv/");
    EXPECT_FALSE(provider.Connect(request));

    WriteRegistryString(ConnectionKey, L"ServiceNamespace", L"http://example.org/qv/");
    EXPECT_EQ(provider.Connect(request), sample::kScheme);
    EXPECT_EQ(server.Calls().back().http.Header("host"), std::string(host.begin(), host.end()));
}

TEST_F(Transport, ABadAnswerFailsEveryKindOfCallAndOnlyThatOne) {
    const std::wstring page = L"<html><head><title>Прокси</title></head><body>Доступ закрыт</body></html>";
    // The last reason lacks its first letter so that it matches with either a capital or a small
    // one.
    const std::pair<Misbehaviour, std::wstring> cases[]{{SoapFault(L"a < b"), L"a < b"},
                                                        {SoapFault(L""), L"пустой ответ"},
                                                        {ExceptionResult(L"Куб недоступен"), L"Куб недоступен"},
                                                        {ExceptionResult(L""), L"пустой ответ"},
                                                        {RawAnswer(page), L"Прокси"},
                                                        {RawAnswer(L""), L"пустой ответ"},
                                                        {RawAnswer(L"\x01]]>"), L"]]>"},
                                                        {Http500(), L"Internal Server Error"},
                                                        {DropMidAnswer(), L"твет сервера"}};
    const std::pair<const wchar_t*, std::function<bool()>> calls[]{
        {L"GetRecordsetData2", [&] { return provider.GetRecordsetData(L"0", kQuery).has_value(); }},
        {L"GetCellsetData2", [&] { return GetCellset().worked; }},
        {L"GetMetaData2", [&] { return provider.GetMetaData().has_value(); }},
        {L"GetMembers2", [&] { return !provider.GetMemberList(Territories()).starts_with(L"<Exception>"); }}};

    Connect();
    for (const auto& [method, call] : calls) {
        for (const auto& [misbehaviour, reason] : cases) {
            SCOPED_TRACE(testing::PrintToString(method + (L" " + reason)));
            server.Once(method, misbehaviour);
            EXPECT_FALSE(call());
            EXPECT_THAT(provider.LastError(), HasSubstr(reason));
            // A failed answer must not be stored, or later calls could be served from it.
            EXPECT_THAT(CachedFiles(), IsEmpty());
        }
        // One bad answer does not cost the session: the same call works again without a new login
        // and clears the last error.
        EXPECT_TRUE(call());
        EXPECT_EQ(provider.LastError(), L"");
        // A good answer may leave files in the cache, so it is emptied before the next method,
        // whose checks expect none.
        provider.ClearCache();
    }
}

TEST_F(Transport, TextMethodsHandOnAFaultButNotAForeignPage) {
    Connect();
    server.Once(L"WriteBack2", SoapFault(L"Запись запрещена"));
    EXPECT_EQ(Writeback(L"data"), L"<Exception>Запись запрещена</Exception>");
    EXPECT_EQ(provider.LastError(), L"Запись запрещена");

    // A page that is no SOAP answer gives an empty result; its text goes to LastError alone, so
    // the caller cannot take OK for success.
    server.Once(L"WriteBack2", RawAnswer(L"<html>OK</html>"));
    EXPECT_EQ(Writeback(L"data"), L"");
    EXPECT_EQ(provider.LastError(), L"<html>OK</html>");
}

TEST_F(Transport, ACellsetIsTheWholeEnvelopeOrTheWrappersDocument) {
    Connect();
    Cellset cellset = GetCellset();
    ASSERT_TRUE(cellset.worked);
    ComPtr<IXMLDOMNode> first;
    DOMNodeType type{};
    cellset.document->get_firstChild(&first);
    first->get_nodeType(&type);
    // MSXML shows the XML declaration as a processing instruction, so finding it first means that
    // the document is the complete reply, not a part cut out of it.
    EXPECT_EQ(type, NODE_PROCESSING_INSTRUCTION);
    EXPECT_THAT(DomText(cellset.document.Get()), HasSubstr(L"<soap:Envelope"));

    // HTTP errors and SOAP faults give the bare reason, while an exception text inside the result
    // element is handed on as it stands.
    for (const auto& [misbehaviour, error] :
         {std::pair(Http500(), L"Internal Server Error"), std::pair(SoapFault(L"Сбой"), L"Сбой"),
          std::pair(Result(L"<Exception>a < b</Exception>"), L"<Exception>a < b</Exception>"),
          std::pair(RawAnswer(L"<a><GetCellsetDataNewResult>Exception: x</GetCellsetDataNewResult></a>"),
                    L"Exception: x")}) {
        server.Once(L"GetCellsetData2", misbehaviour);
        cellset = GetCellset();
        EXPECT_FALSE(cellset.worked || cellset.document);
        EXPECT_EQ(cellset.error, error);
    }

    Connect(Via::Wrapper);
    EXPECT_THAT(DomText(GetCellset().document.Get()), testing::StartsWith(L"<function_result>"));
}

TEST_F(Transport, TheWrapperHasNoSchemeAndLeavesTheOtherConnectionAlone) {
    Connect();
    ConnectRequest request = Login(Via::Wrapper);
    request.url = ReplaceAll(request.url, L"tcp", L"https");
    request.schemeName = L"Прежняя";
    // The name passed in comes back unchanged, since no scheme is asked for. Scheme stays empty,
    // so the joined text below equals the address.
    EXPECT_EQ(provider.Connect(request), L"Прежняя");
    EXPECT_EQ(provider.URL() + provider.Scheme(), request.url);
    EXPECT_TRUE(provider.Connected());
    EXPECT_THAT(TakeCalls(), ElementsAre(L"Connect"));

    // The wrapper's login did not close the first one, so two sessions end here. The fixture's
    // destructor frees the provider again, so FreeProvider has to bear a second call.
    provider.FreeProvider();
    EXPECT_THAT(TakeCalls(), ElementsAre(L"CloseSession", L"CloseSession", L"Dispose"));
    EXPECT_FALSE(provider.Connected());
    EXPECT_TRUE(provider.ClientSessionIsAlive());
}

TEST_F(Transport, TheWrappersFailuresBecomeLastError) {
    server.RefuseLogin(L"Вход закрыт");
    EXPECT_FALSE(provider.Connect(Login(Via::Wrapper)));
    EXPECT_EQ(provider.LastError() + provider.URL(), L"Вход закрыт");
    server.RefuseLogin(std::nullopt);

    Connect(Via::Wrapper);
    // Three shapes of failure must end in the same bare text; the last is an ordinary result that
    // is not data.
    for (const Misbehaviour& misbehaviour : {SoapFault(L"Сбой"), ExceptionResult(L"Сбой"), Result(L"Сбой")}) {
        server.Once(L"GetRecordsetData2", misbehaviour);
        EXPECT_FALSE(provider.GetRecordsetData(L"0", kQuery));
        EXPECT_EQ(provider.LastError(), L"Сбой");
    }

    Bstr answer;
    EXPECT_THAT(Writeback(L"data"), HasSubstr(L"WriteBack2"));
    table.GetTaskContext(answer.InOut(), raw.Get(), 5);
    EXPECT_THAT(answer.Text(), HasSubstr(L"GetTaskContext"));
    for (const auto& [slot, name] :
         {std::pair(table.UpdateTaskParams, L"paramsText"), std::pair(table.UpdateTaskConsts, L"constsText")}) {
        slot(answer.InOut(), raw.Get(), 5, Bstr(L"text").Get(), Bstr(L";").Get(), Bstr(L"|").Get());
        EXPECT_THAT(server.Calls().back().parameters,
                    testing::IsSupersetOf({testing::Pair(name, L"text"), testing::Pair(L"sectionDivider", L";")}));
    }
}

// A class that this process serves is found before the registry's, which other test programs share.
class MissingClass : public ComObject<IClassFactory> {
    // Answers as for a class that is not registered, even on a machine where it is.
    STDMETHODIMP CreateInstance(IUnknown*, REFIID, void**) override { return REGDB_E_CLASSNOTREG; }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
};

TEST_F(Transport, AMissingWrapperIsShownOnceAndFailsWithoutHarm) {
    DWORD registration = 0;
    Check(CoRegisterClassObject(__uuidof(RavelinkCOMWrapper), MakeComObject<MissingClass>()->Identity(),
                                CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &registration));
    const Finally revoke([&] { CoRevokeClassObject(registration); });
    DialogDriver dialogs;
    dialogs.ExpectMessage(L"Ошибка", L"клиентский компонент");

    // The first login gives false, so the second runs too, and a single message is expected for
    // both.
    EXPECT_FALSE(provider.Connect(Login(Via::Wrapper)) || provider.Connect(Login(Via::Wrapper)));
    EXPECT_FALSE(provider.Connected() || provider.GetMetaData());
    provider.Disconnect();
    EXPECT_THAT(provider.LastError(), HasSubstr(L"клиентский компонент"));
    // A missing wrapper does not spoil the web service: the same provider can still log in that
    // way.
    Connect();
}

}  // namespace
}  // namespace qv::test
