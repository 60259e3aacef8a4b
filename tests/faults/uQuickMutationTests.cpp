// The same kinds of damaged text with no Word around them. That is quick enough for tens of thousands of inputs, and
// every one of them meets the operations that otherwise only the editor's buttons reach.
#include <gmock/gmock.h>

#include "faults/uSeededRun.h"
#include "platform/uGuard.h"
#include "shared/uAddinNames.h"
#include "shared/uMemberChecks.h"
#include "shared/uQVAddinXMLUtils.h"
#include "standins/server/uDocuments.h"
#include "support/sheet/uTestSheet.h"
#include "support/uSampleServer.h"
#include "support/uShortcuts.h"
#include "word/uValueText.h"

namespace qv::test {
namespace {

using testing::AnyOf;
using Texts = std::vector<std::wstring>;

// The count for each test here unless the environment overrides it in ForEachSeed.
constexpr int kShortRun = 500;

// The sheet holds the plan indicator at index 0, the actual one at index 1 and a constant at index
// 2. Tests address them by these positions, so a change of order in the constructor must be
// carried into them.
class QuickMutation : public testing::Test {
protected:
    QuickMutation() {
        catalog.Load(NodeOf(ParseXML(metadata)));
        sheet.catalog = &catalog;
        for (const wchar_t* measure : {sample::kPlan, sample::kActual}) {
            TSheetSingleCell& cell = sheet.AddCell(measure, sample::kBudgetCube, measure);
            cell.SetFormat(FormatKind::Currency);
            sheet.GetParams().AddDimensionParam(AddFilter(cell.filters, sample::kPeriod, L"", Packed(periods)), L"Год");
        }
        // The second indicator gets this filter after the period one, so it is filter 1 of
        // indicator 1. AnyMemberListCanBeWorkedOn replaces its members by that index.
        AddFilter(sheet.GetSingleCells().GetItem(1).filters, sample::kTerritory, sample::kTerritoryHierarchy,
                  Packed(territories));
        sheet.AddConstCell(L"Курс").MakeConst();
        sheet.SaveMetadata();
        // The undamaged baseline. Rounds that damage metadata start from a copy of it, because a
        // round may save its own damage into sheet.items.
        stored = sheet.items;
    }

    static std::wstring Packed(const std::wstring& text) {
        const XmlDocument list = ParseXML(text);
        PackSelection(*list, true);
        return XMLText(*list);
    }

    // What a refresh would ask the server for each indicator.
    Texts Queries() {
        // The text of the query stands for what an indicator means, so two lists compare equal
        // when nothing that reaches the server has changed.
        Texts queries;
        for (const TSheetSingleCell& cell : sheet.GetSingleCells()) {
            // The hint is built only to run that code on damaged data; its text is dropped.
            cell.GetHint();
            const bool valid = cell.Validate().valid;
            // GetMDXQuery throws for an indicator that fails validation, so the marker takes its
            // place and keeps the list at one entry for each indicator.
            queries.push_back(!valid ? L"invalid" : cell.IsFromCube() ? cell.GetMDXQuery() : L"constant");
        }
        return queries;
    }

