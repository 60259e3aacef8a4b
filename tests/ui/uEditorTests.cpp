/*
 * Checks the dimension tree, the measure selector and the editor of single indicators by driving
 * the real dialogs. A test first queues a script or an expected message with the dialog driver,
 * then opens the dialog, and the script works its controls while it is shown. In the editor tests
 * the catalog and the members come from a sample server, and the outcome is read from the sheet's
 * model, its saved metadata and the parameters of a task. Expectations have to be queued before
 * the action that brings up their dialog, since that action returns only after the dialog is gone.
 */
#include <gmock/gmock.h>

#include "platform/uDialog.h"
#include "platform/uText.h"
#include "shared/uQVAddinXMLUtils.h"
#include "standins/tasks/uTask.h"
#include "support/sheet/uTestSheet.h"
#include "support/uExcelDriver.h"
#include "support/uSampleServer.h"
#include "support/uShownEditor.h"
#include "ui/AddinDimensionsTree.h"
#include "ui/uMeasureSelector.h"
#include "ui/uSingleCellEditor.h"
#include "ui/uSingleCellEditorIds.h"

namespace qv {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

// A slash separates the levels of a tree. The mark in brackets is part of the shown text and
// follows the measure's format, like (%) and (@) in the selector test.
constexpr const wchar_t* kPlanPath = L"Исполнение бюджета/План ($)";
// This is the text shown for a hierarchy whose own name is empty.
constexpr const wchar_t* kPeriods = L"Период/Иерархия по умолчанию";
constexpr const wchar_t* kDistricts = L"Территории/Районы";
constexpr const wchar_t* kNorth = L"[4501] Северный округ";
constexpr const wchar_t* kThousands = L"Выводить значение в тысячах рублей";
constexpr const wchar_t* kWriteBack = L"Разрешить обратную запись";
constexpr const wchar_t* kFormat = L"Тип формата:";
constexpr const wchar_t* kDigits = L"Число десятичных знаков:";
constexpr const wchar_t* kFetchError = L"При получении элементов измерения возникла ошибка.";

// Wraps the fragments in the form of a server answer, so a test spells out only the providers and
// cubes that matter to it.
TXMLCatalog CatalogOf(const std::wstring& providers, const std::wstring& cubes) {
    TXMLCatalog catalog;
    catalog.Load(*ParseXML(L"<function_result><Providers>" + providers + L"</Providers><SharedDimensions/><Cubes>" +
                           cubes + L"</Cubes></function_result>"));
    return catalog;
}

TEST(DimensionsTree, GroupsAndSortsTheDimensions) {
    const TXMLCatalog catalog = CatalogOf(L"",
                                          LR"(<Cube name="Куб"><Dimensions>
        <Dimension name="Период"><Hierarchy name=""/></Dimension>
        <Dimension name="Период__Отчетный"><Hierarchy name="Годы"/></Dimension>
        <Dimension name="Период__Бюджетный__Цикл"><Hierarchy name="Этапы"/><Hierarchy name="Годы"/></Dimension>
        <Dimension name="администратор"/></Dimensions></Cube><Cube name="Пустой"/>)");
    const Form page(IDD_FILTERS_PAGE, GetDesktopWindow());
    const IconList icons;
    TSingleCubeDimTree tree(page.Item(IDC_DIMENSIONS_TREE), icons);

    ASSERT_TRUE(tree.Load(catalog.Cubes()[0], true));
    // The two nodes named Период are the plain dimension and the group made from the names with a
    // double underscore. Sorting ignores case, or the lower-case name would come last.
    EXPECT_THAT(ShownTree(tree).Lines(), ElementsAre(L"Куб", L"  [ ] администратор", L"  Период", L"  Период"));
    ASSERT_TRUE(tree.Load(catalog.Cubes()[0]));
    EXPECT_EQ(tree.GetSelectedName(), L"");

    tree.Select(tree.FindHierarchyNode(L"Период", L""));
    EXPECT_EQ(tree.GetSelectedName(), L"[Период].[Иерархия по умолчанию]");
    // Two levels above the hierarchy is the group itself. Selecting it gives its first hierarchy
    // in sorted order, so Бюджетный__Цикл comes before Отчетный and Годы before Этапы. Only the
    // first double underscore splits a name.
    tree.Select(tree.ParentOf(tree.ParentOf(tree.FindHierarchyNode(L"Период__Отчетный", L"Годы"))));
    EXPECT_EQ(tree.GetSelectedName(), L"[Период].[Бюджетный__Цикл].[Годы]");
    EXPECT_EQ(tree.FindHierarchyNode(L"Период__Отчетный", L"Этапы"), nullptr);
    // A cube without dimensions gives nothing to show, and loading says so.
    EXPECT_FALSE(tree.Load(catalog.Cubes()[1]));
}

TEST(MeasureSelector, GivesAMeasureOrNothing) {
    const TXMLCatalog catalog = CatalogOf(L"<Provider providerId='0'/><Provider providerId='7'/>",
                                          LR"(
        <Cube name="А"><Measures><Measure name="Доля" format="Percent"/><Measure name="Скрытая" type="127"/></Measures></Cube>
        <Cube name="Б" providerId="7"><Measures><Measure name="Текст" format="Text"/></Measures></Cube>
        <Cube name="В" subClass="ПРОЧЕЕ"><Measures><Measure name="Сумма"/></Measures></Cube><Cube name="Г"/>)");
    DialogDriver dialogs;
    const auto treeOf = [](ShownDialog selector) { return ShownTree(selector.ControlsOfClass(WC_TREEVIEWW).at(0)); };

    dialogs.Expect(L"Выбор меры", [&](ShownDialog selector) {
        const ShownTree tree = treeOf(selector);
        // A cube without a provider id belongs to provider 0, and the cube without measures is not
        // listed.
        EXPECT_THAT(tree.Lines(), ElementsAre(L"[P_ID = 0] А)", L"[P_ID = 7] Б)", L"[P_ID = 0] В)"));
        EXPECT_FALSE(selector.Control(L"ОК").IsEnabled());
        // Nothing is chosen yet, so Enter must leave the dialog open for the steps that follow.
        selector.PressKey(VK_RETURN);
        tree.Click(L"[P_ID = 0] А)/Скрытая");
        EXPECT_EQ(tree.Image(L"[P_ID = 0] А)/Скрытая"), 23);
        EXPECT_TRUE(selector.Control(L"ОК").IsEnabled());
        // A double click on a cube chooses nothing and disables the button again. On a measure it
        // accepts the choice and ends the dialog.
        tree.DoubleClick(L"[P_ID = 7] Б)");
        EXPECT_FALSE(selector.Control(L"ОК").IsEnabled());
        tree.DoubleClick(L"[P_ID = 7] Б)/Текст (@)");
    });
    const auto chosen = ShowMeasureSelector(catalog, false);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->cube->name + chosen->measure->name, L"БТекст");

