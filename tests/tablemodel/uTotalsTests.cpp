// Totals, their ranges in a worksheet, and the sheet's history.
#include "shared/uQVAddinExcelUtils.h"
#include "support/uExcelDriver.h"
#include "tablemodel/uSheetHistory.h"
#include "uTableFixtures.h"

namespace qv::test {
namespace {

using testing::FieldsAre;

// The scope lists the ids of the totals that the filter is limited to, such as "i1". Tests keep
// the returned reference while more filters are added and others are deleted.
TSheetFilter& AddPartialFilter(TSheetInterface& sheet, const std::wstring& dimension, std::vector<std::wstring> scope) {
    TSheetFilter& filter = AddFilter(sheet.GetFilters(), dimension, L"", XMLText(*List(L"A+", L"1")));
    filter.isPartial = true;
    filter.scope = std::move(scope);
    return filter;
}

using Totals = TableTest<MemorySheet>;

TEST_F(Totals, SurviveSavingAndLoading) {
    totals.styleByLevels = true;
    TSheetTotal& plan = AddTotal(L"План");
    plan.ignoreColumns = plan.grandTotalOnly = true;
    plan.summariesByVisible = false;
    plan.columnWidth = 8.25;
    plan.countMode = CountMode::Average;
    plan.emptyValueSymbol = L"-";
    // The argument is the number of a part and ends the name: the stored name Мера_1 gives
    // Норвел_Мера_1_3 for part 3.
    EXPECT_EQ(plan.GetUserExcelName(3) + plan.GetUserExcelName(0), L"Норвел_Мера_1_3Норвел_Мера_1_0");
    AddTotal(L"Свой", TotalType::Free).ignoreColumns = true;

    sheet.SaveMetadata();
    const std::wstring stored = sheet.items[MetadataPropertyName];
    // The stored notation is mixed: some flags are written as -1 and 0, others as true and false,
    // the width 8.25 gets a decimal comma, and the average is stored as 3. The free total was told
    // to ignore the columns, yet it is stored with 0. The measure counter is 1 because only one of
    // the two totals is a measure.
    EXPECT_TRUE(SelectNode(*ParseXML(stored),
                           LR"(metadata/totals[@stylebylevels='true' and @formatbyrows='false' and
        counters/@measure='1' and total[2]/@ignorecolumns='0']/total[@ignorecolumns='-1' and @ignorerows='0' and
        @grandtotalonly='-1' and @columnwidth='8,25' and @SummariesByVisible='false' and @emptyvaluesymbol='-' and
        @countmode='3' and @userexcelname='Мера_1'])"));
    sheet.LoadMetadata();
    sheet.SaveMetadata();
    const std::wstring again = sheet.items[MetadataPropertyName];
    // Only the totals node is compared, so a difference elsewhere in the metadata does not fail
    // the test.
    const auto totalsOf = [](const std::wstring& text) { return XMLText(SelectNode(*ParseXML(text), L"*/totals")); };
    EXPECT_EQ(totalsOf(again), totalsOf(stored));

    // An import must not reuse stored names. The counter stands at 1, so the loaded measure
    // becomes Мера_2 instead of Мера_1.
    sheet.importMode = true;
    sheet.LoadMetadata();
    EXPECT_EQ(totals.GetItem(0).GetUserExcelName(0), L"Норвел_Мера_2_0");
}

// The third total has no width, so reading throws there and the fourth is not reached. The two
// totals before it stay in the collection, and the count may or may not include the third.
TEST_F(Totals, ReadingStopsAtAMissingWidth) {
    const XmlDocument stored = ParseXML(
        LR"(<totals>
        <total totaltype="3" columnwidth="1" SummariesByVisible="false" ignorecolumns="true"/>
        <total totaltype="1" columnwidth="1" ignorecolumns="1"/><total/><total columnwidth="1"/></totals>)");
    EXPECT_THROW(totals.ReadXml(stored->document_element()), Error);
    EXPECT_LT(totals.Count(), 4);
    // The node has no such attribute, and a missing one reads as true.
    EXPECT_TRUE(totals.formatByRows);
    // Both flags of the first total come out opposite to its text, while the second, of another
    // type, does take ignorecolumns="1" as true.
    EXPECT_TRUE(totals.GetItem(0).summariesByVisible && !totals.GetItem(0).ignoreColumns);
    EXPECT_TRUE(totals.GetItem(1).summariesByVisible && totals.GetItem(1).ignoreColumns);
}

TEST_F(Totals, GroupsAndLookups) {
    AddElement(columns, L"X", L"A+");
    AddTotal(L"Свой", TotalType::Free).ignoreColumns = true;
    const TSheetTotal& plan = AddTotal(L"План");
    TSheetTotal& result = AddTotal(L"Расчет", TotalType::Result);
    result.ignoreColumns = true;

    EXPECT_EQ(totals.CountByIgnoreColumns(true), 2);
    // The second argument is a position within the group. The totals that ignore the columns are 0
    // and 2, so position 1 gives index 2. The other group holds only index 1, so its position 1
    // gives -1.
    EXPECT_EQ(totals.IndexByIgnoreColumns(true, 1), 2);
    EXPECT_EQ(totals.IndexByIgnoreColumns(false, 1), -1);
    // The first list holds the totals that follow the columns, the second those that ignore them.
    // Index 0 is in neither, because the free type was not asked for.
    EXPECT_THAT(totals.SplitByIgnoreColumns({TotalType::Measure, TotalType::Result}),
                FieldsAre(ElementsAre(1), ElementsAre(2)));
    EXPECT_FALSE(totals.HasTotalOfTypes({TotalType::Const}));
    // The result at index 2 carries the same cube and measure, but the lookup gives the plan at
    // index 1.
    EXPECT_TRUE(totals.FindByCubeMeasure(L"Продажи", L"Сумма") == &plan && totals.FindByCaption(L"Расчет") == &result);

    AddFilter(sheet.GetFilters(), L"Z", L"", L"");
    AddFilter(sheet.GetFilters(), L"X", L"", L"");
    EXPECT_TRUE(totals.HaveSameFilters(1, 2));
    AddPartialFilter(sheet, L"Y", {result.Id()});
    // The filter by Z at position 0 is left out, since totals of this cube do not break down by Z.
    // The general filter by X is 1 and the partial one by Y is 2, and only the latter sets the two
    // totals apart.
    EXPECT_EQ(result.GetFilterIds(), L"1,2");
    EXPECT_FALSE(totals.HaveSameFilters(1, 2));
}

TEST_F(Totals, LeafCondition) {
    AddTotal(L"План");
    AddTotal(L"Факт").summariesByVisible = false;
    // A total that is summed by visible members counts only in leaf rows and columns. The second
    // total has that flag off, so its clause carries no leaf test.
    EXPECT_EQ(totals.GetLeafXPath(true, true),
              LR"((((@T_i1) and (@IsRowLeaf="true") and (@IsColumnLeaf="true")) or (@T_i2)))");
    // Once the flags agree, the leaf test is written once around both totals. The first argument,
    // now false, drops the row part.
    totals.GetItem(1).summariesByVisible = true;
    EXPECT_EQ(totals.GetLeafXPath(false, true), LR"((((@T_i1) or (@T_i2)) and (@IsColumnLeaf="true")))");
}

TEST_F(Totals, Validation) {
    AddTotal(L"Свой", TotalType::Free).cubeName = L"Нет";
    TSheetTotal& total = AddTotal(L"План");
    AddElement(rows, L"X", L"A+");
    AddElement(rows, L"Z", L"A+");
    AddElement(rows, L"N", L"A+");
    // A measure may fail to break down by some row dimensions, and a free total may name a cube
    // that does not exist. Neither makes validation fail.
    EXPECT_TRUE(totals.Validate());
    // X belongs to the cube while Z and N do not, hence Some. The empty column axis gives None,
    // and the free total gives All whatever its cube is.
    EXPECT_EQ(total.GetAxisCompatibility(rows), AxisCompatibility::Some);
    EXPECT_EQ(total.GetAxisCompatibility(columns), AxisCompatibility::None);
    EXPECT_EQ(totals.GetItem(0).GetAxisCompatibility(rows), AxisCompatibility::All);

    EXPECT_EQ(total.SwapMeasureResult(), L"\"Тип показателя \"\"Продажи.План\"\" изменен с меры на результат.\"");
    // As a result the same total must break down by each row dimension, so the axis that passed
    // before is now refused.
    EXPECT_EQ(total.Validate().message, L" не раскладывается по измерениям \"Z\", \"N\"");
    AddFilter(sheet.GetFilters(), L"Y", L"", L"");
    // The partial filter is limited to this total, which the general filter by Y already covers. Z
    // and N are still on the rows, so the message shows that the clash of filters is reported
    // ahead of them.
    AddPartialFilter(sheet, L"Y", {total.Id()});
    EXPECT_EQ(total.Validate().message, L" наложены два фильтра по измерению Y");

    total.measureName = L"Нет";
    // The warnings are read back from the process window, so it has to be showing before the
    // validation runs.
    ShowProcessWindow();
    EXPECT_FALSE(totals.Validate());
    EXPECT_THAT(ReadProcessWindow().Warnings(),
                ElementsAre(L"- показатель \"Продажи.Нет\":  мера \"Нет\" отсутствует в кубе \"Продажи\";"));
}

TEST_F(Totals, Hint) {
    TSheetTotal& total = AddTotal(L"Доля", TotalType::Result);
    total.countMode = CountMode::Maximum;
    total.typeFormula = {true, L"=1"};
    sheet.GetParams().AddDimensionParam(AddFilter(sheet.GetFilters(), L"X", L"", L""), L"Год");
    const TSheetFilter& partial = AddPartialFilter(sheet, L"Y", {total.Id()});
    EXPECT_EQ(total.GetHint(),
              L"Куб \"Продажи\"; Мера \"Сумма\"\nИтоги подводятся только по видимым элементам (максимум).\n\n"
              L"Включена типовая формула:\n=1\n\nОбщий фильтр \"X\"\nПараметр \"Год\"\n\nЧастный фильтр \"Y\"\n" +
                  partial.GetDescription());
    // The swap turns the result into a measure and switches its type formula off.
    total.SwapMeasureResult();
    EXPECT_FALSE(total.typeFormula.isEnabled);
    EXPECT_EQ(AddTotal(L"Курс", TotalType::Const).GetHint(), L"Константа \"Курс\"");
}

// Says that the cells of the listed rows hold the formula.
struct FormulaSheet : TestSheet {
    using TestSheet::TestSheet;

