/*
 * Checks member search, the icon pictures and the members tree control, the last one through its
 * real windows and messages. Tree tests load a list from a short text sketch, act on boxes, menus,
 * buttons or the level selector, and read the same list back as a sketch. In a sketch, plus and
 * minus tell whether a member is checked, a digit after the sign gives its influence on the
 * members below, and parentheses hold its children. A counter fed by the control's callback shows
 * which actions counted as changes.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/uDialogDriver.h"
#include "support/uMemberSketch.h"
#include "support/uMembersWindow.h"
#include "ui/AddinMembersTreeIds.h"
#include "ui/uIconArt.h"
#include "ui/uMemberSearch.h"
#include "ui/uStringSimilarity.h"

namespace qv {
namespace {

using test::ChooseFromMenu;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(MemberSearch, SimilarityCountsCommonPieces) {
    const struct {
        const wchar_t* first;
        const wchar_t* second;
        int longest;
        int percent;
    } cases[] = {
        {L" Район ", L"рАЙОН", 4, 100}, {L"абв", L"где", 4, 0},    {L"абв", L"", 4, 0},
        {L"абв", L"абв", 0, 0},         {L" ", L"абв", 4, 0},      {L"аб", L"абв", 4, 66},
        {L"абвг", L"абвд", 4, 60},      {L"абвг", L"абвд", 1, 75}, {L"аааб", L"аб", 4, 61},
    };
    for (const auto& [first, second, longest, percent] : cases) {
        EXPECT_EQ(StringSimilarity(first, second, longest), percent) << testing::PrintToString(first);
    }
}

TEST(MemberSearch, TheCountTakesItsWordForm) {
    // The last digit picks the word form, except that 11 to 14 take the third form whatever they
    // end in, and so do 111 and 112.
    const std::pair<const wchar_t*, std::vector<std::size_t>> forms[] = {
        {L" элемент", {1, 21, 101}},
        {L" элемента", {2, 4, 22, 102}},
        {L" элементов", {0, 5, 11, 12, 14, 20, 111, 112}}};
    for (const auto& [word, counts] : forms) {
        for (const std::size_t count : counts) {
            EXPECT_EQ(SearchResultsCaption(count), L"Результаты поиска: " + std::to_wstring(count) + word);
        }
    }
}

TEST(MemberSearch, CaptionsCarryCodesThatAreNumbers) {
    const XmlDocument list = ParseXML(
        L"<function_result><Members><Member name='Север' k='07'><Member name='Заречный' k='1,5'/>"
        L"<Member name='Заречье' k='-1'/><Member name='Лесной' k='А1'/><Member/></Member></Members></function_result>");
    std::vector<std::wstring> captions;
    ForEachMember(*list, [&](XmlNode member) { captions.push_back(MemberCaption(member, L"k")); });
    // A code is shown as written when it is a number, so "07" keeps its zero and "1,5" its comma.
    // "-1" and "А1" are left out, and a member without a name gets a placeholder.
    EXPECT_THAT(captions, ElementsAre(L"[07] Север", L"[1,5] Заречный", L"Заречье", L"Лесной", L"не задано"));

    const auto search = [&](const wchar_t* code, const wchar_t* text, std::optional<int> threshold) {
        std::vector<std::wstring> paths;
        for (const XmlNode member : SearchMembers(*list, code, text, threshold)) {
            paths.push_back(MemberPath(member, code));
        }
        return paths;
    };
    EXPECT_THAT(search(L"k", L"зареч", {}), ElementsAre(L"[1,5] [Север].[Заречный]", L"[Север].[Заречье]"));
    EXPECT_THAT(search(L"k", L"07", {}), ElementsAre(L"[07] [Север]"));
    // The placeholder of the unnamed member is display text, so searching for a part of it finds
    // nothing.
    EXPECT_THAT(search(L"", L"задано", {}), IsEmpty());
    EXPECT_THAT(search(L"", L"Лисной", 50), ElementsAre(L"[Север].[Лесной]"));
    // Even the exact name is not found at 100, so a score has to exceed the threshold, not just
    // reach it.
    EXPECT_THAT(search(L"", L"Лесной", 100), IsEmpty());
}

TEST(Icons, NoTwoPicturesAreAlike) {
    std::set<std::vector<std::optional<COLORREF>>> pictures;
    for (int index = 0; index < kIconCount; ++index) {
        std::vector<std::optional<COLORREF>> pixels;
        for (int at = 0; at < kSmallImageSize * kSmallImageSize; ++at) {
            pixels.push_back(IconPixel(static_cast<Icon>(index), at % kSmallImageSize, at / kSmallImageSize));
        }
        // These four slots are blank and may repeat one another. The check works both ways: a
        // blank picture anywhere else fails, and so does a drawn one here. They still take up
        // places in the image list, which keeps the later indexes right.
        const bool isGap = index == 20 || index == 22 || index == 29 || index == 30;
        EXPECT_EQ(std::ranges::none_of(pixels, [](auto pixel) { return pixel.has_value(); }), isGap) << index;
        EXPECT_TRUE(pictures.insert(pixels).second || isGap) << index;
    }
    EXPECT_EQ(ImageList_GetImageCount(IconList().Handle()), kIconCount);
}

class MembersTree : public testing::Test, protected test::MembersWindow {
protected:
    MembersTree() {
        control.OnNodeCheck = [this] { ++changes; };
    }

    void Load(const wchar_t* sketch, const wchar_t* levels = L"111") { Load(test::List(sketch, levels)); }
    // The list is replaced after the control has taken the next one, so the old document is not
    // released while it is still on display. A failed assertion leaves just this method, not the
    // calling test.
    void Load(XmlDocument next) {
        ASSERT_TRUE(control.Load(*next, L"a$$$b$$$c", L""));
        list = std::move(next);
    }
    std::wstring Sketch() const { return test::Sketch(list); }
    std::wstring LevelState(int level) const { return GetNodeAttribute(GetLevelNode(*list, level), L"levelstate"); }

    Window Levels() const { return shown.Item(IDC_LEVEL_SELECTOR); }
    void ClickLevels(int x, int y) const {
        Levels().Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        Levels().Send(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
    // With no command the menu is read and nothing is chosen. The lines returned show the menu as
    // it stood before the command took effect.
    std::vector<std::wstring> LevelMenu(int x, int y, const std::wstring& command = L"") const {
        return ChooseFromMenu([&] { Levels().Send(WM_RBUTTONUP, 0, MAKELPARAM(x, y)); }, command);
    }
    std::vector<std::wstring> NodeMenu(const std::wstring& path, const std::wstring& command = L"") const {
        return ChooseFromMenu([&] { Tree().RightClick(path); }, command);
    }
    // Leaves the search tab in front, so Tree() then means the list of results, whose lines are
    // full paths, until a test goes back to the hierarchy tab.
    void Search(const std::wstring& text) const {
        shown.SelectTab(L"Поиск");
        shown.Type(shown.Item(IDC_SEARCH_TEXT), text);
        shown.PressKey(VK_RETURN);
    }

    XmlDocument list;
    int changes = 0;
    test::DialogDriver dialogs;
};

TEST_F(MembersTree, BoxesAndSpaceWriteIntoTheList) {
    Load(L"A-(B-(C-)) D-(E-)", L"110");
    EXPECT_THAT(Tree().Lines(), ElementsAre(L"[ ] A", L"  [ ] B", L"[ ] D"));
    EXPECT_EQ(Tree().Image(L"A"), 34);

    Tree().ClickBox(L"A/B");
    Tree().Click(L"D/E");
    Tree().PressSpace();
    // The third level is switched off by the last digit of "110", so this click changes neither
    // the list nor the counter, which stays at 2.
    Tree().ClickBox(L"A/B/C");
    EXPECT_EQ(Sketch(), L"A-(B+(C-)) D-(E+)");
    EXPECT_THAT(Tree().Lines(), ElementsAre(L"[ ] A", L"  [x] B", L"    [ ] C", L"[ ] D", L"  [x] E"));
    EXPECT_EQ(Tree().Image(L"A"), 21);
    EXPECT_EQ(changes, 2);

    EXPECT_FALSE(control.Load(*test::List(L""), L"a", L""));
    EXPECT_FALSE(shown.Control(L"Развернуть все уровни").IsEnabled());
}

TEST_F(MembersTree, UncheckingAsksBeforeItEndsAnInfluenceOrAForcedLevel) {
    Load(L"A-1(B+ C+)", L"121");
    // "A" includes its children and the second level is forced, so unchecking "B" raises two
    // questions in turn. A "Нет" to either leaves everything as it was; two "Да" end the
    // influence, uncheck "B" alone and lower the level from 2 to 1.
    const auto answer = [&](const wchar_t* aboutInfluence, const wchar_t* aboutLevel) {
        dialogs.ExpectMessage(L"Предупреждение", L"приведет к сбросу атрибута влияния у его предков", aboutInfluence);
        if (aboutLevel != nullptr) {
            dialogs.ExpectMessage(L"Предупреждение", L"к сбросу безусловного выделения уровня", aboutLevel);
        }
        Tree().ClickBox(L"A/B");
        return Sketch() + L" " + LevelState(1);
    };
    EXPECT_EQ(answer(L"Нет", nullptr), L"A-1(B+ C+) 2");
    EXPECT_EQ(answer(L"Да", L"Нет"), L"A-1(B+ C+) 2");
    EXPECT_EQ(answer(L"Да", L"Да"), L"A-(B- C+) 1");
}

TEST_F(MembersTree, TheMemberMenuFollowsWhatComesFromAbove) {
    Load(L"A-(B-(C-) D-)");
    NodeMenu(L"A", L"Автоматически включает все подчиненные элементы");
    // Entries in parentheses cannot be chosen: "A" already includes everything below it, so "B"
    // may not set an including influence of its own. It may still be ignored, which unchecks "B"
    // and "C" but leaves "D" checked.
    EXPECT_THAT(NodeMenu(L"A/B", L"Элемент всегда игнорируется"),
                ElementsAre(L"* Не влияет на подчиненные элементы", L"(Автоматически включает дочерние элементы)",
                            L"(Автоматически включает все подчиненные элементы)", L"Элемент всегда игнорируется", L"-",
                            L"Выделить дочерние элементы", L"Выделить все подчиненные элементы",
                            L"Снять выделение с дочерних элементов", L"Снять выделение со всех подчиненных элементов"));
    EXPECT_EQ(Sketch(), L"A-2(B-3(C-) D+)");
    EXPECT_TRUE(Tree().IsChecked(L"A/D"));
    EXPECT_THAT(NodeMenu(L"A/B/C"),
                testing::Each(testing::AnyOf(L"-", testing::ResultOf([](auto& line) { return line[0]; }, L'('))));

    // Unchecking the children also ends the influence of "A", which would otherwise check them
    // again. "B" keeps its 3.
    NodeMenu(L"A", L"Снять выделение с дочерних элементов");
    EXPECT_EQ(Sketch(), L"A-(B-3(C-) D-)");
    EXPECT_EQ(changes, 3);
}

TEST_F(MembersTree, ToolButtonsMarkOpenAndWalk) {
    Load(L"A-(B-(C+)) D-(E-(F-)) G+");
    shown.Press(L"Развернуть до выделенных элементов");
    EXPECT_THAT(Tree().Lines(), ElementsAre(L"[ ] A", L"  [ ] B", L"    [x] C", L"[ ] D", L"[x] G"));
    shown.Press(L"Развернуть все уровни");
    EXPECT_EQ(Tree().Lines().size(), 7u);
    shown.Press(L"Свернуть все уровни");
    EXPECT_THAT(Tree().Lines(), ElementsAre(L"[ ] A", L"  [ ] B", L"[ ] D", L"[x] G"));

    std::wstring walk;
    // The walk wraps at both ends: after "G" the next one is "C" again, and the one before "C" is
    // "G". It also reaches "C" inside the branch that was just collapsed.
    for (const int button : {IDC_NEXT_CHECKED, IDC_NEXT_CHECKED, IDC_NEXT_CHECKED, IDC_PREVIOUS_CHECKED}) {
        shown.Press(shown.Item(button));
        walk += Tree().SelectedText();
    }
    EXPECT_EQ(walk, L"CGCG");

    shown.Press(L"Обратить выделение");
    EXPECT_EQ(Sketch(), L"A+(B+(C-)) D+(E+(F+)) G-");
    shown.Press(L"Выделить все");
    EXPECT_TRUE(Tree().IsChecked(L"G"));
    shown.Press(L"Снять выделение");
    EXPECT_EQ(Sketch(), L"A-(B-(C-)) D-(E-(F-)) G-");
    // Inverting, checking all and clearing count as one change each; opening branches and walking
    // count as none.
    EXPECT_EQ(changes, 3);
}

TEST_F(MembersTree, ReadOnlyLeavesNoWayToChangeTheSelection) {
    Load(L"A-(B+)");
    control.SetReadOnly(true);
    Tree().ClickBox(L"A");
    Tree().PressSpace();
    EXPECT_THAT(NodeMenu(L"A"), IsEmpty());
    EXPECT_FALSE(shown.Control(L"Обратить выделение").IsEnabled());
    EXPECT_TRUE(shown.Control(L"Развернуть все уровни").IsEnabled());
    ClickLevels(30, 70);
    ClickLevels(33, 15);
    // The menu still opens and shows the level's state, but its entry is disabled.
    EXPECT_EQ(LevelMenu(73, 12).at(1), L"(* Включить уровень)");
    Search(L"b");
    Tree().ClickBox(L"[A].[B]");
    EXPECT_EQ(Sketch() + LevelState(0), L"A-(B+)1");
    EXPECT_EQ(changes, 0);
}

TEST_F(MembersTree, FoundMembersObeyTheSameRules) {
    Load(L"A-1(B+ C+) D-3(B-)");
    Search(L"b");
    EXPECT_THAT(Tree().Lines(), ElementsAre(L"[x] [A].[B]", L"[ ] [D].[B]"));
    EXPECT_EQ(shown.Item(IDC_RESULTS_LABEL).Text(), L"Результаты поиска: 2 элемента");

    // "D" is always ignored, so the click on its child does nothing, asks nothing and is not
    // counted.
    Tree().ClickBox(L"[D].[B]");
    dialogs.ExpectMessage(L"Предупреждение", L"атрибута влияния", L"Да");
    Tree().ClickBox(L"[A].[B]");
    EXPECT_EQ(Sketch(), L"A-(B- C+) D-3(B-)");
    EXPECT_EQ(changes, 1);

    shown.Check(L"Нечеткий поиск с критерием похожести (%):");
    shown.Type(shown.Item(IDC_THRESHOLD), L"");
    EXPECT_FALSE(shown.Control(L"Найти!").IsEnabled());
    shown.Type(shown.Item(IDC_THRESHOLD), L"40");
    // Counting pieces of one and two letters, "cx" has three and "C" has one. The shared letter
    // counts once on each side, so 2 of 4 gives 50, above the threshold of 40.
    Search(L"cx");
    EXPECT_THAT(Tree().Lines(), ElementsAre(L"[x] [A].[C]"));

    shown.SelectTab(L"Иерархия");
    EXPECT_FALSE(Tree().IsChecked(L"A/B"));
}

TEST_F(MembersTree, TheLevelSelectorWorksOnWholeLevels) {
    Load(L"A-(B-(C-)) D-(E-)", L"112");
    EXPECT_EQ(Levels().ClientSize().cy, 84);
    std::wstring states;
    for (int click = 0; click < 3; ++click) {
        // The third level starts forced at 2. The first click lowers it to 1, and further clicks
        // switch between 0 and 1.
        ClickLevels(65, 70);
        states += LevelState(2);
    }
    EXPECT_EQ(states, L"101");

    // The second level's buttons start at (48, 27), 11 pixels apart.
    ClickLevels(58, 27);
    EXPECT_EQ(Sketch(), L"A-(B+(C-)) D-(E+)");
    ClickLevels(59, 37);
    EXPECT_EQ(Sketch(), L"A-(B-(C-)) D-(E-)");
    ClickLevels(70, 30);
    EXPECT_THAT(Tree().Lines(), ElementsAre(L"[ ] A", L"  [ ] B", L"[ ] D", L"  [ ] E"));

    EXPECT_THAT(LevelMenu(30, 70), IsEmpty());
    EXPECT_EQ(LevelMenu(73, 12, L"Включить уровень со всеми элементами").at(1), L"* Включить уровень");
    EXPECT_EQ(Sketch() + LevelState(0), L"A+(B-(C-)) D+(E-)2");
    shown.Press(L"Снять выделение");
    // Clearing the selection also takes the level out of its forced state, so the plain entry is
    // ticked again.
    EXPECT_EQ(LevelMenu(73, 12).at(1), L"* Включить уровень");

    control.SetBounds({0, 0, 500, 340});
    EXPECT_FALSE(Levels().IsVisible());
}

TEST_F(MembersTree, ALongBranchGrowsAsTheUserMovesAlongIt) {
    XmlDocument longList = test::List(L"A-");
    XmlNode last;
    for (int number = 1; number <= 1700; ++number) {
        last = AppendChildElement(GetMembersNode(*longList).first_child(), L"Member");
        // Members 79 and 80 get names of exactly that many letters, to test the length from which
        // a tip appears: 79 letters give none, 80 give the full name.
        SetNodeAttribute(last, L"name",
                         number < 79 || number > 80 ? std::to_wstring(number) : std::wstring(number, L'я'));
        SetNodeAttributeBool(last, L"checked", number == 1700);
    }
    Load(std::move(longList));
    Paint();
    const LRESULT atFirst = Tree().Send(TVM_GETCOUNT);
    // A long branch is filled in portions, so after the first painting the tree holds far fewer
    // items than the list has members.
    EXPECT_LT(atFirst, 1000);
    EXPECT_EQ(Tree().Tip(L"A/" + std::wstring(79, L'я')), L"");
    EXPECT_EQ(Tree().Tip(L"A/" + std::wstring(80, L'я')), std::wstring(80, L'я'));

    Tree().Send(WM_VSCROLL, SB_BOTTOM);
    Paint();
    EXPECT_GT(Tree().Send(TVM_GETCOUNT), atFirst);

    shown.Press(L"Перейти к следующему выделенному элементу");
    EXPECT_EQ(Tree().SelectedText(), L"1700");
    // The one checked member is the last, so walking to it has to fill the whole branch: 1700
    // children and "A" itself.
    EXPECT_EQ(Tree().Send(TVM_GETCOUNT), 1701);

    shown.Press(L"Выделить все");
    EXPECT_TRUE(Tree().IsChecked(L"A/3"));
}

}  // namespace
}  // namespace qv
