// What the model does when a worksheet is its host and the sheet has a table.
#include "platform/uText.h"
#include "shared/uQVAddinExcelUtils.h"
#include "support/uExcelDriver.h"
#include "uModelFixtures.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Serves both as the sheet under test and as the receiver of its history. Formula updates put down
// the total's caption and events put down their text, so one journal shows both in the order in
// which they came.
struct TableSheet : TestSheet, TSheetHistoryInterface {
    using TestSheet::TestSheet;

    void UpdateTypeFormula(TSheetBasicTotal& total) override { journal.push_back(total.caption); }
    void AddEvent(const excel::Worksheet&, HistoryEventType, bool, const std::wstring& text) override {
        journal.push_back(text);
    }

    std::vector<std::wstring> journal;
};

class WorksheetHost : public ModelTest {
protected:
    WorksheetHost() { table.catalog = &catalog; }

    // The range name comes from the cell itself and includes its id, for example norvel_scm_i1 for
    // the first measure cell. The cell therefore has to be in the table before its range can be
    // named. The value 42 is what later checks look for to see whether the sheet was touched.
    TSheetSingleCell& PlaceCell(const std::wstring& address) {
        TSheetSingleCell& cell = table.AddCell(L"Выручка", L"Продажи", L"Сумма");
        SetValue(NameRange(host, cell.GetRangeName(), address), L"42");
        return cell;
    }

    // The default cube and the measure are the same as in PlaceCell. A test passes another cube
    // when it needs a total that a filter on "Период" can't apply to.
    TSheetTotal& AddTotal(const std::wstring& caption, TotalType type, const std::wstring& cube = L"Продажи") {
        TSheetTotal& total = table.GetTotals().Add();
        total.SetTotalType(type);
        total.caption = caption;
        total.providerId = L"2";
        total.cubeName = cube;
        total.measureName = L"Сумма";
        return total;
    }

    // The order of these three members matters: the driver makes the worksheet and the worksheet
    // is handed to the table, so each must be constructed before the next. Destruction runs the
    // other way and takes the table down first.
    ExcelDriver driver;
    excel::Worksheet host = driver.AddSheet();
    TableSheet table{host};
};

TEST_F(WorksheetHost, KeepsTheModelInCustomPropertiesAndImportsItUnderFreshIds) {
    TSheetSingleCell& cell = PlaceCell(L"R2C3");
    SetNumberFormat(cell.GetRange(), L"0.000");
    AddFilter(cell.filters, L"Регион", L"Округа", ListOf(Checked(L"A")));
    AddFilter(cell.filters, L"Период", L"", L"");
    // This text sits under a name of the same form as the model's own ids. It must still be there
    // after the save, load and save below, so saving may neither overwrite nor drop a property
    // that it can't read.
    FindCustomProperty(host, L"i3", true).SetValue(L"не XML");
    table.SaveMetadata();
    table.LoadMetadata();
    table.SaveMetadata();
    EXPECT_EQ(table.GetSingleCells().GetItem(0).numberFormat, L"0.000");
    EXPECT_EQ(FindCustomProperty(host, L"i3").Value(), L"не XML");

    // In import mode the loaded items get new ids, so the filter has to be looked up by its full
    // name. Its content stays the same: the checked member A still gives the set uA.
    table.importMode = true;
    table.LoadMetadata();
    const TSheetFilter& imported = *table.FindFilter(L"Регион.Округа");
    EXPECT_EQ(imported.Id(), L"i8");
    EXPECT_EQ(imported.GetMDXSet(), L"uA");
    EXPECT_FALSE(table.CopyHostItem(L"i99", L"i100"));

    // The table becomes its own history, which sends the event to the journal. With the host sheet
    // emptied StoreData has nowhere to write, and the failure must show up as one event with the
    // filter's id. The reference to the filter stays usable because nothing is loaded in between.
    table.history = &table;
    table.hostSheet = {};
    imported.StoreData();
    EXPECT_THAT(table.journal, ElementsAre(L"Не удалось сохранение СР с id=i8"));
}

