/*
 * Tests the constant and parameter dialogs by driving them from scripts, then looks at what
 * reached the sheet and the task. The fixtures share one task, one in-memory sheet and one dialog
 * driver, which the derived constructors prepare afresh for each test. A dialog or message has to
 * be expected on the driver before the action that opens it, because the opening call returns
 * after the dialog has closed. Edits stay inside a manager until OK or Apply, so the tests compare
 * the rows on screen with the task's own items before and after that step.
 */
#include <gmock/gmock.h>

#include "standins/tasks/uTask.h"
#include "support/sheet/uTestSheet.h"
#include "support/uDialogDriver.h"
#include "support/uSampleServer.h"
#include "ui/uConstControl.h"
#include "ui/uParamControl.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Managers : public testing::Test {
protected:
    // Takes the task's items as binding a document would.
    void JoinTask() {
        // Cells and links added so far are written first, because the load below restores the
        // sheet from its metadata and the tests still look those cells up afterwards.
        sheet.SaveMetadata();
        sheet.taskContext = task.Context();
        sheet.LoadMetadata();
    }

    // Declared before the sheet, so it is destroyed later and outlives the context the sheet takes
    // from it.
    standin::Task task;
    MemorySheet sheet;
    DialogDriver dialogs;
};

class ConstManager : public Managers {
protected:
    ConstManager() {
        task.Consts().Add({.name = L"Ставка", .value = L"13", .comment = L"НДФЛ"});
        task.Consts().Add({.name = L"Курс", .value = L"24,5"});
        task.Consts().Add({.name = L"Год", .value = L"2008", .isInherited = true});
        // Placing this constant in a cell is what later makes its deletion refused and lets a test
        // see the cell follow a rename.
        sheet.AddConstCell(L"Курс");
        JoinTask();
    }

    auto Show(DialogDriver::Script script, ConstControlMode mode = ConstControlMode::Manage) {
        dialogs.Expect(L"Управление константами", std::move(script));
        return ShowConstControl(sheet, mode);
    }
    // The script runs after this method has returned, so the lambda copies both strings instead of
    // keeping references to them.
    void ExpectProperties(const std::wstring& name, const std::wstring& value) {
        dialogs.Expect(L"Свойства константы", [=](ShownDialog form) {
            form.Type(L"Название", name);
            form.Type(L"Значение", value);
            form.Press(L"ОК");
        });
    }
    void Edit(ShownDialog manager, const std::wstring& row, const std::wstring& name, const std::wstring& value) {
        ExpectProperties(name, value);
        manager.DoubleClickRow(row);
    }
    // The confirmation is answered with "Да", so this helper fits rows whose deletion is allowed;
    // a refused deletion shows another message and is scripted by hand.
    void Delete(ShownDialog manager, const std::wstring& row) {
        manager.SelectRow(row);
        dialogs.ExpectMessage(L"Подтверждение", L"Удалить константу?", L"Да");
        manager.Press(L"Удалить константу");
    }
};

TEST_F(ConstManager, OnlyOkCarriesTheChangesIntoTheTask) {
    // Cancel goes first: the second pass then starts by proving that the same edits, once
    // cancelled, left the task as it was. The reload gives the sheet its constants back for that
    // pass.
    for (const std::wstring button : {L"Отмена", L"ОК"}) {
        EXPECT_THAT(task.Consts().Names(), ElementsAre(L"Ставка", L"Курс", L"Год"));
        sheet.LoadMetadata();
        const auto result = Show([&](ShownDialog manager) {
            EXPECT_THAT(manager.Rows(), ElementsAre(L"Год|2008", L"Курс|24,5", L"Ставка|13"));
            ExpectProperties(L"Индекс", L"1,07");
            manager.Press(L"Добавить константу");
            Edit(manager, L"Курс", L"Доллар", L"25");
            Edit(manager, L"Ставка", L"Налог", L"13");
            Delete(manager, L"Налог");
            EXPECT_THAT(manager.Rows(), ElementsAre(L"Год|2008", L"Доллар|25", L"Индекс|1,07"));
            manager.Press(button);
        });
        // A cancelled dialog may give no result at all, so the optional is tested before its flag
        // is read.
        EXPECT_EQ(result && result->constsChanged, button == L"ОК");
    }
    // Rows are shown in name order, but the task keeps its own: the renamed "Курс" holds its place
    // before "Год", and the added "Индекс" goes to the end.
    EXPECT_THAT(task.Consts().Names(), ElementsAre(L"Доллар", L"Год", L"Индекс"));
    EXPECT_EQ(task.Consts().Find(L"Доллар")->value, L"25");
    EXPECT_EQ(sheet.GetConsts().Count(), 3);
    EXPECT_EQ(sheet.GetSingleCells().GetItem(0).GetName(), L"Доллар");
}

