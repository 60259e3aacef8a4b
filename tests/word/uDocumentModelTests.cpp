// The model bound to a document: reading, saving, upgrading, and placing values from the sample server.
#include <gmock/gmock.h>

#include <cfenv>

#include "platform/uFiles.h"
#include "platform/uGuard.h"
#include "platform/uText.h"
#include "shared/uQVAddinRegUtils.h"
#include "support/uDialogDriver.h"
#include "support/uProcessWindow.h"
#include "support/uReportBuilder.h"
#include "support/uWordDriver.h"
#include "word/uDocumentMaper.h"
#include "word/uFieldComments.h"
#include "word/uStoredModel.h"
#include "word/uValueText.h"
#include "word/uWordUtils.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;
using testing::StartsWith;

// It names no parameter, so a stored report keeps the selection in a script under the filter's own
// id, such as "i2".
const StoredFilter kYear2008{sample::kPeriod, {L"2008"}};

// Each row pairs a raw value with the text and comment that FormatValue must give for one kind of
// cell. Measures may arrive with a point, a comma or an exponent, and text that is no number
// passes through unchanged.
TEST(ValueText, FollowsTheFormat) {
    using enum FormatKind;
    struct Case {
        TotalType type;
        FormatKind format;
        int digits;
        bool thousands;
        const wchar_t* value;
        const wchar_t* shown;  // blanks in a figure stand for no-break spaces
        const wchar_t* comment = L"";
    };
    // In thousands with two digits, 1234567 becomes 1234.567 and then 1 234,57. The percent row
    // ignores the thousands flag, and its one digit is counted in percent: 12.3 percent is 0,123.
    // The number row is shown as it came, despite its digits and flag. A value of -0.004 rounds to
    // zero and has to lose its minus. A constant is read with a comma as separator, so 1234.5
    // stays as typed.
    const Case cases[]{
        {TotalType::Measure, Currency, 2, true, L"1234567", L"1 234,57"},
        {TotalType::Measure, Currency, 2, true, L"1234567.5", L"1 234,57"},
        {TotalType::Measure, Currency, 2, false, L"-1234,5", L"-1 234,50"},
        {TotalType::Measure, Currency, 0, false, L"1E15", L"1 000 000 000 000 000"},
        {TotalType::Measure, Currency, 7, false, L"1.5E-6", L"0,0000015"},
        {TotalType::Measure, Currency, 2, false, L"-0.004", L"0,00"},
        {TotalType::Measure, Percent, 1, true, L"0.12345", L"0,123"},
        {TotalType::Measure, Number, 1, true, L"1234,567", L"1234,567"},
        {TotalType::Measure, General, 0, false, L"01.10", L"01.10"},
        {TotalType::Measure, Currency, 2, true, L"н/д", L"н/д"},
        {TotalType::Result, Currency, 1, true, L"1234567", L"1 234,6", L"Значение из базы: 1234,6"},
        {TotalType::Result, General, 0, false, L"", L"Значение отсутствует в базе данных",
         L"Значение из базы: отсутствует"},
        {TotalType::Result, General, 0, false, L"12.5", L"12.5", L"Значение из базы: 12.5"},
        {TotalType::Result, General, 0, false, L"н/д", L"н/д", L"Значение из базы: отсутствует"},
        {TotalType::Const, Currency, 2, false, L"1234,5", L"1 234,50"},
        {TotalType::Const, Currency, 2, false, L"1234.5", L"1234.5"},
        {TotalType::Const, General, 0, false, L"", L"Значение отсутствует"},
    };
    TDocumentMaper model;
    for (const Case& each : cases) {
        TSheetSingleCell& cell = model.GetSingleCells().Add();
        cell.SetTotalType(each.type);
        cell.SetFormat(each.format);
        cell.SetDigits(each.digits);
        cell.totalsInThousand = each.thousands;
        const ValueText text = FormatValue(cell, each.value);
        // The sentences about a missing value hold ordinary spaces and are expected for an empty
        // value, so the change to no-break spaces is skipped there.
        EXPECT_EQ(text.shown, *each.value != 0 ? ReplaceAll(each.shown, L" ", L"\u00A0") : each.shown);
        EXPECT_EQ(text.comment, each.comment) << each.value;
    }
}

