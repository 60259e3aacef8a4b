/*
 * Takes a linked Excel range through its life in a Word document: insertion, refresh, change of
 * its link and deletion. Insert() scripts the range dialog before pressing the command that opens
 * it, and later commands mostly go through the context menu of the first field. Comparing Word's
 * text with the stale or the fresh sample table tells whether the values were renewed. Where a
 * member of Word is made to fail, the sheet already in place has to stay.
 */
#include "e2e/uAddinTest.h"
#include "platform/uBstr.h"
#include "support/uExcelDriver.h"
#include "support/uRangeDialogScript.h"
#include "support/uSampleWorkbook.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

constexpr const wchar_t* kEditItem = L"Редактировать ссылку на лист (Норвел)...";
constexpr const wchar_t* kDateBox = L"Последнее обновление";

class PastedSheet : public AddinTest {
protected:
    void TearDown() override {
        EXPECT_EQ(excel.RunningInstances(), 0);
        ExpectAtRest();
        AddinTest::TearDown();
    }

    // By default into the empty paragraph in the middle of the document.
    void Insert(const std::wstring& workbook, int position = 3) {
        // In the fixture's document "До" takes positions 0 and 1 and its paragraph mark 2, so 3 is
        // the empty paragraph and 4 the start of "После".
        word.Click(position);
        dialogs.Expect(kRangeDialog, [&](ShownDialog dialog) {
            OpenWorkbook(dialogs, dialog, workbook);
            dialog.Select(L"Диапазон", kSampleRange);
            dialog.Press(L"OK");
        });
        word.Press(L"Вставить лист (Норвел)...");
    }

    void ChooseOnFirstSheet(const std::wstring& item) const {
        word.RightClick(document.Fields().Item(1));
        word.Choose(item);
    }

    void EditLinkTo(const std::wstring& address) {
        excel.SetPickedRange(address);
        dialogs.Expect(kRangeDialog, [](ShownDialog dialog) {
            EXPECT_EQ(dialog.Field(L"Диапазон").Text(), kSampleRange);
            dialog.Press(L"Другой...");
            dialog.Press(L"OK");
        });
        ChooseOnFirstSheet(kEditItem);
    }

    void ExpectShown(const std::wstring& tables) const {
        EXPECT_EQ(word.Text(document), L"До\n" + tables + L"\n\nПосле");
    }

    std::wstring SheetType() const {
        Bstr type;
        CheckCall(Planning()->GetProperty(Bstr(L"PlanningSheetType").Get(), type.Put()));
        return type.Text();
    }

    ExcelDriver excel;
    const std::wstring path = WriteWorkbook(L"Расходы 2008.xls");
    word::Document document = word.NewDocument(L"До\n\nПосле");
};

TEST_F(PastedSheet, IsInsertedThroughTheDialogAndFollowsItsWorkbookOnEveryRefresh) {
    Insert(path);
    ExpectShown(kStaleSampleTable);
    EXPECT_EQ(word.HeadingRows(document), 2);
    EXPECT_FALSE(document.Fields().Item(1).LinkFormat().AutoUpdate());
    EXPECT_EQ(SheetType(), L"2");

    document = word.Reopen(document);
    word.Press(L"Обновить");
    ExpectShown(kFreshSampleTable);
    EXPECT_EQ(word.HeadingRows(document), 2);
    EXPECT_EQ(ReadProcessWindow().outcome, kRefreshSucceeded);
    EXPECT_NE(word.BoxText(kDateBox), L"неизвестно");

    standin::Workbook changed = SampleWorkbook();
    // The named range now covers rows 3 to 4 and the heading row 3 alone, so the next refresh
    // shows two rows, of which one is a heading.
    changed.sheets[0].names = {{kSampleRange, {3, 1, 4, 2}}, {L"Норвел_Заголовок_Таблицы", {3, 1, 3, 2}}};
    changed.sheets[0].SetServerValues({4, 2}, {{L"999"}});
    standin::SaveWorkbook(changed, path);
    word.Press(L"Листы (Норвел)");
    ExpectShown(L"\tтыс. руб.\nОбразование\t999");
    EXPECT_EQ(word.HeadingRows(document), 1);
}

