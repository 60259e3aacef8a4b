/*
 * Checks how Excel ranges linked into a Word document are refreshed, from the workbook file
 * through to the pasted table. A test writes a workbook into the sandbox, pastes one or more links
 * to it, and runs a refresher over the document. The refresher has the sheets refreshed in Excel
 * by a plugin, updates the linked images and then marks their heading rows. The outcome is read
 * from the document's text, the process window, the plugin's journal and the bytes of the file. No
 * instance of Excel may be left at the end of a test, even after a failure.
 */
#include <gmock/gmock.h>

#include "platform/uFiles.h"
#include "platform/uGuard.h"
#include "platform/uText.h"
#include "shared/uQVAddinRegUtils.h"
#include "support/uDialogDriver.h"
#include "support/uExcelDriver.h"
#include "support/uProcessWindow.h"
#include "support/uSampleWorkbook.h"
#include "support/uSandbox.h"
#include "support/uWordDriver.h"
#include "word/uOmbrinSheetUtils.h"
#include "word/uSheetLinks.h"
#include "word/uWordUtils.h"

namespace qv::test {
namespace {

using standin::RefreshOutcome;
using testing::ElementsAre;

class PastedSheets : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(excel_.RunningInstances(), 0); }

    // Each table goes on a new line at the end of the document, so the order of the calls gives
    // the table numbers that HeadingRows takes.
    word::Field Paste(const std::wstring& path, const std::wstring& range = kSampleRange,
                      const std::wstring& sheet = kSampleSheet) const {
        WordDriver::Append(document_, L"\n");
        return AddSheetLinkField(WordDriver::EndOf(document_), {path, sheet, range});
    }

    // Without a context the refresher has nothing of the task to pass on to a workbook.
    TOmbrinSheetUtils Refresher(ComPtr<IUnknown> context = nullptr) const {
        return {document_, process_, nullptr, std::move(context)};
    }

    bool Shows(const std::wstring& text) const { return Contains(word_.Text(document_), text); }

    DialogDriver dialogs_;
    ExcelDriver excel_;
    WordDriver word_;
    const word::Document document_ = word_.NewDocument(L"Отчет");
    const ProcessForm process_ = ProcessForm::Create();
};

TEST_F(PastedSheets, ARefreshBringsNewCellsIntoTheFileAndTheDocument) {
    const std::wstring path = WriteWorkbook(L"plan.xls");
    Paste(path);
    ASSERT_TRUE(Shows(kStaleSampleTable));
    // A refresh works through the whole document, yet the user's selection has to stand where it
    // was afterwards.
    word_.App().Selection().SetRange(1, 3);

    EXPECT_TRUE(Refresher().RefreshAllSheets());

    EXPECT_TRUE(Shows(kFreshSampleTable));
    EXPECT_EQ(word_.HeadingRows(document_), 2);
    EXPECT_EQ(word_.App().Selection().Start(), 1);
    EXPECT_EQ(word_.App().Selection().End(), 3);
    EXPECT_EQ(excel_.AbandonedWorkbooks(), 0);
    EXPECT_EQ(ReadProcessWindow().Text(), ReplaceAll(L"Обновление листов (Норвел) [Выполнено]\n"
                                                     L"    Обновление листа \"PATH Расходы\" [Выполнено]\n"
                                                     L"        Получены данные листа Расходы [Информация]\n"
                                                     L"    Обновление изображений листов в документе [Выполнено]\n"
                                                     L"    Обновление заголовков у изображений листов [Выполнено]\n",
                                                     L"PATH", path));
    EXPECT_EQ(ReadProcessWindow().outcome, L"Обновление прошло успешно");
}