// Our own programs start with the processor at its full precision. Word's thread is set to that of a double.
TEST(ValueText, HalvesRoundUpAtTheHostsPrecisionWhichStaysAsItIs) {
    // One cell serves the whole test: currency in thousands with two digits rounds to tens of
    // roubles, so an amount ending in 5 lies exactly halfway.
    TDocumentMaper model;
    TSheetSingleCell& cell = model.GetSingleCells().Add();
    cell.SetTotalType(TotalType::Measure);
    cell.SetFormat(FormatKind::Currency);
    cell.SetDigits(2);
    cell.totalsInThousand = true;

    // This environment sets both precision bits of the x87 control word. Clearing bit 0x100 below
    // then leaves the pattern for 53 bits, whatever the thread had before.
    std::fesetenv(FE_PC64_ENV);
    std::fenv_t host{};
    std::fegetenv(&host);
    host.__control_word &= ~0x100;  // 53 bits in place of 64
    std::fesetenv(&host);
    // The precision belongs to the thread, so it is put back on every way out; otherwise later
    // tests would run with the reduced one.
    const Finally restore([] { std::fesetenv(FE_PC64_ENV); });

    std::vector<long long> wrong;
    // The step is a multiple of 10, so each amount ends in 5, like the first: 5, 15, up to 105,
    // then 125. From 100 on it grows by about a tenth each time, which covers the range up to
    // 10^14 in a few hundred rounds.
    for (long long roubles = 5; roubles < 100'000'000'000'000; roubles += roubles / 100 * 10 + 10) {
        // Five roubles more is the exact multiple of ten that the half must round up to: 125 is
        // 0.125 and 130 is 0.130, and both must read 0,13.
        if (FormatValue(cell, std::to_wstring(roubles)).shown !=
            FormatValue(cell, std::to_wstring(roubles + 5)).shown) {
            wrong.push_back(roubles);
        }
    }
    EXPECT_THAT(wrong, IsEmpty());
    std::fenv_t after{};
    std::fegetenv(&after);
    // FormatValue may change the precision for its own arithmetic but has to hand the host's
    // control word back.
    EXPECT_EQ(after.__control_word, host.__control_word);
}

// Connects a model to the sample server and gives it an empty Word document. A test describes its
// report through the builder, stores it in the document, and then binds the model or runs Refresh.
// What was written is read back from the document's scripts, fields and comments, not from the
// model.
class DocumentModel : public testing::Test {
protected:
    DocumentModel() {
        // The provider comes first because the catalog is loaded through it. The model keeps a
        // pointer to the fixture's catalog, so the catalog has to outlive it.
        model.provider = server.Connect();
        catalog.Load(model.provider);
        model.catalog = &catalog;
        model.processForm = ProcessForm::Create();
    }

    // The model holds the document's data for as long as the returned binding lives, so a caller
    // that goes on to use the model must keep it. A null result means that the document was
    // refused.
    TDocumentLogic::Binding Bind(TBindOptions options = kWholeModel) {
        return model.BindDocument(document, {}, options);
    }

    void ShowProcessWindow() const { model.BeginProcess(L"Обновление", L"Успешно", L"Неудачно"); }

    // The road of the refresh command; the number of indicators that were placed.
    int Refresh() {
        const auto binding = Bind();
        // One run is handed to the garbage collection, the validation and each cell, so that they
        // share its fields and one refresh can use an answer again.
        RefreshRun run(document);
        model.RefreshMetadata(false);
        // The model is written back when the collection reports success; after a failure the
        // stored one stays as it is.
        if (model.CollectGarbage(run)) {
            model.SaveMetadata();
        }
        int placed = 0;
        // One invalid indicator stops the placing of them all, and the result is then 0.
        if (model.ValidateSingleCells(run.fields)) {
            for (int index = 0; index < model.GetSingleCells().Count(); ++index) {
                placed += model.RefreshSingleCell(index, run).placed;
            }
        }
        return placed;
    }