    dialogs.Expect(L"Выбор меры", [&](ShownDialog selector) {
        treeOf(selector).Click(L"[P_ID = 0] А)/Доля (%)");
        // With the second argument true, the measure of type 127, the text measure and the cube
        // with a subclass are all left out.
        EXPECT_THAT(treeOf(selector).Lines(), ElementsAre(L"[P_ID = 0] А)", L"  Доля (%)"));
        selector.PressKey(VK_ESCAPE);
    });
    EXPECT_FALSE(ShowMeasureSelector(catalog, true));

    dialogs.ExpectMessage(L"Ошибка", L"Не удалось получить список мер.");
    EXPECT_FALSE(ShowMeasureSelector(CatalogOf(L"", L""), false));
}

class Editor : public testing::Test {
protected:
    using Script = std::function<void(ShownEditor)>;

    Editor() {
        sheet.provider = server.Connect();
        sheet.catalog = &catalog;
        catalog.Load(sheet.provider);
    }

    // The script ends the dialog itself.
    std::optional<int> Run(const wchar_t* caption, int index, const Script& script) {
        // The script is queued first because the editor does not return until it is closed. Index
        // -1 asks for a new indicator, and an empty result means that the user cancelled.
        dialogs.Expect(caption, script);
        return EditIndicator(sheet, index, nullptr);
    }
    // These two press OK after the script. A new indicator starts with the plan as its measure.
    TSheetSingleCell& Add(const Script& script) {
        // The outer call gives the index of the new indicator, and value() throws if the dialog
        // ended without one.
        return sheet.GetSingleCells().GetItem(Run(L"Добавление показателя", -1, [&](ShownEditor editor) {
                                                  editor.ChooseMeasure(dialogs, kPlanPath);
                                                  script(editor);
                                                  editor.Press(L"OK");
                                              }).value());
    }
    void Edit(const TSheetSingleCell& cell, const Script& script) {
        // The caption fits indicators of the measure type only, so tests that edit a result or a
        // broken indicator call Run directly.
        EXPECT_EQ(Run(L"Редактирование показателя - меры", cell.GetIndex(),
                      [&](ShownEditor editor) {
                          script(editor);
                          editor.Press(L"OK");
                      }),
                  cell.GetIndex());
    }
    void ExpectRefusal(ShownEditor editor, const std::wstring& message) {
        // The message is queued before the press that raises it. The editor stays open after a
        // refusal, so a script can correct its input and go on.
        dialogs.ExpectMessage(L"Ошибка", message);
        editor.Press(L"OK");
    }

