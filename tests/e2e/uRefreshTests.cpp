/*
 * Runs refreshes of Word reports from end to end against a sample server and checks what they
 * leave in the text, the stored scripts, the process window and the server's record of calls. A
 * test builds a report, changes figures or injects failures, starts the refresh by a button or by
 * automation, and compares. PlanOf has two effects: it sets a year's plan on the server and
 * returns the indicator that asks for it, so a bare call changes what the next refresh brings. A
 * refresh works on the active document, so tests with two documents depend on the order of opening
 * and activating.
 */
#include "e2e/uAddinTest.h"
#include "platform/uBstr.h"
#include "platform/uGuard.h"
#include "platform/uText.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr const wchar_t* kDateBox = L"Последнее обновление";
constexpr const wchar_t* kUnknownDate = L"неизвестно";

unsigned short ControlWord() {
    unsigned short control = 0;
    asm volatile("fnstcw %0" : "=m"(control));
    return control;
}

void SetControlWord(unsigned short control) {
    // Pending exception flags are cleared first: if the new word unmasks an exception whose flag
    // is still set, the next waiting x87 instruction would trap.
    asm volatile("fnclex; fldcw %0" : : "m"(control));
}

class Refresh : public AddinTest {
protected:
    // Its text is "?; ?; ?", which a refresh turns into "100,00; 200,00; 300,00". Its macros note their runs.
    word::Document OpenThreeYears() {
        const auto document = OpenReport([&](ReportBuilder& report) {
            report.Indicator(PlanOf(L"2007", 100));
            report.Text(L"; ");
            report.Indicator(PlanOf(L"2008", 200));
            report.Text(L"; ");
            report.Indicator(PlanOf(L"2009", 300));
            report.Event(L"beforerefresh", L"Before");
            report.Event(L"afterrefresh", L"After");
        });
        // The macros call through this object, so a test can assign another function to
        // beforeRefresh or afterRefresh later and the macro already defined runs it.
        word.DefineMacro(document, L"Before", [this] { beforeRefresh(); });
        word.DefineMacro(document, L"After", [this] { afterRefresh(); });
        return document;
    }

    // A document of another server, which answers its one indicator with that figure.
    word::Document OpenPlanOn(SampleServer& other, double figure) {
        other.Data().SetFigure(sample::kBudgetCube, sample::kPlan, {{sample::kPeriod, {L"2008"}}}, figure);
        return OpenReport([&](ReportBuilder& report) {
            // PlanOf gives the fixture's own server the figure 1, so the text tells which server
            // has answered.
            report.Indicator(PlanOf(L"2008", 1));
            report.InnerData(L"URL", other.URL());
        });
    }

    std::vector<std::wstring> macros;
    // The text is read at the moment of the run, so an entry shows both the order of the macros
    // and whether the figures were already in place.
    std::function<void()> beforeRefresh = [this] { macros.push_back(L"before: " + ActiveText()); };
    std::function<void()> afterRefresh = [this] { macros.push_back(L"after: " + ActiveText()); };

private:
    std::wstring ActiveText() const { return word.Text(word.App().ActiveDocument()); }
};