TEST_F(WorksheetHost, IndicatorKnowsItsRange) {
    NameRange(host, kTableRangeName, L"R1C1:R5C2");
    // The totals are added before the cells so that they take the ids i1 and i2, which
    // tableColumns names below. R3C2 lies in the second column of the table range, so it belongs
    // to i2, while R9C2 is below the last table row, 5, and belongs to no total.
    AddTotal(L"План", TotalType::Measure);
    const TSheetTotal& second = AddTotal(L"Факт", TotalType::Measure);
    table.tableColumns = {L"i1_0", L"i2_0"};
    const TSheetSingleCell& inside = PlaceCell(L"R3C2");
    const TSheetSingleCell& outside = PlaceCell(L"R9C2");

    EXPECT_EQ(inside.GetValueText(), L"42");
    EXPECT_THAT(inside.GetCellPosition().value(), testing::FieldsAre(3, 2));
    EXPECT_TRUE(inside.GetHint().ends_with(L"\nАдрес: $B$3"));
    EXPECT_EQ(inside.GetTableTotal(), &second);
    EXPECT_EQ(outside.GetTableTotal(), nullptr);
}

TEST_F(WorksheetHost, WithoutOneIndicatorsDoNothing) {
    TSheetSingleCell& cell = AddSales();
    // These two calls have no expectation of their own: it is enough that they don't throw when
    // there is no range to style.
    cell.ApplyStyles();
    AddRegion(Checked(L"A")).ApplyStyles();
    // Three results are joined so that one comparison shows all of them to be empty.
    // SwapMeasureResult is among them, and the type check further down proves that a swap without
    // a range leaves the measure a measure.
    EXPECT_EQ(cell.GetAddress() + cell.GetValueText() + cell.SwapMeasureResult(), L"");
    EXPECT_FALSE(cell.GetCellPosition() || cell.IsInTable() || cell.GetTableTotal() || cell.DeleteFromSheet(false));
    EXPECT_EQ(cell.GetTotalType(), TotalType::Measure);
    EXPECT_EQ(cell.GetDeletePrompt(), L" Удалить отдельный показатель \"Выручка\"?");
}

TEST_F(WorksheetHost, Styles) {
    const TSheetSingleCell& cell = PlaceCell(L"R1C1");
    TSheetFilter& filter = AddFilter(table.GetFilters(), L"Период", L"", L"");
    // A filter's range has two parts: the first cell takes the title style and the second the
    // value style, as the checks on R2C1 and R2C2 show.
    NameRange(host, L"norvel_f_" + filter.Id(), L"R2C1:R2C2");
    cell.ApplyStyles();
    EXPECT_EQ(StyleOf(cell.GetRange()), L"Отдельная ячейка");

    table.printVersion = true;
    // The style is set on the collection after the filter was added, so the filter gets it through
    // InheritStyles. The title style wasn't changed and remains the print default. ResetStyles on
    // the collection reaches the filter too, as the last check shows.
    table.GetFilters().styles.SetStyle(StyleKind::ValuePrint, L"Общий");
    filter.InheritStyles();
    filter.ApplyStyles();
    EXPECT_EQ(StyleOf(RangeAt(host, L"R2C1")), L"Заголовки полей [печать]");
    EXPECT_EQ(StyleOf(RangeAt(host, L"R2C2")), L"Общий");
    table.GetFilters().ResetStyles();
    EXPECT_EQ(filter.styles.GetStyle(StyleKind::ValuePrint), L"Значение фильтра [печать]");
}

TEST_F(WorksheetHost, SwapRenamesTheRange) {
    TSheetSingleCell& cell = PlaceCell(L"R2C3");
    // The whole message stands in quotes, so the quotes around the cell's name are doubled inside
    // it.
    EXPECT_EQ(cell.SwapMeasureResult(), L"\"Тип отдельного показателя \"\"Выручка\"\" изменен с меры на результат.\"");
    // The sheet holds two names for the cell, one with the id and one in Russian, and a swap must
    // replace both. The second swap brings back the measure names, and the address stays at row 2,
    // column 3, which is $C$2.
    EXPECT_THAT(NamesOf(host), ElementsAre(L"norvel_scr_i1", L"Норвел_Отдельный_Результат_1"));
    EXPECT_TRUE(Contains(cell.SwapMeasureResult(), L"с результата на меру"));
    EXPECT_THAT(NamesOf(host), ElementsAre(L"norvel_scm_i1", L"Норвел_Отдельная_Мера_1"));
    EXPECT_EQ(cell.GetAddress(), L"$C$2");
}