    // Puts the indicator straight into the model, without the editor.
    TSheetSingleCell& Cell(const std::wstring& name) { return sheet.AddCell(name, sample::kBudgetCube, sample::kPlan); }
    TSheetFilter& FilterByYear(TSheetSingleCell& cell, const std::wstring& year) {
        return AddFilter(cell.filters, sample::kPeriod, L"", server.MemberList(sample::kPeriod, {year}));
    }
    TParam& Bind(TSheetFilter& filter, const std::wstring& name) {
        return sheet.GetParams().AddDimensionParam(filter, name);
    }
    standin::TaskEntry& TaskYear(const std::wstring& name, const std::wstring& year) {
        // The sheet is connected to the task only here, so tests that do not call this run without
        // one.
        sheet.taskContext = task.Context();
        return task.Params().Add(
            {.name = name, .value = server.MemberList(sample::kPeriod, {year}), .dimension = sample::kPeriod});
    }

    // Each filter's members, after its parameter's name when it has one.
    static std::wstring Filters(const TSheetSingleCell& cell) {
        std::vector<std::wstring> filters;
        for (const TSheetFilter& filter : cell.filters) {
            filters.push_back((filter.IsParamBound() ? filter.GetParam()->name + L"=" : L"") + filter.GetMDXSet());
        }
        return Join(filters, L"; ");
    }
    // Saves first, so two results can be compared to detect any change in what the sheet would
    // store.
    std::map<std::wstring, std::wstring> Stored() {
        sheet.SaveMetadata();
        return sheet.items;
    }

    SampleServer server;
    TXMLCatalog catalog;
    standin::Task task;
    MemorySheet sheet;
    DialogDriver dialogs;
};

TEST_F(Editor, TheMeasureSetsTheFormatAndProposesAFreeName) {
    Cell(L"Исполнение бюджета.План");
    Cell(L"Исполнение бюджета.План (1)");
    // This is why the box for thousands is already checked when a currency measure is chosen.
    sheet.totalsInThousands = true;

    const auto index = Run(L"Добавление показателя", -1, [&](ShownEditor editor) {
        EXPECT_FALSE(editor.Control(L"OK").IsEnabled());
        dialogs.ExpectMessage(L"Предупреждение", L"Не выбрана мера");
        // The tab does not change while no measure is chosen.
        EXPECT_FALSE(editor.SelectTab(L"Фильтры"));

        editor.ChooseMeasure(dialogs, kPlanPath);
        // The two texts are joined: the currency format, followed by 2 digits.
        EXPECT_EQ(editor.Field(kFormat).Text() + editor.Field(kDigits).Text(), L"Денежный2");
        EXPECT_TRUE(editor.IsChecked(kThousands));
        // A plain number cannot be shown in thousands, so the box is both cleared and disabled.
        editor.Select(kFormat, L"Числовой");
        EXPECT_FALSE(editor.IsChecked(kThousands) || editor.Control(kThousands).IsEnabled());

        editor.ChooseMeasure(dialogs, L"Исполнение бюджета/Служебная");
        EXPECT_FALSE(editor.Field(kDigits).IsEnabled() || editor.Control(kWriteBack).IsEnabled());

        editor.ChooseMeasure(dialogs, L"Налоговые поступления/Поступило ($)");
        editor.Select(kFormat, L"Текстовый");
        // The text format was chosen just before, yet after this check thousands and digits can be
        // entered, and both end up in the indicator.
        editor.Check(kWriteBack);
        editor.Check(kThousands);
        editor.Type(kDigits, L"3");
        editor.PressKey(VK_RETURN);
    });

    ASSERT_EQ(index, 2);
    const TSheetSingleCell& cell = sheet.GetSingleCells().GetItem(2);
    // The name was proposed for the first measure, with (2) because the plain name and (1) are
    // taken. Choosing other measures later does not change it.
    EXPECT_EQ(cell.GetName(), L"Исполнение бюджета.План (2)");
    EXPECT_EQ(cell.GetMeasure(), catalog.Cubes()[1].measures.FindByName(sample::kReceived));
    EXPECT_EQ(cell.GetTotalType(), TotalType::Result);
    EXPECT_TRUE(cell.IsInThousands());
    EXPECT_EQ(cell.GetDigits(), 3);
}

