// Axes, their elements and levels: what they store, check and answer, and their MDX sets.
#include "shared/uAddinNames.h"
#include "support/uSampleServer.h"
#include "tablemodel/uMDXSetGenerator.h"
#include "uTableFixtures.h"

namespace qv::test {
namespace {

using testing::FieldsAre;

using Axes = TableTest<MemorySheet>;

// The sheet is saved, read back into itself and saved again. The first text is checked by XPath
// and the second against the first, so a setting that only the reading loses still shows.
TEST_F(Axes, SurviveSavingAndLoading) {
    rows.summaryOptions.title = L"Всего";
    rows.grandSummaryOptions.deployment = 1;
    rows.broken = rows.hideEmpty = rows.levelsFormatting = true;
    // The axis title is set before this line, and level b is expected to carry it although the
    // test sets it only on the axis. Ids follow the order of creation: i1 for the element, then i2
    // and i3 for its levels.
    TSheetAxisElement& element = AddElement(rows, L"X", L"A+(B+)", 2);
    element.ignoreHierarchy = true;
    element.useSummariesForLevels = false;
    element.propertyChoices.assign({{L"Код", L"", false}, {L"ИНН", L"0", true}});
    sheet.GetParams().AddDimensionParam(AddElement(columns, L"Y", L"E+"), L"Год");
    columns.GetItem(0).hideDataMembersFlag = true;
    TSheetLevel& level = element.levels.GetItem(1);
    level.columnWidth = 12.5;
    level.useFormat = level.useCustomDMTitle = level.fontOptions.bold = true;
    level.customDMTitle = L"Свои <*>";
    level.deployment = DataMemberDeployment::Last;

    sheet.SaveMetadata();
    const std::wstring stored = sheet.items[MetadataPropertyName];
    // The width 12.5 is stored with a decimal comma, and DataMemberDeployment::Last as 2.
    EXPECT_TRUE(SelectNode(*ParseXML(stored),
                           LR"(metadata/rows[@broken='true' and @hideempty='true' and
        @mpbefore='false' and @summaryoptimization='false' and grandsummaryoptions/@deployment='1']
        /row[@id='i1' and dimension='X' and @ignorehierarchy='true' and @usesummariesforlevels='false']/levels
        /level[@id='i3' and name='b' and @columnwidth='12,5' and @deployment='2' and @useformat='true' and
        @allcapitals='false' and @customdmtitle='Свои <*>' and summaryoptions/@title='Всего' and
        fontoptions/@bold='true'])"));
    EXPECT_TRUE(SelectNode(*ParseXML(stored), L"metadata/columns/column[@HideDataMembers='true']/paramProperties"));

    sheet.LoadMetadata();
    EXPECT_THAT(rows.GetCheckedMPNames(), ElementsAre(L"ИНН"));
    EXPECT_TRUE(SelectNode(rows.GetItem(0).GetMembers(), L"//Member[@name='B']"));
    EXPECT_EQ(columns.GetDescription(), L"Измерение \"Y\"\nПараметр \"Год\"");
    sheet.SaveMetadata();
    // Anything before the totals element stays out of the comparison. If that element were absent,
    // find would give npos and substr would throw, so the test cannot pass by comparing nothing.
    const std::wstring again = sheet.items[MetadataPropertyName];
    // Reading uses up ids, and gives the levels the default provider.
    EXPECT_EQ(again.substr(again.find(L"<totals")),
              ReplaceAll(stored.substr(stored.find(L"<totals")), L"providerid=\"\"", L"providerid=\"0\""));

    // A plain load keeps the stored ids, as the comparison above shows. In import mode the level
    // must not come back as i3.
    sheet.importMode = true;
    sheet.LoadMetadata();
    EXPECT_NE(rows.GetItem(0).levels.GetItem(1).Id(), L"i3");
}

TEST_F(Axes, ReadingSuppliesDefaultsAndRefusesWhatIsMalformed) {
    // The parsed document is a temporary that lives until the end of this statement, so the node
    // is valid only while ReadXml runs.
    const auto read = [&](const wchar_t* text) { rows.ReadXml(ParseXML(text)->document_element()); };
    // Set against the default, so that the reading has to turn it off.
    rows.useIndents = true;
    read(
        LR"(<rows><row id="i1"><dimension>X</dimension></row><column/>
        <row id="i2"><dimension>Y</dimension><levels><level columnwidth="3"><name>b</name></level></levels></row></rows>)");
    // The stray column element is skipped. The first row has no levels and gets all three of X
    // from the catalog; the second names b without an index and is still found at index 1, its
    // place in Y.
    ASSERT_EQ(rows.Count(), 2);
    EXPECT_TRUE(rows.summaryOptimization && rows.useSummariesForElements && !rows.useIndents);
    EXPECT_EQ(rows.GetItem(0).levels.GetNamesText(), L"a$$$b$$$c");
    EXPECT_FALSE(rows.GetItem(0).levels.GetItem(0).IsNotDeployed());
    EXPECT_TRUE(rows.GetItem(1).levels.FindByLevelIndex(1)->IsNotDeployed());

    // A wrong root is refused before the present elements are touched: both are still there
    // afterwards.
    EXPECT_THROW(read(L"<axis/>"), Error);
    EXPECT_EQ(rows.Count(), 2);
    EXPECT_THROW(read(L"<rows><row><levels><level columnwidth='x'/></levels></row></rows>"), Error);
    EXPECT_THAT(sheet.stores, IsEmpty());
    // The root name decides which axis this is, and under columns a row element does not count, so
    // the two earlier elements go and none replaces them.
    read(L"<columns><row/></columns>");
    EXPECT_TRUE(rows.IsEmpty() && !rows.IsRows());
}

TEST_F(Axes, LevelsFollowTheMemberListAndKeepTheirSettings) {
    TSheetAxisElement& element = AddElement(rows, L"X", L"A+(B+)", 2);
    element.levels.GetItem(1).columnWidth = 9;
    // The digits stand for the levels a, b and c, and 0 leaves a level out. So a goes, b stays
    // with its width and its id i3, and c is new. Level b is now first in the collection but keeps
    // index 1 in the catalog.
    element.SetMembers(*List(L"A+(B+(C+))", L"011"));
    element.UpdateLevels();
    EXPECT_EQ(element.levels.GetNamesCaption(), L"b, c");
    const TSheetLevel& kept = element.levels.GetItem(0);
    EXPECT_EQ(kept.columnWidth, 9);
    EXPECT_EQ(kept.GetCatalogLevelIndex(), 1);
    EXPECT_EQ(kept.GetRangeName() + L" " + kept.GetTitleRangeName(), L"norvel_rl_i3 norvel_rlt_i3_rd_i1");

    // With no catalog to look the levels up in, an update leaves the present ones alone.
    catalog.Clear();
    element.UpdateLevels();
    EXPECT_EQ(element.levels.Count(), 2);
}

TEST_F(Axes, Validation) {
    TSheetAxisElement& element = AddElement(columns, L"X", L"A-");
    // The fields are the verdict, the message and a code. Nothing is checked in the sketch, which
    // gives code 4.
    EXPECT_THAT(element.Validate(), FieldsAre(false, L" не выбрано ни одного элемента", 4));
    // Still nothing is checked, but the unknown level is reported instead, so levels are judged
    // before the selection. A second unknown level turns the message into the plural.
    element.levels.Add(L"p");
    EXPECT_THAT(element.Validate(), FieldsAre(false, L" уровнень \"p\" не существует", 3));
    element.levels.Add(L"q");
    EXPECT_THAT(element.Validate(), FieldsAre(false, L" уровни \"p\", \"q\" не существуют", 3));

    element.dimensionName = L"Нет";
    AddElement(columns, L"Y", L"E+");
    ShowProcessWindow();
    EXPECT_FALSE(columns.Validate());
    // Y is valid and adds no line. The element's own message begins with a space, hence the two
    // spaces after the colon.
    EXPECT_THAT(ReadProcessWindow().Warnings(),
                ElementsAre(L"- элемент столбцов \"Нет\":  измерение \"Нет\" не существует;"));
}

TEST_F(Axes, LevelCountsIndentsAndCubes) {
    // An axis without elements raises here instead of answering.
    EXPECT_THROW(rows.IsCubeCompatible(L"Продажи"), Error);
    AddElement(rows, L"X", L"A+", 3).ignoreHierarchy = true;
    TSheetAxisElement& second = AddElement(rows, L"Y", L"E+", 2);
    // Measured afresh at each call, so that the same seven figures can be compared before and
    // after the axis is broken.
    const auto figures = [&] {
        return std::vector{rows.GetAxisLevelCount(),
                           rows.GetAllLevelCount(),
                           rows.GetLevelOffset(1, 1),
                           rows.GetIndent(0, 2),
                           rows.GetIndent(-1, 2),
                           rows.GetIndent(0, 20),
                           rows.GetLevelIndent(second.levels.GetItem(1))};
    };
    // X ignores its hierarchy and counts as one level, which with the two of Y makes 3. The offset
    // still counts all three levels of X: 3 + 1 = 4. An indent of -1 becomes 0, and 20 is cut to
    // 15.
    EXPECT_THAT(figures(), ElementsAre(3, 3, 4, 2, 0, 15, 0));
    rows.broken = true;
    // A broken axis takes one level on the sheet, while all levels are now 3 + 2 = 5. The last
    // level of Y is indented by its offset, 4.
    EXPECT_THAT(figures(), ElementsAre(1, 5, 4, 2, 0, 15, 4));
    EXPECT_TRUE(rows.FindByDimension(L"Y") == &second && rows.FindByDisplayName(L"Y") == &second);
    // The dimension alone is not enough: the hierarchy has to match too.
    EXPECT_EQ(rows.FindByDimensionHierarchy(L"Y", L"h"), nullptr);

    EXPECT_TRUE(rows.IsCubeCompatible(L"Продажи"));
    // Both dimensions are in the cube, so the provider alone makes the difference.
    second.providerId = L"1";
    EXPECT_FALSE(rows.IsCubeCompatible(L"Продажи"));
}

TEST_F(Axes, SetsOfListedMembersAndOfLevels) {
    // The all member x comes first. B, sketched with influence 3, is left out, whereas C is listed
    // although it is unchecked. N has no all member, so its set starts with A.
    EXPECT_EQ(AddElement(rows, L"X", L"A+(B-3 C-)", 2).GetMembersSetText(), L"{x, A, C}");
    EXPECT_EQ(AddElement(rows, L"N", L"A+").GetMembersSetText(), L"{A}");
    EXPECT_EQ(rows.GetItem(0).GetLevelsSetText(), L"{x, [X].[a].AllMembers,[X].[b].AllMembers}");

    // Eleven levels, so that the order of names as text differs from the order of depth. Each name
    // ends in a bracket, which has to be doubled inside MDX brackets.
    std::wstring levels;
    for (int index = 0; index < 11; ++index) {
        levels += L"<Level name='" + std::to_wstring(index) + L"]'/>";
    }
    const std::wstring dimension =
        L"<Dimension name='a__b'><Hierarchy name=''><Levels>" + levels + L"</Levels></Hierarchy></Dimension>";
    catalog.Load(*ParseXML(ReplaceAll(kTableMetadata, L"</SharedDimensions>", dimension + L"</SharedDimensions>")));
    TSheetAxisElement& deep = AddElement(columns, L"a__b", L"");
    deep.levels.Add(L"2]");
    deep.levels.Add(L"10]");
    // The element had its first level from AddElement, and the other two were added as 2 and 10.
    // The set has them in text order: 0, 10, 2.
    EXPECT_EQ(deep.GetLevelsSetText(),
              L"{[a__b].[a__b].[0]]].AllMembers,[a__b].[a__b].[10]]].AllMembers,[a__b].[a__b].[2]]].AllMembers}");
}

// The server has the dimension T: A(C D E) B(F G H), with one more member below each of the six.
class MdxSets : public TableTest<MemorySheet> {
protected:
    // The member initializer has already added the element to the rows when this body runs, so
    // only its provider and dimension are left to fill in.
    MdxSets() {
        standin::Dimension places{.name = L"T", .levels = {L"a", L"b]", L"c"}};
        for (const auto& [area, districts] : {std::pair{L"A", L"CDE"}, {L"B", L"FGH"}}) {
            standin::Member& parent = places.Add(places.all, area);
            for (const wchar_t name : std::wstring_view(districts)) {
                // Each district gets one child named after it, such as C1 below C.
                places.Add(places.Add(parent, {name}), {name, L'1'});
            }
        }
        // The dimension has to be in the server's data before the catalog is loaded from the
        // provider, or T would be unknown to it.
        server.Data().dimensions.push_back(std::move(places));
        sheet.provider = server.Connect();
        catalog.Load(sheet.provider);
        element.providerId = sample::kProviderId;
        element.dimensionName = L"T";
    }