TEST_F(WorksheetHost, DeleteClearsTheCellUnlessTheUserProtectedTheSheet) {
    TSheetSingleCell& cell = PlaceCell(L"R2C3");
    TSheetSingleCell& kept = PlaceCell(L"R3C3");
    // S_i1 refers to the first cell by its id. Both formulas use it, but the first field switches
    // the second formula off, so the prompt and the journal name "Доля" alone.
    AddTotal(L"Доля", TotalType::Free).typeFormula = {true, L"=p", {{.name = L"p", .paramValue = L"S_i1"}}};
    AddTotal(L"Выключена", TotalType::Free).typeFormula = {false, L"=p", {{.name = L"p", .paramValue = L"S_i1"}}};
    // The first name belongs to no range and has to be passed over, so that the second one, the
    // range of the kept cell at R3C3, is still found for ContainsCell(3, 3).
    table.headings.names = {L"нет", L"norvel_scm_i2"};
    EXPECT_TRUE(cell.GetDeletePrompt().ends_with(L"станут некорректны:\n\"Доля\"."));

    ShowProcessWindow(table);
    // A password that the model doesn't know blocks the deletion: the result is empty, the process
    // window gets one error and the cell keeps its value. The window must be open beforehand to
    // collect that error.
    host.Protect(L"свой");
    EXPECT_EQ(cell.DeleteFromSheet(false), std::nullopt);
    EXPECT_EQ(ReadProcessWindow().Errors().size(), 1u);
    EXPECT_EQ(cell.GetValueText(), L"42");

    host.Unprotect(L"свой");
    // Protection set by the model itself is no obstacle. The deletion goes through and the sheet
    // is protected again afterwards.
    SetSheetProtection(host, true);
    EXPECT_EQ(cell.DeleteFromSheet(false),
              L"Удален отдельный показатель \"Выручка\" (куб: \"Продажи\", мера: \"Сумма\"), по адресу $C$2");
    EXPECT_TRUE(host.ProtectContents());
    EXPECT_THAT(table.journal, ElementsAre(L"Доля"));
    EXPECT_TRUE(table.headings.ContainsCell(3, 3));

    // With true the cell leaves the model and its names go, but the value stays on the sheet. With
    // false, as above, the value is cleared too, hence the joined text "|42".
    kept.DeleteFromSheet(true);
    EXPECT_EQ(RangeAt(host, L"R2C3").Value().AsText() + L"|" + RangeAt(host, L"R3C3").Value().AsText(), L"|42");
    EXPECT_THAT(NamesOf(host), IsEmpty());
    EXPECT_TRUE(table.GetSingleCells().IsEmpty());
}

TEST_F(WorksheetHost, ConstantIsRenamedInTheWholeWorkbook) {
    // The second sheet has a constant and an ordinary cell of the same name, and just the constant
    // may be renamed. The third sheet has no model and must not stop the rename.
    TestSheet other(driver.AddSheet(L"Лист2"));
    driver.AddSheet(L"Без модели");
    other.AddConstCell(L"Курс");
    other.AddCell(L"Курс", L"Продажи", L"Сумма");
    other.SaveMetadata();
    const TSheetTotal& total = AddTotal(L"Курс", TotalType::Const);
    TSheetSingleCell& cell = table.AddConstCell(L"Курс");
    SetValue(NameRange(host, cell.GetRangeName(), L"R1C1"), L"24");

    const TConst& constant = *cell.MakeConst();
    EXPECT_TRUE(constant.value == L"24" && constant.isSheetConst && constant.IsUsed());
    EXPECT_EQ(PlaceCell(L"R2C1").MakeConst(), nullptr);
    constant.RenameInSheets(L"Курс", L"Евро");
    // The other model was saved before the rename, so its objects are out of date until they are
    // loaded again. Its cells are then fetched anew by index, whereas the total and the cell of
    // the first table show the new name at once.
    other.LoadMetadata();
    EXPECT_EQ(total.caption + cell.GetName(), L"ЕвроЕвро");
    EXPECT_EQ(other.GetSingleCells().GetItem(0).GetName() + other.GetSingleCells().GetItem(1).GetName(), L"ЕвроКурс");
}