TEST_F(Editor, AResultKeepsTheFormatThatItWasSavedWith) {
    const TSheetSingleCell& cell = Add([&](ShownEditor editor) {
        editor.ChooseMeasure(dialogs, L"Налоговые поступления/Число платежей");
        editor.Check(kWriteBack);
        editor.Select(kFormat, L"Денежный");
        editor.Check(kThousands);
    });
    // Opening and accepting without a change must not put the measure's own format back in place
    // of the saved one.
    Run(L"Редактирование показателя - результата", 0, [](ShownEditor editor) { editor.Press(L"OK"); });
    EXPECT_EQ(cell.GetFormat(), FormatKind::Currency);
    EXPECT_TRUE(cell.IsInThousands());
}

TEST_F(Editor, TheFocusDoesNotStayOnAHiddenPage) {
    const TSheetSingleCell& cell = Add([](ShownEditor editor) {
        editor.Filter(kPeriods, {L"2007"});
        editor.SelectTab(L"Мера");
        EXPECT_TRUE(IsWindowVisible(GetFocus()));
        // If the focus were still in the member tree of the hidden page, the space bar would
        // change a mark there and the filter below would differ.
        editor.PressKey(VK_SPACE);
    });
    EXPECT_EQ(Filters(cell), L"[Период].[2007]");
}

TEST_F(Editor, AWorkbookForReportsTakesNoResults) {
    const ExcelDriver excel;
    sheet.hostSheet = excel.AddSheet();
    for (const bool allowed : {true, false}) {
        if (!allowed) {
            // This property of the workbook marks it as one for reports. The first pass runs
            // without it and serves as the comparison.
            sheet.hostSheet.Parent().CustomDocumentProperties().Add(L"PlanningSheetType", L"2");
        }
        Run(L"Добавление показателя", -1, [&](ShownEditor editor) {
            EXPECT_EQ(editor.Control(kWriteBack).IsEnabled(), allowed);
            editor.ChooseMeasure(dialogs, kPlanPath);
            // Choosing a measure sets the state of the controls anew, so the ban is checked again
            // afterwards.
            EXPECT_EQ(editor.Control(kWriteBack).IsEnabled(), allowed);
            editor.Close();
        });
    }
    // The worksheet belongs to the local driver, which is destroyed before the fixture, so the
    // sheet has to let go of it here.
    sheet.hostSheet = {};
}

TEST_F(Editor, MarkedMembersBecomeFiltersAndComeBack) {
    TSheetSingleCell& cell = Add([](ShownEditor editor) {
        editor.Filter(kPeriods, {L"2007", L"2008/1 квартал 2008"});
        EXPECT_TRUE(editor.Dimensions().IsChecked(kPeriods));
        // A mark on the search page counts without a return to the hierarchy.
        editor.Filter(L"Территории", {});
        EXPECT_THAT(editor.Text(), HasSubstr(L" Измерение: [Территории].[Районы]"));
        editor.SelectTab(L"Поиск");
        editor.Type(L"Искать текст:", L"маяк");
        editor.Press(L"Найти!");
        editor.Members().ClickBox(L"[4520] [Южный округ].[Приморский район].[Маяк]");
    });
    EXPECT_EQ(Filters(cell), L"[Период].[2007],[Период].[1 квартал 2008]; [Территории].[Районы].[Маяк]");
    // The third member is 2008: it is not checked itself, but it is kept as the parent of the
    // checked quarter.
    EXPECT_EQ(SelectNodeList(cell.filters.GetItem(0).GetMembers(), L"//Member").size(), 3u);

    Edit(cell, [](ShownEditor editor) {
        editor.Filter(kPeriods, {});
        // Tab moves from the dimensions to the members, Home goes to the first one, 2007, and
        // Space clears its mark.
        editor.PressKey(VK_TAB);
        editor.PressKey(VK_HOME);
        editor.PressKey(VK_SPACE);
        editor.Dimensions().ClickBox(kDistricts);
    });
    EXPECT_EQ(Filters(cell), L"[Период].[1 квартал 2008]");

    Edit(cell, [&](ShownEditor editor) {
        editor.ChooseMeasure(dialogs, L"Налоговые поступления/Число платежей");
        editor.Filter(kPeriods, {});
        // Moving to a measure of another cube switches the filter off but does not forget its
        // marks. Checking the box again brings the quarter back.
        EXPECT_FALSE(editor.Dimensions().IsChecked(kPeriods));
        editor.Dimensions().PressSpace();
    });
    EXPECT_EQ(cell.cubeName + L" " + Filters(cell), L"Налоговые поступления [Период].[1 квартал 2008]");
}

