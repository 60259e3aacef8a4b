// The catalog, and what indicators and filters make of it: queries, captions and checks.
#include "platform/uText.h"
#include "support/uDialogDriver.h"
#include "uModelFixtures.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using Catalog = ModelTest;
using Indicator = ModelTest;
using Filter = ModelTest;
using Messages = ModelTest;

// The cube's dimension lends its place to the details of the shared hierarchy: levels, member
// properties and cardinality. The result still belongs to the cube, so isShared stays false.
TEST_F(Catalog, CubeHierarchyWithoutLevelsIsTheSharedOne) {
    const TCube& cube = *catalog.Cubes().FindCube(L"Продажи", L"2");
    // The empty name finds the hierarchy whose full name turns out to be "Регион.Округа".
    const THierarchy& regions = *cube.dimensions.FindDimension(L"Регион", L"2")->GetHierarchy(L"");
    EXPECT_EQ(regions.levels.GetLevelNames(), L"Округ$$$Город");
    EXPECT_EQ(regions.levels[1].index, 1);
    EXPECT_EQ(regions.memberProperties.GetNames(), L"ИНН,Код");
    EXPECT_EQ(regions.codeProperty, L"Код");
    // Three strings are run together, so that one comparison covers the full name, the identifier
    // and the member for all.
    EXPECT_EQ(regions.fullName + regions.hierarchyId + regions.allMember, L"Регион.Округаh1[Регион].[Все]");
    EXPECT_EQ(regions.cardinality, 4);
    EXPECT_FALSE(regions.isShared);
    EXPECT_EQ(regions.providerId, L"2");
    // A hierarchy can also stay without levels; the lookup then still returns it and not null.
    EXPECT_TRUE(cube.dimensions.FindByName(L"Склад")->GetHierarchy(L"Залы")->levels.empty());
}

TEST_F(Catalog, LookupsAreExact) {
    EXPECT_EQ(catalog.GetDefaultProviderId(), L"2");
    EXPECT_TRUE(catalog.HasSeveralProviders());
    // The provider is part of the key: the cube exists for provider 2 and is not found for 0. The
    // next line shows that case counts as well.
    EXPECT_EQ(catalog.Cubes().FindCube(L"Продажи", L"0"), nullptr);
    EXPECT_EQ(catalog.Cubes().FindByName(L"продажи"), nullptr);
    EXPECT_NE(catalog.SharedDimensions().FindDimension(L"Товар", L"0"), nullptr);
    // A dimension without hierarchies answers with null, so callers have to check before they
    // follow the pointer.
    EXPECT_EQ(TDimension().GetHierarchy(L""), nullptr);

    const TCube& cube = catalog.Cubes()[0];
    EXPECT_TRUE(cube.HasHierarchy(L"Период", L""));
    EXPECT_FALSE(cube.HasHierarchy(L"Регион", L""));
    EXPECT_EQ(cube.measures[0].format, FormatKind::Currency);
    EXPECT_EQ(cube.measures[0].countMode, 3);
    EXPECT_EQ(cube.measures[1].format, FormatKind::General);
}

TEST_F(Catalog, DocumentWithoutCubesGivesOnlyProviders) {
    catalog.Load(NodeOf(ParseXML(
        LR"(<function_result><Providers><Provider providerId="5"/></Providers><SharedDimensions/></function_result>)")));
    // Providers alone do not count as a loaded catalog, though the default provider can already be
    // read from them.
    EXPECT_FALSE(catalog.IsLoaded());
    EXPECT_TRUE(catalog.Cubes().empty());
    EXPECT_EQ(catalog.GetDefaultProviderId(), L"5");
}

TEST_F(Catalog, Masks) {
    // A # becomes 0 and a 9 becomes #, so "99 999" gives "##_$###" with "_$" for the blank. A
    // backslash turns the next character into a quoted literal. An unknown character and a lone
    // backslash at the end are dropped, and the word "null" counts as no mask.
    for (const auto& [mask, format] : std::map<std::wstring, std::wstring>{{L"### ###", L"000_$000"},
                                                                           {L"99 999", L"##_$###"},
                                                                           {L"9\\,9", L"#\",\"#"},
                                                                           {L"null", L""},
                                                                           {L"9x\\", L"#"}}) {
        EXPECT_EQ(TMemberProperty::ConvertMask(mask), format);
    }
}

