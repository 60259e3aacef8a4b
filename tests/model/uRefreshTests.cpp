// The model against the real provider and the sample server.
#include <random>

#include "platform/uText.h"
#include "shared/uMemberChecks.h"
#include "shared/uQVAddinXMLUtils.h"
#include "standins/tasks/uTask.h"
#include "support/uSampleServer.h"
#include "uModelFixtures.h"

namespace qv::test {
namespace {

using namespace sample;
using standin::Names;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const wchar_t* kGetMembers = L"GetMembers2";
constexpr const wchar_t* kGetMetadata = L"GetMetaData2";
// Dimension and hierarchy joined by a dot, the form in which task parameters and SetCheckedMembers
// name a hierarchy.
constexpr const wchar_t* kTerritories = L"Территории.Районы";

// Works on the server's catalog instead of the fixed one: the base constructor loads kMetadata
// first, and this constructor then loads the same catalog object again through the connected
// provider. The process window is opened as well, because the tests read warnings and request
// counts from its lines.
class Refresh : public ModelTest {
protected:
    Refresh() {
        sheet.provider = server.Connect();
        catalog.Load(sheet.provider);
        ShowProcessWindow(sheet);
    }

    // With a parameter name the filter is bound after its list is set. If a parameter of that name
    // already exists for the hierarchy, the filter takes over that parameter's selection, and the
    // names in checked have no effect.
    TSheetFilter& AddTerritory(const Names& checked, const std::wstring& param = L"") {
        TSheetFilter& filter = AddFilter(sheet.AddCell(L"План", kBudgetCube, kPlan).filters, kTerritory,
                                         kTerritoryHierarchy, server.MemberList(kTerritory, checked));
        if (!param.empty()) {
            sheet.GetParams().AddDimensionParam(filter, param);
        }
        return filter;
    }

    // The catalog has to be loaded again after the server data changes; the refresh that follows
    // then asks for the members anew.
    void Reprocess() {
        server.Data().Reprocess(kTerritory);
        catalog.Load(sheet.provider);
    }

    // An empty list gives an empty array, which clears a selection, unlike a null Variant, which
    // leaves it alone.
    Variant UniqueNames(const Names& members) {
        Names names;
        for (const std::wstring& member : members) {
            names.push_back(server.Data().FindDimension(kTerritory).UniqueName(member));
        }
        return Variant::ArrayOfTexts(names);
    }

    // Each checked member comes as an array with the unique name at 0 and the plain name at 1. A
    // null result means that nothing is checked and gives an empty list.
    static Names CheckedIn(const TSheetFilter& filter) {
        Names names;
        if (const Variant pairs = filter.GetCheckedMembers(); !pairs.IsEmptyOrNull()) {
            for (const Variant& pair : pairs.AsArray()) {
                names.push_back(pair.AsArray().at(1).AsText());
            }
        }
        return names;
    }

    // The name goes into the XPath between single quotes, so it must not contain one. An absent
    // member gives an empty node, which tests as false.
    static XmlNode MemberOf(const TSheetFilter& filter, const std::wstring& name) {
        return SelectNode(filter.GetMembers(), L"//Member[@name='" + name + L"']");
    }

    // Counts the refreshes of the hierarchy that the process window reports, not calls to the
    // server: a refresh can be reported once while the server gets no GetMembers2 call.
    static std::ptrdiff_t ProviderRequests() {
        return std::ranges::count_if(ReadProcessWindow().lines, [](const ProcessReport::Line& line) {
            return Contains(line.text, L"Обновление измерения Территории.Районы");
        });
    }