TEST_F(Editor, CancelTouchesNeitherTheModelNorTheTask) {
    const standin::TaskEntry& year = TaskYear(L"Год", L"2008");
    // A copy, because the entry itself is what the editor might change.
    const auto values = year.value;
    Bind(FilterByYear(Cell(L"План"), L"2008"), L"Год");
    // Taken after the setup, so only the editor could cause a difference.
    const auto before = Stored();

    EXPECT_FALSE(Run(L"Редактирование показателя - меры", 0, [&](ShownEditor editor) {
        editor.Type(L"Имя:", L"Другой");
        editor.ChooseMeasure(dialogs, L"Исполнение бюджета/Факт ($)");
        editor.Filter(kDistricts, {kNorth});
        editor.Params().Click(L"Год");
        editor.Press(L"Выделить все");
        editor.PressKey(VK_ESCAPE);
    }));
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(year.value, values);
}

TEST_F(Editor, OkRefusesEmptyConflictingAndOverfullFilters) {
    TaskYear(L"Год", L"2008");
    TaskYear(L"База", L"2007");
    const TSheetSingleCell& cell = Add([&](ShownEditor editor) {
        editor.SelectTab(L"Фильтры");
        editor.Dimensions().ClickBox(kDistricts);
        editor.Params().Click(L"Год");
        // The click on the parameter switched it on, and this removes its only mark. It is then
        // refused together with the district filter, which never had one.
        editor.Members().ClickBox(L"2008");
        ExpectRefusal(editor,
                      L"не выбрано ни одного элемента:\n\n - \"Год (параметр)\";\n - \"Территории.Районы\".\n\n"
                      L"Отключите фильтры или выберите элементы измерений.");

        // The parameter now has two marks, but this refusal speaks only of the three filters that
        // share a dimension. The excess of marks is reported once that conflict is gone.
        editor.Members().ClickBox(L"2008");
        editor.Members().ClickBox(L"2009");
        editor.Params().ClickBox(L"База");
        editor.Dimensions().ClickBox(kDistricts);
        editor.Filter(kPeriods, {L"2007"});
        ExpectRefusal(editor,
                      L"на одном и том же измерении:\n - параметр \"Год\";\n - параметр \"База\";\n"
                      L" - измерение \"Период\".\nОтключите все указанные фильтры кроме одного.");

        editor.Dimensions().ClickBox(kPeriods);
        editor.Params().ClickBox(L"База");
        ExpectRefusal(editor, L"Следующие фильтры не поддерживают множественный выбор:\n - параметр \"Год\".");
        // The parameter with too many marks is replaced by the one that holds just 2007.
        editor.Params().ClickBox(L"Год");
        editor.Params().ClickBox(L"База");
    });
    EXPECT_EQ(Filters(cell), L"База=[Период].[2007]");
}

