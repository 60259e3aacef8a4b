/*
 * Builds the reports that the end-to-end tests work on, reads back what a document has stored, and
 * checks that a command has left Word usable. A report is filled through a builder, stored, saved,
 * closed and opened again, and its figures come from the sample server that the fixture holds.
 * Calls to the add-in go through interfaces queried from its entry in Word, and a failed call
 * raises an error.
 */
#include "e2e/uAddinTest.h"

#include "platform/uCodePage.h"
#include "platform/uText.h"

namespace qv::test {

std::string StoredContent(const word::Document& document) {
    auto scripts = StoredScripts(document);
    const XmlDocument model = ParseXML(scripts.at(kModelScript));
    for (XmlNode node :
         SelectNodeList(NodeOf(model), L"metadata/innerdata | metadata/consts | metadata/consts/const")) {
        for (const wchar_t* attribute : {L"counter", L"uniqueID", L"lastrefreshdate"}) {
            node.remove_attribute(attribute);
        }
    }
    // A save of the date alone leaves "innerdata" last, and a full one first.
    XmlNode root = model->document_element();
    // Moving the node to the front in both cases makes the two orders compare as equal.
    root.prepend_move(root.child(L"innerdata"));
    scripts[kModelScript] = XMLText(NodeOf(model));

    std::wstring content;
    for (const auto& [id, text] : scripts) {
        content += id + L":" + ReplaceAll(text, L"<", L"\n<") + L"\n";
    }
    return Encode(content, CP_UTF8);
}

ComPtr<IQVPlanningExtension> AddinTest::Planning() const {
    return Query<IQVPlanningExtension>(word.AddInEntry().Object().Dispatch());
}

ComPtr<IDocumentAutomation> AddinTest::DocumentAutomation() const {
    return Query<IDocumentAutomation>(word.AddInEntry().Object().Dispatch());
}

void AddinTest::ExpectConnectionDialog() {
    dialogs.Expect(kConnectionDialog, [](const ShownDialog& dialog) { dialog.Press(L"OK"); });
}

void AddinTest::Connect() {
    const word::Document document = word.NewDocument();
    // The expectation has to stand before the press, since the dialog appears while the command
    // runs.
    ExpectConnectionDialog();
    word.Press(L"Соединение...");
    WordDriver::Close(document);
}

word::Document AddinTest::OpenReport(const std::function<void(ReportBuilder&)>& build) {
    const word::Document document = word.NewDocument();
    ReportBuilder report(server, document);
    build(report);
    report.Store();
    // The number grows with each report, so that a test can have several open without their files
    // clashing.
    word.SaveAs(document, L"Отчет " + std::to_wstring(++reports_) + L".doc");
    const std::wstring path = document.FullName();
    WordDriver::Close(document);
    return word.Open(path);
}

StoredIndicator AddinTest::PlanOf(const std::wstring& year, double figure) {
    // The figure is set on the server at once, even if the caller drops the indicator that is
    // returned.
    server.Data().SetFigure(sample::kBudgetCube, sample::kPlan, {{sample::kPeriod, {year}}}, figure);
    return {.name = L"План " + year, .filters = {{sample::kPeriod, {year}}}};
}

bool AddinTest::RefreshAll() const {
    VARIANT_BOOL done = VARIANT_FALSE;
    CheckCall(Planning()->RefreshAll(&done));
    return done != VARIANT_FALSE;
}

void AddinTest::ExpectAtRest() const {
    EXPECT_TRUE(word.IsScreenUpdating());
    EXPECT_FALSE(ReadProcessWindow().isOpen);
    EXPECT_EQ(ReadOperationIndicator(), std::nullopt);
    // The count has to grow through the click: a click that the add-in ignores leaves it as it
    // was.
    const int calls = word.Calls();
    word.Click(0);
    EXPECT_GT(word.Calls(), calls) << "the add-in ignores Word's events";
}

}  // namespace qv::test