TEST_F(PastedSheets, NeitherPathNorItemCanEndItsArgumentInTheFieldCode) {
    standin::Workbook book = SampleWorkbook();
    // The name reads a\" \a "b. Unescaped, its first quote would end the argument, and Word would
    // take the \a after it for a switch of the field.
    book.sheets[0].name = L"a\\\" \\a \"b";
    const std::wstring path = WriteWorkbook(L"plan.xls", book);

    const word::Field field = Paste(path, kSampleRange, book.sheets[0].name);

    EXPECT_EQ(GetLinkSource(field), path);
    EXPECT_EQ(GetLinkSheetName(field), book.sheets[0].name);
    EXPECT_EQ(GetLinkItem(field), kSampleRange);
    EXPECT_TRUE(Shows(kStaleSampleTable));
}

TEST_F(PastedSheets, ExcelIsNeededOnlyWhenThereAreLinks) {
    // The plugin is missing from here on. A document without links still succeeds with a mere
    // notice, so the plugin is first needed when a link turns up.
    excel_.UninstallSibling();
    EXPECT_TRUE(Refresher().RefreshAllSheets());
    EXPECT_THAT(ReadProcessWindow().Infos(), ElementsAre(L"В документе не найдены ссылки на листы (Норвел)"));

    Paste(WriteWorkbook(L"plan.xls"));
    EXPECT_FALSE(Refresher().RefreshAllSheets());
    EXPECT_THAT(ReadProcessWindow().Errors(), ElementsAre(L"Не найден плагин"));

    excel_.UninstallExcel();
    dialogs_.ExpectMessage(L"Ошибка", L"Не удалось создать объект Microsoft Excel");
    // No process window is passed here, so the error has to appear in a dialog.
    EXPECT_FALSE(TOmbrinSheetUtils(document_, {}, nullptr, nullptr).RefreshAllSheets());
}

TEST_F(PastedSheets, AFailedSheetKeepsItsFileAndItsHeadingAndDoesNotStopTheOthers) {
    struct Case {
        RefreshOutcome outcome;
        DWORD attributes;
        const wchar_t* error;
    };
    const std::wstring bad = WriteWorkbook(L"bad.xls");
    Paste(bad);
    Paste(WriteWorkbook(L"good.xls"));
    // The last round leaves the file read-only. Resetting the attribute on every way out lets the
    // file be replaced or deleted later.
    const Finally writable([&] { SetFileAttributesW(bad.c_str(), FILE_ATTRIBUTE_NORMAL); });

    // The third sheet refreshes well, but its file cannot be saved, and that must count as a
    // failure too. It comes last because each round writes bad.xls anew.
    for (const Case& each : {Case{RefreshOutcome::Failure, FILE_ATTRIBUTE_NORMAL, L"Неудалось обновить лист"},
                             Case{RefreshOutcome::Error, FILE_ATTRIBUTE_NORMAL, L"Ошибка при обновлении"},
                             Case{RefreshOutcome::Success, FILE_ATTRIBUTE_READONLY, L"Неудалось обновить лист"}}) {
        standin::Workbook book = SampleWorkbook();
        book.sheets[0].refreshOutcome = each.outcome;
        // The good workbook goes back to its old cells as well, so every round has something to
        // refresh beside the failing sheet.
        WriteWorkbook(L"good.xls");
        const std::string before = ReadFileBytes(WriteWorkbook(L"bad.xls", book));
        SetFileAttributesW(bad.c_str(), each.attributes);

        EXPECT_FALSE(Refresher().RefreshAllSheets());

        EXPECT_THAT(ReadProcessWindow().Errors(), ElementsAre(each.error));
        EXPECT_EQ(ReadFileBytes(bad), before);
        EXPECT_TRUE(Shows(kStaleSampleTable));
        EXPECT_TRUE(Shows(kFreshSampleTable));
        // Table 0 is the failed one, and it still gets its two heading rows.
        EXPECT_EQ(word_.HeadingRows(document_, 0), 2);
        EXPECT_EQ(excel_.AbandonedWorkbooks(), 0);
    }
}