    SampleServer server;
};

TEST_F(Refresh, LoadedCatalogSurvivesAFailureToFetchIt) {
    ASSERT_NE(catalog.Cubes().FindCube(kBudgetCube, kProviderId), nullptr);
    // Without this the earlier answer could be served from the cache, and the error set up on the
    // next line would not be met.
    sheet.provider.ClearCache();
    server.Always(kGetMetadata, standin::ExceptionResult(L"Занято"));
    catalog.Load(sheet.provider);
    EXPECT_TRUE(catalog.IsLoaded());

    TXMLCatalog fresh;
    fresh.Load(sheet.provider);
    EXPECT_FALSE(fresh.IsLoaded());

    // A provider that was never connected must not empty a loaded catalog either.
    catalog.Load(Provider());
    EXPECT_TRUE(catalog.IsLoaded());
}

// One slice feeds both sides: it picks the members checked in the filters and the figure that the
// server computes directly. The cell is the first element of the sheet, so its id is i1 and its
// value comes back in the attribute S_i1.
TEST_F(Refresh, QueryGivesTheFigureOfTheSelection) {
    TSheetSingleCell& cell = sheet.AddCell(L"План", kBudgetCube, kPlan);
    const standin::Slice slice{{kPeriod, {L"2008"}}, {kItem, {kAwkwardItem, L"Культура"}}};
    AddFilter(cell.filters, kPeriod, L"", server.MemberList(kPeriod, slice.at(kPeriod)));
    AddFilter(cell.filters, kItem, kItemHierarchy, server.MemberList(kItem, slice.at(kItem)));
    ASSERT_TRUE(cell.filters.Refresh(true));
    ASSERT_TRUE(cell.Validate());

    const XmlDocument data = ParseXML(sheet.provider.GetRecordsetData(kProviderId, cell.GetMDXQuery()).value());
    EXPECT_EQ(SelectNode(NodeOf(data), L"//row").attribute(L"S_i1").as_double(),
              server.Data().Figure(kBudgetCube, kPlan, slice));
}

// Four filters on one hierarchy share a single request, yet each keeps its own selection. The
// first refresh needs no member call at all; after the data is reprocessed one call serves all
// four, and a further refresh adds none.
TEST_F(Refresh, AsksOnceForAllFiltersAndKeepsEachSelection) {
    const TSheetFilter& north = AddTerritory({L"Заречный район"});
    // Set on the node directly. With influence on its children the district stays one choice, but
    // members that the server adds below it later are selected too, as Новое is.
    SetNodeAttributeInt(MemberOf(north, L"Заречный район"), L"influence", static_cast<int>(Influence::Children));
    const TSheetFilter& south = AddTerritory({L"Маяк", L"Лиманы"}, L"Юг");
    // Its own list has nothing checked; it gets Маяк and Лиманы from the parameter that the filter
    // before it created.
    const TSheetFilter& alsoSouth = AddTerritory({}, L"Юг");
    AddTerritory({L"Лиманы", L"Озерки"});

    sheet.GetSingleCells().Refresh(false);
    EXPECT_EQ(ProviderRequests(), 1);
    EXPECT_THAT(server.Calls(kGetMembers), IsEmpty());
    EXPECT_THAT(CheckedIn(north), ElementsAre(L"Заречный район"));

    standin::Dimension& territories = server.Data().FindDimension(kTerritory);
    territories.Add(*territories.Find(L"Заречный район"), L"Новое");
    // Two selections hold this member, the one of the parameter and the one of the last filter,
    // but the warning at the end names it once.
    territories.Remove(L"Лиманы");
    Reprocess();
    sheet.GetSingleCells().Refresh(false);
    EXPECT_EQ(server.Calls(kGetMembers).size(), 1u);
    EXPECT_THAT(CheckedIn(north), ElementsAre(L"Заречный район", L"Заречье", L"Ольховка", L"Новое"));
    EXPECT_THAT(CheckedIn(south), ElementsAre(L"Маяк"));
    EXPECT_THAT(CheckedIn(alsoSouth), ElementsAre(L"Маяк"));
    EXPECT_FALSE(MemberOf(south, L"Северный округ")) << "the list is packed";

    sheet.GetSingleCells().Refresh(false);
    EXPECT_EQ(server.Calls(kGetMembers).size(), 1u);
    EXPECT_THAT(ReadProcessWindow().Warnings(),
                ElementsAre(L"Выбранные элементы не найдены в измерении Территории.Районы и больше не учитываются: "
                            L"Лиманы;"));
}

// Some clicks in the members tree, and then what the editor does to a list that it stores.
void EditAtRandom(XmlNode list, std::mt19937& random, bool dropExcludedLevels) {
    // The level names are joined with $$$. There are three of them, which is why levels are drawn
    // from 0 to 2 below.
    MemberChecks checks(list, L"Округ$$$Район$$$Поселение");
    const std::vector<XmlNode> members = SelectNodeList(list, L"//Member");
    for (int click = 0; click < 12; ++click) {
        const XmlNode member = members[random() % members.size()];
        const int level = static_cast<int>(random() % 3);
        // Of ten outcomes, 0 to 3 are one kind of click each, 4 and 5 set a level state, and 6 to
        // 9 set an influence, so influences make up about four clicks in ten. Adding or moving a
        // draw changes every list that follows from the same seed.
        switch (random() % 10) {
            case 0: checks.ToggleChecked(member); break;
            case 1: checks.SetChildrenChecked(member, random() % 2 == 0, level == 0); break;
            case 2: checks.SetLevelMembersChecked(level, random() % 2 == 0); break;
            case 3: checks.InvertSelection(); break;
            case 4:
            case 5: checks.SetLevelState(level, static_cast<LevelState>(random() % 3)); break;
            default: SetInfluence(member, static_cast<Influence>(random() % 4));
        }
    }
    // The influences are stored before the level states are applied, because applying them may
    // take members out of the list.
    StoreInfluences(list);
    if (dropExcludedLevels) {
        ApplyLevelStates(list);
    }
}

// The seed is fixed, so a failing filter fails again on the next run. Filters with an even index
// also have their level states applied. The set keeps pointers to filters while more cells are
// added, so filters must stay at their addresses.
TEST_F(Refresh, PackingAndRenewingNeverChangeWhatIsSelected) {
    std::mt19937 random(1);
    std::vector<std::pair<const TSheetFilter*, std::wstring>> sets;
    for (int index = 0; index < 200; ++index) {
        const TSheetFilter& filter = AddTerritory({});
        EditAtRandom(filter.GetMembers(), random, index % 2 == 0);
        // Taken before packing, so that the comparison covers packing as well as refreshing.
        sets.emplace_back(&filter, filter.GetMDXSet());
        PackSelection(filter.GetMembers(), true);
    }
    for (int refreshes = 0; refreshes < 3; ++refreshes) {
        // Round 0 compares the packed lists without a refresh. Rounds 1 and 2 come after one and
        // two refreshes, which shows that renewing a renewed list changes nothing either.
        if (refreshes > 0) {
            sheet.GetSingleCells().Refresh(true);
        }
        for (const auto& [filter, set] : sets) {
            ASSERT_EQ(filter->GetMDXSet(), set) << filter->Id() << " after " << refreshes << " refreshes";
        }
    }
    EXPECT_THAT(ReadProcessWindow().Warnings(), IsEmpty());
}

TEST_F(Refresh, FailureWarnsAndLeavesTheSelection) {
    TSheetFilter& filter = AddTerritory({L"Маяк"});
    const std::wstring before = XMLText(filter.GetMembers());
    // Each failure must return false, leave the member list identical to the character and put its
    // message in the last line of the process window. The failures run from an error answer,
    // through an answer without members and a stopped server, to a provider that is not connected
    // or not there.
    const auto expectFailure = [&](const std::wstring& message) {
        EXPECT_FALSE(filter.Owner().Refresh(true));
        EXPECT_EQ(XMLText(filter.GetMembers()), before);
        EXPECT_TRUE(Contains(ReadProcessWindow().lines.back().text, message)) << ReadProcessWindow().Text();
    };
    server.Once(kGetMembers, standin::ExceptionResult(L"Куб занят"));
    expectFailure(L"Куб занят");
    server.Once(kGetMembers, standin::Result(L"<function_result/>"));
    expectFailure(L"Не удалось обновить измерение Территории.Районы;");
    // A cached answer would hide that the server has stopped.
    sheet.provider.ClearCache();
    server.Stop();
    expectFailure(L"Не удалось получить ответ сервера");
    sheet.provider = Provider::Create();
    expectFailure(L"Не установлено соединение с сервером.");
    sheet.provider = {};
    expectFailure(L"Не определен поставщик данных.");
}

TEST_F(Refresh, TaskGivesItsSelectionWhenItHasOneForTheHierarchy) {
    standin::Task task;
    // Being read-only, the task takes no new parameters, so the document cannot add its own where
    // a name does not match.
    task.Params().isReadOnly = true;
    task.Params().Add(
        {.name = L"Своё", .value = server.MemberList(kTerritory, {L"Озерки"}), .dimension = kTerritories});
    task.Params().Add({.name = L"Битое", .value = L"<Exception/>", .dimension = kTerritories});
    task.Params().Add({.name = L"Чужое", .value = server.MemberList(kPeriod, {L"2008"}), .dimension = kPeriod});
    // The first two cells share Своё and take Озерки from the task. Битое holds an error instead
    // of a list and Чужое belongs to another dimension, so those two cells keep Маяк.
    for (const wchar_t* param : {L"Своё", L"Своё", L"Битое", L"Чужое"}) {
        AddTerritory({L"Маяк"}, param);
    }
    sheet.taskContext = task.Context();
    Reopen();
    sheet.GetSingleCells().Refresh(false);
    for (int cell = 0; cell < 4; ++cell) {
        EXPECT_THAT(CheckedIn(FilterOf(cell)), ElementsAre(cell < 2 ? L"Озерки" : L"Маяк"));
    }
}

// The influence, the default value and the level state set first would each bring in members
// beyond the named ones. After the call only the named members count, for both filters of the
// parameter.
TEST_F(Refresh, CheckedMembersReplaceTheWholeSelectionOfAParameter) {
    const TSheetFilter& first = AddTerritory({L"Южный округ"}, L"Место");
    AddTerritory({}, L"Место");
    SetNodeAttributeInt(MemberOf(first, L"Южный округ"), L"influence", static_cast<int>(Influence::Descendants));
    StoreInfluences(first.GetMembers());
    SetNodeAttributeBool(MemberOf(first, L"Северный округ"), L"defaultvalue", true);
    SetNodeAttributeInt(GetLevelNode(first.GetMembers(), 1), L"levelstate", static_cast<int>(LevelState::AllMembers));

    // The unknown name is skipped. The result follows the order of the list, not of the request:
    // Заречье comes before Озерки.
    sheet.SetCheckedMembers(kTerritories, UniqueNames({L"Озерки", L"Нет такого", L"Заречье"}));
    // Null is no selection at all and leaves the previous one in place.
    sheet.SetCheckedMembers(kTerritories, Variant::Null());
    Reopen();
    sheet.GetSingleCells().Refresh(true);
    EXPECT_THAT(CheckedIn(FilterOf(1)), ElementsAre(L"Заречье", L"Озерки"));
    EXPECT_EQ(FilterOf(1).GetMDXSet(), L"[Территории].[Районы].[Заречье],[Территории].[Районы].[Озерки]");
    EXPECT_EQ(sheet.GetCheckedMembers(kTerritories).AsArray().at(0).AsArray().at(0).AsText(),
              L"[Территории].[Районы].[Заречье]");

    // An empty array does clear the selection, and reading it back gives null, the same as for a
    // hierarchy without a filter.
    sheet.SetCheckedMembers(kTerritories, UniqueNames({}));
    EXPECT_EQ(sheet.GetCheckedMembers(kTerritories).Type(), VT_NULL);
    EXPECT_EQ(sheet.GetCheckedMembers(kPeriod).Type(), VT_NULL);
}

TEST_F(Refresh, CheckedMembersAreNotDroppedForWantOfTheServer) {
    TSheetFilter& filter = AddTerritory({L"Лиманы", L"Маяк"});
    sheet.GetSingleCells().Refresh(true);
    sheet.provider.Disconnect();

    // Озерки is not in the current selection, so it cannot be set without the server. The call
    // throws before it changes anything, whereas the next one only narrows the selection and needs
    // no server.
    EXPECT_THROW(filter.SetCheckedMembers(UniqueNames({L"Маяк", L"Озерки"})), Error);
    EXPECT_THAT(CheckedIn(filter), ElementsAre(L"Лиманы", L"Маяк"));
    filter.SetCheckedMembers(UniqueNames({L"Маяк"}));
    EXPECT_THAT(CheckedIn(filter), ElementsAre(L"Маяк"));
    // Лиманы has left the selection, so no parent may still claim that all its children or
    // descendants are checked.
    EXPECT_FALSE(SelectNode(filter.GetMembers(), L"//Member[@allchildrenchecked or @alldescendantschecked]"));
}

}  // namespace
}  // namespace qv::test