TEST_F(ConstManager, PlacedInheritedAndReadOnlyConstantsAreProtected) {
    // Set after the constructor has joined the task, so the sheet already has its constants and
    // the manager still lists them. The deletion of "Ставка" below is accepted on screen, yet
    // reports no change and leaves the task's three names.
    task.Consts().isReadOnly = true;
    const auto result = Show([&](ShownDialog manager) {
        manager.SelectRow(L"Курс");
        dialogs.ExpectMessage(L"Ошибка", L"Невозможно удалить размещенную константу");
        manager.Press(L"Удалить константу");

        manager.SelectRow(L"Год");
        EXPECT_FALSE(manager.Control(L"Удалить константу").IsEnabled());
        dialogs.Expect(L"Свойства константы", [](ShownDialog form) {
            EXPECT_TRUE(form.IsChecked(L"От родительской задачи"));
            EXPECT_FALSE(form.Field(L"Название").IsEnabled() || form.Field(L"Значение").IsEnabled());
            form.Press(L"ОК");
        });
        manager.Press(L"Свойства константы");
        Delete(manager, L"Ставка");
        manager.Press(L"ОК");
    });
    EXPECT_FALSE(result.value().constsChanged);
    EXPECT_THAT(task.Consts().Names(), ElementsAre(L"Ставка", L"Курс", L"Год"));
}

TEST_F(ConstManager, ANameMustBeFreeAndAValueGiven) {
    // Added after the join, so the task has this name and the sheet does not. The second refusal
    // below therefore shows that the task's names are checked too.
    task.Consts().Add({.name = L"Новая в задаче"});
    Show([&](ShownDialog manager) {
        dialogs.Expect(L"Свойства константы", [&](ShownDialog form) {
            EXPECT_FALSE(form.Control(L"ОК").IsEnabled());
            // No value is typed in any round. "Курс" fails on its name, so the name is checked
            // before the value; "курс" gets as far as the missing value, so names differing in
            // case count as different.
            const std::pair<const wchar_t*, const wchar_t*> refusals[] = {
                {L"Курс", L"Константа с таким именем уже существует"},
                {L"Новая в задаче", L"Константа с таким именем уже существует"},
                {L"курс", L"Значение константы должно быть определено"}};
            for (const auto& [name, error] : refusals) {
                form.Type(L"Название", name);
                dialogs.ExpectMessage(L"Ошибка", error);
                form.Press(L"ОК");
            }
            form.PressKey(VK_ESCAPE);
        });
        manager.Press(L"Добавить константу");
        Edit(manager, L"Ставка", L"Налог", L"13");
        // The task still holds "Ставка" at this point, since nothing is written before OK. Taking
        // the old name back must not be refused as a duplicate.
        Edit(manager, L"Налог", L"Ставка", L"13");
        manager.Press(L"ОК");
    });
    EXPECT_EQ(sheet.GetConsts().Count(), 3);
}

TEST_F(ConstManager, TheChosenConstantIsThatOfTheSelectedRow) {
    const auto result = Show(
        [&](ShownDialog manager) {
            // In Select mode OK needs a selected row. Deleting the selected one takes the
            // selection away, so OK is disabled again.
            EXPECT_FALSE(manager.Control(L"ОК").IsEnabled());
            EXPECT_EQ(manager.RowHint(L"Ставка"), L"Комментарий: НДФЛ");
            Delete(manager, L"Ставка");
            EXPECT_FALSE(manager.Control(L"ОК").IsEnabled());
            // Enter must not get round the disabled OK: the steps below need the manager to be
            // still open.
            manager.PressKey(VK_RETURN);

            manager.SelectRow(L"Курс");
            dialogs.Expect(L"Свойства константы", [](ShownDialog form) { form.Press(L"Отмена"); });
            manager.Press(L"Добавить константу");
            // Neither the cancelled form nor reading the hint of another row may move the
            // selection, which has to be "Курс" when OK is pressed.
            EXPECT_EQ(manager.RowHint(L"Год"), L"Комментарий: отсутствует");
            manager.Press(L"ОК");
        },
        ConstControlMode::Select);
    EXPECT_EQ(result.value().chosenConst->name, L"Курс");
}

