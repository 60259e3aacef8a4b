// The context menus, and the commands for indicators, constants, parameters and properties.
#include "e2e/uAddinTest.h"
#include "platform/uText.h"
#include "standins/tasks/uTask.h"
#include "support/uShownEditor.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr const wchar_t* kConstManager = L"Управление константами";
constexpr const wchar_t* kNewIndicator = L"Добавление показателя";

// Fixture for commands run from the bars and the context menus. A test names a field by its
// position, counted from one: 1 is the indicator, 2 the constant, 3 and 4 their copies. Anything
// inserted or deleted before a field shifts these numbers.
class Commanding : public AddinTest {
protected:
    // "План: 5,00, курс: 24, снова: 5,00 и 24", refreshed.
    void SetUp() override {
        Connect();
        // The order of these calls fixes the field numbers that the tests use. Copy() takes the
        // string returned for the first field, so fields 1 and 3 show one indicator and fields 2
        // and 4 one constant.
        document = OpenReport([&](ReportBuilder& report) {
            report.Text(L"План: ");
            const std::wstring plan = report.Indicator(PlanOf(L"2008", 5));
            report.Text(L", курс: ");
            const std::wstring rate = report.Constant(L"Курс", L"24");
            report.Text(L", снова: ");
            report.Copy(plan);
            report.Text(L" и ");
            report.Copy(rate);
            report.Event(L"beforerefresh", L"Before");
            report.Event(L"afterrefresh", L"After");
        });
        // The refresh must come before the macros are defined. It fills in the figures while the
        // macros string stays empty, so a test sees just the calls that its own command caused.
        ASSERT_TRUE(RefreshAll());
        word.DefineMacro(document, L"Before", [this] { macros += L"before;"; });
        word.DefineMacro(document, L"After", [this] { macros += L"after;"; });
        word.Click(0);
    }

    void TearDown() override {
        ExpectAtRest();
        AddinTest::TearDown();
    }

    void Choose(int field, const wchar_t* item) const {
        word.RightClick(document.Fields().Item(field));
        word.Choose(item);
    }

    void ExpectConstEdit(const wchar_t* name, const wchar_t* value) {
        // The handler runs later, when a command opens the dialog, so it copies the two pointers
        // instead of referring to parameters that are gone by then. The strings must still live at
        // that time; the callers pass literals.
        dialogs.Expect(L"Свойства константы", [=](const ShownDialog& properties) {
            properties.Type(L"Название", name);
            properties.Type(L"Значение", value);
            properties.Press(L"ОК");
        });
    }

    // The number of payments, over all periods and territories.
    void ExpectNewIndicator() {
        dialogs.Expect(kNewIndicator, [&](const ShownEditor& editor) {
            editor.ChooseMeasure(dialogs, L"Налоговые поступления/Число платежей");
            editor.Press(L"OK");
        });
    }

    void SetComments(bool shown) {
        dialogs.Expect(L"Свойства", [=](const ShownDialog& dialog) {
            dialog.SelectTab(L"Вид");
            dialog.Check(L"Комментарии к ячейкам", shown);
            dialog.Press(L"Применить");
        });
        word.Press(L"Свойства...");
    }

    std::wstring Text() const { return word.Text(document); }
    std::wstring Model() const { return StoredScripts(document).at(kModelScript); }

    static constexpr const wchar_t* kText = L"План: 5,00, курс: 24, снова: 5,00 и 24";
    word::Document document;
    std::wstring macros;
};

TEST_F(Commanding, TheContextMenuSuitsThePlaceAndLeavesTheTemplateSaved) {
    const word::Field foreign = WordDriver::AppendField(document, L"Автор");
    const word::Field unknownKind = WordDriver::AppendField(document, L"norvel_t_i1");
    const word::Template normal = word.App().Templates().Item(1);
    normal.SetSaved(true);

    // The second round would show items that the first one left behind or added twice. Saved is
    // set beforehand, because building a menu could mark the template as changed.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(word.RightClick(1), ElementsAre(L"Вставить показатель...", L"Вставить константу..."));
        EXPECT_THAT(word.RightClick(document.Fields().Item(1)),
                    ElementsAre(L"Обновить показатель", L"Редактировать показатель...", L"Удалить показатель"));
        EXPECT_THAT(word.RightClick(document.Fields().Item(2)),
                    ElementsAre(L"Обновить константу", L"Редактировать константу", L"Удалить константу"));
        EXPECT_THAT(word.RightClick(foreign), IsEmpty());
        EXPECT_THAT(word.RightClick(unknownKind), IsEmpty());
    }
    EXPECT_TRUE(normal.Saved());
}

