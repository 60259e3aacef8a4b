#include <algorithm>
#include <array>
#include <span>

#include "bench/support/uBench.h"
#include "shared/uMemberList.h"
#include "shared/uQVAddinRegUtils.h"
#include "support/sheet/uTestSheet.h"

namespace qv::bench {
namespace {

constexpr const wchar_t* kMetadata =
    LR"(<function_result><SharedDimensions>
  <Dimension name="Статья"><Hierarchy all_member="[Все]">
    <Levels><Level name="Группа"/><Level name="Элемент"/></Levels>
  </Hierarchy></Dimension></SharedDimensions><Cubes><Cube name="Бюджет"/></Cubes></function_result>)";

std::wstring UniqueName(int index) {
    return L"[Статья].[Элемент " + std::to_wstring(index) + L"]";
}

void AppendMember(XmlNode parent, const std::wstring& uniqueName, int localId) {
    const XmlNode member = AppendChildElement(parent, L"Member");
    SetNodeAttribute(member, L"name", uniqueName);
    SetNodeAttribute(member, L"unique_name", uniqueName);
    SetNodeAttributeInt(member, L"local_id", localId);
    SetNodeAttributeBool(member, L"checked", true);
}

class Table : public test::MemorySheet {
public:
    Table() {
        catalog_.Load(*ParseXML(kMetadata));
        catalog = &catalog_;
    }

    AxisConditions CollectAxisInfo(const TSheetAxisCollectionInterface&, bool) override {
        return {{L"@IsRowLeaf", L"@IsRowLeaf"}, {L"", L""}};
    }

    // The leaves come in groups of ten, each with a summary.
    const TSheetAxisElement& AddRowElement(int leaves) {
        const XmlDocument list = ParseXML(
            LR"(<function_result><Levels><Level name="Группа" levelstate="1"/>
            <Level name="Элемент" levelstate="1"/></Levels><Members/></function_result>)");
        for (int index = 0; index < leaves; ++index) {
            if (index % 10 == 0) {
                AppendMember(GetMembersNode(*list), UniqueName(index) + L".Parent", index);
            }
            AppendMember(GetMembersNode(*list).last_child(), UniqueName(index), index);
        }
        TSheetAxisElement& element = GetRows().Add();
        element.providerId = GetDefaultProviderId();
        element.dimensionName = L"Статья";
        element.SetMembers(*list);
        element.UpdateLevels();
        return element;
    }

private:
    TXMLCatalog catalog_;
};

void FillCrossJoined(Table& table, int rowCount) {
    table.AddRowElement(rowCount / 100);
    table.AddRowElement(100);
}

// Each member has data with just one member of the other element, so the cross join is the square of the data.
void FillDataDriven(Table& table, int rowCount) {
    table.sheetMode = SheetMode::DataDriven;
    table.GetRows().hideEmpty = true;
    const std::wstring total = table.GetTotals().Add().GetAlias();
    const std::wstring first = table.AddRowElement(rowCount).GetAlias();
    const std::wstring second = table.AddRowElement(rowCount).GetAlias();
    table.cellsetData = ParseXML(L"<function_result><data/></function_result>");
    for (int index = 0; index < rowCount; ++index) {
        const XmlNode row = AppendChildElement(table.cellsetData->document_element().first_child(), L"row");
        SetNodeAttribute(row, first.c_str(), UniqueName(index));
        SetNodeAttribute(row, second.c_str(), UniqueName(index * 7 % rowCount));
        SetNodeAttributeInt(row, total.c_str(), index);
        SetNodeAttributeBool(row, L"IsRowLeaf", true);
    }
}

// The axes are freed together at the end, so that each turn starts with the same free memory.
double SecondsToBuild(std::span<Table> tables, int rowCount) {
    std::vector<XmlDocument> axes;
    const auto build = [&] {
        for (Table& table : tables) {
            axes.push_back(table.GetRows().BuildAxis());
        }
    };
    const double seconds = Seconds(build, {}, 1);
    int built = 0;
    for (const XmlDocument& axis : axes) {
        ForEachMember(NodeOf(axis), [&](XmlNode member) { built += HasAttributeValue(member, L"memberleaf", L"1"); });
    }
    Require(built == rowCount, L"The axis has the wrong number of rows");
    return seconds;
}

// The cost of an axis over that of one with a tenth of its rows. A single small build would slip between the
// interruptions of a busy machine and reuse warm memory, which the large one cannot. So ten small tables are timed
// together, in turns with the large one, and the middle ratio counts.
double Growth(void (*fill)(Table&, int), int rowCount) {
    constexpr int kFactor = 10;
    std::array<Table, 1> large;
    std::array<Table, kFactor> small;
    fill(large[0], rowCount);
    for (Table& table : small) {
        fill(table, rowCount / kFactor);
    }
    std::array<double, 7> ratios{};
    for (double& ratio : ratios) {
        const double smallSeconds = SecondsToBuild(small, rowCount) / kFactor;
        ratio = SecondsToBuild(large, rowCount) / smallSeconds;
    }
    std::ranges::sort(ratios);
    return ratios[ratios.size() / 2];
}

}  // namespace

void Run(Report& report) {
    WriteRegistryBool(ExcelAddInKey, L"LogEnable", false);
    report.Line("Cross-joined axis, 100,000 rows / 10,000", Growth(FillCrossJoined, 100'000), 15);
    report.Line("Data-driven axis, 10,000 data rows / 1,000", Growth(FillDataDriven, 10'000), 15);
}

}  // namespace qv::bench