    // Changes the server's data alone; the document shows the new figure after the next refresh.
    void SetPlan(const std::wstring& year, double figure) {
        server.Data().SetFigure(sample::kBudgetCube, sample::kPlan, {{sample::kPeriod, {year}}}, figure);
    }

    // Loads the stored script anew on each call, so it tells what was saved and not what a bound
    // model holds.
    std::wstring InnerData(const wchar_t* attribute) const {
        return GetNodeAttribute(StoredModel::Load(document).InnerData(), attribute);
    }

    // The order of these members matters. The document is made by the Word driver, and the builder
    // refers to the server and the document. The model stands last and is therefore destroyed
    // first, while the catalog it points to still exists.
    DialogDriver dialogs;
    SampleServer server;
    WordDriver word;
    word::Document document = word.NewDocument();
    ReportBuilder report{server, document};
    TXMLCatalog catalog;
    TDocumentMaper model;
};

TEST_F(DocumentModel, TheFirstSaveCreatesTheModelAndIdsGoOnFromIt) {
    // A document without a model binds too, as an empty one. The binding is confined to this
    // block, because the checks below need it to have ended.
    if (const auto binding = Bind()) {
        EXPECT_TRUE(model.IsModelEmpty());
        model.counter = 12;
        // The counter is raised before it is used, so 12 gives "i13". The saved counter is 13, and
        // the next binding goes on with "i14".
        EXPECT_EQ(model.NewElementId(), L"i13");
        model.displayCommentStructuralCell = true;
        model.SaveMetadata();
    }
    EXPECT_THAT(ReadScriptText(document, ModelScriptId),
                StartsWith(L"<?xml version=\"1.0\" encoding=\"windows-1251\"?><metadata><innerdata counter=\"13\" "
                           L"pidcounter=\"0\" document_version=\"2.3.3\" URL=\"" +
                           server.URL() +
                           L"\" schemeName=\"Бюджет области\" displaycommentstructuralcell=\"true\" "
                           L"lastrefreshdate=\"неизвестно\"/><singlecells "));
    EXPECT_EQ(GetDocumentProperty(document, kSheetTypeProperty), L"2");
    // Ending the binding clears what the model took from the document. The two strings are joined
    // because the sum is empty just when both are.
    EXPECT_EQ(model.url + model.schemeName, L"");
    EXPECT_FALSE(model.displayCommentStructuralCell);

    const auto binding = Bind();
    EXPECT_EQ(model.NewElementId(), L"i14");
    EXPECT_TRUE(model.displayCommentStructuralCell);
}

TEST_F(DocumentModel, AnInnerDataSaveLeavesTheElementsAlone) {
    report.Indicator({.name = L"План", .filters = {kYear2008}});
    report.InnerData(L"URL", L"прежний");
    report.Store();
    const auto before = StoredModel::Load(document);
    // With the server gone, the inner data has to be bound and saved from the document alone. That
    // is also why the old URL must still be there afterwards.
    model.provider.Disconnect();

    const auto binding = Bind(kInnerData);
    EXPECT_TRUE(model.IsModelEmpty());
    model.lastRefreshDate = L"сегодня";
    model.SaveMetadata();

    const auto after = StoredModel::Load(document);
    // The save puts the inner data node behind the elements, so the single cells, unchanged to the
    // letter, have become the first child.
    EXPECT_EQ(XMLText(after.Root().first_child()), XMLText(before.Root().child(L"singlecells")));
    EXPECT_EQ(after.Root().last_child(), after.InnerData());
    EXPECT_EQ(InnerData(L"lastrefreshdate"), L"сегодня");
    EXPECT_EQ(InnerData(L"URL"), L"прежний");
    // The selection of the indicator's filter lives in the script "i2". A save that took the
    // unread elements for deleted ones would lose it.
    EXPECT_THAT(StoredScripts(document), ElementsAre(Key(L"i2"), Key(ModelScriptId)));
}