TEST_F(Refresh, TheButtonConnectsAndPutsEveryKindOfFigureIntoTheText) {
    const auto document = OpenReport([&](ReportBuilder& report) {
        StoredIndicator plan = PlanOf(L"2008", 1234567);
        // 1234567 divided by 1000 is 1234.567, shown with two decimals and a no-break space after
        // the thousands: 1 234,57.
        plan.inThousands = true;
        const std::wstring variable = report.Indicator(plan);
        report.Text(L" тыс. руб. в ");
        report.Constant(L"Год", L"2008");
        report.Text(L" году; еще раз: ");
        report.Copy(variable);
        report.Text(L"; факт: ");
        // The test sets no figure for this measure and year, so the refresh has to put a message
        // in place of a number.
        report.Indicator({.name = L"Факт", .measure = sample::kActual, .filters = {{sample::kPeriod, {L"2009"}}}});
    });
    EXPECT_EQ(word.BoxText(kDateBox), kUnknownDate);
    // The count of queries below is to cover the button alone, not what came before it.
    server.ForgetCalls();

    ExpectConnectionDialog();
    word.Press(L"Обновить");

    const std::wstring text =
        L"1\u00A0234,57 тыс. руб. в 2008 году; еще раз: 1\u00A0234,57; факт: Значение отсутствует в базе данных";
    EXPECT_EQ(word.Text(document), text);
    // Three figures take two queries: the copy shows the plan's variable and needs none of its
    // own.
    EXPECT_THAT(server.Queries(), SizeIs(2));
    const ProcessReport process = ReadProcessWindow();
    EXPECT_EQ(process.caption, L"Обновление показателей и листов (Норвел)");
    EXPECT_EQ(process.outcome, kRefreshSucceeded) << process.Text();
    const std::wstring date = word.BoxText(kDateBox);
    EXPECT_NE(date, kUnknownDate);
    EXPECT_FALSE(word.CanUndo(document));
    ExpectAtRest();

    // All of it is in the file, and the next refresh needs no dialog.
    const auto reopened = word.Reopen(document);
    EXPECT_EQ(word.BoxText(kDateBox), date);
    EXPECT_EQ(word.Text(reopened), text);
    // 2000 in thousands is 2,00, and both fields that show the variable must change.
    PlanOf(L"2008", 2000);
    word.Press(L"Показатели");
    EXPECT_THAT(ShownValues(reopened, L"norvel_scm_i1"), ElementsAre(L"2,00", L"2,00"));
}

TEST_F(Refresh, MacrosRunAroundItAndTheirFailureDoesNotStopIt) {
    Connect();
    const auto document = OpenThreeYears();
    EXPECT_TRUE(RefreshAll());
    EXPECT_THAT(macros, ElementsAre(L"before: ?; ?; ?", L"after: 100,00; 200,00; 300,00"));

    // Both macros now fail and add one warning each. The new figure for 2007 shows that the
    // refresh went on after the first failure.
    beforeRefresh = afterRefresh = [] { throw Error(L"Деление на ноль"); };
    PlanOf(L"2007", 111);
    EXPECT_TRUE(RefreshAll());
    EXPECT_EQ(word.Text(document), L"111,00; 200,00; 300,00");
    EXPECT_THAT(ReadProcessWindow().Warnings(), SizeIs(2));
    ExpectAtRest();
}

TEST_F(Refresh, OneFailedIndicatorKeepsItsFigureAndFailsTheWhole) {
    Connect();
    const auto document = OpenThreeYears();
    // The last argument picks the call that fails: the second query, which is that of 2008. The
    // queries before and after it are answered.
    server.Once(L"GetRecordsetData2", standin::ExceptionResult(L"Куб занят"), 2);

    EXPECT_FALSE(RefreshAll());

    EXPECT_EQ(word.Text(document), L"100,00; ?; 300,00");
    // After a failed refresh the second macro is left out, and the date stays unknown.
    EXPECT_THAT(macros, ElementsAre(L"before: ?; ?; ?"));
    EXPECT_EQ(word.BoxText(kDateBox), kUnknownDate);
    const ProcessReport process = ReadProcessWindow();
    EXPECT_EQ(process.outcome, kRefreshFailed);
    EXPECT_THAT(process.Errors(), ElementsAre(L"Ошибка при размещении показателя \"План 2008\". Куб занят"));
    ExpectAtRest();
}

