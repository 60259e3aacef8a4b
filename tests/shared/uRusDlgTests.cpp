/*
 * Checks the Russian message boxes through the real windows they open. Each call blocks in a modal
 * loop, so a test first queues an expectation with the driver and only then opens the box; the
 * queued script reads the box and presses its buttons from inside that loop. The fixture gives
 * each test its own driver, and problems a test does not take are reported when that driver is
 * destroyed.
 */
#include <gmock/gmock.h>

#include "shared/uRusDlg.h"
#include "support/uDialogDriver.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

class MessageBoxes : public testing::Test {
protected:
    DialogDriver dialogs;
};

TEST_F(MessageBoxes, EachKindHasItsCaptionAndShowsTheTextAsItIs) {
    const std::pair<void (*)(const std::wstring&), const wchar_t*> kinds[] = {
        {ShowError, L"Ошибка"}, {ShowWarning, L"Предупреждение"}, {ShowInfo, L"Информация"}};
    for (const auto& [show, caption] : kinds) {
        dialogs.Expect(caption, [](ShownDialog box) {
            EXPECT_EQ(box.Text(), L"Доходы & расходы 北\nвторая строка");
            EXPECT_THAT(box.Buttons(), ElementsAre(L"ОК"));
            box.PressKey(VK_RETURN);
        });
        // The pair "\n\r" counts as one line break and reads back as a single "\n". The "&" has to
        // stay a visible character instead of marking a shortcut letter.
        show(L"Доходы & расходы 北\n\rвторая строка");
    }
}

TEST_F(MessageBoxes, OnlyYesIsAgreement) {
    dialogs.ExpectMessage(L"Подтверждение", L"Удалить?", L"Да");
    EXPECT_TRUE(AskYesNo(L"Удалить?"));
    dialogs.ExpectMessage(L"Подтверждение", L"Удалить?", L"Нет");
    EXPECT_FALSE(AskYesNo(L"Удалить?"));
    dialogs.Expect(L"Подтверждение", [](ShownDialog box) { box.PressKey(VK_ESCAPE); });
    EXPECT_FALSE(AskYesNo(L"Удалить?"));
}

TEST_F(MessageBoxes, TheQuestionAboutCopiesHasFourAnswers) {
    const std::pair<const wchar_t*, ModalResult> answers[] = {
        {L"Да", ModalResult::Yes}, {L"Нет", ModalResult::No}, {L"Все копии", ModalResult::YesToAll}};
    for (const auto& [button, result] : answers) {
        dialogs.ExpectMessage(L"Подтверждение", L"Удалить?", button);
        EXPECT_EQ(AskYesNoAllCopies(L"Удалить?"), result);
    }
    dialogs.Expect(L"Подтверждение", [](ShownDialog box) { box.Close(); });
    EXPECT_EQ(AskYesNoAllCopies(L"Удалить?"), ModalResult::Cancel);
}

TEST_F(MessageBoxes, EnterPressesTheDefaultButtonAndHelpClosesNothing) {
    using enum ModalResult;
    dialogs.Expect(L"Предупреждение", [](ShownDialog box) {
        EXPECT_THAT(box.Buttons(), ElementsAre(L"Да", L"Нет", L"Отмена", L"Справка"));
        EXPECT_EQ(box.Bounds().left, 12);
        box.PressKey(VK_RETURN);
    });
    // The buttons are passed as Help, Cancel, No, Yes but appear as Yes, No, Cancel, Help, so the
    // set decides which are shown and not their order. Enter returns No because No is passed as
    // the default.
    EXPECT_EQ(RusMessageDlg(L"?", MessageKind::Warning, {Help, Cancel, No, Yes}, No, {12, -1}), No);

    // Help leaves the box open, so the script ends with the dialog still visible. The driver then
    // cancels it, which lets the call below return, and records the "left open" line.
    dialogs.Expect(L"Предупреждение", [](ShownDialog box) { box.Press(L"Справка"); });
    RusMessageDlg(L"?", MessageKind::Warning, {Help, Ok});
    EXPECT_THAT(dialogs.TakeProblems(), ElementsAre(L"dialog \"Предупреждение\": left open; it says: ?"));
}

TEST_F(MessageBoxes, ALongMessageKeepsItsButtonOnTheScreen) {
    std::wstring errors;
    for (int line = 0; line < 300; ++line) {
        errors += L"Ошибка при размещении показателя\n";
    }
    dialogs.Expect(L"Ошибка", [&](ShownDialog box) {
        EXPECT_EQ(box.Text(), errors);
        EXPECT_LE(box.Bounds().bottom, GetSystemMetrics(SM_CYSCREEN));
        box.Press(L"ОК");
    });
    ShowError(errors);
}

TEST_F(MessageBoxes, DetailsFoldOutAndInAgain) {
    dialogs.Expect(L"Сбой", [](ShownDialog form) {
        // The folded height is kept to prove that the second press restores the exact size.
        const LONG folded = form.ClientSize().cy;
        EXPECT_EQ(form.Text(), L"Нет данных");
        form.Press(L"Детально >>");
        EXPECT_EQ(form.Text(), L"Нет данных\nКуб\nне найден");
        EXPECT_GT(form.ClientSize().cy, folded);
        form.Press(L"Детально <<");
        EXPECT_EQ(form.ClientSize().cy, folded);
        form.Press(L"OK");
    });
    ShowDetailError(L"Нет данных", L"Куб\nне найден", L"Сбой");
}

TEST_F(MessageBoxes, TheDriverCancelsWhatItCannotAnswer) {
    EXPECT_FALSE(AskYesNo(L"Удалить?"));
    // The caption matches, so this expectation is used up, but its text does not. The script
    // raises before it presses the button, and the cancelled question returns false.
    dialogs.ExpectMessage(L"Подтверждение", L"Сохранить?", L"Да");
    EXPECT_FALSE(AskYesNo(L"Удалить?"));
    MessageBoxW(nullptr, L"Текст", L"Система", MB_OK);
    dialogs.ExpectMessage(L"Ошибка", L"");

    // Taking the problems here keeps the driver from reporting them when it is destroyed. The
    // unmet expectation comes last because it is added only at this point.
    EXPECT_THAT(dialogs.TakeProblems(),
                ElementsAre(L"dialog \"Подтверждение\": not expected; it says: Удалить?",
                            L"dialog \"Подтверждение\": expected the text \"Сохранить?\"; it says: Удалить?",
                            L"dialog \"Система\": not expected; it says: Текст", L"dialog \"Ошибка\": never shown"));
}

}  // namespace
}  // namespace qv::test