TEST_F(ConstManager, ItsControlsFollowItsSize) {
    Show([](ShownDialog manager) {
        const RECT list = manager.List().Bounds();
        const RECT cancel = manager.Item(IDCANCEL).Bounds();
        const RECT frame = manager.Bounds();
        // The window grows by 40 across and 30 down. The list keeps its top and stretches by 30,
        // while the Cancel button shifts right by 40.
        manager.SetBounds({frame.left, frame.top, frame.right + 40, frame.bottom + 30});
        EXPECT_EQ(manager.List().Bounds().top, list.top);
        EXPECT_EQ(manager.List().Bounds().bottom, list.bottom + 30);
        EXPECT_EQ(manager.Item(IDCANCEL).Bounds().left, cancel.left + 40);
        manager.Close();
    });
}

constexpr const wchar_t* kNewParam = L"<новый параметр>";
constexpr const wchar_t* kChoices = L"Возможные параметры";
constexpr const wchar_t* kMultiple = L"Множественный выбор";

class ParamManager : public Managers {
protected:
    // Indicators "А" and "Б" with one year each, "В" with two, and "Г" with a territory.
    ParamManager() {
        AddCell(L"А", sample::kPeriod, L"", {L"2007"});
        AddCell(L"Б", sample::kPeriod, L"", {L"2008"});
        AddCell(L"В", sample::kPeriod, L"", {L"2008", L"2009"});
        AddCell(L"Г", sample::kTerritory, sample::kTerritoryHierarchy, {L"Заречье"});
    }

    void AddCell(const wchar_t* name, const wchar_t* dimension, const wchar_t* hierarchy,
                 const standin::Names& members) {
        AddFilter(sheet.AddCell(name, L"Бюджет", L"План").filters, dimension, hierarchy,
                  server.MemberList(dimension, members));
    }
    // Looks the filter up on each call, so it can be used again after a reload. The cell must
    // exist, as the found pointer is dereferenced directly.
    TSheetFilter& FilterOf(const wchar_t* cell) { return sheet.GetSingleCells().FindByName(cell)->filters.GetItem(0); }
    // Binding a second filter under a name already in use links it to the same parameter, which
    // the tests use to build shared parameters.
    TParam& Bind(const wchar_t* cell, const wchar_t* name) {
        return sheet.GetParams().AddDimensionParam(FilterOf(cell), name);
    }

    bool Show(DialogDriver::Script script) {
        dialogs.Expect(L"Управление параметрами", std::move(script));
        return ShowParamControl(sheet);
    }
    // A row's text begins with its parameter's name and so changes with each link or rename. The
    // quoted cell name stays the same, which makes it the key; a row for the cell has to exist.
    static std::wstring RowOf(ShownDialog manager, const std::wstring& cell) {
        const auto rows = manager.Rows();
        return *std::ranges::find_if(rows, [&](const auto& row) { return row.find(L"\"" + cell + L"\"") != row.npos; });
    }
    void Open(ShownDialog manager, const wchar_t* cell, const wchar_t* button, DialogDriver::Script script) {
        manager.SelectRow(RowOf(manager, cell));
        dialogs.Expect(L"Свойства параметра", std::move(script));
        manager.Press(button);
    }
    void LinkToNew(ShownDialog manager, const wchar_t* cell, const wchar_t* name) {
        Open(manager, cell, L"Связать с параметром", [name](ShownDialog form) {
            form.Type(L"Имя", name);
            form.Press(L"ОК");
        });
    }
    static DialogDriver::Script Choosing(const wchar_t* choice) {
        return [choice](ShownDialog form) {
            form.Select(kChoices, choice);
            form.Press(L"ОК");
        };
    }

    SampleServer server;
};