TEST_F(Catalog, UsableCubes) {
    // Builds a cube with a single measure, so each case below shows how the full name, the
    // subclass and the measure type decide together.
    const auto isUsable = [&](const wchar_t* fullName, const wchar_t* subClass, const wchar_t* measureType) {
        TCube cube;
        cube.fullName = fullName;
        cube.subClass = subClass;
        cube.measures.emplace_back().measureType = measureType;
        return cube.IsUsable();
    };
    EXPECT_TRUE(isUsable(L"", L"", L"1"));
    EXPECT_TRUE(isUsable(L"Куб", L"СБОР", L"1"));
    // An empty full name is accepted above, but the literal text "null" is not.
    EXPECT_FALSE(isUsable(L"null", L"ВВОД", L"1"));
    EXPECT_FALSE(isUsable(L"Куб", L"ПРОЧЕЕ", L"1"));
    EXPECT_FALSE(isUsable(L"Куб", L"ВВОД", L"127"));
}

TEST_F(Indicator, QueryIsExactToTheBlank) {
    // The next indicator takes the number after the counter, which is where i3 in the queries
    // below comes from.
    sheet.counter = 2;
    TSheetSingleCell& cell = AddSales();
    // The two blanks after WITH belong to the expected text. The comparison is literal, so a
    // change of spacing fails here.
    EXPECT_EQ(cell.GetMDXQuery(),
              L"WITH  MEMBER [MEASURES].[S_i3] AS '[MEASURES].[Сумма]' SELECT {[MEASURES].[S_i3]} on Axis(0) "
              L"FROM [Продажи]");

    // The parser turns &amp;amp; back into a single ampersand, so the query holds [Период].&[7].
    const auto checked = [](const std::wstring& uniqueName) {
        return L"<Member name='x' checked='true' unique_name='" + uniqueName + L"'/>";
    };
    AddFilter(cell.filters, L"Период", L"", ListOf(checked(L"[Период].&amp;[7]")));
    AddFilter(cell.filters, L"Регион", L"Округа",
              ListOf(checked(L"[Регион].[Округа].&amp;[1]") + checked(L"[Регион].[Округа].&amp;[2]")));
    // A single selected member goes straight into WHERE. Two or more are first combined with
    // AGGREGATE into a calculated member named Slicer, and WHERE names that one.
    EXPECT_EQ(
        cell.GetMDXQuery(),
        L"WITH  MEMBER [Регион].[Округа].[Slicer]  AS 'AGGREGATE({[Регион].[Округа].&[1],[Регион].[Округа].&[2]})'"
        L" MEMBER [MEASURES].[S_i3] AS '[MEASURES].[Сумма]' SELECT {[MEASURES].[S_i3]} on Axis(0) FROM [Продажи]"
        L" WHERE ([Период].&[7], [Регион].[Округа].[Slicer] )");
}

TEST_F(Indicator, NamesCannotChangeTheQuery) {
    TSheetSingleCell& cell = sheet.GetSingleCells().Add();
    // The identifier, cube, measure, dimension, hierarchy and member names all carry characters
    // that have a meaning in MDX.
    cell.ReadXml(ParseXML(LR"(<singlecell id="i]1" totaltype="1"><cubename>Куб]'</cubename>
        <measurename>д'Арк]</measurename></singlecell>)")
                     ->first_child());
    AddFilter(cell.filters, L"a]", L"b]", ListOf(Checked(L"о'к") + Checked(L"2")));
    // A closing bracket is doubled inside brackets, and an apostrophe is doubled inside the quoted
    // expressions. The measure д'Арк] thus becomes [д''Арк]]], while the cube's apostrophe stays
    // single because FROM is not quoted.
    EXPECT_EQ(cell.GetMDXQuery(),
              L"WITH  MEMBER [a]]].[b]]].[Slicer]  AS 'AGGREGATE({uо''к,u2})' MEMBER [MEASURES].[S_i]]1] AS "
              L"'[MEASURES].[д''Арк]]]' SELECT {[MEASURES].[S_i]]1]} on Axis(0) FROM [Куб]]'] "
              L"WHERE ([a]]].[b]]].[Slicer] )");
}