TEST_F(DocumentModel, WhatCouldNotBeReadIsNeverWrittenOver) {
    report.Indicator({.name = L"План", .filters = {kYear2008}});
    report.Store();
    const std::wstring whole = ReadScriptText(document, ModelScriptId);

    // In turn: a script cut off inside its closing tag, a foreign root element, a newer version, a
    // version that is no number, and a total type that is not known.
    for (const std::wstring& text :
         {whole.substr(0, whole.size() - 3), std::wstring(L"<events/>"), ReplaceAll(whole, L"2.3.3", L"2.4.0"),
          ReplaceAll(whole, L"2.3.3", L"два"), ReplaceAll(whole, L"totaltype=\"1\"", L"totaltype=\"9\"")}) {
        WriteScriptText(document, ModelScriptId, text);
        // Taken after the unreadable text is in place, so the comparison below covers both the
        // failed binding and the refused save.
        const auto stored = StoredScripts(document);
        const auto binding = ValueOr([&] { return Bind(); });
        EXPECT_FALSE(binding) << text;
        EXPECT_TRUE(model.IsModelEmpty());
        EXPECT_THROW(model.SaveMetadata(), Error);
        EXPECT_EQ(StoredScripts(document), stored);
    }

    WriteScriptText(document, ModelScriptId, L"<metadata>");
    EXPECT_FALSE(Bind(kInnerData));
    // A blank script counts as no model and binds, unlike the broken one above.
    WriteScriptText(document, ModelScriptId, L" ");
    EXPECT_TRUE(Bind());
    // The binding made inside the previous check was a temporary and ended with that statement, so
    // there is no document to save to.
    EXPECT_THROW(model.SaveMetadata(), Error) << "the binding has ended";
}

TEST_F(DocumentModel, ABoundModelStaysWithItsDocument) {
    report.Constant(L"Курс", L"31");
    report.Store();
    const auto binding = Bind();

    const word::Document other = word.NewDocument();
    // While a binding lives, the model refuses a second document, and SetDocument does not move it
    // either. The save therefore goes to the first document and leaves the other without a model
    // script.
    EXPECT_FALSE(model.BindDocument(other, {}, kInnerData));
    model.SetDocument(other);
    model.SaveMetadata();
    EXPECT_EQ(model.GetSingleCells().Count(), 1);
    EXPECT_FALSE(HasModelScript(other));
}

TEST_F(DocumentModel, ACopyElsewhereLeavesItsTask) {
    word.SaveAs(document, L"отчёт.doc");
    SetDocumentProperty(document, kTaskIdProperty, L"17");
    // The task holds as long as the stored path equals the document's own. Saving under another
    // name below makes the two differ.
    SetDocumentProperty(document, kDocPathProperty, document.FullName());
    EXPECT_TRUE(Bind());

    word.SaveAs(document, L"копия.doc");
    // Neither a binding of the inner data nor a silent one detaches the copy, since the task id is
    // still there afterwards. The loud binding of the whole model warns and clears both
    // properties.
    EXPECT_TRUE(Bind(kInnerData));
    model.silent = true;
    EXPECT_TRUE(Bind());
    EXPECT_EQ(GetDocumentProperty(document, kTaskIdProperty), L"17");

    model.silent = false;
    dialogs.ExpectMessage(L"Предупреждение", L"Документ будет откреплен от задачи.");
    EXPECT_TRUE(Bind());
    EXPECT_EQ(GetDocumentProperty(document, kTaskIdProperty) + GetDocumentProperty(document, kDocPathProperty), L"");
}