TEST_F(PastedSheet, ThatFailsKeepsTheFullRefreshFromStampingItsDate) {
    Insert(path);
    excel.UninstallSibling();

    word.Press(L"Все объекты");

    EXPECT_THAT(ReadProcessWindow().Errors(), ElementsAre(L"Не найден плагин"));
    EXPECT_EQ(ReadProcessWindow().outcome, kRefreshFailed);
    EXPECT_EQ(word.BoxText(kDateBox), L"неизвестно");
    EXPECT_FALSE(RefreshAll());
}

TEST_F(PastedSheet, IsRefreshedAloneFromItsContextMenu) {
    // The later position is filled first, because a table put in at 3 would move everything behind
    // it. The sheet inserted second is thus field 1.
    Insert(WriteWorkbook(L"other.xls"), 4);
    Insert(path);
    // Ten characters in, the cursor is inside the table and must be there again after the refresh
    // has replaced the content.
    const int inTable = document.Fields().Item(1).Result().Start() + 10;

    word.RightClick(inTable);
    word.Choose(L"Обновить лист (Норвел)");

    EXPECT_EQ(word.Text(document),
              std::wstring(L"До\n") + kFreshSampleTable + L"\n\n" + kStaleSampleTable + L"\nПосле");
    EXPECT_EQ(word.App().Selection().Start(), inTable);
}

TEST_F(PastedSheet, GivesWayToTheNewLinkOnlyWhenWordHasTakenThat) {
    Insert(path);
    // The first failure strikes when the new field is to be added, the second when it is to be
    // filled. In the second case the new field has to go again and the old sheet stays.
    for (const wchar_t* member : {L"Word.Fields.Add", L"Word.LinkFormat.Update"}) {
        word.FailMember(member);
        dialogs.ExpectMessage(L"Ошибка", member);
        EditLinkTo(L"R2C1:R4C2");
        word.StopFailing();
        ExpectShown(kStaleSampleTable);
    }

    // Rows 2 to 4 make three lines, and the first two of them are headings.
    EditLinkTo(L"R2C1:R4C2");
    ExpectShown(L"Раздел\tПлан\n\tтыс. руб.\nОбразование\t410");
    EXPECT_EQ(word.HeadingRows(document), 2);
}

TEST_F(PastedSheet, WithoutARangeCannotBeEdited) {
    // The code names a file and a sheet but no range, so the command warns instead of opening the
    // range dialog.
    document.Fields().AddWithCode(WordDriver::EndOf(document), L" LINK Excel.Sheet.8 \"plan.xls\" \"Расходы\" ");
    dialogs.ExpectMessage(L"Предупреждение", L"Не корректная ссылка на Лист (Норвел)");
    ChooseOnFirstSheet(kEditItem);
}

TEST_F(PastedSheet, IsDeletedWhenTheUserAgrees) {
    Insert(path);
    const auto answer = [&](const wchar_t* button) {
        dialogs.ExpectMessage(L"Подтверждение", L"Удалить из документа лист (Норвел)?", button);
        ChooseOnFirstSheet(L"Удалить лист (Норвел)");
    };
    answer(L"Нет");
    ExpectShown(kStaleSampleTable);

    // A deletion that Word refuses ends in an error. The last "Да" then works on the same sheet,
    // which shows that the failed attempt left it usable.
    word.FailMember(L"Word.Field.Delete");
    dialogs.ExpectMessage(L"Ошибка", L"Ошибка при удалении листа (Норвел)");
    answer(L"Да");
    word.StopFailing();

    answer(L"Да");
    EXPECT_EQ(word.Text(document), L"До\n\nПосле");
}

}  // namespace
}  // namespace qv::test