TEST_F(Indicator, FilterThatSelectsNothingNeverGivesAnUnfilteredQuery) {
    const std::wstring nothing = L"В фильтре \"Регион.Округа\" не выбрано ни одного элемента";
    // An empty list means that the members could not be fetched, which has its own message. In the
    // last case B is checked but lies below a member with influence 3, so it does not count as
    // selected.
    for (const auto& [list, message] :
         std::map<std::wstring, std::wstring>{{L"", L"Не удалось получить элементы измерения \"Регион.Округа\";"},
                                              {L"<Exception>Сбой</Exception>", nothing},
                                              {ListOf(Member(L"A")), nothing},
                                              {ListOf(Member(L"A", L"influence='3'", Checked(L"B"))), nothing}}) {
        TSheetSingleCell& cell = AddSales();
        AddFilter(cell.filters, L"Регион", L"Округа", list);
        EXPECT_EQ(cell.Validate().message, message);
        // The query refuses with the very text of the validation. Leaving the filter out instead
        // would return a figure for all regions that looks correct.
        EXPECT_EQ(ErrorOf([&] { cell.GetMDXQuery(); }), message);
    }
}

TEST_F(Indicator, ValidationPostsEachFailure) {
    AddRegion(Checked(L"A"));
    sheet.AddConstCell(L"Курс");
    ShowProcessWindow(sheet);
    // A valid filter and a constant pass together, so the warnings below come from the four
    // indicators added afterwards.
    EXPECT_TRUE(sheet.GetSingleCells().Validate());

    const TSheetSingleCell& noCube = sheet.AddCell(L"а", L"Закупки", L"Сумма");
    sheet.AddCell(L"б", L"Продажи", L"сумма");
    AddFilter(AddSales(L"в").filters, L"Товар", L"Группы", ListOf(Checked(L"A")));
    // The dimension's name is right, but the filter points at another provider, and that alone
    // makes it missing from the cube.
    AddFilter(AddSales(L"г").filters, L"Период", L"", ListOf(Checked(L"A"))).providerId = L"0";
    EXPECT_FALSE(sheet.GetSingleCells().Validate());
    // One warning for each broken indicator, in sheet order: validation goes on after the first
    // failure.
    EXPECT_THAT(
        ReadProcessWindow().Warnings(),
        ElementsAre(L"- отдельный показатель \"а\":  куб \"Закупки\" не существует;",
                    L"- отдельный показатель \"б\":  мера \"сумма\" отсутствует в кубе \"Продажи\";",
                    L"- отдельный показатель \"в\":  измерение \"Товар.Группы\" отсутствует в кубе \"Продажи\";",
                    L"- отдельный показатель \"г\":  измерение \"Период\" отсутствует в кубе \"Продажи\";"));
    // The exception carries the bare reason, without the indicator's name and the punctuation of
    // the process window.
    EXPECT_EQ(ErrorOf([&] { noCube.GetMDXQuery(); }), L"куб \"Закупки\" не существует");
}

TEST_F(Indicator, HintAndNames) {
    TSheetSingleCell& cell = AddSales();
    cell.SetTotalType(TotalType::Result);
    cell.totalsInThousand = true;
    // The flag alone is not enough; it takes effect only after the switch to the currency format
    // in the next line.
    EXPECT_FALSE(cell.IsInThousands());
    cell.SetFormat(FormatKind::Currency);
    AddFilter(cell.filters, L"Период", L"Период", ListOf(Checked(L"2008")));
    // Only the first double underscore is shown as a dot, so the name appears as
    // "Места.Районы__Сёла" and the hierarchy follows after another dot.
    TSheetFilter& bound =
        AddFilter(cell.filters, L"Места__Районы__Сёла", L"Районы", ListOf(Checked(L"A") + Checked(L"B")));
    // The parameter adds a line to the hint of the filter it is bound to, and isInherited adds the
    // remark in brackets.
    sheet.GetParams().AddDimensionParam(bound, L"Место").isInherited = true;

    EXPECT_EQ(cell.GetHint(),
              L"Результат расчета: \"Выручка\"\nКуб \"Продажи\"; Мера \"Сумма\"\nВыводится в тысячах рублей\n"
              L"\nФильтр \"Период\"\n[2008]\n"
              L"\nФильтр \"Места.Районы__Сёла.Районы\"\n[A]  \n[B]\nПараметр \"Место\" (от родительской задачи)");
    EXPECT_EQ(cell.GetFilterNames(), L"Период, Места.Районы__Сёла.Районы");
    EXPECT_EQ(cell.GetRangeName(), L"norvel_scr_i1");
    EXPECT_EQ(sheet.AddConstCell(L"Курс").GetHint(), L"Константа \"Курс\"\n");
    // One match among the given types is enough. The constant provides it here, while the other
    // indicator is a Result and so does not count as a Measure.
    EXPECT_TRUE(sheet.GetSingleCells().HasCellOfTypes({TotalType::Free, TotalType::Const}));
    EXPECT_FALSE(sheet.GetSingleCells().HasCellOfTypes({TotalType::Measure}));
}