TEST_F(Commanding, RefreshingOneIndicatorUpdatesItsCopiesBetweenTheMacros) {
    PlanOf(L"2008", 6);
    server.ForgetCalls();
    // The command is chosen on the copy, field 3, yet field 1 follows it to 6,00, and one query
    // serves both.
    Choose(3, L"Обновить показатель");
    EXPECT_EQ(Text(), L"План: 6,00, курс: 24, снова: 6,00 и 24");
    EXPECT_THAT(server.Queries(), SizeIs(1));
    EXPECT_EQ(macros, L"before;after;");

    server.Data().FindCube(sample::kBudgetCube).name = L"Архив";
    server.Data().Reprocess(sample::kPeriod);
    dialogs.ExpectMessage(L"Ошибка", L"Куб \"Исполнение бюджета\" не существует. Показатель \"План 2008\"");
    Choose(1, L"Обновить показатель");
    // The failed refresh adds "before;" alone: the macro that follows a refresh does not run after
    // an error.
    EXPECT_EQ(macros, L"before;after;before;");
}

TEST_F(Commanding, AnInsertThatFailsOrIsCancelledLeavesNoTrace) {
    const std::string stored = StoredContent(document);
    // Two variables stand for four fields, since copies share one. The stored content is compared
    // as a whole, so a half-written model would show up as well.
    const auto expectNoTrace = [&] {
        EXPECT_EQ(Text(), kText);
        EXPECT_EQ(document.Variables().Count(), 2);
        EXPECT_EQ(StoredContent(document), stored);
        EXPECT_EQ(macros, L"");
    };

    dialogs.Expect(kNewIndicator, [](const ShownDialog& editor) { editor.Press(L"Отмена"); });
    word.RightClick(0);
    word.Choose(L"Вставить показатель...");
    expectNoTrace();

    server.Once(L"GetRecordsetData2", standin::ExceptionResult(L"Куб занят"));
    ExpectNewIndicator();
    word.Press(L"Вставить показатель...");
    expectNoTrace();

    // The figure is placed, and then the model cannot be saved.
    dialogs.Expect(kNewIndicator, [&](const ShownEditor& editor) {
        editor.ChooseMeasure(dialogs, L"Налоговые поступления/Число платежей");
        // Switched on inside the dialog, so that whatever the command reads before showing it
        // still works and the failure falls after OK.
        word.FailMember(L"Office.Script.ScriptText");
        editor.Press(L"OK");
    });
    dialogs.ExpectMessage(L"Ошибка", kMetadataError);
    word.Press(L"Вставить показатель...");
    word.StopFailing();
    expectNoTrace();

    ExpectNewIndicator();
    word.Press(L"Вставить показатель...");
    // Four fields and the new one make five. The macros string holds no "before;", so an insert
    // runs just the macro that follows a refresh.
    EXPECT_EQ(document.Fields().Count(), 5);
    EXPECT_THAT(Model(), HasSubstr(sample::kPayments));
    EXPECT_EQ(macros, L"after;");
}

TEST_F(Commanding, AnIndicatorLeavesTheModelWithItsLastField) {
    dialogs.ExpectMessage(L"Подтверждение", L"Удалить показатель \"План 2008\"?", L"Нет");
    Choose(3, L"Удалить показатель");
    EXPECT_EQ(Text(), kText);

    dialogs.ExpectMessage(L"Подтверждение", L"Удалить показатель", L"Да");
    Choose(3, L"Удалить показатель");
    EXPECT_EQ(Text(), L"План: 5,00, курс: 24, снова:  и 24");
    EXPECT_THAT(Model(), HasSubstr(L"План 2008"));

    dialogs.ExpectMessage(L"Подтверждение", L"Удалить показатель", L"Да");
    // With field 3 gone, the fields are indicator, constant, constant. Deleting number 1 leaves
    // two constants, so number 2 below is the copy that was number 4 at first, and the answer "Все
    // копии" takes both.
    Choose(1, L"Удалить показатель");
    dialogs.ExpectMessage(L"Подтверждение", L"Удалить константу \"Курс\"?", L"Все копии");
    Choose(2, L"Удалить константу");
    EXPECT_EQ(Text(), L"План: , курс: , снова:  и ");
    // The constant stays defined in the model although no field shows it any more, unlike the
    // indicator.
    EXPECT_THAT(Model(), Not(HasSubstr(L"<singlecell ")));
    EXPECT_THAT(Model(), HasSubstr(L"<const "));
    EXPECT_EQ(document.Variables().Count(), 0);
    EXPECT_FALSE(StoredScripts(document).contains(L"i2"));
    EXPECT_FALSE(word.CanUndo(document));
}