TEST_F(WorksheetHost, FiltersApplyToTotals) {
    const TSheetTotal& plan = AddTotal(L"План", TotalType::Measure);
    const TSheetTotal& foreign = AddTotal(L"Чужой", TotalType::Result, L"Куб]'");
    const TSheetTotal& free = AddTotal(L"Свой", TotalType::Free);
    TSheetFilterCollection& filters = table.GetFilters();
    TSheetFilter& filter = AddFilter(filters, L"Период", L"", ListOf(Checked(L"A")));
    EXPECT_EQ(filter.GetTotalTypeMask(), 1);
    EXPECT_TRUE(filters.FindDuplicateFilter(L"Период", L"", nullptr, L"")
                    .starts_with(L"Фильтр дублируется для показателя \"План\".\r"));
    // The last argument is the id of a filter to leave out of the search. Without it, a filter
    // that is being edited would be reported as a duplicate of itself.
    EXPECT_EQ(filters.FindDuplicateFilter(L"Период", L"", nullptr, filter.Id()), L"");

    filter.isPartial = true;
    // No total has the id i99, so it is missing from the names and the caption. The scope also
    // leaves out "План", which is why a search limited to that total finds no duplicate.
    filter.scope = {foreign.Id(), L"i99", free.Id()};
    const std::vector onlyPlan{plan.Id()};
    EXPECT_EQ(filter.GetTotalTypeMask(), 4);
    EXPECT_EQ(filters.FindDuplicateFilter(L"Период", L"", &onlyPlan, L""), L"");
    EXPECT_EQ(filter.GetScopeTotalNames(), L"Чужой, Свой");
    EXPECT_EQ(filter.GetTypeCaption(),
              L"Частный фильтр показателей: \"Чужой\" (Мера \"Сумма\"; Куб \"Куб]'\"), "
              L"\"Свой\" (Мера \"Сумма\"; Куб \"Продажи\")");
    // The cube's name contains a bracket and an apostrophe, and both must come through the lookup
    // and into the message unchanged.
    EXPECT_EQ(filter.Validate().message,
              L" фильтр наложен на меру \"Сумма\" куба \"Куб]'\", который не содержит измерение \"Период.\"");
}

TEST_F(WorksheetHost, AxisElementOfAParameterDropsExcludedLevelsFromItsOwnCopy) {
    TSheetAxisElement& row = table.GetRows().Add();
    row.dimensionName = L"Период";
    TSheetFilter& filter = AddFilter(table.GetFilters(), L"Период", L"", L"");
    table.GetParams().AddDimensionParam(row, L"Год");
    table.GetParams().AddDimensionParam(filter, L"Год");
    // Row and filter share the parameter, so the members given to the row reach the filter as
    // well. Level state 0 excludes the level of A: in the row B moves up to the top, while the
    // filter still has A there. The parsed document ends with this statement, so both need copies
    // of their own.
    row.SetMembers(
        NodeOf(ParseXML(ListOf(Member(L"A", L"", Checked(L"B")), L"<Level levelstate='0'/><Level levelstate='1'/>"))));
    EXPECT_TRUE(SelectNode(row.GetMembers(), L"//Members/Member[@name='B']"));
    EXPECT_TRUE(SelectNode(filter.GetMembers(), L"//Members/Member[@name='A']"));
}

TEST_F(WorksheetHost, TypeFormulaText) {
    PlaceCell(L"R1C1");
    AddTotal(L"План", TotalType::Measure);
    TSheetAxisElement& row = table.GetRows().Add();
    row.dimensionName = L"Регион";
    row.propertyChoices.push_back({L"Код", L""});

    using enum FormulaParamType;
    // The cell, the total and the row have the ids i1, i2 and i3, in the order in which they were
    // added. The row has one property, so index 0 gives "Код" and index 1 a broken reference.
    // There is no column i3, which breaks that reference too.
    TTypeFormula formula{.templateText = L"=IF(a,b,c,d,e,f)",
                         .params = {{L"a", SingleCell, L"S_i1"},
                                    {L"b", Total, L"T_i2", L"gsRow"},
                                    {L"c", RowElement, L"norvel_rd_i3_0"},
                                    {L"d", RowElement, L"norvel_rd_i3_1", L"gsRow"},
                                    {L"e", ColumnElement, L"norvel_cd_i3_0", L"gsRow"},
                                    {L"f", Text, L"5"}}};
    EXPECT_EQ(
        formula.GetFormulaText(table),
        L"=ЕСЛИ([Выручка](отдельная мера);[План](Общие итоги);[Регион].\"Код\";#ССЫЛКА!(Общие итоги);#ССЫЛКА!;5)");

    TTypeFormula moved = formula;
    moved.params[0].offset = L"1";
    // With true a different offset is ignored. With false the result depends on the side: an
    // offset in the argument makes the formulas differ, but one in the object that is asked
    // doesn't. Two empty formulas don't count as the same.
    EXPECT_TRUE(formula.SameAs(moved, true));
    EXPECT_FALSE(formula.SameAs(moved, false));
    EXPECT_TRUE(moved.SameAs(formula, false));
    EXPECT_FALSE(TTypeFormula().SameAs({}, true));
}

}  // namespace
}  // namespace qv::test
