/*
 * Runs the sheet and range dialog against a workbook written to disk and a driven Excel. Scripts
 * are queued with dialogs_.Expect before QueryNewSheetLink or QueryEditSheetLink opens the window,
 * and these return the accepted link with its number of heading rows, or nothing. The fixture also
 * checks after each test that no Excel instance is left running.
 */
#include <gmock/gmock.h>

#include "support/uExcelDriver.h"
#include "support/uRangeDialogScript.h"
#include "support/uSampleWorkbook.h"
#include "support/uSandbox.h"
#include "ui/uQueryRange.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

// The chart takes index 0, so the sample sheet lands at index 1 and gets the extra names there.
// The dialog is expected to leave out both the chart and the name norvel_t, while ОбластьИмпорта
// is offered.
standin::Workbook ChartAndTwoSheets() {
    standin::Workbook book;
    book.AddSheet(L"Диаграмма").isChart = true;
    book.sheets.push_back(SampleWorkbook().sheets[0]);
    book.sheets[1].names.push_back({L"norvel_t", {}});
    book.sheets[1].names.push_back({L"ОбластьИмпорта", {}});
    book.AddSheet(L"Норвел_Черновик").names.push_back({L"Сумма", {}});
    return book;
}

std::vector<std::wstring> ItemsOf(ShownDialog dialog, const std::wstring& label) {
    return ComboBox(dialog.Field(label)).Items();
}

bool CanAccept(ShownDialog dialog) {
    return dialog.Control(L"OK").IsEnabled();
}

class RangeDialog : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(excel_.RunningInstances(), 0); }

    // FieldsAre matches by position: path, sheet and range of the link first, then the heading
    // rows. Optional also rejects an empty result, so a cancelled dialog never matches.
    auto Chose(const std::wstring& sheet, const std::wstring& range, int headingRows) const {
        return Optional(FieldsAre(FieldsAre(path_, sheet, range), headingRows));
    }

    ExcelDriver excel_;
    DialogDriver dialogs_;
    // Must stay above link_, which is initialised from it.
    const std::wstring path_ = WriteWorkbook(L"plan.xls", ChartAndTwoSheets());
    const SheetLink link_{path_, kSampleSheet, kSampleRange};
};

TEST_F(RangeDialog, OffersTheWorksheetsAndTheirRangesForPasting) {
    dialogs_.Expect(kRangeDialog, [&](ShownDialog dialog) {
        EXPECT_FALSE(dialog.Control(L"Другой...").IsEnabled());
        OpenWorkbook(dialogs_, dialog, path_);
        EXPECT_THAT(ItemsOf(dialog, L"Лист"), ElementsAre(kSampleSheet, L"Норвел_Черновик"));
        EXPECT_THAT(ItemsOf(dialog, L"Диапазон"),
                    ElementsAre(kSampleRange, L"Норвел_Заголовок_Таблицы", L"ОбластьИмпорта"));
        // Opening a workbook selects no range by itself, so OK stays disabled until one is chosen.
        EXPECT_FALSE(CanAccept(dialog));
        dialog.Select(L"Диапазон", kSampleRange);
        dialog.Press(L"OK");
    });
    EXPECT_THAT(QueryNewSheetLink(), Chose(kSampleSheet, kSampleRange, 2));
}

TEST_F(RangeDialog, AnotherSheetNeedsAnotherRangeWhichCanBePickedInExcel) {
    dialogs_.Expect(kRangeDialog, [&](ShownDialog dialog) {
        dialog.Select(L"Лист", L"Норвел_Черновик");
        // No picked range has been set yet, so this press adds nothing and the list stays empty.
        dialog.Press(L"Другой...");
        EXPECT_THAT(ItemsOf(dialog, L"Диапазон"), IsEmpty());
        EXPECT_FALSE(CanAccept(dialog));

        excel_.SetPickedRange(L"R1C1:R2C3");
        // Picking the same range twice must leave one entry in the list, not two.
        dialog.Press(L"Другой...");
        dialog.Press(L"Другой...");
        EXPECT_THAT(ItemsOf(dialog, L"Диапазон"), ElementsAre(L"R1C1:R2C3"));
        dialog.Press(L"OK");
    });
    EXPECT_THAT(QueryEditSheetLink(link_), Chose(L"Норвел_Черновик", L"R1C1:R2C3", 0));
    EXPECT_THAT(excel_.SiblingJournal(), testing::Each(L"pick on Норвел_Черновик"));
}

TEST_F(RangeDialog, AsksBeforeItGivesUpTheHeading) {
    const std::wstring question =
        L"Область заголовка листа (R2C1:R3C2) не принадлежит выбранному диапазону (R1C1:R5C2)";
    dialogs_.Expect(kRangeDialog, [&](ShownDialog dialog) {
        // Нет keeps the dialog open, so OK can be pressed again and the question returns. Да
        // accepts the range with 0 heading rows.
        for (const wchar_t* answer : {L"Нет", L"Да"}) {
            dialogs_.ExpectMessage(L"Подтверждение", question, answer);
            dialog.Press(L"OK");
        }
    });
    // The link spells the sheet in capitals, yet the result must carry kSampleSheet, the name used
    // in the workbook.
    EXPECT_THAT(QueryEditSheetLink({path_, L"РАСХОДЫ", L"R1C1:R5C2"}), Chose(kSampleSheet, L"R1C1:R5C2", 0));
}

TEST_F(RangeDialog, AFileThatCannotBeOpenedLeavesTheLinkAsItWas) {
    dialogs_.Expect(kRangeDialog, [&](ShownDialog dialog) {
        dialogs_.ExpectMessage(L"Ошибка", L"Не удалось открыть книгу Microsoft Excel");
        OpenWorkbook(dialogs_, dialog, SandboxPath(L"missing.xls"));
        // The failed open must not disturb the link being edited, so OK still returns the old
        // sheet, range and 2 heading rows.
        dialog.Press(L"OK");
    });
    EXPECT_THAT(QueryEditSheetLink(link_), Chose(kSampleSheet, kSampleRange, 2));
}

TEST_F(RangeDialog, AFailureWhilePickingClosesIt) {
    excel_.SetPickedRange(L"fails");
    dialogs_.Expect(kRangeDialog, [&](ShownDialog dialog) {
        dialogs_.ExpectMessage(L"Ошибка", L"Не удалось выбрать диапазон");
        // The script does not close the dialog itself: the failed pick has to end it, and the
        // caller gets nothing.
        dialog.Press(L"Другой...");
    });
    EXPECT_FALSE(QueryEditSheetLink(link_));
}

TEST_F(RangeDialog, SaysWhatIsMissingAndCannotBeAccepted) {
    const auto expectRefusal = [&](const std::wstring& message) {
        dialogs_.ExpectMessage(L"Ошибка", message);
        dialogs_.Expect(kRangeDialog, [](ShownDialog dialog) {
            EXPECT_FALSE(CanAccept(dialog));
            dialog.Close();
        });
        EXPECT_FALSE(QueryEditSheetLink(link_));
    };
    // The plugin goes first, while Excel is still installed, to get its own message. Once both are
    // gone, the missing Excel is what gets reported.
    excel_.UninstallSibling();
    expectRefusal(L"Не найден плагин");
    excel_.UninstallExcel();
    expectRefusal(L"Не удалось создать объект Microsoft Excel");
}

}  // namespace
}  // namespace qv::test