TEST_F(DocumentModel, OlderVersionsAreUpgradedAndNewerOnesRefused) {
    struct Case {
        const wchar_t* version;
        VersionState state;
        const wchar_t* stamped;
        bool showsComments;
    };
    // The parts of a version are compared as numbers, so 2.10.0 is newer than 2.3.3 although it
    // sorts before it as text. Version 0.0.0 passes as current and keeps its stamp. The old
    // comment setting is carried over in upgrades from 2.2.3 and below, but not from 2.3.2. The
    // 0.0.2 row must stay last: its upgrade lifts the protection that every round expects to find
    // at its start.
    const Case cases[]{{L"document_version='2.3.3'", VersionState::Same, L"2.3.3", false},
                       {L"document_version='0.0.0'", VersionState::Same, L"0.0.0", false},
                       {L"document_version='2.3.2'", VersionState::Older, L"2.3.3", false},
                       {L"document_version='2.2.3'", VersionState::Older, L"2.3.3", true},
                       {L"sheet_version='2.2.2'", VersionState::Older, L"2.3.3", true},
                       {L"document_version='2.10.0'", VersionState::Newer, L"2.10.0", false},
                       {L"document_version='0.0.2'", VersionState::Older, L"2.3.3", true}};
    WordDriver::Protect(document, SheetProtectionPassword());
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.version);
        EXPECT_EQ(document.ProtectionType(), word::ProtectionType::ReadOnly);
        WriteScriptText(
            document, ModelScriptId,
            L"<metadata><innerdata displaycommentcell='true' " + std::wstring(each.version) + L"/></metadata>");
        EXPECT_EQ(CompareDocumentVersion(document), each.state);

        const auto binding = Bind();
        EXPECT_EQ(binding == nullptr, each.state == VersionState::Newer);
        // After an upgrade the model reports the state it has reached, not the one it found; a
        // refused document still reads as newer.
        EXPECT_EQ(model.GetVersionState(), binding ? VersionState::Same : VersionState::Newer);
        EXPECT_EQ(InnerData(L"document_version"), each.stamped);
        EXPECT_EQ(model.displayCommentStructuralCell, each.showsComments);
    }
    EXPECT_EQ(document.ProtectionType(), word::ProtectionType::None);
    EXPECT_FALSE(document.ActiveWindow().View().Get<bool>(L"ShadeEditableRanges"));
}

TEST_F(DocumentModel, ATaskOperationUpgradesNothingAndLeavesANewerModelAlone) {
    model.taskOperation = true;
    // An older model binds here without being upgraded, so its stamp stays 2.2.3. A newer one is
    // refused just as in ordinary work.
    for (const auto& [version, binds] : {std::pair{L"2.2.3", true}, std::pair{L"2.4.0", false}}) {
        WriteScriptText(document, ModelScriptId,
                        L"<metadata><innerdata document_version='" + std::wstring(version) + L"'/></metadata>");
        EXPECT_EQ(Bind() != nullptr, binds) << version;
        EXPECT_EQ(InnerData(L"document_version"), version);
    }
}

TEST_F(DocumentModel, AnUpgradeThatIsRefusedOrFailsChangesNothing) {
    report.InnerData(L"document_version", L"2.2.3");
    report.Store();
    const auto stored = StoredScripts(document);
    model.SetDocument(document);
    const std::wstring question = L"Версия документа устарела (2.2.3). Обновить до текущей версии надстройки (2.3.3) ?";

    dialogs.ExpectMessage(L"Подтверждение", question, L"Нет");
    EXPECT_FALSE(model.CheckDocumentVersion(true));
    EXPECT_TRUE(model.NeedsConversion());

    // The failure is armed while the question is open. The reading before it thus succeeds, and
    // the upgrade itself is what meets the error.
    dialogs.Expect(L"Подтверждение", [&](ShownDialog box) {
        word.FailMember(L"Office.Script.ScriptText");
        box.Press(L"Да");
    });
    dialogs.ExpectMessage(L"Ошибка", L"Не удалось обновить документ до текущей версии надстройки.");
    EXPECT_FALSE(model.CheckDocumentVersion(true));
    // This has to come before the comparison, because reading the scripts back needs the same
    // member of Word.
    word.StopFailing();
    EXPECT_TRUE(model.NeedsConversion());
    EXPECT_EQ(StoredScripts(document), stored);

    dialogs.ExpectMessage(L"Подтверждение", question, L"Да");
    EXPECT_TRUE(model.CheckDocumentVersion(true));
    EXPECT_FALSE(model.NeedsConversion());
}