TEST_F(Indicator, NumberFormatsAndRounding) {
    TSheetSingleCell& cell = AddSales();
    // Sets both properties each time, because the pattern depends on the format and the digits
    // together.
    const auto formatOf = [&](FormatKind format, int digits) {
        cell.SetFormat(format);
        cell.SetDigits(digits);
        return cell.numberFormat;
    };
    sheet.thousandSeparator = L"\u00A0";
    sheet.decimalSeparator = L",";
    EXPECT_EQ(formatOf(FormatKind::General, 2), L"");
    // The general format has no pattern, and the value comes back unrounded.
    EXPECT_EQ(cell.RoundValue(0.12345L), 0.12345L);
    EXPECT_EQ(formatOf(FormatKind::Text, 2), L"@");
    // Asking for 13 digits here still yields two decimals, and -1 for the percentage below yields
    // none.
    EXPECT_EQ(formatOf(FormatKind::Currency, 13), L"# ##0,00");
    EXPECT_EQ(formatOf(FormatKind::Currency, 0), L"# ##0");
    // Halves are rounded away from zero: -2.5 becomes -3, where rounding to even would give -2.
    EXPECT_EQ(cell.RoundValue(-2.5L), -3);
    EXPECT_EQ(formatOf(FormatKind::Percent, -1), L"0%");
    EXPECT_EQ(formatOf(FormatKind::Percent, 1), L"0,0%");
    // The digits count in the percentage and not in the fraction: 0.12345 is 12.345%, one decimal
    // makes it 12.3%, and that is 0.123.
    EXPECT_DOUBLE_EQ(static_cast<double>(cell.RoundValue(0.12345L)), 0.123);
    sheet.negativeFormat = 7;
    // The negative format adds a second section, after the semicolon, for numbers below zero.
    EXPECT_EQ(formatOf(FormatKind::Number, 1), L"# ##0,0;[Красный]-# ##0,0");
}

TEST_F(Filter, CaptionAndSet) {
    struct Case {
        std::wstring list, caption, set;
        bool isMultiSelect = false;
    };
    // A is unchecked and only leads to B. C is checked too, but its parent B already covers it, so
    // neither the caption nor the set names it.
    const std::wstring tree = Member(L"A", L"", Checked(L"B", Checked(L"C")) + L"<AliasInfo/>");
    // A caption gives the path to each member, and a level record with state 0 leaves that level
    // out of it where a lower one remains. A line break inside a name does not make two members.
    // Influence 3 excludes a member even if it is checked, and a default value takes the place of
    // all checks, so E alone is selected although B and F are checked.
    for (const Case& test : {
             Case{ListOf(tree), L"[A].[B]", L"uB"},
             Case{ListOf(tree, L"<Level levelstate='0'/><Level levelstate='0'/>"), L"[B]", L"uB"},
             Case{ListOf(tree + Checked(L"D")), L"[A].[B]  \n[D]", L"uB,uD", true},
             Case{ListOf(Checked(L"A,  &#10;B")), L"[A,  \nB]", L"uA,  \nB"},
             Case{ListOf(Checked(L"A", Checked(L"B") + Member(L"C", L"influence='3'"))), L"[A]", L"uA"},
             Case{ListOf(tree + Member(L"D", L"checked='true' influence='3'")), L"[A].[B]", L"uB"},
             Case{ListOf(tree + Member(L"D", L"", Member(L"E", L"defaultvalue='true'")) + Checked(L"F")), L"[D].[E]",
                  L"uE"},
             Case{L"", L"", L""},
         }) {
        const TSheetFilter& filter = AddFilter(sheet.GetFilters(), L"Регион", L"Округа", test.list);
        EXPECT_EQ(filter.GetSelectionCaption(), test.caption);
        EXPECT_EQ(filter.GetMDXSet(), test.set);
        EXPECT_EQ(filter.IsMultiSelect(), test.isMultiSelect);
        // The short caption repeats a single selection and replaces several by a fixed phrase.
        EXPECT_EQ(filter.GetShortCaption(), test.isMultiSelect ? L"Несколько элементов" : test.caption);
    }
}