TEST_F(ParamManager, LinkedFiltersShareOneParameterAndItsSelection) {
    // A filter with this provider id gets no row, so the manager shows three rows for the four
    // cells.
    FilterOf(L"Г").providerId = L"7";
    EXPECT_TRUE(Show([&](ShownDialog manager) {
        EXPECT_EQ(manager.Rows().size(), 3);
        EXPECT_EQ(RowOf(manager, L"А"),
                  L"нет параметра|Период|Фильтр отдельного показателя \"А\" (Мера \"План\"; Куб \"Бюджет\")");
        EXPECT_FALSE(manager.Control(L"Применить").IsEnabled() || manager.Control(L"Свойства параметра").IsEnabled());
        LinkToNew(manager, L"А", L"Год");
        // "Б" brings its own 2008, but the parameter was created from "А" and keeps 2007. After
        // the reload at the end "Б" must give 2007 as well.
        Open(manager, L"Б", L"Связать с параметром", Choosing(L"Год"));
        Open(manager, L"Б", L"Свойства параметра", [](ShownDialog form) {
            // The form of a linked filter offers its present parameter without the entry for a new
            // one.
            EXPECT_THAT(ComboBox(form.Field(kChoices)).Items(), ElementsAre(L"Год"));
            form.Type(L"Имя", L"Отчетный год");
            form.Type(L"Комментарий", L"общий");
            form.Press(L"ОК");
        });
        EXPECT_THAT(RowOf(manager, L"А"), StartsWith(L"Отчетный год|"));
        EXPECT_EQ(manager.RowHint(RowOf(manager, L"А")), L"Комментарий: общий");
        EXPECT_EQ(manager.RowHint(L"нет параметра"), L"");
        manager.Press(L"ОК");
    }));
    sheet.SaveMetadata();
    sheet.LoadMetadata();
    EXPECT_EQ(FilterOf(L"А").GetParam(), FilterOf(L"Б").GetParam());
    EXPECT_EQ(FilterOf(L"Б").GetMDXSet(), L"[Период].[2007]");
}

TEST_F(ParamManager, ChoosingAnotherParameterMovesEveryFilterOfTheOldOne) {
    Bind(L"А", L"Старый");
    Bind(L"Б", L"Старый");
    // "В" selects two years, so its parameter has to allow several members.
    Bind(L"В", L"Годы").multiSelect = true;
    Show([&](ShownDialog manager) {
        Open(manager, L"А", L"Свойства параметра", Choosing(L"Годы"));
        manager.Press(L"ОК");
    });
    // The form was opened for "А" alone, yet "Б" moves along with it. That leaves "Старый" without
    // filters, and it is dropped from the collection.
    EXPECT_EQ(sheet.GetParams().Count(), 1);
    EXPECT_EQ(FilterOf(L"Б").GetMDXSet(), FilterOf(L"В").GetMDXSet());
}

TEST_F(ParamManager, ATakenNameAndASingleChoiceOfSeveralMembersAreRefused) {
    Bind(L"Г", L"Район");
    JoinTask();
    // Added after the join, so the sheet has no parameter of this name and the refusal further
    // down has to come from the task.
    task.Params().Add({.name = L"Чужой", .dimension = L"Статьи"});
    Show([&](ShownDialog manager) {
        Open(manager, L"В", L"Связать с параметром", [&](ShownDialog form) {
            // "Район" belongs to the territory dimension, so a period filter is not offered it.
            // Multiple choice starts ticked because "В" has two years.
            EXPECT_THAT(ComboBox(form.Field(kChoices)).Items(), ElementsAre(kNewParam));
            EXPECT_TRUE(form.IsChecked(kMultiple));
            EXPECT_FALSE(form.Control(L"ОК").IsEnabled());
            form.Type(L"Имя", L"Район");
            dialogs.ExpectMessage(L"Ошибка", L"Параметр с таким именем уже существует");
            form.Press(L"ОК");
            // Each refusal leaves the form open with its input, so a free name is enough to get
            // past the first check and reach the second.
            form.Type(L"Имя", L"Годы");
            form.Check(kMultiple, false);
            dialogs.ExpectMessage(L"Ошибка", L"Параметр должен разрешать множественный выбор.");
            form.Press(L"ОК");
            form.Close();
        });
        Open(manager, L"Г", L"Свойства параметра", [&](ShownDialog form) {
            form.Type(L"Имя", L"Чужой");
            dialogs.ExpectMessage(L"Ошибка", L"Параметр с таким именем уже существует");
            form.Press(L"ОК");
            form.Close();
        });
        EXPECT_FALSE(manager.Control(L"Применить").IsEnabled());
        manager.Close();
    });
    EXPECT_EQ(FilterOf(L"В").GetParam(), nullptr);
}

