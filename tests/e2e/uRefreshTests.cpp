#include "e2e/uAddinTest.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr const wchar_t* kDateBox = L"Последнее обновление";
constexpr const wchar_t* kUnknownDate = L"неизвестно";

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
        word.DefineMacro(document, L"Before", [this] { beforeRefresh(); });
        word.DefineMacro(document, L"After", [this] { afterRefresh(); });
        return document;
    }

    std::vector<std::wstring> macros;
    std::function<void()> beforeRefresh = [this] { macros.push_back(L"before: " + ActiveText()); };
    std::function<void()> afterRefresh = [this] { macros.push_back(L"after: " + ActiveText()); };

private:
    std::wstring ActiveText() const { return word.Text(word.App().ActiveDocument()); }
};

TEST_F(Refresh, TheButtonConnectsAndPutsEveryKindOfFigureIntoTheText) {
    const auto document = OpenReport([&](ReportBuilder& report) {
        StoredIndicator plan = PlanOf(L"2008", 1234567);
        plan.inThousands = true;
        const std::wstring variable = report.Indicator(plan);
        report.Text(L" тыс. руб. в ");
        report.Constant(L"Год", L"2008");
        report.Text(L" году; еще раз: ");
        report.Copy(variable);
        report.Text(L"; факт: ");
        report.Indicator({.name = L"Факт", .measure = sample::kActual, .filters = {{sample::kPeriod, {L"2009"}}}});
    });
    EXPECT_EQ(word.BoxText(kDateBox), kUnknownDate);
    server.ForgetCalls();

    ExpectConnectionDialog();
    word.Press(L"Обновить");

    const std::wstring text =
        L"1\u00A0234,57 тыс. руб. в 2008 году; еще раз: 1\u00A0234,57; факт: Значение отсутствует в базе данных";
    EXPECT_EQ(word.Text(document), text);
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
    PlanOf(L"2008", 2000);
    word.Press(L"Показатели");
    EXPECT_THAT(ShownValues(reopened, L"norvel_scm_i1"), ElementsAre(L"2,00", L"2,00"));
}

}  // namespace
}  // namespace qv::test
