// The axis documents. In a drawing a letter is a member, "Σ" a summary and "~" a filler, each of the last two with
// its unique name; x, y and z are the all members.
#include "platform/uFiles.h"
#include "shared/uQVAddinRegUtils.h"
#include "uTableFixtures.h"

namespace qv::test {
namespace {

// Recursive: each node is drawn with its children in brackets, so C(E Σy) is a member C with a
// member and a summary below it. A node without a name attribute is a filler.
std::wstring DrawBelow(XmlNode parent) {
    std::vector<std::wstring> parts;
    for (const XmlNode node : SelectNodeList(parent, L"Member | Summary")) {
        const std::wstring uniqueName = GetNodeAttribute(node, L"unique_name");
        const std::wstring below = DrawBelow(node);
        parts.push_back(
            (IsNamed(node, L"Summary") ? L"Σ" + uniqueName : GetNodeAttributeDef(node, L"name", L"~" + uniqueName)) +
            (below.empty() ? L"" : L"(" + below + L")"));
    }
    return Join(parts, L" ");
}

// Of every member and summary in document order, with "-" for one that lacks it.
std::wstring Attributes(const XmlDocument& axis, const wchar_t* name) {
    // The dash keeps the places, so the nth value belongs to the nth node of the drawing read from
    // left to right. A title of several words takes several places in the text.
    std::vector<std::wstring> values;
    for (const XmlNode node : SelectNodeList(NodeOf(axis), L"//Member | //Summary")) {
        values.push_back(GetNodeAttributeDef(node, name, L"-"));
    }
    // Shortens the range names of members. Those of grand totals begin differently and stay whole.
    return ReplaceAll(Join(values, L" "), L"norvel_amember_", L"");
}

struct ConditionSheet : MemorySheet {
    // The sheet answers with whatever the test has put into conditions, so a test can change the
    // host's filter between two builds.
    AxisConditions CollectAxisInfo(const TSheetAxisCollectionInterface&, bool) override { return conditions; }

    AxisConditions conditions;
};

class AxisTree : public TableTest<ConditionSheet> {
protected:
    // Builds the axis anew at each call, so a changed setting shows in the next drawing. The
    // document is a temporary, but it outlives the drawing within this statement.
    std::wstring Draw() const { return DrawBelow(GetMembersNode(NodeOf(rows.BuildAxis()))); }

