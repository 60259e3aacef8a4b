// What a refresh and a move of the cursor cost in a large report, with the libraries loaded through COM.
#include <cmath>

#include "bench/support/uBench.h"
#include "platform/uCodePage.h"
#include "support/uDialogDriver.h"
#include "support/uProcessWindow.h"
#include "support/uReportBuilder.h"
#include "support/uWordDriver.h"

namespace qv::bench {
namespace {

// A Word with an open report that has been refreshed once, and so is connected.
class LargeReport {
public:
    // The first refresh asks for the connection, and `dialogs` lives only as long as this
    // constructor. So the dialog has to be answered here; the refreshes that are measured later
    // have nobody to press OK.
    explicit LargeReport(int indicators) : indicators_(indicators), document_(word_.NewDocument()) {
        test::ReportBuilder report(server_, document_);
        report.ManyIndicators(indicators);
        report.Store();
        server_.StoreConnectionSettings();
        test::DialogDriver dialogs;
        dialogs.Expect(L"Соединение с сервером", [](const test::ShownDialog& dialog) { dialog.Press(L"OK"); });
        Refresh();
        CheckRefresh();
    }

    // The check stays outside CallsOf, so only the refresh itself is counted. The count is kept as
    // a double because a division of two ints would drop the fraction: 60,500 calls for 1,000
    // indicators give 60.5, not 60.
    double RefreshCallsPerIndicator() {
        const double calls = CallsOf([&] { Refresh(); });
        CheckRefresh();
        return calls / indicators_;
    }

    // Onto the last field, and off it.
    double SelectionChangeCalls() {
        // Word counts fields from 1, so the item numbered `indicators_` is the last. It is looked
        // up before CallsOf starts, which keeps the lookup out of the figure.
        const int position = document_.Fields().Item(indicators_).Result().Start();
        return CallsOf([&] {
            word_.Click(position);
            word_.Click(1);
        });
    }

    // The two take turns, so that a busy moment of the machine cannot favour either.
    double RefreshTimeOverBareQueries() {
        // Taken from the last checked refresh, and before the loop, since each Refresh clears the
        // server's record of calls.
        const std::vector<standin::Call> queries = server_.Calls(L"GetRecordsetData2");
        double refresh = HUGE_VAL;
        double bare = HUGE_VAL;
        for (int run = 0; run < 3; ++run) {
            refresh = std::min(refresh, Seconds([&] { Refresh(); }, {}, 1));
            CheckRefresh();
            bare = std::min(bare, Seconds([&] { SendBare(queries); }, {}, 1));
        }
        return refresh / bare;
    }

private:
    int CallsOf(const std::function<void()>& work) const {
        const int before = word_.Calls();
        work();
        return word_.Calls() - before;
    }

    // The old calls are dropped first, so that CheckRefresh sees the queries of this refresh
    // alone.
    void Refresh() {
        server_.ForgetCalls();
        word_.Press(L"Обновить");
    }

    void CheckRefresh() const {
        const test::ProcessReport process = test::ReadProcessWindow();
        Require(process.outcome == L"Обновление прошло успешно", L"the refresh failed");
        Require(std::ssize(server_.Queries()) == indicators_, L"not one query for each indicator");
    }

    void SendBare(const std::vector<standin::Call>& queries) const {
        for (const standin::Call& query : queries) {
            const Automation http(CreateInstance<IDispatch>(L"Microsoft.XMLHTTP"));
            // The last argument makes the request synchronous: `send` returns with the reply
            // complete, so `responseText` can be read right after it.
            http.Call(L"open", L"POST", server_.URL(), false);
            for (const char* header : {"content-type", "soapaction"}) {
                http.Call(L"setRequestHeader", Decode(header, CP_UTF8), Decode(query.http.Header(header), CP_UTF8));
            }
            http.Call(L"send", Decode(query.http.body, CP_UTF8));
            Require(http.Get<std::wstring>(L"responseText").find(L"row") != std::wstring::npos, L"a query was refused");
        }
    }

    // The order matters: members are built as declared, and `document_` is made by `word_`.
    int indicators_;
    test::SampleServer server_;
    test::WordDriver word_{test::AddIn::Quillmark};
    word::Document document_;
};

}  // namespace

void Run(Report& report) {
    const double selectionAtTen = LargeReport(10).SelectionChangeCalls();
    const double callsAtHundred = LargeReport(100).RefreshCallsPerIndicator();
    LargeReport thousand(1000);
    const double calls = thousand.RefreshCallsPerIndicator();

    report.Line("Word calls for each of 1,000 indicators in a refresh", calls, 80);
    // A fixed cost is shared by more indicators as the report grows, so the ratio should not pass
    // 1. With 200 fixed calls and 60 for each indicator it is 60.2 / 62, or 0.97.
    report.Line("the same / Word calls for each of 100", calls / callsAtHundred, 1);
    report.Line("refresh of 1,000 indicators / its queries sent bare", thousand.RefreshTimeOverBareQueries(), 1.5);
    report.Line("Word calls of a selection change at 1,000 indicators / at 10",
                thousand.SelectionChangeCalls() / selectionAtTen, 1);
}

}  // namespace qv::bench