    // Declared first because the initialisers of metadata, periods and territories below call it.
    SampleServer server;
    const std::wstring metadata = standin::MetadataDocument(server.Data());
    const std::wstring periods = server.MemberList(sample::kPeriod, {L"2008"});
    const std::wstring territories = server.MemberList(sample::kTerritory, {L"Заречье", L"Южный округ"});
    TXMLCatalog catalog;
    MemorySheet sheet;
    std::map<std::wstring, std::wstring> stored;
};

TEST_F(QuickMutation, AModelThatLoadsMeansTheSameAfterASave) {
    ForEachSeed(kShortRun, [&](Mutator& mutator) {
        sheet.items = stored;
        sheet.items[MetadataPropertyName] = mutator.Mutate(stored[MetadataPropertyName]);
        // A text that cannot be loaded ends the round. One that does load, however odd, must
        // survive a save and a second load with the same queries.
        if (Attempt([&] { sheet.LoadMetadata(); })) {
            const Texts queries = Queries();
            sheet.SaveMetadata();
            sheet.LoadMetadata();
            EXPECT_EQ(Queries(), queries);
        }
    });
}

TEST_F(QuickMutation, MetadataStopsAQueryOrLeavesItAlone) {
    // Taken while the catalog is still sound, since each round replaces the catalog.
    const Texts sound = Queries();
    ForEachSeed(kShortRun, [&](Mutator& mutator) {
        catalog.Load(NodeOf(ParseXML(mutator.Mutate(metadata))));
        sheet.items = stored;
        sheet.LoadMetadata();
        // Damage may disable an indicator but never make it ask something else. The constant needs
        // no cube, so its entry must stay the same.
        EXPECT_THAT(Queries(),
                    testing::ElementsAre(AnyOf(sound[0], L"invalid"), AnyOf(sound[1], L"invalid"), sound[2]));
    });
}

TEST_F(QuickMutation, AnyMemberListCanBeWorkedOn) {
    ForEachSeed(kShortRun, [&](Mutator& mutator) {
        XmlDocument saved = ParseXML(Packed(territories));
        XmlDocument list = ParseXML(territories);
        // Damages either the saved selection or the fresh list and leaves the other whole. The
        // reference makes the assignment below replace the document itself, which is why root is
        // taken only afterwards.
        XmlDocument& damaged = mutator.Below(2) == 0 ? saved : list;
        damaged = ParseXML(mutator.Mutate(XMLText(*damaged)));
        const XmlNode root = NodeOf(list);
        TransferSelection(NodeOf(saved), root);

        MemberChecks checks(root, L"Округ$$$Район$$$Поселение");
        std::vector<XmlNode> shown = GetTreeChildren(checks.Members());
        // Walks the tree breadth first while appending to the same vector: {A, B} becomes {A, B,
        // C} once A's child C is found. The loop needs an index, because growth would invalidate
        // iterators.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            checks.ImageIndex(shown[i]);
            std::ranges::copy(GetTreeChildren(shown[i]), std::back_inserter(shown));
        }
        // Damage can leave no members at all, and Below(0) would divide by zero.
        if (!shown.empty()) {
            checks.ToggleChecked(shown[mutator.Below(shown.size())]);
            SetInfluence(shown[mutator.Below(shown.size())], static_cast<Influence>(mutator.Below(4)));
            // Levels 0 to 2 match the three names given to MemberChecks above.
            checks.SetLevelState(static_cast<int>(mutator.Below(3)), static_cast<LevelState>(mutator.Below(3)));
            FindNextChecked(checks.Members(), shown.back(), mutator.Below(2) == 0);
        }
        UpdateCheckedFlags(root);
        StoreInfluences(root);
        ApplyLevelStates(root);
        PackSelection(root, true);

        sheet.GetSingleCells().GetItem(1).filters.GetItem(1).SetMembers(root);
        const Texts queries = Queries();
        sheet.SaveMetadata();
        sheet.LoadMetadata();
        EXPECT_EQ(Queries(), queries);
    });
}

TEST_F(QuickMutation, AnAnswerGivesADocumentOrAnError) {
    const DirectLine line(server);
    const Provider provider = server.Connect();
    const TSheetSingleCell& cell = sheet.GetSingleCells().GetItem(0);
    const std::wstring query = cell.GetMDXQuery();
    ForEachSeed(kShortRun, [&](Mutator& mutator) {
        server.ForgetCalls();
        server.Once(L"GetRecordsetData2", std::bind_front(&Mutator::MutateAnswer, &mutator));
        const auto answer = provider.GetRecordsetData(sample::kProviderId, query);

        // Exactly one of the two must hold: an answer, or an error text.
        ASSERT_NE(answer.has_value(), !provider.LastError().empty());
        // Without an answer the document is empty and row is a null node, so the formatter also
        // meets a missing value and must still show something.
        const XmlDocument data = ParseXML(answer.value_or(L""));
        const XmlNode row = NodeOf(data).first_element_by_path(L"function_result/data/row");
        EXPECT_NE(FormatValue(cell, GetNodeAttribute(row, cell.GetAlias().c_str())).shown, L"");
    });
}

}  // namespace
}  // namespace qv::test