    // Reaches only the levels that exist already, so it belongs after AddElement. In the drawings
    // 1 puts summaries first and 0 drops them.
    void DeploySummaries(int deployment) {
        for (const TSheetAxisElement& element : rows) {
            for (TSheetLevel& level : element.levels) {
                level.summaryOptions.deployment = deployment;
            }
        }
    }
};

TEST_F(AxisTree, TwoElementsWithSummariesLastThenFirst) {
    // The star in the title gives way to the member's name, as in the summaries of A and D below.
    AddElement(rows, L"X", L"A+(B+ C+ K-) D+ L-", 2).levels.GetItem(0).summaryOptions.title = L"Всего по *";
    AddElement(rows, L"Y", L"E+ F+");
    SetNodeAttribute(SelectNode(rows.GetItem(0).GetMembers(), L"//Member[@name='D']"), L"pk_id", L"7");
    // Kept to show at the end that building the axis leaves the element's own member list as it
    // was.
    const std::wstring selection = XMLText(rows.GetItem(0).GetMembers());
    // K and L are unchecked and drop out. D has nothing on the second level, so a filler ~D takes
    // that place to carry E and F. Summaries are filled down to the last level too: the grand
    // total Σx needs ~x for level b and ~y for the second element.
    EXPECT_EQ(Draw(), L"A(B(E F Σy) C(E F Σy) ΣA(~y)) D(~D(E F) ΣD(~y)) Σx(~x(~y))");

    const XmlDocument axis = rows.BuildAxis();
    // The filler of D has no name but, as the pk_id values show, the same key as D.
    EXPECT_EQ(Attributes(axis, L"name"),
              L"A B E F Итоги C E F Итоги Всего по A - D - E F Всего по D - Общие итоги - -");
    // A summary belongs to the member it sums, not to the element it stands under: Σy below B has
    // axis index 0 and level index 1, those of B.
    EXPECT_EQ(Attributes(axis, L"axisindex"), L"0 0 1 1 0 0 1 1 0 0 1 0 0 1 1 0 1 0 0 1");
    EXPECT_EQ(Attributes(axis, L"levelindex"), L"0 1 0 0 1 1 0 0 1 0 0 0 1 0 0 0 0 0 1 0");
    EXPECT_EQ(Attributes(axis, L"memberleaf"), L"- 0 1 1 - 0 1 1 - - - 0 0 1 1 - - - - -");
    EXPECT_EQ(Attributes(axis, L"pk_id"), L"- - - - - - - - - - - 7 7 - - - - - - -");
    EXPECT_EQ(Attributes(axis, L"nodeid"), L"0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19");
    // Where a summary is continued by fillers, it has no range name itself; the last filler
    // carries it, with dummy_end.
    EXPECT_EQ(Attributes(axis, L"rangename"),
              L"i1_false_a i1_false_a_b i4_true_a_b_e i4_true_a_b_f i1_false_a_b_end "
              L"i1_false_a_c i4_true_a_c_e i4_true_a_c_f i1_false_a_c_end - i1_false_a_dummy_end "
              L"i1_false_d - i4_true_d_dummy_e i4_true_d_dummy_f - i1_false_d_dummy_end "
              L"norvel_gsRow - norvel_gsRow_dummy_end");
    // The two levels of X and the one of Y.
    EXPECT_EQ(SelectNodeList(*axis, L"function_result/Levels/Level").size(), 3u);
    EXPECT_EQ(XMLText(rows.GetItem(0).GetMembers()), selection);

    DeploySummaries(1);
    rows.grandSummaryOptions.deployment = 1;
    EXPECT_EQ(Draw(), L"Σx(~x(~y)) A(ΣA(~y) B(Σy E F) C(Σy E F)) D(ΣD(~y) ~D(E F))");

    // Level b governs Σy below B and C; the summaries of A and D belong to level a and stay.
    rows.GetItem(0).levels.GetItem(1).summaryOptions.deployment = 0;
    rows.grandSummaryOptions.deployment = 0;
    EXPECT_EQ(Draw(), L"A(ΣA(~y) B(E F) C(E F)) D(~D(E F))");
}

TEST_F(AxisTree, ThreeElements) {
    rows.grandSummaryOptions.deployment = 0;
    AddElement(rows, L"X", L"A+ B+");
    AddElement(rows, L"Y", L"C+(D+ E+)", 2);
    AddElement(rows, L"Z", L"F+ G+");
    const std::wstring below = L"C(D(F G Σz) E(F G Σz) ΣC(~z))";
    // The summary of A runs over all of Y, so it stands at y and needs fillers for the second
    // level of Y and for Z.
    EXPECT_EQ(Draw(), L"A(" + below + L" Σy(~y(~z))) B(" + below + L" Σy(~y(~z)))");
    // C is the only member of Y below A, so Σy would repeat ΣC and goes. Σz stays, since it sums
    // both F and G.
    rows.summaryOptimization = true;
    EXPECT_EQ(Draw(), L"A(" + below + L") B(" + below + L")");
}

TEST_F(AxisTree, ShallowLeavesAreContinuedToTheFullDepth) {
    AddElement(columns, L"X", L"A+ B-(C+)", 3);
    columns.grandSummaryOptions.title = L"Итоги";
    const XmlDocument axis = columns.BuildAxis();
    // The columns have three levels. A ends on the first and gets two fillers, C ends on the
    // second and gets one. B is unchecked but remains as the parent of C.
    EXPECT_EQ(DrawBelow(GetMembersNode(*axis)), L"A(~A(~A)) B(C(~C) ΣB(~B)) Σx(~x(~x))");
    // The filler that ends a branch has the key null, except under the grand total.
    EXPECT_EQ(Attributes(axis, L"pk_id"), L"- - null - - null - null - - -");
    EXPECT_EQ(Attributes(axis, L"SummaryDummy"), L"- - - - - - - 1 - - -");
    // The summary of B has the title of the grand total, and still not its name.
    EXPECT_EQ(Attributes(axis, L"rangename"),
              L"i1_true_a - i1_true_a_dummy_leaf i1_false_b i1_true_b_c i1_true_b_c_leaf - i1_false_b_dummy_end "
              L"norvel_gsColumn - norvel_gsColumn_dummy_end");
}

TEST_F(AxisTree, RedundantSummariesGoOnlyWhileEveryTotalSumsVisibleRows) {
    rows.summaryOptimization = true;
    AddElement(rows, L"X", L"A+(B+(C+ D+) E+(F+))", 3);
    TSheetTotal& total = AddTotal(L"План");
    // ΣE would repeat its only child F, and ΣA would repeat the grand total, as A is the only
    // root.
    EXPECT_EQ(Draw(), L"A(B(C D ΣB) E(F)) Σx(~x(~x))");
    // Hiding empty rows brings ΣA back, while ΣE is still redundant.
    rows.hideEmpty = true;
    EXPECT_EQ(Draw(), L"A(B(C D ΣB) E(F) ΣA(~A)) Σx(~x(~x))");
    // The total now no longer sums visible rows, so ΣE cannot be replaced by F and every summary
    // returns, even with empty rows shown.
    rows.hideEmpty = total.summariesByVisible = false;
    EXPECT_EQ(Draw(), L"A(B(C D ΣB) E(F ΣE) ΣA(~A)) Σx(~x(~x))");
}

TEST_F(AxisTree, NothingIsSummedOverAHierarchyWithoutAllMember) {
    AddElement(rows, L"X", L"A+(B+ C+) D+", 2);
    AddElement(rows, L"N", L"E+ F+");
    // Each summary, the grand total included, would have to stand on the all member of N, which
    // does not exist.
    EXPECT_EQ(Draw(), L"A(B(E F) C(E F)) D(~D(E F))");
}

TEST_F(AxisTree, SummaryThatIsAnOnlyChildStaysInDataDrivenModeAlone) {
    rows.grandSummaryOptions.deployment = 0;
    // This node lies in the element's own list, so the summary appended to it becomes part of what
    // the next build reads.
    const XmlNode member = GetMembersNode(AddElement(rows, L"X", L"A+", 2).GetMembers()).first_child();
    const XmlNode summary = AppendChildElement(member, L"Summary");
    SetNodeAttribute(summary, L"name", L"Итоги");
    SetNodeAttribute(summary, L"unique_name", L"A");
    // The summary goes and no filler takes its place, although the element has two levels.
    EXPECT_EQ(Draw(), L"A");
    sheet.sheetMode = SheetMode::DataDriven;
    EXPECT_EQ(Draw(), L"A(ΣA)");
    // The summary has the level of its member, not the one below.
    EXPECT_EQ(Attributes(rows.BuildAxis(), L"levelindex"), L"0 0");
}

TEST_F(AxisTree, IgnoredHierarchyIsOneFlatList) {
    // C is unchecked, so D moves into the flat list without it. The members keep their own level
    // indexes, 0, 1 and 2, and their summaries follow these levels: B has none because level b is
    // set to 0.
    TSheetAxisElement& flat = AddElement(rows, L"X", L"A+(B+ C-(D+))", 3);
    flat.ignoreHierarchy = true;
    flat.levels.GetItem(1).summaryOptions.deployment = 0;
    AddElement(rows, L"Y", L"E+");
    EXPECT_EQ(Draw(), L"A(E Σy) B(E) D(E Σy) Σx(~y)");
    const XmlDocument axis = rows.BuildAxis();
    EXPECT_EQ(Attributes(axis, L"levelindex"), L"0 0 0 1 0 2 0 2 0 0");
    // With the hierarchy ignored, the range name of D leaves out C. Y has id i5, after i1 for X
    // and i2 to i4 for its levels.
    EXPECT_EQ(Attributes(axis, L"rangename"),
              L"i1_false_a i5_false_a_e i1_false_a_end i1_false_b i5_true_b_e i1_false_d i5_true_d_e i1_false_d_end "
              L"norvel_gsRow norvel_gsRow_end");
}

TEST_F(AxisTree, BrokenAxisNamesEachRowInEveryElement) {
    rows.broken = true;
    AddElement(rows, L"X", L"A+(B+) C+", 2).ignoreHierarchy = true;
    AddElement(rows, L"Y", L"E+");
    // Rows lie side by side instead of nested. A has a row of its own but none for E, since B
    // stands below it in the list.
    EXPECT_EQ(Draw(), L"A B E C E Σx");

    const XmlDocument axis = rows.BuildAxis();
    std::vector<std::wstring> aliases;
    // The aliases are read in stored order, because the row's own element comes first: a row of E
    // starts with A_i4, a row of X with A_i1. A row of X or the grand total puts Y on its all
    // member.
    for (const XmlNode node : GetMembersNode(*axis).children()) {
        std::wstring& text = aliases.emplace_back();
        for (const XmlNode info : node.children(L"AliasInfo")) {
            for (const pugi::xml_attribute attribute : info.attributes()) {
                text += std::wstring(attribute.name()) + L"=" + attribute.value() + L";";
            }
        }
    }
    EXPECT_THAT(aliases, ElementsAre(L"A_i1=A;A_i4=y;", L"A_i1=B;A_i4=y;", L"A_i4=E;A_i1=B;", L"A_i1=C;A_i4=y;",
                                     L"A_i4=E;A_i1=C;", L"A_i1=x;A_i4=y;"));
    EXPECT_EQ(Attributes(axis, L"nodeid"), L"0 1 2 3 4 5");
}

TEST_F(AxisTree, DataMembers) {
    rows.grandSummaryOptions.deployment = 0;
    TSheetAxisElement& element = AddElement(rows, L"X", L"A+(M+ B+ C+)", 2);
    // The unique name makes M the data member of A.
    SetNodeAttribute(SelectNode(element.GetMembers(), L"//Member[@name='M']"), L"unique_name", L"A.DATAMEMBER");
    TSheetLevel& level = element.levels.GetItem(1);
    EXPECT_EQ(Draw(), L"A(M B C ΣA)");
    level.useCustomDMTitle = true;
    // The first star takes the parent's name and the second stays as text, giving Свои[A]*.
    level.customDMTitle = L"Свои[*]*";
    // Last means after the other members, but still before the summary.
    level.deployment = DataMemberDeployment::Last;
    EXPECT_EQ(Draw(), L"A(B C Свои[A]* ΣA)");
    level.deployment = DataMemberDeployment::Removed;
    EXPECT_EQ(Draw(), L"A(B C ΣA)");
}

TEST_F(AxisTree, IsLoggedAndAFailureGivesNoDocument) {
    WriteRegistryBool(ExcelAddInKey, L"LogEnable", true);
    ShowProcessWindow();
    // An axis without elements is no failure: there is no document, and nothing is written to the
    // window.
    EXPECT_EQ(rows.BuildAxis(), nullptr);
    EXPECT_THAT(ReadProcessWindow().lines, IsEmpty());

    AddElement(columns, L"X", L"A+");
    // The log file has to hold the same content as the returned document.
    const XmlDocument axis = columns.BuildAxis();
    EXPECT_EQ(XMLText(LoadXMLFile(L"Ось_столбцов.xml")->document_element()), XMLText(axis->document_element()));
    EXPECT_THAT(ReadProcessWindow().Texts(L"Выполнено"),
                ElementsAre(L"Сборка оси столбцов", L"Сохранение результата в лог-файл .\\Ось_столбцов.xml"));

    // It has no member list, and there is no provider to ask.
    rows.Add();
    // The failure is caught inside and reported as one error; the log warns that it has nothing to
    // save and leaves no file.
    EXPECT_EQ(rows.BuildAxis(), nullptr);
    EXPECT_THAT(ReadProcessWindow().Errors(), ElementsAre(L"В процессе операции произошла ошибка"));
    EXPECT_THAT(ReadProcessWindow().Warnings(), ElementsAre(L"Не удалось сохранить лог-файл .\\Ось_строк.xml"));
    EXPECT_FALSE(FileExists(L"Ось_строк.xml"));
}

class HiddenEmptyRows : public AxisTree {
protected:
    // In this mode the rows come from the cell data. The grand total is off to keep the drawings
    // short, and the total has been created before this body runs.
    HiddenEmptyRows() {
        sheet.sheetMode = SheetMode::DataDriven;
        rows.hideEmpty = true;
        rows.grandSummaryOptions.deployment = 0;
    }