TEST_F(Refresh, AServerThatGoesMidwayLeavesTheModelWhole) {
    Connect();
    const auto document = OpenThreeYears();
    ASSERT_TRUE(RefreshAll());
    // The state after the last success. The content after both failed runs is compared with it,
    // although the first of them puts 111,00 into the text.
    const auto stored = StoredContent(document);

    PlanOf(L"2007", 111);
    PlanOf(L"2009", 333);
    server.Once(L"GetRecordsetData2", standin::DropMidAnswer(), 2);
    // The first query brings 111, the second breaks off and the third gets an error status, so 333
    // never arrives and 300,00 stays.
    server.Once(L"GetRecordsetData2", standin::Http500(), 3);
    EXPECT_FALSE(RefreshAll());
    EXPECT_EQ(word.Text(document), L"111,00; 200,00; 300,00");
    ExpectAtRest();

    server.Stop();
    EXPECT_FALSE(RefreshAll());
    EXPECT_EQ(ReadProcessWindow().outcome, kRefreshFailed);
    EXPECT_EQ(word.Text(document), L"111,00; 200,00; 300,00");
    EXPECT_EQ(StoredContent(document), stored);
    ExpectAtRest();
}

TEST_F(Refresh, AFailureOfWordIsNeverTakenForSuccess) {
    Connect();
    const auto document = OpenThreeYears();
    ASSERT_TRUE(RefreshAll());

    for (const wchar_t* member : {L"Word.Document.Scripts", L"Office.Script.ScriptText", L"Word.Document.Fields",
                                  L"Word.Variable.Value", L"Word.Field.Update"}) {
        SCOPED_TRACE(testing::PrintToString(member));
        const auto stored = StoredContent(document);
        word.FailMember(member);
        // Starts as true, so a refresh that breaks off without writing its result does not pass
        // for one that reported its failure.
        VARIANT_BOOL done = VARIANT_TRUE;
        Planning()->RefreshAll(&done);
        // The checks below read the document themselves and would run into the same failure.
        word.StopFailing();

        EXPECT_EQ(done, VARIANT_FALSE);
        EXPECT_EQ(ReadProcessWindow().outcome, kRefreshFailed);
        EXPECT_EQ(StoredContent(document), stored);
        ExpectAtRest();
    }
    // After all these failures the same document must still refresh in the same session.
    EXPECT_TRUE(RefreshAll());
}

TEST_F(Refresh, AnInvalidIndicatorStopsItBeforeAnyQuery) {
    Connect();
    const auto document = OpenReport([&](ReportBuilder& report) {
        report.Indicator(PlanOf(L"2008", 1));
        // The server's metadata has no such cube. The valid indicator stands first, so the empty
        // list of queries shows that the whole report is checked before the first query goes out.
        report.Indicator({.name = L"Долг", .cube = L"Долговая книга"});
    });

    EXPECT_FALSE(RefreshAll());

    const ProcessReport process = ReadProcessWindow();
    EXPECT_THAT(process.Warnings(), ElementsAre(HasSubstr(L"куб \"Долговая книга\" не существует")));
    EXPECT_THAT(process.Errors(), ElementsAre(L"Некорректное состояние метаданных"));
    EXPECT_THAT(server.Queries(), IsEmpty());
    EXPECT_EQ(word.Text(document), L"??");
}

TEST_F(Refresh, ADocumentWithoutIndicatorsSaysSo) {
    const auto plain = word.NewDocument(L"Текст");
    dialogs.ExpectMessage(L"Информация", L"Документ не содержит показателей");
    // Nothing is connected yet, and neither the button nor the automation call may reach for the
    // server or store a model in the document.
    word.Press(L"Показатели");
    EXPECT_TRUE(RefreshAll());
    EXPECT_THAT(server.Calls(), IsEmpty());
    EXPECT_THAT(StoredScripts(plain), IsEmpty());

    Connect();
    const auto emptied = OpenReport([&](ReportBuilder& report) { report.Indicator(PlanOf(L"2008", 1)); });
    // The indicator is still in the stored model when its field is gone. The refresh must drop it
    // there, together with the script of its member list and its document variable.
    emptied.Fields().Item(1).Delete();
    EXPECT_TRUE(RefreshAll());
    EXPECT_THAT(ReadProcessWindow().Infos(), testing::Contains(L"Документ не содержит показателей"));
    EXPECT_THAT(StoredScripts(emptied), ElementsAre(testing::Pair(kModelScript, Not(HasSubstr(L"План 2008")))));
    EXPECT_EQ(emptied.Variables().Count(), 0);
}

