/*
 * Checks how marks, influences and level states react to the commands of MemberChecks. A sketch is
 * the compact form of a member tree: a letter is the name, + or - the mark, a digit the influence
 * (1 children, 2 descendants, 3 exclude) and brackets hold the children. Level states are a string
 * with one digit per level from the top: 0 excluded, 1 normal, 2 all members. Selection builds the
 * list and its MemberChecks together, an Action changes them, and the result is compared as a
 * sketch again.
 */
#include <gmock/gmock.h>

#include <functional>

#include "shared/uMemberChecks.h"
#include "support/uMemberSketch.h"

namespace qv {
namespace {

using enum Influence;
using test::List;
using test::Sketch;

constexpr const wchar_t* kLevelNames = L"a$$$b$$$c";

struct Selection {
    explicit Selection(const wchar_t* sketch, const wchar_t* levels = L"111") : list(List(sketch, levels)) {}

    XmlNode operator[](wchar_t name) const {
        // Members are looked up by name alone, so the letters in a sketch must be distinct.
        return SelectNode(*list, L"//Member[@name='" + std::wstring{name} + L"']");
    }
    std::wstring LevelStates() const {
        std::wstring states;
        for (const XmlNode level : GetLevelsNode(*list)) {
            states += GetNodeAttribute(level, L"levelstate");
        }
        return states;
    }