TEST_F(Filter, ValidationPostsEachFailure) {
    // Passes without a warning, since an empty hierarchy name is accepted for this dimension. The
    // other three fail for a dimension, a hierarchy and a selection.
    AddFilter(sheet.GetFilters(), L"Регион", L"", ListOf(Checked(L"A")));
    AddFilter(sheet.GetFilters(), L"Товар", L"Группы", ListOf(Checked(L"A")));
    AddFilter(sheet.GetFilters(), L"Регион", L"Зоны", ListOf(Checked(L"A")));
    AddFilter(sheet.GetFilters(), L"Период", L"", L"");
    ShowProcessWindow(sheet);
    EXPECT_FALSE(sheet.GetFilters().Validate());
    EXPECT_THAT(ReadProcessWindow().Warnings(),
                ElementsAre(L"- фильтр \"Товар.Группы\":  измерение \"Товар\" не существует;",
                            L"- фильтр \"Регион.Зоны\":  иерархия \"Зоны\" отсутствует в измерении \"Регион\";",
                            L"- фильтр \"Период\":  не выбрано ни одного элемента;"));
}

TEST_F(Filter, Writeback) {
    // Carries the key that a writeback needs; a leaf without it is refused.
    const std::wstring leaf = Member(L"B", L"pk_id='5'");
    // The one checked member must lead to a single leaf. In the second case A has two children,
    // but A.DATAMEMBER is not counted and A still passes. With two real leaves it is refused as
    // not being a leaf.
    for (const auto& [members, reason] :
         std::map<std::wstring, std::wstring>{{Checked(L"A", leaf), L""},
                                              {Checked(L"A", leaf + Member(L"A.DATAMEMBER")), L""},
                                              {Checked(L"A") + Checked(L"B"), L"несколько элементов"},
                                              {leaf, L"не выбрано"},
                                              {Checked(L"A", Member(L"B")), L"PK_ID"},
                                              {Checked(L"A", leaf + leaf), L"нелистовой"}}) {
        const ValidationResult result = AddRegion(members).CanWriteback();
        EXPECT_EQ(result.valid, reason.empty()) << members;
        // The reasons are fragments to be found in the message, so the rest of its wording may
        // change.
        EXPECT_TRUE(Contains(result.message, reason)) << result.message;
    }
}

TEST_F(Filter, LeafPropertyValues) {
    TSheetFilter& filter =
        AddRegion(Member(L"A", L"Код='0'", Member(L"B", L"Код='1' ИНН='7'") + Member(L"C", L"ИНН='7'")));
    // The flag marks the chosen properties. The result has one entry for each of these, in this
    // order, and none for Адрес.
    filter.propertyChoices.assign({{L"Код", L"", true}, {L"Адрес", L"", false}, {L"ИНН", L"", true}});
    EXPECT_THAT(filter.GetLeafPropertyValues(), ElementsAre(L"1, н/д", L"7"));
}

TEST_F(Messages, GoToTheProcessWindowOrElseToABoxUnlessSilent) {
    DialogDriver dialogs;
    dialogs.ExpectMessage(L"Предупреждение", L"раз");
    dialogs.ExpectMessage(L"Информация", L"два");
    dialogs.Expect(L"Сбой", [](ShownDialog box) { box.Close(); });
    // No process window is open yet, so both notices come up as message boxes, with a title chosen
    // by their kind.
    sheet.NotifyUser(L"раз", MessageKind::Warning);
    sheet.NotifyUser(L"два", MessageKind::Custom);
    sheet.ShowErrorDetails(L"три", L"подробно", L"Сбой");
    // This call has no box to fall back on: without a process window the text is lost.
    sheet.PostToProcessForm(L"пропадёт", MessageKind::Error);

    // Silence suppresses the boxes that the same calls opened above.
    sheet.silent = true;
    sheet.NotifyUser(L"пропадёт", MessageKind::Error);
    sheet.ShowErrorDetails(L"пропадёт", L"", L"");

    // Silence is still on, but it does not hold back what goes to the process window.
    ShowProcessWindow(sheet);
    sheet.NotifyUser(L"четыре", MessageKind::Information);
    sheet.ShowErrorDetails(L"пять", L"подробно", L"Сбой");
    sheet.PostToProcessForm(L" ", MessageKind::Warning);
    // The error details appear there with their main text only. A blank text is replaced by the
    // one for an unknown error and keeps its kind.
    EXPECT_EQ(ReadProcessWindow().Text(), L"четыре [Информация]\nпять [Ошибка]\nНеизвестная ошибка [Предупреждение]\n");
}

}  // namespace
}  // namespace qv::test