TEST_F(Editor, AParameterOfTheDocumentIsSharedWithItsInfluences) {
    TSheetSingleCell& first = Cell(L"Первый");
    TParam& param = Bind(FilterByYear(first, L"2007"), L"Год");
    // Without this the parameter could not keep several checked members, and including the
    // children needs that.
    param.multiSelect = true;
    // The cube lacks this dimension, so the parameter bound to it must not appear in the editor's
    // list.
    Bind(AddFilter(first.filters, L"Чужое", L"", server.MemberList(sample::kPeriod)), L"Не из куба");
    const auto influence = [](ShownEditor editor, const wchar_t* command) {
        editor.SelectTab(L"Фильтры");
        editor.Params().Click(L"Год");
        ChooseFromMenu([&] { editor.Members().RightClick(L"2008"); }, command);
    };

    TSheetSingleCell& second = Add([&](ShownEditor editor) {
        influence(editor, L"Автоматически включает дочерние элементы");
        EXPECT_THAT(editor.Params().Lines(), ElementsAre(L"[x] Год"));
        EXPECT_THAT(editor.Text(), HasSubstr(L"[Период].[Иерархия по умолчанию] (параметр \"Год\")"));
        EXPECT_EQ(editor.Params().Tip(L"Год"),
                  L"Наименование: Год;\nИзмерение: Период;\nОт родительской задачи: нет;\n"
                  L"Множественный выбор: разрешен;\nКомментарий: отсутствует.");
    });
    // Both filters point to one parameter object, so what is edited through the second indicator
    // also shows in the first.
    EXPECT_EQ(second.filters.GetItem(0).GetParam(), &param);
    // These are 2007 and the four quarters of 2008. The year 2008 carries only the influence and
    // is not checked itself, as the set after its removal shows.
    EXPECT_EQ(first.filters.GetItem(0).CountCheckedMembers(), 5);

    // The influence that was taken away must not check the quarters again at the next refresh.
    Edit(second, [&](ShownEditor editor) { influence(editor, L"Снять выделение с дочерних элементов"); });
    // The refresh applies the influences that remain. Only 2007 may be left in the first indicator
    // too.
    ASSERT_TRUE(second.filters.Refresh(true));
    EXPECT_EQ(first.filters.GetItem(0).GetMDXSet(), L"[Период].[2007]");
}

TEST_F(Editor, TheTaskTakesSelectionsUnlessTheyAreInheritedOrReadOnly) {
    standin::TaskEntry& year = TaskYear(L"Год", L"2007");
    task.Params().Add({.name = L"Округ",
                       .value = server.MemberList(sample::kTerritory, {L"Южный округ"}),
                       .isInherited = true,
                       .dimension = L"Территории.Районы"});
    const auto taskYear = [&] { return GetSelectionText(*ParseXML(*year.value), SelectionMode::AllChecked); };
    const auto changeYear = [](ShownEditor editor, const wchar_t* from, const wchar_t* to) {
        editor.SelectTab(L"Фильтры");
        editor.Params().Click(L"Год");
        editor.Members().ClickBox(from);
        editor.Members().ClickBox(to);
    };

    TSheetSingleCell& cell = Add([&](ShownEditor editor) {
        changeYear(editor, L"2007", L"2008");
        editor.Params().ClickBox(L"Округ");
        // The parameter is inherited from a parent task, so the click changes nothing and the
        // southern district stays.
        editor.Members().ClickBox(kNorth);
    });
    EXPECT_EQ(Filters(cell), L"Год=[Период].[2008]; Округ=[Территории].[Районы].[Южный округ]");
    EXPECT_EQ(taskYear(), L"[Период].[2008]");
    // A parameter made from a task entry takes over the id of that entry.
    EXPECT_EQ(cell.filters.GetItem(0).GetParam()->id, year.id);

    // The filter also stays when the task does not have its parameter.
    task.Params().Remove(task.Params().Find(L"Округ")->id);
    task.Params().isReadOnly = true;
    Edit(cell, [&](ShownEditor editor) {
        changeYear(editor, L"2008", L"2009");
        // Queued at the end of the script because the warning comes with the press of OK that
        // follows. The document then keeps 2009 while the task still holds 2008.
        dialogs.ExpectMessage(L"Предупреждение", L"открыт в режиме \"только для чтения\"");
    });
    EXPECT_EQ(Filters(cell), L"Год=[Период].[2009]; Округ=[Территории].[Районы].[Южный округ]");
    EXPECT_EQ(taskYear(), L"[Период].[2008]");
}