TEST_F(Commanding, FieldsThatTheModelDoesNotKnowCrashNothing) {
    WordDriver::AppendField(document, L"norvel_scm_i90", L"А");
    WordDriver::AppendField(document, L"norvel_scc_i91", L"Б");
    const std::string stored = StoredContent(document);

    dialogs.ExpectMessage(L"Ошибка", kMetadataError);
    // Fields 5 and 6 get the usual menus but have no entry in the model. Refreshing the indicator
    // ends in an error, editing it opens the dialog for a new one, and deleting it asks nothing
    // and leaves the field.
    Choose(5, L"Обновить показатель");
    dialogs.Expect(kNewIndicator, [](const ShownDialog& editor) { editor.Press(L"Отмена"); });
    Choose(5, L"Редактировать показатель...");
    Choose(5, L"Удалить показатель");
    dialogs.ExpectMessage(L"Ошибка", kMetadataError);
    Choose(6, L"Редактировать константу");
    EXPECT_EQ(Text(), kText + std::wstring(L"АБ"));

    // A constant that cannot be refreshed loses its field.
    Choose(6, L"Обновить константу");
    EXPECT_EQ(Text(), kText + std::wstring(L"А"));
    EXPECT_EQ(StoredContent(document), stored);
}

TEST_F(Commanding, AConstantIsRenamedInEveryIndicatorAndInItsTask) {
    standin::Task task;
    CheckCall(Planning()->SetTaskContext(task.Context().Interface().Get()));
    dialogs.Expect(kConstManager, [](const ShownDialog& manager) {
        manager.SelectRow(L"Курс");
        manager.Press(L"ОК");
    });
    // The cursor is at the start, so the new field becomes number 1 and the constant after "курс:
    // " moves from 2 to 3.
    word.Press(L"Вставить константу...");

    ExpectConstEdit(L"Курс доллара", L"25");
    Choose(3, L"Редактировать константу");
    EXPECT_EQ(Text(), L"25План: 5,00, курс: 25, снова: 5,00 и 25");
    EXPECT_THAT(task.Consts().Names(), ElementsAre(L"Курс доллара"));

    task.Consts().Find(L"Курс доллара")->value = L"26";
    // The edit reached all three constant fields, but this refresh changes fields 3 and 5 and
    // leaves number 1 at 25: the field inserted from the manager is not a copy of the other two.
    Choose(3, L"Обновить константу");
    EXPECT_EQ(Text(), L"25План: 5,00, курс: 26, снова: 5,00 и 26");
}

TEST_F(Commanding, TheConstantManagerChangesTheTextOnlyOnOk) {
    const std::string stored = StoredContent(document);
    const auto manage = [&](const wchar_t* button) {
        dialogs.Expect(kConstManager, [&](const ShownDialog& manager) {
            manager.SelectRow(L"Курс");
            // The properties dialog opens from within the manager, so its handler has to be in
            // place before the button is pressed. Its own ОК changes the value in the manager; the
            // manager's button decides whether the document gets it.
            ExpectConstEdit(L"Курс", L"25");
            manager.Press(L"Свойства константы");
            manager.Press(button);
        });
        word.Press(L"Константы...");
    };

    manage(L"Отмена");
    EXPECT_EQ(Text(), kText);
    EXPECT_EQ(StoredContent(document), stored);
    manage(L"ОК");
    EXPECT_EQ(Text(), L"План: 5,00, курс: 25, снова: 5,00 и 25");
    EXPECT_THAT(Model(), HasSubstr(L"value=\"25\""));
}

TEST_F(Commanding, CommentsFollowThePropertiesAndTheParameters) {
    SetComments(true);
    EXPECT_THAT(WordDriver::CommentTexts(document), SizeIs(4));
    EXPECT_THAT(Model(), HasSubstr(L"displaycommentstructuralcell=\"true\""));

    dialogs.Expect(L"Управление параметрами", [&](const ShownDialog& manager) {
        dialogs.Expect(L"Свойства параметра", [](const ShownDialog& properties) {
            properties.Type(L"Имя", L"Отчетный год");
            properties.Press(L"ОК");
        });
        manager.Press(L"Связать с параметром");
        manager.Press(L"ОК");
    });
    word.Press(L"Параметры...");
    const auto named = HasSubstr(L"Отчетный год");
    // Fields 1 and 3 show the indicator linked to the parameter, so the new name appears in their
    // comments and not in those of the constants, fields 2 and 4.
    EXPECT_THAT(WordDriver::CommentTexts(document), ElementsAre(named, Not(named), named, Not(named)));
    EXPECT_THAT(Model(), named);

    SetComments(false);
    EXPECT_THAT(WordDriver::CommentTexts(document), IsEmpty());
}

}  // namespace
}  // namespace qv::test