TEST_F(DocumentModel, PlacesEveryCopyAndAsksForEqualFiguresOnce) {
    const auto plan = report.Indicator({.name = L"План", .filters = {kYear2008}});
    report.Text(L"; ");
    report.Copy(plan);
    report.Text(L"; ");
    report.Indicator({.name = L"В тысячах", .filters = {kYear2008}, .digits = 1, .inThousands = true});
    report.Text(L"; ");
    report.Indicator({.name = L"Факт", .measure = sample::kActual, .filters = {{sample::kPeriod, {L"2009"}}}});
    report.Text(L"; ");
    report.Constant(L"Курс", L"31,5");
    report.Store();

    SetPlan(L"2008", 750.25);
    // Four elements are counted although five fields are filled, since a copy does not count by
    // itself. A figure missing from the database counts as placed.
    EXPECT_EQ(Refresh(), 4);
    EXPECT_EQ(word.Text(document), L"750,25; 750,25; 0,8; Значение отсутствует в базе данных; 31,5");
    // The plan and its version in thousands need the same figure and share one query; the actual
    // for 2009 takes the second. The log still names all three indicators.
    EXPECT_THAT(server.Queries(), SizeIs(2));
    const std::string log = ReadFileBytes(L"MDXLog.txt");
    for (const char* alias : {"[S_i1]", "[S_i3]", "[S_i5]"}) {
        EXPECT_THAT(log, HasSubstr(alias));
    }

    // A new refresh has its own run, so the answer kept by the previous one must not be used
    // again.
    SetPlan(L"2008", 800);
    Refresh();
    EXPECT_THAT(ShownValues(document, plan), ElementsAre(L"800,00", L"800,00"));
}

TEST_F(DocumentModel, AFailedIndicatorKeepsItsFigureAndSaysWhy) {
    const auto plan = report.Indicator({.name = L"План", .filters = {kYear2008}});
    const auto rate = report.Constant(L"Курс", L"31");
    report.Store();
    const auto binding = Bind();
    const std::wstring failure = L"Ошибка при размещении показателя \"План\". Куб недоступен";

    server.Always(L"GetRecordsetData2", standin::SoapFault(L"Куб недоступен"));
    // With no process window open and the model not silent, the error is shown in a dialog; the
    // same text is returned to the caller.
    dialogs.ExpectMessage(L"Ошибка", failure);
    EXPECT_EQ(model.RefreshSingleCell(0).errorText, failure);
    EXPECT_EQ(ReadOperationIndicator(), std::nullopt);

    model.silent = true;
    // A page of HTML in place of the records must fail like a server fault, and a silent model
    // shows no dialog for it.
    server.Always(L"GetRecordsetData2", standin::Result(L"<html>Идут работы</html>"));
    EXPECT_FALSE(model.RefreshSingleCell(0));
    EXPECT_THAT(ShownValues(document, plan), ElementsAre(kUnrefreshedText));

    ShowProcessWindow();
    // The indicator at index 1 takes its value from this list, so emptying it makes the placing of
    // the constant fail.
    model.GetConsts().Clear();
    EXPECT_FALSE(model.RefreshSingleCell(1));
    EXPECT_THAT(ShownValues(document, rate), ElementsAre(kUnrefreshedText));
    EXPECT_EQ(ReadProcessWindow().lines.at(0).text, L"Размещение константы \"Курс\". Адрес: страница 1, строка 1");
    EXPECT_THAT(ReadProcessWindow().Errors(), ElementsAre(StartsWith(L"Ошибка при размещении показателя \"Курс\".")));

    // A negative index gives a failed result, while one past the end, here 2 of two cells, throws.
    EXPECT_FALSE(model.RefreshSingleCell(-1));
    EXPECT_THROW(model.RefreshSingleCell(2), Error);
}