TEST_F(Refresh, NothingWritesOverADamagedModel) {
    Connect();
    const auto document = OpenThreeYears();
    const office::Script model = document.Scripts().Item(kModelScript);
    // The cut leaves elements unclosed, so the text is no longer an XML document.
    model.SetScriptText(model.ScriptText().substr(0, 300));
    auto scripts = StoredScripts(document);
    // This script is left out of the comparison, so the commands may change it.
    scripts.erase(L"norvel_qv_Events");

    EXPECT_FALSE(RefreshAll());
    EXPECT_THAT(ReadProcessWindow().Errors(), ElementsAre(kMetadataError));

    for (const wchar_t* command :
         {L"Вставить показатель...", L"Вставить константу...", L"Константы...", L"Параметры..."}) {
        dialogs.ExpectMessage(L"Ошибка", kMetadataError);
        word.Press(command);
    }
    dialogs.ExpectMessage(L"Ошибка", kMetadataError);
    dialogs.Expect(L"Свойства", [](const ShownDialog& dialog) { dialog.Press(L"Применить"); });
    word.Press(L"Свойства...");
    Planning()->Set_SilentMode(VARIANT_FALSE);
    ExpectConnectionDialog();
    word.Press(L"Соединение...");
    LONG result = 0;
    // These calls report S_OK although the model cannot be read, so only the comparison of the
    // scripts shows that they have written nothing over it.
    EXPECT_EQ(Planning()->SetConnection(Bstr(server.URL()).Get(), Bstr(L"Другая").Get(), &result), S_OK);
    EXPECT_EQ(Planning()->SetTaskContext(nullptr), S_OK);
    EXPECT_EQ(DocumentAutomation()->SetFilterValue(Bstr(sample::kPeriod).Get(), Variant::Null().Raw()), S_OK);

    // New scripts are allowed, but those from before must still be there with the same text, the
    // cut model included.
    EXPECT_THAT(StoredScripts(document), testing::IsSupersetOf(scripts));
    ExpectAtRest();
}

TEST_F(Refresh, EachDocumentGetsTheFiguresOfItsOwnServer) {
    Connect();
    const auto first = OpenReport([&](ReportBuilder& report) { report.Indicator(PlanOf(L"2008", 1)); });
    SampleServer otherServer;
    const auto second = OpenPlanOn(otherServer, 2);
    // With no dialog: the stored settings follow the active document.
    EXPECT_TRUE(RefreshAll());
    // The first document is open but not active, so its field keeps the question mark.
    EXPECT_EQ(word.Text(first), L"?");
    EXPECT_EQ(word.Text(second), L"2,00");

    first.Activate();
    EXPECT_EQ(word.BoxText(kDateBox), kUnknownDate);
    EXPECT_TRUE(RefreshAll());
    EXPECT_EQ(word.Text(first), L"1,00");
    EXPECT_THAT(StoredScripts(second).at(kModelScript), HasSubstr(otherServer.URL()));
    EXPECT_THAT(StoredScripts(first).at(kModelScript), HasSubstr(server.URL()));
}

TEST_F(Refresh, AConnectionToAnotherServerIsNeitherUsedNorSaved) {
    Connect();
    const auto first = OpenReport([&](ReportBuilder& report) { report.Indicator(PlanOf(L"2008", 1)); });
    SampleServer otherServer;
    const auto second = OpenPlanOn(otherServer, 2);
    first.Activate();
    ASSERT_TRUE(RefreshAll());

    // The add-in in Excel has moved the user's settings to the second document's server already.
    otherServer.StoreConnectionSettings();
    second.Activate();
    EXPECT_TRUE(RefreshAll());
    EXPECT_EQ(word.Text(second), L"2,00");

    // The activation breaks off, and a command that needs no server saves the model.
    word.FailMember(L"Word.Document.Scripts");
    dialogs.ExpectMessage(L"Ошибка", L"Ошибка при активации окна.");
    // The last refresh used the other server, so this broken switch is the moment when its
    // connection could be carried over to the first document.
    first.Activate();
    word.StopFailing();
    dialogs.Expect(L"Управление константами", [](const ShownDialog& manager) { manager.Press(L"ОК"); });
    word.Press(L"Константы...");
    EXPECT_TRUE(RefreshAll());
    // The text read 1,00 before, so an answer from the wrong server would show as 2,00.
    EXPECT_EQ(word.Text(first), L"1,00");
}