    // Has to be declared before checks, which is constructed on it.
    XmlDocument list;
    MemberChecks checks{*list, kLevelNames};
};

using Action = std::function<void(Selection&)>;

Action Give(wchar_t member, Influence influence) {
    // Captures by value, because the Action is stored in the table and runs after this function
    // has returned. The factories below do the same.
    return [=](Selection& selection) { SetInfluence(selection[member], influence); };
}

Action Toggle(wchar_t member) {
    return [=](Selection& selection) { selection.checks.ToggleChecked(selection[member]); };
}

Action Below(wchar_t member, bool checked, bool recursive) {
    return [=](Selection& selection) { selection.checks.SetChildrenChecked(selection[member], checked, recursive); };
}

Action All(void (MemberChecks::*command)()) {
    return [=](Selection& selection) { (selection.checks.*command)(); };
}

Action LevelMembers(int level, bool checked) {
    return [=](Selection& selection) { selection.checks.SetLevelMembersChecked(level, checked); };
}

Action Level(int level, LevelState state) {
    return [=](Selection& selection) { selection.checks.SetLevelState(level, state); };
}

// An excluded member keeps its 3, and its subtree stays as it is, when influence spreads from
// above. Removing B's 3 brings back what B receives: under A-1 it is checked alone, under A-2
// together with C. Unchecking a member drops the influence that reached it, even from a
// grandparent, but leaves its siblings checked. It also lowers its level from 2 to 1, as not all
// members are checked any more.
TEST(MemberChecks, EachCommandLeavesTheRightMarksInfluencesAndLevels) {
    const struct {
        const wchar_t* before;
        Action action;
        const wchar_t* after;
        const wchar_t* levelsBefore = L"111";
        // Left out, it repeats levelsBefore, so such a row expects the levels unchanged. This
        // relies on levelsBefore being declared first.
        const wchar_t* levelsAfter = levelsBefore;
    } cases[] = {
        {L"A-(B-(C-) D-3)", Give('A', Children), L"A-1(B+(C-) D-3)"},
        {L"A-(B-1(C+) D-3(E-))", Give('A', Descendants), L"A-2(B+(C+) D-3(E-))"},
        {L"A+(B+2(C+))", Give('A', Exclude), L"A-3(B-(C-))"},
        {L"A-1(B-3(C-))", Give('B', None), L"A-1(B+(C-))"},
        {L"A-2(B-3(C-))", Give('B', None), L"A-2(B+(C+))"},
        {L"A-2(B+(C+))", Give('B', Exclude), L"A-2(B-3(C-))"},
        {L"A-2(B+(C+))", Give('A', None), L"A-(B+(C+))"},
        {L"A-3(B-(C-) D-3)", Give('A', None), L"A+(B+(C-) D-3)", L"221"},

        {L"A-1(B+ C+)", Toggle('B'), L"A-(B- C+)"},
        {L"A-2(B+(C+ D+))", Toggle('C'), L"A-(B+(C- D+))"},
        {L"A-1(B+1(C+ D+))", Toggle('C'), L"A-1(B+(C- D+))"},
        {L"A-3(B-)", Toggle('B'), L"A-3(B-)"},
        {L"A-3", Toggle('A'), L"A-3"},
        {L"A-(B+ C+)", Toggle('B'), L"A-(B- C+)", L"121", L"111"},

        {L"A-(B-(C-) D-3)", Below('A', true, false), L"A-(B+(C-) D-3)"},
        {L"A-(B-(C-) D-3(E-))", Below('A', true, true), L"A-(B+(C+) D-3(E-))"},
        {L"A+1(B+1(C+))", Below('A', false, false), L"A+(B-1(C+))", L"122", L"112"},
        {L"A+1(B+1(C+))", Below('A', false, true), L"A+(B-(C-))", L"222", L"211"},

        {L"A-3(B-(C-3)) D-1(E+)", All(&MemberChecks::SelectAll), L"A+(B+(C+)) D+1(E+)"},
        {L"A+2(B+(C-3)) D+1(E+)", All(&MemberChecks::ClearSelection), L"A-(B-(C-3)) D-(E-)", L"210", L"110"},
        {L"A-2(B+(C+) D-3) E+", All(&MemberChecks::InvertSelection), L"A+(B-(C+) D-3) E-", L"120", L"110"},

        {L"A-2(B+(C+)) D-1(E+1(F+))", LevelMembers(2, false), L"A-(B+(C-)) D-1(E+(F-))", L"112", L"111"},
        {L"A-(B- C-3)", LevelMembers(1, true), L"A-(B+ C-3)", L"101", L"111"},
        {L"A-(B+)", LevelMembers(1, true), L"A-(B+)", L"121"},
        {L"A-(B-(C-))", Level(1, LevelState::AllMembers), L"A-(B+(C-))", L"111", L"121"},
        {L"A-(B+)", Level(1, LevelState::Excluded), L"A-(B+)", L"111", L"101"},
    };
    for (const auto& [before, action, after, levelsBefore, levelsAfter] : cases) {
        SCOPED_TRACE(testing::PrintToString(before));
        Selection selection(before, levelsBefore);
        action(selection);
        EXPECT_EQ(Sketch(selection.list), after);
        EXPECT_EQ(selection.LevelStates(), levelsAfter);

        // What each member receives from above has been kept up: loading the result again changes nothing.
        const std::wstring text = XMLText(*selection.list);
        const MemberChecks again(*selection.list, kLevelNames);
        EXPECT_EQ(XMLText(*selection.list), text);
    }
}

TEST(MemberChecks, LoadingCompletesTheList) {
    // Members without a mark are loaded as checked, while E, marked but excluded, loses its mark
    // together with F. The level given as x ends with state 1.
    const XmlDocument list = List(L"A(B(C(D))) E+3(F+)", L"x2");
    // Must happen before MemberChecks is built, since the level names are matched there; the
    // quotes show that the matching copes with them.
    GetLevelNode(*list, 1).attribute(L"name").set_value(L"в \"кавычках\"");
    const MemberChecks checks(*list, L"a$$$в \"кавычках\"$$$absent");

    EXPECT_EQ(Sketch(list), L"A+(B+(C+(D+))) E-3(F-)");
    EXPECT_EQ(GetNodeAttribute(GetLevelNode(*list, 0), L"levelstate"), L"1");
    EXPECT_EQ(checks.GetLevelState(1), LevelState::AllMembers);
    std::vector<bool> enabled;
    // Goes down the chain A, B, C, D. The list has two levels, so C and D belong to none of them
    // and are disabled.
    for (XmlNode member = checks.Members().first_child(); member; member = member.first_child()) {
        enabled.push_back(checks.IsEnabled(member));
    }
    EXPECT_THAT(enabled, testing::ElementsAre(true, true, false, false));
}

TEST(MemberChecks, PicturesTellInfluenceAndMarksBelow) {
    // With marks below, no influence, 1 and 2 give 31, 32 and 33 (B, F, H); without them 34, 35
    // and 36 (M, D, L). Exclusion gives 38. E and K, with neither influence nor marks below on the
    // excluded level 1, give 37. A has its checked descendant C two steps down and gives 21.
    Selection selection(L"A-(B-(C+) D-1 E-) F-1(G+) H-2(I+) J-3(K-) L-2 M-", L"101");
    std::vector<int> images;
    for (const wchar_t member : std::wstring(L"ABDEFHJKLM")) {
        images.push_back(selection.checks.ImageIndex(selection[member]));
    }
    EXPECT_THAT(images, testing::ElementsAre(21, 31, 35, 37, 32, 33, 38, 37, 36, 34));
}

TEST(MemberChecks, TheWalkToCheckedMembersGoesRound) {
    const struct {
        const wchar_t* sketch;
        wchar_t from;
        const wchar_t* next;
        const wchar_t* previous;
    } cases[] = {
        {L"A+(B- C+) D+", 'B', L"C", L"A"}, {L"A+(B- C+) D+", 'D', L"A", L"C"}, {L"A+(B- C+) D+", 'A', L"C", L"D"},
        {L"A-(B+)", 'B', L"B", L"B"},       {L"A-(B-)", 'B', L"", L""},
    };
    for (const auto& [sketch, from, next, previous] : cases) {
        const Selection selection(sketch);
        const XmlNode members = selection.checks.Members();
        EXPECT_EQ(GetNodeAttribute(FindNextChecked(members, selection[from], true), L"name"), next);
        EXPECT_EQ(GetNodeAttribute(FindNextChecked(members, selection[from], false), L"name"), previous);
    }
}

}  // namespace
}  // namespace qv
