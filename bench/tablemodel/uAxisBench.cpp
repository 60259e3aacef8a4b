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

    double SecondsToBuild(std::size_t rowCount) {
        XmlDocument axis;
        const double seconds = Seconds([&] { axis = GetRows().BuildAxis(); }, [&] { axis.reset(); }, 9);
        if (SelectNodeList(NodeOf(axis), L"//Member[@memberleaf='1']").size() != rowCount) {
            throw Error(L"The axis has the wrong number of rows");
        }
        return seconds;
    }

private:
    TXMLCatalog catalog_;
};

double CrossJoinSeconds(int rowCount) {
    Table table;
    table.AddRowElement(rowCount / 100);
    table.AddRowElement(100);
    return table.SecondsToBuild(rowCount);
}

// Each member has data with just one member of the other element, so the cross join is the square of the data.
double DataDrivenSeconds(int rowCount) {
    Table table;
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
    return table.SecondsToBuild(rowCount);
}

}  // namespace

void Run(Report& report) {
    WriteRegistryBool(ExcelAddInKey, L"LogEnable", false);
    report.Line("Cross-joined axis, 100,000 rows / 10,000", CrossJoinSeconds(100'000) / CrossJoinSeconds(10'000), 15);
    report.Line("Data-driven axis, 10,000 data rows / 1,000", DataDrivenSeconds(10'000) / DataDrivenSeconds(1'000), 15);
}

}  // namespace qv::bench
