/*
 * Checks the functions that reshape a member list as a whole: packing, flagging, transferring,
 * flattening and turning it into text. Lists are written and read back as sketches, where a letter
 * is a member, + or - its mark, a digit its influence and brackets its children. The functions
 * change the list in place, so table tests build a new one for each case. Values complements the
 * sketch with attributes that it does not show, joined in document order.
 */
#include <gmock/gmock.h>

#include "shared/uQVAddinXMLUtils.h"
#include "support/uMemberSketch.h"

namespace qv {
namespace {

using test::List;
using test::Sketch;

// One attribute of every node that the path selects.
std::wstring Values(const XmlDocument& list, const wchar_t* path, const wchar_t* attribute) {
    std::wstring values;
    for (const XmlNode node : SelectNodeList(*list, path)) {
        // A missing attribute adds a dot, so it still takes a place in the joined string.
        values += GetNodeAttributeDef(node, attribute, L".");
    }
    return values;
}

TEST(MemberList, PackingKeepsTheWayToCheckedMembers) {
    // D and E are unchecked and go in both cases; B stays as the way to C, and J, which has no
    // mark, is kept. With false the members with an influence go too. With true F and H stay for
    // their influence, but without their children.
    for (const auto& [onlyUninfluenced, packed] :
         {std::pair{false, L"A-(B-(C+)) J"}, std::pair{true, L"A-(B-(C+) F-3) H-1 J"}}) {
        const XmlDocument list = List(L"A-(B-(C+ D-) E- F+3(G+)) H-1(I-) J");
        PackSelection(*list, onlyUninfluenced);
        EXPECT_EQ(Sketch(list), packed);
    }
}

TEST(MemberList, FlagsFollowTheChecks) {
    const XmlDocument list = List(L"A-(B+(C+ D+) E+(F-)) G+(H+(I+))");
    UpdateCheckedFlags(*list);
    // A qualifies because B and E are checked, though not for the second flag, since F below E is
    // not. Leaves get neither flag.
    EXPECT_EQ(Values(list, L"//*[@allchildrenchecked]", L"name"), L"ABGH");
    EXPECT_EQ(Values(list, L"//*[@alldescendantschecked]", L"name"), L"BGH");

    SetNodeAttributeBool(SelectNode(*list, L"//*[@name='I']"), L"checked", false);
    // The update must also take back flags that no longer hold: H loses both, while G keeps the
    // first because H itself is still checked.
    UpdateCheckedFlags(*list);
    EXPECT_EQ(Values(list, L"//*[@allchildrenchecked]", L"name"), L"ABG");
    EXPECT_EQ(Values(list, L"//*[@alldescendantschecked]", L"name"), L"B");
}

TEST(MemberList, ASavedSelectionIsLaidOverAFreshList) {
    struct Case {
        const wchar_t *saved, *savedLevels, *result, *resultLevels;
    };
    // The marks and influence of the fresh list give way to the saved ones, and X, unknown to it,
    // is ignored. In the second case the saved state 2 of level b checks B and D, although neither
    // was saved, and level c, absent from the saved levels, becomes 0. In the last one the
    // exclusion of D holds against the 2 of A.
    const Case cases[] = {
        {L"A-(B+ X+)", L"111", L"A-(B+(C-) D-(E-)) F-", L"111"},
        {L"F+", L"12", L"A-(B+(C-) D+(E-)) F+", L"120"},
        {L"A-1", L"111", L"A-1(B+(C-) D+(E-)) F-", L"111"},
        {L"A+2(D+3(E+))", L"111", L"A+2(B+(C+) D-3(E-)) F-", L"111"},
    };
    for (const Case& c : cases) {
        const XmlDocument fresh = List(L"A+3(B(C+) D(E)) F");
        TransferSelection(*List(c.saved, c.savedLevels), *fresh);
        EXPECT_EQ(Sketch(fresh), c.result);
        EXPECT_EQ(Values(fresh, L"//Level", L"levelstate"), c.resultLevels);
    }
}

TEST(MemberList, StoredInfluencesAndTheDefaultMemberAreTransferred) {
    const XmlDocument saved = List(L"A+1(B+)");
    StoreInfluences(*saved);
    // The attribute now contradicts the stored influence. The stored one wins: A arrives with 1,
    // and C is checked through it.
    SetNodeAttribute(SelectNode(*saved, L"//*[@name='A']"), L"influence", L"0");
    SetNodeAttribute(SelectNode(*saved, L"//*[@name='B']"), L"defaultvalue", L"true");

    const XmlDocument fresh = List(L"A(B C)");
    std::vector<std::pair<int, int>> progress;
    TransferSelection(*saved, *fresh, [&](int current, int total) { progress.emplace_back(current, total); });
    EXPECT_EQ(Sketch(fresh), L"A+1(B+ C+)");
    EXPECT_EQ(Values(fresh, L"//Influence[@type='1']", L"unique_name"), L"A");
    EXPECT_EQ(Values(fresh, L"//*[@defaultvalue]", L"name"), L"B");
    // Progress runs in two rounds with their own totals: the two saved members, then the one
    // stored influence.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {1, 1}}));
}

TEST(MemberList, MembersOfExcludedLevelsGiveWayToTheirDescendants) {
    // Children of a removed member move up to its place, so 102 hangs C, E and F under A, and H
    // vanishes without a trace. A level that the list does not contain, as in the last row, loses
    // its members like an excluded one.
    const std::tuple<const wchar_t*, const wchar_t*, const wchar_t*> cases[] = {{L"011", L"B(C) D(E F) H", L"bc"},
                                                                                {L"102", L"A(C E F) G", L"ac"},
                                                                                {L"001", L"C E F", L"c"},
                                                                                {L"1", L"A G", L"a"}};
    for (const auto& [levels, result, keptLevels] : cases) {
        const XmlDocument list = List(L"A(B(C) D(E F)) G(H)", levels);
        ApplyLevelStates(*list);
        EXPECT_EQ(Sketch(list), result);
        EXPECT_EQ(Values(list, L"//Level", L"name"), keptLevels);
    }
}

TEST(MemberList, AFlatListNamesTheNearestCheckedAncestors) {
    const XmlDocument list = List(L"A+(B-(C+) D+(E+)) F-(G+)");
    AppendChildElement(SelectNode(*list, L"//*[@name='D']"), L"AliasInfo");
    FlattenSelection(*list);
    EXPECT_EQ(Sketch(list), L"A+ C+ D+ E+ G+");
    // In the order A, C, D, E, G: C skips the unchecked B and names A, E names D, and G has a dot
    // because F above it is unchecked.
    EXPECT_EQ(Values(list, L"//Member", L"parentun"), L".AAD.");
    EXPECT_EQ(Values(list, L"//Member[AliasInfo]", L"name"), L"D");
    EXPECT_EQ(Values(list, L"//Level", L"name"), L"a");
}

TEST(MemberList, SelectionTexts) {
    using enum SelectionMode;
    // TopmostChecked omits C because B above it is checked, and Visited adds the unchecked parents
    // A and D but not the leaf E. The excluded F is left out in all three modes. AFTER leaves A
    // itself out of the set, while SELF_AND_AFTER takes it in. In the last row F is unchecked, so
    // D's children cannot be taken as a set and E is named singly.
    const std::tuple<const wchar_t*, SelectionMode, const wchar_t*> cases[] = {
        {L"A-(B+(C+) D-(E-) F+3) G+", TopmostChecked, L"B,G"},
        {L"A-(B+(C+) D-(E-) F+3) G+", AllChecked, L"B,C,G"},
        {L"A-(B+(C+) D-(E-) F+3) G+", Visited, L"A,B,C,D,G"},
        {L"A-(B+ C-) D+", Set, L"B,D"},
        {L"A-(B+(C+))", Set, L"Descendants(A, 0, AFTER)"},
        {L"A-(B+(C+))", PackedSet, L"Descendants(A, 0, SELF_AND_AFTER)"},
        {L"A+(B+(C+) D+(E+ F-))", Set, L"A,A.Children,Descendants(B, 0, AFTER),E"},
    };
    for (const auto& [sketch, mode, text] : cases) {
        const XmlDocument list = List(sketch);
        // The sketch sets marks but not the flags for children and descendants, so these are
        // worked out before the text is requested.
        UpdateCheckedFlags(*list);
        EXPECT_EQ(GetSelectionText(*list, mode), text) << sketch;
    }
}

TEST(MemberList, NodesAreToldApartAndFound) {
    const XmlDocument list = ParseXML(
        LR"(<function_result><Members><Member name="A" unique_name='["A"].DATAMEMBER' Код="7"><Member/></Member>)"
        LR"(<Summary name="Итого"><Member><Member/></Member></Summary></Members></function_result>)");
    const XmlNode member = GetMembersNode(*list).first_child();
    const XmlNode summary = member.next_sibling();

    // Both nodes are Members without a name; what tells them apart is whether a Member or a
    // Summary lies above them.
    EXPECT_EQ(GetMemberNodeKind(member.first_child()), MemberNodeKind::MemberDummy);
    EXPECT_EQ(GetMemberNodeKind(summary.first_child().first_child()), MemberNodeKind::SummaryDummy);
    // Climbs past the nameless Member to the first node with a name.
    EXPECT_EQ(FindNamedAncestor(summary.first_child().first_child()), summary);
    EXPECT_TRUE(IsDataMember(member));
    // The unique name contains quotes, which the search has to tolerate.
    EXPECT_EQ(GetMemberAttribute(*list, L"unique_name", LR"(["A"].DATAMEMBER)", L"Код")->value, L"7");
    EXPECT_FALSE(GetMemberAttribute(*list, L"unique_name", L"", L"Код"));
}

}  // namespace
}  // namespace qv