    std::optional<TTypeFormula> GetCellTypeFormula(const TSheetBasicTotal&, int row, int) override {
        // The check comes first because indexing the map would insert an empty formula for a row
        // that has none.
        return formulas.contains(row) ? std::optional(TTypeFormula{false, formulas[row]}) : std::nullopt;
    }

    // Keys are worksheet rows. The column plays no part in the lookup.
    std::map<int, std::wstring> formulas;
};

// These members sit in a base class of their own so that the worksheet exists before the table
// fixture is built on it, and the history outlives the sheet that points to it. The driver must
// stay above the worksheet that it creates.
struct Host {
    ExcelDriver driver;
    excel::Worksheet host = driver.AddSheet();
    TSheetHistory history;
};

class TableInWorksheet : public Host, public TableTest<FormulaSheet> {
protected:
    TableInWorksheet() : TableTest(host) { sheet.history = &history; }

    static std::wstring AddressOf(const excel::Range& range) { return range ? range.AddressLocal() : L"none"; }
    XmlDocument ReadLog() const { return ReadCustomPropertyXML(host, HistoryPropertyName); }
};

TEST_F(TableInWorksheet, RangesOfATotal) {
    TSheetTotal& total = AddTotal(L"План");
    total.SetFormat(FormatKind::Currency);
    EXPECT_EQ(AddressOf(total.GetTableCell(4)), L"none");
    EXPECT_EQ(totals.FindByTableColumn(4), nullptr);
    NameRange(host, kTableRangeName, L"R2C2:R6C6");
    NameRange(host, L"norvel_tm_i1_0_1", L"R3C3:R6C3");
    NameRange(host, L"norvel_tm_i1_1_1", L"R6C4");
    NameRange(host, L"norvel_tm_i1_3_1", L"R3C5:R6C5");
    // Parts 0, 1 and 3 have names, but the count is 2 because part 3 lies beyond the gap. Part 1
    // is in column 4, and the missing part 2 gives column 0.
    EXPECT_THAT(std::vector({total.GetRangeCount(), total.GetRangeColumn(1), total.GetRangeColumn(2)}),
                ElementsAre(2, 4, 0));

    const auto addresses = [&] {
        return AddressOf(total.GetDataRange(0)) + L" " + AddressOf(total.GetDataRange(1)) + L" " +
               AddressOf(total.GetTitleDataRange(4));
    };
    EXPECT_EQ(addresses(), L"$C$3:$C$6 $D$6 $D$2:$D$6");
    // The grand total row at the bottom is cut off each range. Part 1 consists of that row alone,
    // so nothing is left of it.
    NameRange(host, L"norvel_gsRow", L"R6C2");
    EXPECT_EQ(addresses(), L"$C$3:$C$5 none $D$2:$D$5");
    rows.grandSummaryOptions.deployment = 1;
    EXPECT_EQ(addresses(), L"$C$3:$C$5 none $D$2:$D$5") << "The worksheet is not laid out anew yet";
    // With the named row at the top, row 3, and the option set to match, the data starts at row 4.
    NameRange(host, L"norvel_gsRow", L"R3C2");
    EXPECT_EQ(addresses(), L"$C$4:$C$6 $D$6 $D$4:$D$6");
    rows.grandSummaryOptions.deployment = 0;
    // The option says bottom again while the name is still at row 3, so no row is cut off. Part 1
    // has no range once the total ignores the columns.
    total.ignoreColumns = true;
    EXPECT_EQ(addresses(), L"$C$3:$C$6 none $D$2:$D$6");

    sheet.tableColumns = {L"", L"i1_0", L"i1_1", L"i9_4"};
    // The offset is a worksheet column. The table starts at column 2, so 4 leads to the entry
    // i1_1, which is part 1 of the total. Column 5 leads to i9_4: there is no total i9, but the
    // part number 4 is still returned.
    EXPECT_THAT(totals.FindByTableOffset(4), FieldsAre(&total, 1));
    EXPECT_THAT(totals.FindByTableOffset(5), FieldsAre(nullptr, 4));
    // Column 1 is left of the table, 2 has an empty entry, and 6 is inside the table but past the
    // four entries.
    for (const int column : {1, 2, 6}) {
        EXPECT_EQ(totals.FindByTableColumn(column), nullptr);
    }
}

TEST_F(TableInWorksheet, NumberFormatsComeFromTheCellsOfGeneralTotals) {
    const TSheetTotal& mixed = AddTotal(L"Разные");
    TSheetTotal& formula = AddTotal(L"Формула", TotalType::Free);
    TSheetTotal& percent = AddTotal(L"Доля");
    // Only the first of the two cells gets the format, and that cell decides for the total.
    SetNumberFormat(NameRange(host, mixed.GetPartRangeName(0), L"R1C1:R2C1").Cell(1, 1), L"0.0");
    SetNumberFormat(NameRange(host, formula.GetPartRangeName(0), L"R1C2:R2C2"), L"@");
    // This total has no range in the worksheet, so its cleared number format is filled in again
    // from the format kind as 0%.
    percent.SetFormat(FormatKind::Percent);
    percent.numberFormat.clear();
    totals.UpdateTableRanges();
    EXPECT_EQ(mixed.numberFormat + L"|" + formula.numberFormat + L"|" + percent.numberFormat, L"0.0|@|0%");
    formula.typeFormula.isEnabled = true;
    totals.UpdateTableRanges();
    EXPECT_EQ(formula.numberFormat, L"");
}

TEST_F(TableInWorksheet, Styles) {
    const TSheetTotal& total = AddTotal(L"План");
    const TSheetAxisElement& element = AddElement(columns, L"X", L"A+", 2);
    // The counter belongs to the loop as a whole, so the four names land in rows 1 to 4.
    for (int row = 1;
         const wchar_t* name : {L"norvel_tm_i1", L"norvel_tmt_i1", L"norvel_cd_i2", L"norvel_clt_i4_cd_i2"}) {
        NameRange(host, name, L"R" + std::to_wstring(row++) + L"C1");
    }
    total.ApplyStyles();
    // Set between the two calls, so the total gets the ordinary styles and the element the print
    // ones.
    sheet.printVersion = true;
    element.ApplyStyles();
    EXPECT_EQ(StyleOf(host.Cell(1, 1)), L"Данные (только для чтения)");
    EXPECT_EQ(StyleOf(host.Cell(2, 1)), L"Заголовок меры");
    EXPECT_EQ(StyleOf(host.Cell(3, 1)), L"Элементы осей [печать]");
    EXPECT_EQ(StyleOf(host.Cell(4, 1)), L"Заголовки полей [печать]");
}

TEST_F(TableInWorksheet, OnlyCellsThatStillHoldTheTypeFormulaAreCleared) {
    TSheetTotal& total = AddTotal(L"Доля", TotalType::Free);
    SetValue(NameRange(host, total.GetPartRangeName(0), L"R1C2:R5C2"), L"v");
    NameRange(host, L"norvel_r", L"R1C1:R5C1");
    NameRange(host, L"norvel_amember_i9_true_a", L"R1C1");
    NameRange(host, L"norvel_amember_i9_false_b_end", L"R5C1");
    NameRange(host, L"Заголовок", L"R4C2");
    sheet.headings.names = {L"Заголовок"};
    sheet.headings.UpdatePositions(host);
    // Row 1 holds the formula to match, row 2 a different one and row 3 none. Row 4 matches but is
    // covered by a heading, and row 5 matches but belongs to the member marked false.
    sheet.formulas = {{1, L"=a"}, {2, L"=b"}, {4, L"=a"}, {5, L"=a"}};
    const auto apply = [&] {
        total.ApplyTypeFormula();
        std::wstring values;
        for (int row = 1; row <= 5; ++row) {
            values += host.Cell(row, 2).Value().AsText() + L"|";
        }
        return values;
    };
    EXPECT_EQ(apply(), L"v|v|v|v|v|");

    total.typeFormula.isEnabled = true;
    total.ReadCellTypeFormula(1, 2);
    // Row 3 has no formula, and reading it leaves the "=a" taken from row 1 in place.
    total.ReadCellTypeFormula(3, 2);
    EXPECT_EQ(apply(), L"|v|v|v|v|");
    // Counting by the type formula extends it to row 5, which is now cleared too. The heading in
    // row 4 is still spared.
    total.countMode = CountMode::TypeFormula;
    EXPECT_EQ(apply(), L"|v|v|v||");
}

TEST_F(TableInWorksheet, DeletePromptNamesWhatDependsOnTheTotal) {
    const TSheetTotal& plan = AddTotal(L"План");
    TSheetTotal& share = AddTotal(L"Доля", TotalType::Free);
    // The parameter value T_i1 refers to the plan by its id, and this makes the formula depend on
    // the plan.
    share.typeFormula = {true, L"=p", {{.name = L"p", .paramValue = L"T_i1"}}};
    EXPECT_EQ(share.GetDeletePrompt(), L"Удалить показатель \"Доля\"?\rтип: Свободный");
    EXPECT_TRUE(
        plan.GetDeletePrompt().ends_with(L"показателя типовые формулы следующих показателей станут "
                                         L"некорректны:\n\"Доля\"."));

    NameRange(host, kTableRangeName, L"R1C1:R5C2");
    sheet.tableColumns = {L"i1_0", L"i2_0"};
    // The single cell stands in column 1, which the plan occupies, so deleting the plan would
    // delete the cell as well.
    NameRange(host, sheet.AddCell(L"Выручка", L"Продажи", L"Сумма").GetRangeName(), L"R2C1");
    EXPECT_EQ(plan.GetDeletePrompt(),
              L"Удалить показатель \"План\"?\rтип: Мера, куб: \"Продажи\", мера: \"Сумма\"\n\nВНИМАНИЕ! При удалении "
              L"данного показателя также будут удалены следующие отдельные показатели: \n\"Выручка\".\n\n"
              L"Типовые формулы следующих показателей станут некорректны: \n\"Доля\".");
}

TEST_F(TableInWorksheet, DeletedTotalTakesItsOwnPartialFiltersAlong) {
    AddTotal(L"План");
    AddTotal(L"Факт");
    AddPartialFilter(sheet, L"X", {L"i1"});
    const TSheetFilter& shared = AddPartialFilter(sheet, L"Y", {L"i1", L"i2"});
    AddPartialFilter(sheet, L"Z", {L"i1"});
    AddFilter(sheet.GetFilters(), L"X", L"", L"");

    totals.Delete(0);
    // The filters by X and Z that were limited to i1 are gone. The one by Y, now limited to i2,
    // and the general one by X remain.
    ASSERT_EQ(sheet.GetFilters().Count(), 2);
    EXPECT_THAT(shared.scope, ElementsAre(L"i2"));
    totals.Clear();
    // With i2 gone the filter by Y has no total left and goes too. Only the general filter stays.
    EXPECT_EQ(sheet.GetFilters().Count(), 1);
    // The single event comes from the first deletion, and clearing adds none. Filters are removed
    // from the last to the first, so Z is named before X.
    const XmlDocument log = ReadLog();
    EXPECT_TRUE(SelectNode(*log, L"*[@counter='1']/event[@typeindex='0' and @issuccess='true']"));
    EXPECT_TRUE(GetNodeText(log->document_element()).ends_with(L"Удален частный фильтр Z\nУдален частный фильтр X"));
}

TEST_F(TableInWorksheet, HistoryPutsTheNewestEventFirstAndKeepsTextsWhole) {
    // A failure halfway leaves no placeholder that would refuse every later event.
    driver.FailMember(L"Excel.Application.UserName");
    EXPECT_THROW(sheet.AddHistoryEvent(HistoryEventType::Refresh, L"", true), Error);
    EXPECT_FALSE(FindCustomProperty(host, HistoryPropertyName));
    driver.StopFailing();

    // The sequence in the middle would end a CDATA section early if it were written as it is.
    const std::wstring awkward = L"<a> & ]]> конец";
    sheet.AddHistoryEvent(HistoryEventType::PropertiesChange, awkward, false);
    // A type without a name is still recorded, with its number and an empty name.
    sheet.AddHistoryEvent(static_cast<HistoryEventType>(11), L"второе", true);
    EXPECT_TRUE(Contains(FindCustomProperty(host, HistoryPropertyName).Value(), L"<![CDATA[\"2.3.3\"\n\rвторое]]>"));

    const XmlDocument log = ReadLog();
    const std::vector<XmlNode> events =
        SelectNodeList(*log, L"function_result[@function_name='Get_SheetHistory' and @counter='2']/event");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(SelectNode(events[0], L"self::*[@name='' and @id='2' and @typeindex='11' and @date!='']"));
    // The escape is a Latin c inside a Russian word. It looks like the Cyrillic letter, so typing
    // the word plainly would break the match.
    EXPECT_TRUE(
        SelectNode(events[1], L"self::*[@name='Изменение свой\x63тв листа' and @id='1' and @issuccess='false']"));
    EXPECT_EQ(GetNodeAttribute(events[1], L"user"), driver.Application().UserName());
    EXPECT_TRUE(GetNodeText(events[1]).ends_with(awkward));

    // A log with a foreign root is refused and left untouched rather than overwritten.
    FindCustomProperty(host, HistoryPropertyName).SetValue(L"<другое/>");
    EXPECT_THROW(sheet.AddHistoryEvent(HistoryEventType::Refresh, L"", true), Error);
    EXPECT_EQ(FindCustomProperty(host, HistoryPropertyName).Value(), L"<другое/>");
}

}  // namespace
}  // namespace qv::test
