#include "standins/demo/uSampleReport.h"

#include <cmath>

#include "platform/uText.h"
#include "shared/uNumbers.h"
#include "standins/workbook/uWorkbook.h"
#include "support/uReportBuilder.h"
#include "support/uSandbox.h"
#include "support/uWordDriver.h"

namespace qv::standin {
namespace {

using test::StoredFilter;
using test::StoredFormat;
using test::StoredIndicator;

const std::wstring kSheet = L"Разделы";
const std::wstring kTableName = L"Норвел_Таблица";
const std::wstring kYear = L"2008";

StoredFilter ReportYear() {
    return {sample::kPeriod, {kYear}, L"Отчетный год"};
}

StoredIndicator Thousands(const wchar_t* name, const wchar_t* measure, std::vector<StoredFilter> filters = {}) {
    filters.push_back(ReportYear());
    return {.name = name, .measure = measure, .filters = std::move(filters), .digits = 1, .inThousands = true};
}

void WriteText(test::ReportBuilder& report) {
    report.Text(L"Отчет об исполнении областного бюджета\nРасходы на социальную сферу в ");
    const std::wstring year = report.Constant(L"Год отчета", kYear);
    report.Text(L" году утверждены в сумме ");
    report.Indicator(Thousands(L"План расходов", sample::kPlan));
    report.Text(L" тыс. руб. и исполнены в сумме ");
    const std::wstring spent = report.Indicator(Thousands(L"Кассовые расходы", sample::kActual));
    report.Text(L" тыс. руб. Коэффициент исполнения плана составил ");
    report.Indicator({.name = L"Коэффициент исполнения",
                      .measure = sample::kExecution,
                      .filters = {ReportYear()},
                      .format = StoredFormat::Percent,
                      .digits = 1,
                      .isCalculationResult = true});

    report.Text(L".\nНа образование направлено ");
    const StoredFilter education{sample::kItem, {L"Образование"}};
    report.Indicator(Thousands(L"Образование", sample::kActual, {education}));
    report.Text(L" тыс. руб., из них в Северном округе – ");
    report.Indicator(Thousands(L"Образование, Северный округ", sample::kActual,
                               {education, {sample::kTerritory, {L"Северный округ"}}}));
    report.Text(L" тыс. руб. Налоговые поступления за тот же период составили ");
    StoredIndicator taxes = Thousands(L"Налоговые поступления", sample::kReceived);
    taxes.cube = sample::kTaxCube;
    report.Indicator(taxes);

    report.Text(L" тыс. руб.\nРасходы ");
    report.Copy(year);
    report.Text(L" года (");
    report.Copy(spent);
    report.Text(L" тыс. руб.) распределились по разделам так:\n");
}

// The sheet has empty figures until the sibling add-in refreshes it.
std::wstring WriteWorkbook(Warehouse& data) {
    TextRows stale{{L"Раздел", L"План, тыс. руб.", L"Факт, тыс. руб."}};
    TextRows fresh = stale;
    for (const wchar_t* section : {L"Образование", L"Культура", L"Здравоохранение"}) {
        const auto thousands = [&](const wchar_t* measure) {
            const Slice slice{{sample::kPeriod, {kYear}}, {sample::kItem, {section}}};
            const long long tenths = std::llround(data.Figure(sample::kBudgetCube, measure, slice).value() / 100);
            return FormatNumberText(std::to_wstring(tenths / 10) + L',' + std::to_wstring(tenths % 10), 1);
        };
        stale.push_back({section, test::kUnrefreshedText, test::kUnrefreshedText});
        fresh.push_back({section, thousands(sample::kPlan), thousands(sample::kActual)});
    }

    Workbook workbook;
    Sheet& sheet = workbook.AddSheet(kSheet);
    sheet.SetValues({1, 1}, stale);
    sheet.SetServerValues({1, 1}, fresh);
    sheet.names = {{kTableName, {1, 1, 4, 3}}, {L"Норвел_Заголовок_Таблицы", {1, 1, 1, 3}}};
    const std::wstring path = test::SandboxPath(L"Расходы по разделам.xls");
    SaveWorkbook(workbook, path);
    return path;
}

void PasteSheet(const word::Document& document, const std::wstring& workbook) {
    const std::wstring code = L" LINK Excel.Sheet.8 \"" + ReplaceAll(workbook, L"\\", L"\\\\") + L"\" \"" + kSheet +
                              L'!' + kTableName + L"\" \\f 4 \\h ";
    document.Fields().AddWithCode(test::WordDriver::EndOf(document), code);
}

}  // namespace

std::wstring WriteSampleReport(test::SampleServer& server) {
    const test::WordDriver word;
    const word::Document document = word.NewDocument();
    test::ReportBuilder report(server, document);
    WriteText(report);
    PasteSheet(document, WriteWorkbook(server.Data()));
    report.Text(L"\nНачальник бюджетного отдела: ");
    report.Constant(L"Начальник отдела", L"Иванова Е. П.", StoredFormat::Text);
    report.Store();

    word.SaveAs(document, L"Отчет об исполнении бюджета.doc");
    return document.FullName();
}

}  // namespace qv::standin