    // One letter for each element, then the row's other attributes.
    void SetData(const std::vector<std::pair<std::wstring, std::wstring>>& data) {
        // Each string names one member per element, so the elements must be added first. KH writes
        // K for the first and H for the second; a string shorter than the axis leaves the later
        // elements out of that row.
        std::wstring text;
        for (const auto& [members, attributes] : data) {
            text += L"<row " + attributes;
            for (int index = 0; const wchar_t member : members) {
                text += L" " + rows.GetItem(index++).GetAlias() + L"='" + member + L"'";
            }
            text += L"/>";
        }
        sheet.cellsetData = ParseXML(L"<function_result><data>" + text + L"</data></function_result>");
    }

    TSheetTotal& total = AddTotal(L"План");
    const std::wstring leaf = L" IsRowLeaf='true' IsColumnLeaf='true'";
    // Uses leaf, which therefore has to be declared before it.
    const std::wstring value = L"T_i1='5' ok='1'" + leaf;
};

TEST_F(HiddenEmptyRows, OnlyMembersWithValuesGetRowsAndSummaries) {
    AddElement(rows, L"X", L"A+(B+ C+) D+(G+) K+", 2);
    AddElement(rows, L"Y", L"E+(F+ H+) I+(J+)", 2);
    sheet.conditions = {{L"@ok", L"@ok"}, {L"", L""}};
    // Rows out of order and a repeated BF must still give the order of the member list, without
    // duplicates. CF has no value for the total and GF no leaf flags, so C, D and G get no rows.
    SetData({{L"KH", value},
             {L"BJ", value},
             {L"BF", value},
             {L"BF", value},
             {L"CF", L"ok='1'" + leaf},
             {L"GF", L"T_i1='5' ok='1'"}});
    EXPECT_EQ(Draw(), L"A(B(E(F ΣE) I(J ΣI) Σy(~y)) ΣA(~y(~y))) K(~K(E(H ΣE)) ΣK(~y(~y)))");
    EXPECT_EQ(Attributes(rows.BuildAxis(), L"axisindex"), L"0 0 1 1 1 1 1 1 0 1 0 1 1 0 0 1 1 1 0 1 1");
    DeploySummaries(1);
    EXPECT_EQ(Draw(), L"A(ΣA(~y(~y)) B(Σy(~y) E(ΣE F) I(ΣI J))) K(ΣK(~y(~y)) ~K(E(ΣE H)))");

    DeploySummaries(0);
    // Without the data-driven mode the data is not consulted: H and C come back.
    sheet.sheetMode = SheetMode::Plain;
    EXPECT_TRUE(Draw().starts_with(L"A(B(E(F H) I(J)) C("));
}

TEST_F(HiddenEmptyRows, SummaryWithDataOfItsOwnPassesLaterElementsOnTheirAllMembers) {
    total.summariesByVisible = false;
    AddElement(rows, L"X", L"A+(B+) D+(G+)", 2);
    AddElement(rows, L"Y", L"E+");
    AddElement(rows, L"Z", L"F+(H+)", 2);
    sheet.conditions = {{L"@ok", L"@ok", L"@ok"}, {L"", L"", L""}};
    // The row is no leaf, so it opens no detail below D, only ΣD. That summary stands on y and z,
    // not on the E and H of the data.
    SetData({{L"DEH", L"T_i1='5' ok='1'"}});
    EXPECT_EQ(Draw(), L"D(ΣD(~y(~z(~z))))");
}

TEST_F(HiddenEmptyRows, EverySummaryOfAMemberWithDataGetsARow) {
    const XmlNode member = GetMembersNode(AddElement(rows, L"X", L"A+(B+) C+", 2).GetMembers()).first_child();
    for (const wchar_t* name : {L"P", L"Q"}) {
        const XmlNode summary = AppendChildElement(member, L"Summary");
        SetNodeAttribute(summary, L"name", name);
        SetNodeAttribute(summary, L"unique_name", name);
    }
    sheet.conditions = {{L"@ok"}, {L""}};
    SetData({{L"B", value}});
    // Both must be there, but their order is left open.
    EXPECT_THAT(Draw(),
                testing::AllOf(testing::StartsWith(L"A(B "), testing::HasSubstr(L"ΣP"), testing::HasSubstr(L"ΣQ")));
}

TEST_F(HiddenEmptyRows, HostConditionsDecideWhichRowsCount) {
    AddElement(rows, L"X", L"A+ B+ C+ D+");
    AddElement(rows, L"Y", L"E+ Ж+");
    DeploySummaries(0);
    // Has a value and the leaf flags but not ok, so it counts only where the conditions let it.
    const std::wstring bare = L"T_i1='5'" + leaf;
    // BЖ has both alias and inTable and shows up in every case below, while DE with alias alone
    // does not. The row of C names no member of Y; in the second case it therefore brings in both
    // E and Ж.
    SetData({{L"AE", value},
             {L"AЖ", bare},
             {L"BЖ", bare + L" alias='' inTable=''"},
             {L"C", value + L" any='1'"},
             {L"DE", bare + L" alias=''"}});
    const std::pair<AxisConditions, const wchar_t*> cases[] = {
        {{{L"@ok", L"@ok"}, {L"", L""}}, L"A(E) B(Ж)"},
        {{{L"@ok", L"@ok"}, {L"", L"@any"}}, L"A(E) B(Ж) C(E Ж)"},
        {{{L"@ok", L""}, {L"", L"@any=\"1\""}}, L"B(Ж) C(E Ж)"},
        {{{L"", L"@ok"}, {L"@ok", L""}}, L"A(E) B(E Ж) C(E) D(E)"},
        {{{L"", L""}, {L"", L""}}, L"A(E Ж) B(Ж) D(E)"},
    };
    for (const auto& [conditions, expected] : cases) {
        sheet.conditions = conditions;
        EXPECT_EQ(Draw(), expected);
    }
    // Missing conditions and a malformed XPath both end in no document, not in an exception that
    // reaches the caller.
    for (const AxisConditions& broken : {AxisConditions{}, AxisConditions{{L"@ok", L"(("}, {L"", L""}}}) {
        sheet.conditions = broken;
        EXPECT_EQ(rows.BuildAxis(), nullptr);
    }
}

}  // namespace
}  // namespace qv::test