    void Select(std::wstring_view sketch, std::wstring_view levels) {
        const XmlDocument list = List(sketch, levels);
        // The sketch calls its second level b, the server b], so the list is renamed to match. The
        // levels argument therefore needs at least two digits.
        SetNodeAttribute(GetLevelNode(*list, 1), L"name", L"b]");
        // Unique names take the server's form, such as [T].[D], because the sets are built from
        // them.
        ForEachMember(*list, [](XmlNode member) {
            SetNodeAttribute(member, L"unique_name", L"[T].[" + GetNodeAttribute(member, L"name") + L"]");
        });
        element.SetMembers(*list);
        element.UpdateLevels();
    }

    SampleServer server;
    TSheetAxisElement& element = rows.Add();
};

TEST_F(MdxSets, RunsInfluencesAndExcludedLevels) {
    // Positions count through the server's whole level, C to H as 0 to 5, even across parents: D,
    // E and F become Subset from 1 with length 3, while the lone H goes by name. A level checked
    // in full becomes Allmembers, as does one with the digit 2. Influence 1 adds the children, 2
    // the descendants, and 3 takes a branch away through Except. When a middle level is excluded,
    // Intersect keeps the descendants to the levels that remain.
    const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> cases[] = {
        {L"A- B-", L"111", L"{}"},
        {L"A-(D+ E+) B-(F+ H+)", L"111", L"{Subset([T].[b]]].Allmembers, 1, 3), [T].[H]}"},
        {L"A+(C+) B+(G+ H+)", L"111", L"{[T].[a].Allmembers, [T].[C], Subset([T].[b]]].Allmembers, 4, 2)}"},
        {L"A+", L"120", L"{[T].[A], [T].[b]]].Allmembers}"},
        {L"A+1 B+2", L"111", L"{[T].[a].Allmembers, Descendants([T].[B], 0, AFTER), [T].[A].Children}"},
        {L"A+2(D-3)", L"111",
         L"{{Except({[T].[A], Descendants([T].[A], 0, AFTER)}, {Descendants([T].[D], 0, SELF_AND_AFTER)})}}"},
        {L"A+2", L"101",
         L"{Intersect({[T].[A], Descendants([T].[A], 0, AFTER)}, {[T].[a].Allmembers, [T].[c].Allmembers})}"},
    };
    for (const auto& [sketch, levels, expected] : cases) {
        Select(sketch, levels);
        EXPECT_EQ(GenerateSet(element, {}), L"Distinct(Hierarchize(" + std::wstring(expected) + L"))");
    }
}

TEST_F(MdxSets, ElementAddsItsAllMemberAndTheParents) {
    // A is unchecked, yet it joins the set as the parent of D until the sheet is told to take
    // chosen members only.
    Select(L"A-(D+)", L"110");
    rows.broken = true;
    EXPECT_EQ(element.GetMDXSet(), L"Distinct(Hierarchize({[T].[All], {[T].[A], [T].[D]}}))");
    sheet.sheetMode = SheetMode::ChosenMembersOnly;
    EXPECT_EQ(element.GetMDXSet(), L"Distinct(Hierarchize({[T].[All], {[T].[D]}}))");
}

TEST_F(MdxSets, HiddenDataMembersAreLeftOut) {
    // The server and the stored selection must both know C under its data member name, so it is
    // replaced here and again in the list after Select.
    server.RewriteResults([](const standin::Call&, const std::wstring& text) {
        return ReplaceAll(text, L"[T].[C]", L"[T].[A].DATAMEMBER");
    });
    Select(L"A-(C+ D+)", L"110");
    SetNodeAttribute(SelectNode(element.GetMembers(), L"//Member[@name='C']"), L"unique_name", L"[T].[A].DATAMEMBER");
    // Removing data members on the level does not touch the set: C and D are still positions 0 and
    // 1. Only with the element's flag on as well does C drop out, leaving D to be named alone.
    element.levels.GetItem(1).deployment = DataMemberDeployment::Removed;
    EXPECT_EQ(GenerateSet(element, {}), L"Distinct(Hierarchize({Subset([T].[b]]].Allmembers, 0, 2)}))");
    element.hideDataMembersFlag = true;
    EXPECT_EQ(GenerateSet(element, {}), L"Distinct(Hierarchize({[T].[D]}))");
}

TEST_F(MdxSets, FailedMemberListIsNoEmptySet) {
    ShowProcessWindow();
    // A refusal, a SOAP fault and a broken connection must all give no value, since an empty set
    // would pass for a valid answer.
    for (const standin::Misbehaviour& fault :
         {standin::ExceptionResult(L"Нет доступа"), standin::SoapFault(L"Сбой"), standin::DropMidAnswer()}) {
        server.Always(L"GetMembers2", fault);
        EXPECT_EQ(GenerateSet(element, {}), std::nullopt);
        EXPECT_EQ(element.GetAxisMembers(), nullptr);
    }
    // Six calls fail but three lines are expected: of the two calls for each failure, one reports
    // it.
    EXPECT_EQ(ReadProcessWindow().Errors(), std::vector<std::wstring>(3, L"Не удалось получить элементы измерения T;"));
}

TEST_F(MdxSets, LocalIdsOfTheServerReachTheRangeNames) {
    // Only A gets a local id. The replacement works on the raw answer, so it depends on the
    // attribute being spelled exactly like this.
    server.RewriteResults([](const standin::Call&, const std::wstring& text) {
        return ReplaceAll(text, LR"(unique_name="[T].[A]")", LR"(unique_name="[T].[A]" local_id="7")");
    });
    Select(L"A+ B+", L"100");
    // The sketched list has no local ids; the refresh brings in the server's. B has none there
    // either, and its range name ends in error instead.
    ASSERT_TRUE(rows.Refresh(true));
    const XmlDocument axis = rows.BuildAxis();
    const XmlNode first = GetMembersNode(NodeOf(axis)).first_child();
    EXPECT_EQ(GetNodeAttribute(first, L"rangename"), L"norvel_amember_i1_true_7");
    EXPECT_EQ(GetNodeAttribute(first.next_sibling(), L"rangename"), L"norvel_amember_i1_true_error");
}

TEST_F(MdxSets, MembersComeFromTheServerWhenNoneAreStoredAndOnRefresh) {
    // With no stored list the server is asked for the one level present, and its members come
    // unchecked.
    element.levels.Add(L"a");
    EXPECT_EQ(Sketch(element.GetAxisMembers()), L"A- B-");
    Select(L"A+1", L"110");
    // The refresh spells out influence 1: the children of A appear as checked members. B, which
    // was not selected, stays away.
    EXPECT_TRUE(rows.Refresh(true));
    EXPECT_EQ(Sketch(element.GetAxisMembers()), L"A+1(C+ D+ E+)");
}

}  // namespace
}  // namespace qv::test