TEST_F(PastedSheets, AMovedWorkbookIsFoundInTheRepositoryOnly) {
    const word::Field field = Paste(WriteWorkbook(L"plan.xls"));
    const std::wstring moved = SandboxPath(L"books\\plan.xls");
    CreateDirectoryW(SandboxPath(L"books").c_str(), nullptr);
    MoveFileW(SandboxPath(L"plan.xls").c_str(), moved.c_str());
    // Knowing the folder is not enough: the refresh below fails until the repository is enabled.
    // Then the workbook is found there by its file name and the field is linked to the new place.
    SetRepositoryDir(SandboxPath(L"books\\"));

    EXPECT_FALSE(Refresher().RefreshAllSheets());
    EXPECT_THAT(ReadProcessWindow().Errors(), ElementsAre(L"Не найдено книги по указанному пути",
                                                          L"Ошибка при обновлении изображений листов в документе"));
    EXPECT_TRUE(Shows(kStaleSampleTable));

    SetRepositoryEnabled(true);
    EXPECT_TRUE(Refresher().RefreshAllSheets());
    EXPECT_TRUE(Shows(kFreshSampleTable));
    EXPECT_EQ(field.LinkFormat().SourceFullName(), moved);
}

TEST_F(PastedSheets, ARelinkThatWordRefusesFailsTheRefresh) {
    Paste(WriteWorkbook(L"plan.xls"));
    // Relinking needs this member of Word. The workbook itself refreshes, so a single error about
    // the images is expected.
    word_.FailMember(L"Word.LinkFormat.Locked");

    EXPECT_FALSE(Refresher().RefreshAllSheets());
    EXPECT_THAT(ReadProcessWindow().Errors(), ElementsAre(L"Ошибка при обновлении изображений листов в документе"));
}

TEST_F(PastedSheets, RelinkingKeepsTheFlagsButTheMainTableNeverUpdatesByItself) {
    const std::wstring path = WriteWorkbook(L"plan.xls");
    const word::LinkFormat table = Paste(path).LinkFormat();
    const word::LinkFormat automatic = Paste(path, L"R2C1:R4C2").LinkFormat();
    const word::LinkFormat locked = Paste(path, L"R2C1:R5C2").LinkFormat();
    // Both links start with automatic updates, but the one over the sample range must lose them.
    // The link to a smaller range keeps its flag, and the locked one stays locked.
    table.SetAutoUpdate(true);
    automatic.SetAutoUpdate(true);
    locked.SetLocked(true);

    EXPECT_TRUE(Refresher().RefreshAllSheets());

    EXPECT_THAT((std::vector{table.AutoUpdate(), automatic.AutoUpdate(), locked.AutoUpdate()}),
                ElementsAre(false, true, false));
    EXPECT_THAT((std::vector{table.Locked(), automatic.Locked(), locked.Locked()}), ElementsAre(false, false, true));
}

TEST_F(PastedSheets, OneSheetIsRefreshedOnceForAllItsFieldsAndHasItsOwnHeading) {
    standin::Workbook book = SampleWorkbook();
    book.sheets.push_back(book.sheets[0]);
    book.sheets[1].name = L"Итог 2008";
    // The second sheet gets a heading of one row in place of two, so using the first sheet's
    // heading for it would show in the row counts below.
    book.sheets[1].names[1].area = {2, 1, 2, 2};
    const std::wstring path = WriteWorkbook(L"plan.xls", book);
    const word::Field other = Paste(path);
    const word::Field first = Paste(path, kSampleRange, L"Итог 2008");
    const word::Field second = Paste(path, L"R2C1:R5C2", L"Итог 2008");

    // The tag of one field stands for its sheet. Both fields of that sheet change to 455 after a
    // single refresh in the journal, while the field of the other sheet keeps 410.
    EXPECT_TRUE(Refresher().RefreshOneSheet(SheetTag(second)));

    EXPECT_THAT(excel_.SiblingJournal(), ElementsAre(L"refresh Итог 2008"));
    EXPECT_TRUE(Contains(other.Result().Text(), L"410"));
    EXPECT_TRUE(Contains(first.Result().Text(), L"455"));
    EXPECT_TRUE(Contains(second.Result().Text(), L"455"));
    EXPECT_EQ(word_.HeadingRows(document_, 1), 1);
    EXPECT_EQ(word_.HeadingRows(document_, 2), 1);
}

