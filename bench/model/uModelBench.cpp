// The model's cost must grow in proportion to the number of indicators.
#include "bench/support/uBench.h"
#include "support/sheet/uTestSheet.h"
#include "support/uSampleServer.h"

namespace qv::bench {
namespace {

using namespace test::sample;

// Each indicator has three filters, of which one is bound to the parameter that all of them share.
double ReadValidateAndWrite(int indicators, test::SampleServer& server, const TXMLCatalog& catalog) {
    const std::wstring periods = server.MemberList(kPeriod, {L"2008"});
    const std::wstring territories = server.MemberList(kTerritory, {L"Маяк", L"Озерки"});
    const std::wstring items = server.MemberList(kItem, {L"Культура"});
    test::MemorySheet sheet;
    sheet.catalog = &catalog;
    for (int index = 0; index < indicators; ++index) {
        TSheetFilterCollection& filters = sheet.AddCell(std::to_wstring(index), kBudgetCube, kPlan).filters;
        sheet.GetParams().AddDimensionParam(test::AddFilter(filters, kPeriod, L"", periods), L"Год");
        test::AddFilter(filters, kTerritory, kTerritoryHierarchy, territories);
        test::AddFilter(filters, kItem, kItemHierarchy, items);
    }
    // Documents hold their selections packed.
    sheet.provider = server.Connect();
    sheet.GetSingleCells().Refresh(true);
    sheet.SaveMetadata();

    return Seconds([&] {
        sheet.LoadMetadata();
        if (sheet.GetSingleCells().Count() != indicators || !sheet.GetSingleCells().Validate()) {
            throw Error(L"The model was not read back whole");
        }
        sheet.SaveMetadata();
    });
}

}  // namespace

void Run(Report& report) {
    test::SampleServer server;
    TXMLCatalog catalog;
    catalog.Load(server.Connect());
    const double few = ReadValidateAndWrite(500, server, catalog);
    const double many = ReadValidateAndWrite(5000, server, catalog);
    report.Line("model: read, validate and write 5,000 indicators against 500", many / few, 15);
}

}  // namespace qv::bench