TEST_F(Refresh, AMemberListOfAnotherServerIsAskedForUntilItComes) {
    for (const std::wstring& origin : {server.URL(), std::wstring(sample::kScheme)}) {
        SCOPED_TRACE(testing::PrintToString(origin));
        const auto document = OpenReport([&](ReportBuilder& report) { report.Indicator(PlanOf(L"2008", 1)); });
        const office::Script list = document.Scripts().Item(L"i2");
        // The list now names a foreign origin: in one round its server address is replaced, in the
        // other its scheme.
        list.SetScriptText(ReplaceAll(list.ScriptText(), origin, L"прежний"));
        Planning()->Set_SilentMode(VARIANT_FALSE);
        ExpectConnectionDialog();
        word.Press(L"Соединение...");

        // One failure must not lose the old list. It stays stored with its foreign origin, by
        // which the next refresh can tell that it is still to be replaced.
        server.Once(L"GetMembers2", standin::ExceptionResult(L"Измерение занято"));
        RefreshAll();
        EXPECT_THAT(ReadProcessWindow().Warnings(), ElementsAre(HasSubstr(L"Измерение занято")));
        EXPECT_THAT(StoredScripts(document).at(L"i2"), HasSubstr(L"прежний"));

        EXPECT_TRUE(RefreshAll());
        EXPECT_THAT(StoredScripts(document).at(L"i2"), Not(HasSubstr(L"прежний")));
    }
}

TEST_F(Refresh, FiguresDoNotDependOnHowTheHostHasSetTheProcessor) {
    const auto document = OpenReport([&](ReportBuilder& report) {
        // The figures fall on half of the last digit shown. 1005 in thousands is 1.005, which a
        // double holds as slightly less, so plain binary rounding would give 1,00 where 1,01 is
        // expected. Negative halves go away from zero: -1234.565 becomes -1 234,57.
        for (const auto& [year, roubles] :
             {std::pair{L"2007", 1005.0}, {L"2008", -1234565.0}, {L"2009", 987654321005.0}}) {
            StoredIndicator plan = PlanOf(year, roubles);
            plan.inThousands = true;
            report.Indicator(plan);
            report.Text(L"; ");
        }
        report.Constant(L"Доля", L"2,675", StoredFormat::Currency, 2);
        report.Text(L"; ");
        // Too large even for an 80-bit floating-point number, so it stays the text it was.
        report.Constant(L"Код", L"1e99999", StoredFormat::Currency, 2);
    });
    // The capture reads the word before the loop changes it, and the guard restores it when the
    // test ends.
    const Finally restore([own = ControlWord()] { SetControlWord(own); });
    // As Windows starts a thread; the same with the traps that macro languages enable; as Direct3D leaves it.
    for (const unsigned short host : {0x027F, 0x0272, 0x007F}) {
        SCOPED_TRACE(host);
        // Bits 8 and 9 set the precision: 0x027F and 0x0272 compute with 53 bits, 0x007F with 24.
        // The low six bits mask exceptions, and 0x0272 leaves invalid operation, division by zero
        // and overflow unmasked.
        SetControlWord(host);
        // Connecting the add-in anew under this word covers its start-up too, not just the
        // refresh.
        word.ConnectAddIn(false);
        word.ConnectAddIn(true);
        EXPECT_TRUE(RefreshAll());
        // Whatever the add-in needs for its own arithmetic, the host must find its word unchanged.
        EXPECT_EQ(ControlWord(), host);
        EXPECT_EQ(word.Text(document), L"1,01; -1\u00A0234,57; 987\u00A0654\u00A0321,01; 2,68; 1e99999");
    }
}

}  // namespace
}  // namespace qv::test