TEST_F(PastedSheets, AHeadingThatIsNotAtTheTopOfTheLinkedRangeIsNoHeading) {
    // The link begins at row 1 and the heading at row 2. Word can repeat only rows from the top of
    // a table, so the refresh warns, marks none and still succeeds.
    Paste(WriteWorkbook(L"plan.xls"), L"R1C1:R5C2");

    EXPECT_TRUE(Refresher().RefreshAllSheets());

    EXPECT_THAT(ReadProcessWindow().Warnings(),
                ElementsAre(L"Область заголовка листа (R2C1:R3C2) не принадлежит диапазону вставленной "
                            L"таблицы(R1C1:R5C2) или расположена не в его начале."));
    EXPECT_EQ(word_.HeadingRows(document_), 0);
}

TEST_F(PastedSheets, OnlyAWorkbookOfTheDocumentsTaskGetsItsContext) {
    for (const wchar_t* task : {L"17", L"18", L""}) {
        standin::Workbook book = SampleWorkbook();
        book.taskId = task;
        Paste(WriteWorkbook(L"task" + book.taskId + L".xls", book));
    }
    const ComPtr<IUnknown> context = process_.Interface();
    const std::wstring refresh = L"refresh Расходы";

    // The first run has a context but a document without a task, and the second a task but no
    // context. Neither passes a context on, not even to the workbook that has no task itself.
    EXPECT_TRUE(Refresher(context).RefreshAllSheets());
    SetDocumentProperty(document_, kTaskIdProperty, L"18");
    EXPECT_TRUE(Refresher().RefreshAllSheets());
    EXPECT_THAT(excel_.SiblingJournal(), testing::Each(refresh));

    EXPECT_TRUE(Refresher(context).RefreshAllSheets());
    const auto journal = excel_.SiblingJournal();
    // The journal runs on over all refreshes, so the first six entries belong to the two runs
    // above. In the third, the context comes just before the refresh of the second workbook, whose
    // task is 18 like the document's.
    EXPECT_THAT(std::vector(journal.begin() + 6, journal.end()), ElementsAre(refresh, L"context", refresh, refresh));
}

TEST_F(PastedSheets, WhicheverCallOfExcelFailsSuccessMeansFreshCellsAndFailureAnUntouchedFile) {
    const std::string stale = ReadFileBytes(WriteWorkbook(L"plan.xls"));
    const word::Field field = Paste(SandboxPath(L"plan.xls"));
    // Inside one process the runs share a window, which is slow to make.
    process_.OpenProcess(nullptr, L"", L"", L"");
    const int start = excel_.Calls();
    // A run without failures gives the number of calls that the loop then goes through.
    ASSERT_TRUE(Refresher().RefreshAllSheets());

    // The last call is the one that quits.
    for (int call = 1, calls = excel_.Calls() - start; call < calls; ++call) {
        SCOPED_TRACE(call);
        WriteWorkbook(L"plan.xls");
        // The file was just written with its old cells; updating the field brings the document
        // back to them too, so each round starts stale.
        field.Update();
        excel_.FailCall(call);

        // A failed call need not fail the refresh. Either answer is accepted, as long as the
        // document and the file agree with it.
        const bool succeeded = Refresher().RefreshAllSheets();

        excel_.StopFailing();
        EXPECT_TRUE(Shows(succeeded ? kFreshSampleTable : kStaleSampleTable));
        // Success must have changed the file, and failure must have left it equal to the first one
        // byte for byte.
        EXPECT_EQ(ReadFileBytes(SandboxPath(L"plan.xls")) == stale, !succeeded);
        ASSERT_EQ(excel_.RunningInstances(), 0);
    }
}

}  // namespace
}  // namespace qv::test