TEST_F(DocumentModel, CommentsFollowTheSetting) {
    const auto result = report.Indicator({.name = L"Итог", .filters = {kYear2008}, .isCalculationResult = true});
    report.Copy(result);
    report.InnerData(L"displaycommentstructuralcell", L"true");
    report.Store();
    SetPlan(L"2008", 12.5);
    const std::wstring first = L"\rРезультат расчета: \"Итог\"\r";
    const std::wstring rest = L"Куб \"Исполнение бюджета\"; Мера \"План\"\r\rФильтр \"Период\"\r[2008]";

    Refresh();
    // The second refresh must replace the comment and not add another. Of the two copies of the
    // field, one gets a comment from a refresh.
    Refresh();
    EXPECT_THAT(WordDriver::CommentTexts(document), ElementsAre(first + L"Значение из базы: 12,5\r" + rest));

    const auto binding = Bind();
    EXPECT_TRUE(ShowFieldComments(document, model.GetSingleCells(), true));
    // Switched on for the whole document, every copy carries a comment. The line with the database
    // value is absent, because nothing was asked of the server.
    EXPECT_THAT(WordDriver::CommentTexts(document), ElementsAre(first + rest, first + rest));
    model.displayCommentStructuralCell = false;
    model.RefreshSingleCell(0);
    // With the setting off, refreshing the cell takes away one comment of the two. The other
    // remains until comments are switched off for the document.
    EXPECT_THAT(WordDriver::CommentTexts(document), SizeIs(1));
    EXPECT_TRUE(ShowFieldComments(document, model.GetSingleCells(), false));
    EXPECT_THAT(WordDriver::CommentTexts(document), IsEmpty());
}

TEST_F(DocumentModel, InvalidIndicatorsAreListedWithTheirAddresses) {
    report.Indicator({.name = L"План"});
    report.Text(L"\r");
    report.Indicator({.name = L"Долг", .cube = L"Долги"});
    report.Store();
    ShowProcessWindow();

    // The plan is valid but is not placed either, because validation covers the report as a whole.
    EXPECT_EQ(Refresh(), 0);
    EXPECT_THAT(ReadProcessWindow().Warnings(),
                ElementsAre(L"- показатель \"Долг\":  куб \"Долги\" не существует. Адрес: страница 1, строка 2"));
}

// Two indicators that stay, sharing a parameter, and two whose fields the user has deleted.
class ReportWithGarbage : public DocumentModel {
protected:
    ReportWithGarbage() {
        // The third value names a parameter. Both indicators that stay share it, so its selection
        // is stored once, under "p1".
        const StoredFilter year{sample::kPeriod, {L"2008"}, L"Год"};
        report.Indicator({.name = L"План", .filters = {year, {sample::kTerritory, {L"Заречье", L"Маяк"}}}});
        report.Indicator({.name = L"Факт", .measure = sample::kActual, .filters = {year}});
        // Deleting the field leaves its variable in the document. The indicator after it loses the
        // variable as well, so four indicators have three variables.
        FindFieldByName(document, report.Indicator({.name = L"Лишний", .filters = {kYear2008}})).Delete();
        DeleteAllCopiesByName(document, report.Indicator({.name = L"Без переменной"}));
        report.InnerData(L"displaycommentstructuralcell", L"true");
        report.Event(L"afterrefresh", L"Итог");
        report.Store();
        // The first of these scripts is foreign to the model and has to survive a save. The
        // history script is gone after a refresh.
        WriteScriptText(document, L"print", L"window.print()");
        WriteScriptText(document, L"norvel_SheetHistory", L"<history/>");
    }

    // One line for each stored indicator, with the members that its filters select.
    std::wstring StoredSelections() {
        // Binding anew makes the text describe the stored model, including selections kept in
        // scripts of their own.
        const auto binding = Bind();
        std::wstring text;
        for (const TSheetSingleCell& cell : model.GetSingleCells()) {
            text += cell.GetName();
            for (const TSheetFilter& filter : cell.filters) {
                text += L" " + filter.GetMDXSet();
            }
            text += L"\n";
        }
        return text;
    }

    const std::wstring kept =
        L"План [Период].[2008] [Территории].[Районы].[Заречье],[Территории].[Районы].[Маяк]\nФакт [Период].[2008]\n";
    // These indicators were added last, so the kept text followed by this one describes the
    // untouched report.
    const std::wstring garbage = L"Лишний [Период].[2008]\nБез переменной\n";
};

