/*
 * Walks through a report's whole life as a user would, with menus, dialogs and clicks: connect,
 * insert a figure, bind it to a parameter, add a constant, copy the figure, edit, reopen, refresh
 * and delete. Each step works on the text that the one before has left, so their order matters.
 * Dialog handlers are registered before the press that opens the dialog, and an inner dialog's
 * handler within the outer one's. The text is compared after most steps, with figures that are
 * sums over the chosen years.
 */
#include "e2e/uAddinTest.h"
#include "support/uShownEditor.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using AuthoringRoad = AddinTest;

TEST_F(AuthoringRoad, FromAnEmptyDocumentToAReportAndBack) {
    const auto setPlan = [&](const wchar_t* year, double figure) {
        server.Data().SetFigure(sample::kBudgetCube, sample::kPlan, {{sample::kPeriod, {year}}}, figure);
    };
    setPlan(L"2007", 1000.25);
    setPlan(L"2008", 2500);
    setPlan(L"2009", 40000);
    word.SetVisible(true);
    word::Document document = word.NewDocument();
    // The click puts the cursor behind the new text, where the next insert command is to place its
    // field.
    const auto typeAtEnd = [&](const std::wstring& text) {
        WordDriver::Append(document, text);
        word.Click(WordDriver::EndOf(document).Start());
    };
    const auto field = [&](int index) { return document.Fields().All().at(index); };

    dialogs.Expect(kConnectionDialog, [](ShownDialog dialog) { dialog.Press(L"OK"); });
    word.Press(L"Соединение...");

    typeAtEnd(L"План: ");
    dialogs.Expect(L"Добавление показателя", [&](ShownEditor editor) {
        editor.ChooseMeasure(dialogs, L"Исполнение бюджета/План ($)");
        editor.Filter(L"Период", {L"2007", L"2008"});
        editor.Press(L"OK");
    });
    word.Press(L"Вставить показатель...");
    // The sum of both years: 1000.25 + 2500 = 3500.25.
    ASSERT_EQ(word.Text(document), L"План: 3\u00A0500,25");
    // The variable's name is kept for pasting a second field that refers to the same indicator.
    const std::wstring plan = document.Variables().All().at(0).Name();

    dialogs.Expect(L"Управление параметрами", [&](ShownDialog manager) {
        dialogs.Expect(L"Свойства параметра", [](ShownDialog properties) {
            properties.Type(L"Имя", L"Годы");
            properties.Press(L"ОК");
        });
        manager.Press(L"Связать с параметром");
        manager.Press(L"ОК");
    });
    word.Press(L"Параметры...");

    typeAtEnd(L", курс: ");
    dialogs.Expect(L"Управление константами", [&](ShownDialog manager) {
        dialogs.Expect(L"Свойства константы", [](ShownDialog properties) {
            properties.Type(L"Название", L"Курс");
            properties.Type(L"Значение", L"24,5");
            properties.Press(L"ОК");
        });
        manager.Press(L"Добавить константу");
        // The new constant has to be selected before the manager closes, as that row is the one
        // inserted.
        manager.SelectRow(L"Курс|");
        manager.Press(L"ОК");
    });
    word.Press(L"Вставить константу...");
    ASSERT_EQ(word.Text(document), L"План: 3\u00A0500,25, курс: 24,5");

    // The user pastes a copy of the figure, and then changes the parameter's years for both.
    typeAtEnd(L", снова: ");
    WordDriver::AppendField(document, plan);
    dialogs.Expect(L"Редактирование показателя - меры", [&](ShownEditor editor) {
        editor.SelectTab(L"Фильтры");
        EXPECT_THAT(editor.Params().Lines(), ElementsAre(L"[x] Годы"));
        // With the parameter selected, one click clears 2007 and the other ticks 2009. That leaves
        // 2008 and 2009: 2500 + 40000 = 42500, in both copies, although only the first field was
        // edited.
        editor.Params().Click(L"Годы");
        editor.Members().ClickBox(L"2007");
        editor.Members().ClickBox(L"2009");
        editor.Press(L"OK");
    });
    word.RightClick(field(0));
    word.Choose(L"Редактировать показатель...");
    ASSERT_EQ(word.Text(document), L"План: 42\u00A0500,00, курс: 24,5, снова: 42\u00A0500,00");

    document = word.Reopen(document);
    // The server's figure changes after the reopening, so only a real refresh can give 2500 +
    // 50000.5 = 52500.5.
    setPlan(L"2009", 50000.5);
    word.Press(L"Обновить");
    EXPECT_EQ(ReadProcessWindow().outcome, kRefreshSucceeded);
    ASSERT_EQ(word.Text(document), L"План: 52\u00A0500,50, курс: 24,5, снова: 52\u00A0500,50");

    dialogs.ExpectMessage(L"Подтверждение", L"Удалить показатель \"Исполнение бюджета.План\"?", L"Все копии");
    // Field 2 is the pasted copy, as the constant's field lies between the two. Deleting from
    // there must empty the first field too.
    word.RightClick(field(2));
    word.Choose(L"Удалить показатель");
    EXPECT_EQ(word.Text(document), L"План: , курс: 24,5, снова: ");

    // The parameter has gone with its only filter, and nothing of either is left in the document.
    const XmlDocument model = ParseXML(StoredScripts(document).at(kModelScript));
    // The constant is still in the text, and one cell and one variable remain in the document.
    EXPECT_EQ(SelectNodeList(*model, L"//singlecell").size(), 1u);
    EXPECT_THAT(SelectNodeList(*model, L"//filter"), IsEmpty());
    for (const auto& [id, text] : StoredScripts(document)) {
        EXPECT_THAT(id, testing::StartsWith(L"norvel_"));
    }
    EXPECT_EQ(document.Variables().All().size(), 1u);
    ExpectAtRest();
}

}  // namespace
}  // namespace qv::test