TEST_F(ParamManager, CancelKeepsOnlyWhatApplyHasSaved) {
    JoinTask();
    EXPECT_FALSE(Show([&](ShownDialog manager) {
        LinkToNew(manager, L"А", L"Год");
        Open(manager, L"Б", L"Связать с параметром", Choosing(L"Год"));
        // Linking changes the manager's rows but writes nothing to the task before Apply.
        EXPECT_THAT(task.Params().Names(), IsEmpty());
        manager.Press(L"Применить");
        EXPECT_FALSE(manager.Control(L"Применить").IsEnabled());

        // Everything from here on comes after Apply and is dropped by Escape: the new link of "Г"
        // and the removed link of "А".
        LinkToNew(manager, L"Г", L"Район");
        manager.SelectRow(RowOf(manager, L"А"));
        dialogs.ExpectMessage(L"Подтверждение", L"Удалить связь с параметром?", L"Да");
        manager.Press(L"Удалить связь");
        EXPECT_THAT(RowOf(manager, L"А"), StartsWith(L"нет параметра|"));
        manager.PressKey(VK_ESCAPE);
    }));
    // Asserted rather than expected, because the lines below dereference what Find returns for
    // this name.
    ASSERT_THAT(task.Params().Names(), ElementsAre(L"Год"));
    EXPECT_EQ(task.Params().Find(L"Год")->dimension, sample::kPeriod);
    EXPECT_THAT(task.Params().Find(L"Год")->value.value(), HasSubstr(L"[Период].[2007]"));
    sheet.LoadMetadata();
    EXPECT_TRUE(FilterOf(L"А").IsParamBound());
    EXPECT_FALSE(FilterOf(L"Г").IsParamBound());
}

TEST_F(ParamManager, TheTasksOwnParametersAreJoinedAndNeverOverwrittenByNewOnes) {
    task.Params().Add({.name = L"Год", .isInherited = true, .dimension = sample::kPeriod});
    task.Params().Add({.name = L"Район", .dimension = L"Статьи"});
    // This name is refused by the task without being among its listed parameters, so the clash
    // cannot be seen from the names alone.
    task.Params().refusedNames = {L"Скрытый"};
    JoinTask();
    // Both clashes are gathered into one message. The form lets the new names through, and each
    // one then gets the suffix " (1)" instead of replacing the task's parameter.
    dialogs.ExpectMessage(
        L"Информация",
        L"Параметр \"Район\" уже присутствует в задаче. Новый параметр переименован в \"Район (1)\".\n"
        L"Параметр \"Скрытый\" уже присутствует в задаче. Новый параметр переименован в \"Скрытый (1)\".");
    Show([&](ShownDialog manager) {
        Open(manager, L"А", L"Связать с параметром", [](ShownDialog form) {
            form.Select(kChoices, L"Год");
            EXPECT_TRUE(form.IsChecked(L"От родительской задачи"));
            EXPECT_FALSE(form.Field(L"Имя").IsEnabled());
            form.Press(L"ОК");
        });
        LinkToNew(manager, L"Г", L"Район");
        LinkToNew(manager, L"Б", L"Скрытый");
        manager.Press(L"ОК");
    });
    EXPECT_THAT(task.Params().Names(), ElementsAre(L"Год", L"Район", L"Район (1)", L"Скрытый (1)"));
    // Equal ids show that "А" was joined to the task's own parameter and not to a copy with the
    // same name.
    EXPECT_EQ(FilterOf(L"А").GetParam()->id, task.Params().Find(L"Год")->id);
    EXPECT_EQ(FilterOf(L"Г").GetParam()->name, L"Район (1)");
}

TEST_F(ParamManager, AReadOnlyTaskGetsNothing) {
    task.Params().isReadOnly = true;
    JoinTask();
    // OK still reports success for a read-only task; the new parameter just does not reach it.
    EXPECT_TRUE(Show([&](ShownDialog manager) {
        LinkToNew(manager, L"А", L"Год");
        manager.Press(L"ОК");
    }));
    EXPECT_THAT(task.Params().Names(), IsEmpty());
}

}  // namespace
}  // namespace qv::test