TEST_F(ReportWithGarbage, LosesItWithItsVariablesAndLists) {
    EXPECT_EQ(Refresh(), 2);
    EXPECT_EQ(StoredSelections(), kept);
    EXPECT_THAT(StoredScripts(document),
                ElementsAre(Key(L"i3"), Key(EventsScriptId), Key(ModelScriptId), Key(L"p1"), Key(L"print")));
    EXPECT_EQ(document.Variables().Count(), 2);
}

TEST_F(ReportWithGarbage, KeepsItWhenTheFieldsCannotBeSearched) {
    const auto binding = Bind();
    word.FailMember(L"Word.Field.Code");
    // If the fields cannot be read, nobody can tell which indicators are unused, so all four and
    // their three variables stay.
    dialogs.ExpectMessage(L"Ошибка", L"Ошибка при сборке мусора");
    EXPECT_FALSE(model.CollectGarbage());
    EXPECT_EQ(model.GetSingleCells().Count(), 4);
    EXPECT_EQ(document.Variables().Count(), 3);
}

TEST_F(ReportWithGarbage, KeepsItsModelWhicheverCallOfASaveFails) {
    model.silent = true;
    word.SaveAs(document, L"отчёт.doc");

    // The loop goes on as long as the call numbered n was reached. It ends with the first round
    // that finishes in fewer than n calls, where nothing failed, so the check after the loop sees
    // a complete save.
    for (int n = 1, calls = 1; n <= calls + 1; ++n) {
        WordDriver::Close(document);
        // Every round starts from the file saved above, so no round builds on what an earlier
        // failure left.
        document = word.Open(L"отчёт.doc");
        const int before = word.Calls();
        word.FailCall(n);
        Attempt([&] {
            const auto binding = Bind();
            // The selection of this filter moves from the script "i3" to a new one.
            model.GetParams().AddDimensionParam(model.GetSingleCells().GetItem(0).filters.GetItem(1), L"Где");
            if (model.CollectGarbage()) {
                model.SaveMetadata();
            }
        });
        calls = word.Calls() - before;
        word.StopFailing();
        // A save that breaks off must leave either the whole old model or the whole new one.
        // Selections from one with indicators from the other would match neither text.
        ASSERT_THAT(StoredSelections(), testing::AnyOf(kept, kept + garbage)) << n;
        ASSERT_EQ(ReadOperationIndicator(), std::nullopt) << n;
    }
    EXPECT_EQ(StoredSelections(), kept);
}

TEST_F(DocumentModel, WordIsCalledNoMoreForEachIndicatorOfALargerReport) {
    ShowProcessWindow();
    std::vector<int> refreshCalls;
    std::vector<int> selectionCalls;
    for (const int count : {1, 2, 6}) {
        document = word.NewDocument();
        ReportBuilder many(server, document);
        many.ManyIndicators(count);
        many.InnerData(L"displaycommentstructuralcell", L"true");
        many.Store();
        Refresh();

        // The refresh before this line fills the fields and comments, so the calls counted are
        // those of a repeated refresh.
        int before = word.Calls();
        EXPECT_EQ(Refresh(), count);
        refreshCalls.push_back(word.Calls() - before);

        before = word.Calls();
        MoveScriptsToHead(document);
        FieldAtSelection(document.ActiveWindow().Selection());
        EXPECT_TRUE(Bind(kInnerData));
        selectionCalls.push_back(word.Calls() - before);
    }
    // The first two reports differ by one indicator, which gives the price of one. From two to six
    // there are four more, so the calls must grow by exactly four times that.
    const int each = refreshCalls[1] - refreshCalls[0];
    EXPECT_EQ(refreshCalls[2] - refreshCalls[1], 4 * each);
    EXPECT_LE(each, 60);
    // What runs on a change of selection has to cost the same for one indicator as for six.
    EXPECT_EQ(selectionCalls.front(), selectionCalls.back());
}

}  // namespace
}  // namespace qv::test