TEST_F(Editor, AFilterWhoseMembersCannotBeFetchedStaysAsItWas) {
    const standin::TaskEntry& year = TaskYear(L"Год", L"2008");
    const auto values = year.value;
    TSheetSingleCell& cell = Cell(L"План");
    const std::wstring selection = server.MemberList(sample::kTerritory, {L"Маяк"});
    AddFilter(cell.filters, sample::kTerritory, sample::kTerritoryHierarchy, selection);
    Bind(FilterByYear(cell, L"2008"), L"Год");
    const std::wstring before = Filters(cell);
    // From here each request for members fails, so the editor cannot show the current marks. It
    // must not take that for an empty selection.
    server.Always(L"GetMembers2", standin::ExceptionResult(L"Измерение обрабатывается"));

    dialogs.Expect(kFetchError, [](ShownDialog error) {
        error.Press(L"Детально >>");
        EXPECT_THAT(error.Text(), HasSubstr(L"Измерение обрабатывается"));
        error.Close();
    });
    Edit(cell, [](ShownEditor editor) { editor.Type(L"Имя:", L"Другое имя"); });
    EXPECT_EQ(Filters(cell), before);
    // The stored members are compared as XML, so nothing in them may be lost or rewritten, not
    // only the checked set.
    EXPECT_EQ(XMLText(cell.filters.GetItem(0).GetMembers()), XMLText(*ParseXML(selection)));
    EXPECT_EQ(year.value, values);

    // Coming back to the hierarchy asks again. Meanwhile no other hierarchy's members stand in for its own.
    dialogs.ExpectMessage(kFetchError, kFetchError);
    Edit(cell, [&](ShownEditor editor) {
        // This is the second failure, raised by opening the page. The first came when the editor
        // opened.
        dialogs.ExpectMessage(kFetchError, kFetchError);
        editor.SelectTab(L"Фильтры");
        // Restores the normal answers, so the members of the parameter do arrive.
        server.Always(L"GetMembers2", {});
        editor.Params().Click(L"Год");
        // Fails only the next request, the one for the districts. Their list must then be empty
        // and not show the periods loaded just before.
        server.Once(L"GetMembers2", standin::Http500());
        dialogs.ExpectMessage(kFetchError, kFetchError);
        editor.Filter(kDistricts, {});
        EXPECT_THAT(editor.Members().Lines(), testing::IsEmpty());
        editor.Params().ClickBox(L"Год");
        // This request succeeds, and the new mark joins the stored one.
        editor.Filter(kDistricts, {kNorth});
    });
    EXPECT_EQ(Filters(cell), L"[Территории].[Районы].[Северный округ],[Территории].[Районы].[Маяк]");
}

TEST_F(Editor, AFilterThatTheCubeLacksGoesOnlyAfterAWarning) {
    TSheetSingleCell& cell = Cell(L"План");
    const std::wstring selection = server.MemberList(sample::kTerritory, {L"Маяк"});
    // The dimension is in the cube but this hierarchy is not. The last filter below lacks even the
    // dimension and is bound to a parameter.
    AddFilter(cell.filters, sample::kTerritory, L"Города", selection);
    FilterByYear(cell, L"2008");
    Bind(AddFilter(cell.filters, L"Ведомства", L"", selection), L"Ведомство");

    dialogs.ExpectMessage(L"Предупреждение",
                          L"не найдены измерения фильтров:\n - \"Территории.Города\";\n - \"Ведомства\".");
    // The script does nothing, so pressing OK is enough to drop the filters that were named in the
    // warning.
    Edit(cell, [](ShownEditor) {});
    EXPECT_EQ(Filters(cell), L"[Период].[2008]");
}

TEST_F(Editor, AnIndicatorThatLostItsMeasureKeepsItsFilters) {
    TSheetSingleCell& cell = sheet.AddCell(L"План", sample::kBudgetCube, L"Прогноз");
    FilterByYear(cell, L"2008");
    dialogs.ExpectMessage(L"Ошибка", L"Мера \"Прогноз\" не найдена.");
    // The caption names neither a measure nor a result, as the lost measure leaves the kind open.
    // OK works only after a new measure is chosen, and the name and the filter survive that
    // choice.
    Run(L"Показатель", 0, [&](ShownEditor editor) {
        EXPECT_FALSE(editor.Control(L"OK").IsEnabled());
        editor.ChooseMeasure(dialogs, kPlanPath);
        editor.Press(L"OK");
    });
    EXPECT_EQ(cell.GetName() + L" " + cell.measureName + L" " + Filters(cell), L"План План [Период].[2008]");

    cell.cubeName = L"Архив";
    dialogs.ExpectMessage(L"Ошибка", L"Куб \"Архив\" не найден.");
    // A missing cube has a message of its own, and cancelling returns no index.
    EXPECT_FALSE(Run(L"Показатель", 0, [](ShownEditor editor) { editor.Press(L"Отмена"); }));
}

}  // namespace
}  // namespace qv
