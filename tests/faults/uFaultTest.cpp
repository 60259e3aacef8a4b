/*
 * Prepares the report from which each round of a fault test starts, and reads back what a round
 * has made of it. SetUp refreshes the report once, saves it and only then gives the server new
 * figures, so the first refresh of the reopened file has everything to replace. InReport runs a
 * round on that file and then checks for escaped errors, unexpected boxes and leaked references.
 * Refresh and the readers of figures and indicators are called from within a round.
 */
#include "faults/uFaultTest.h"

#include "platform/uBstr.h"
#include "platform/uText.h"
#include "shared/uMemberList.h"
#include "shared/uQVAddinRegUtils.h"

namespace qv::test {

Texts StoredIndicators(const word::Document& document) {
    auto scripts = StoredScripts(document);
    const XmlDocument model = ParseXML(scripts[kModelScript]);
    Texts indicators;
    for (const XmlNode cell : SelectNodeList(NodeOf(model), L"metadata/singlecells/singlecell")) {
        // A constant has no measure name and ends up as "Курс = " with nothing after it.
        std::wstring text = GetNodeAttribute(cell, L"name") + L" = " + GetChildText(cell, L"measurename");
        for (const XmlNode filter : cell.child(L"filters").children()) {
            const XmlNode parameter = filter.child(L"paramProperties");
            // A filter with a parameter has its member list under the parameter's number: pid 1
            // leads to the script p1. Otherwise the filter's own id is the name of the script,
            // such as i5.
            const XmlDocument list = ParseXML(
                scripts[parameter ? L"p" + GetNodeAttribute(parameter, L"pid") : GetNodeAttribute(filter, L"id")]);
            text += L", " + GetChildText(filter, L"dimension") + L":";
            ForEachMember(NodeOf(list), [&](XmlNode member) {
                text += IsChecked(member) ? L" " + GetNodeAttribute(member, L"name") : L"";
            });
        }
        indicators.push_back(text);
    }
    return indicators;
}

void FaultTest::SetUp() {
    planning_ = Planning();
    // The tools' own form takes the place of the process window, and Refresh reads the outcome
    // from there.
    CheckCall(planning_->Set_ProcessForm(tools.NewProcessForm().Get()));
    Connect();
    SetFigures(100, 3, 4);
    const word::Document document = OpenReport([&](ReportBuilder& report) {
        report.Text(L"План: ");
        const std::wstring plan =
            report.Indicator({.name = L"План года", .filters = {{sample::kPeriod, {L"2008"}, L"Отчетный год"}}});
        report.Text(L", итог: ");
        report.Indicator({.name = L"Итог",
                          .measure = sample::kActual,
                          .filters = {{sample::kPeriod, {L"2007"}}, {sample::kTerritory, {L"Заречье", L"Маяк"}}},
                          .isCalculationResult = true});
        report.Text(L", курс: ");
        report.Constant(L"Курс", L"24");
        report.Text(L", снова план: ");
        report.Copy(plan);
        report.Text(L", удалено: ");
        report.Indicator({.name = L"Удаленный", .filters = {{sample::kItem, {L"Культура"}}}});
        report.InnerData(L"displaycommentstructuralcell", L"true");
    });
    ASSERT_TRUE(Refresh());
    // The add-in holds the items of its latest context menu, so they are in every count of its references.
    word.RightClick(document.Fields().Item(1));

    // The next refresh has all kinds of work to do: an indicator to drop, a member list to renew, figures to replace.
    document.Fields().Item(5).Delete();
    VARIANT_BOOL done = VARIANT_FALSE;
    CheckCall(DocumentAutomation()->SetConstValue(Bstr(L"Курс").Get(), Bstr(L"25").Get(), &done));
    // The constant is 25 by now, but the text shows 24 until the next refresh.
    ASSERT_EQ(Figures(document), kOldFigures);
    word.SaveAs(document, kFile);
    WordDriver::Close(document);
    // The file keeps 100,00 and 3 + 4 = 7,00, while the server from now on answers 2000 and 10 +
    // 20 = 30.
    SetFigures(2000, 10, 20);
    server.Data().Reprocess(sample::kTerritory);
}

void FaultTest::SetFigures(double plan, double north, double south) {
    PlanOf(L"2008", plan);
    for (const auto& [place, figure] : {std::pair(L"Заречье", north), std::pair(L"Маяк", south)}) {
        server.Data().SetFigure(sample::kBudgetCube, sample::kActual,
                                {{sample::kPeriod, {L"2007"}}, {sample::kTerritory, {place}}}, figure);
    }
}

void FaultTest::InReport(const std::function<void(const word::Document&)>& round) {
    {
        // The inner block ends before the objects are counted, so the test's own reference to the
        // document is not among them.
        const word::Document document = word.Open(kFile);
        server.ForgetCalls();
        round(document);
        WordDriver::Close(word.App().ActiveDocument());
    }
    EXPECT_EQ(word.TakeEscapedErrors(), L"");
    EXPECT_THAT(dialogs.TakeProblems(), testing::IsEmpty());
    // The first round has no earlier count and is compared with itself. It only sets the mark for
    // the round after it.
    EXPECT_EQ(word.LiveObjects(), heldObjects_.value_or(word.LiveObjects())) << "a reference to Word has leaked";
    heldObjects_ = word.LiveObjects();
}

bool FaultTest::Refresh() {
    // The outcome of an earlier refresh must not be taken for this one's.
    tools.process = {};
    VARIANT_BOOL done = VARIANT_FALSE;
    planning_->RefreshAll(&done);
    EXPECT_TRUE(done != VARIANT_FALSE || tools.process.outcome != kRefreshSucceeded) << tools.process.text;
    return done != VARIANT_FALSE;
}

void FaultTest::ExpectAtRest() const {
    EXPECT_EQ(tools.running, 0) << "the process window or an operation indicator stays open";
    AddinTest::ExpectAtRest();
}

bool FaultTest::TakeErrorBoxes() {
    return std::ranges::any_of(dialogs.TakeProblems(),
                               [](const std::wstring& problem) { return Contains(problem, L": not expected;"); });
}

// The add-in drops its connection when a window is activated whose document names another scheme than the settings.
void FaultTest::LoseConnection() const {
    const word::Document other = word.NewDocument();
    // Written while the other document is active, so that closing it activates the report under a
    // scheme that no longer matches.
    WriteRegistryString(ConnectionKey, L"Scheme", L"Другая");
    WordDriver::Close(other);
}

Texts FaultTest::Figures(const word::Document& document) {
    Texts figures;
    for (const word::Field& field : document.Fields().All()) {
        figures.push_back(field.Result().Text());
    }
    return figures;
}

void FaultTest::ExpectOldOrFreshFigures(const word::Document& document) {
    const Texts figures = Figures(document);
    // The assertion leaves the method when fields are missing, which keeps the index below in
    // range.
    ASSERT_GE(figures.size(), kOldFigures.size());
    for (std::size_t i = 0; i < kOldFigures.size(); ++i) {
        // Each field is judged on its own, so a refresh that stopped halfway passes, say with 2
        // 000,00 beside 7,00.
        EXPECT_THAT(figures[i], testing::AnyOf(kOldFigures[i], kFreshFigures[i]));
    }
}

}  // namespace qv::test
