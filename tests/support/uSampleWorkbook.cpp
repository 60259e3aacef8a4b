/*
 * Builds the sample workbook in memory and saves workbooks into the sandbox. The figures here must
 * agree with the stale and fresh tables in the header.
 */
#include "support/uSampleWorkbook.h"

#include "support/uSandbox.h"

namespace qv::test {

standin::Workbook SampleWorkbook() {
    standin::Workbook workbook;
    standin::Sheet& sheet = workbook.AddSheet(kSampleSheet);
    sheet.SetValues({1, 1}, {{L"Расходы бюджета"},
                             {L"Раздел", L"План"},
                             {L"", L"тыс. руб."},
                             {L"Образование", L"410"},
                             {L"Культура", L"75"}});
    // From R4C2 down, 455 stands against 410 and 80 against 75.
    sheet.SetServerValues({4, 2}, {{L"455"}, {L"80"}});
    // Areas are top, left, bottom, right. The title in row 1 lies outside both.
    sheet.names = {{kSampleRange, {2, 1, 5, 2}}, {L"Норвел_Заголовок_Таблицы", {2, 1, 3, 2}}};
    return workbook;
}

std::wstring WriteWorkbook(const std::wstring& fileName, const standin::Workbook& workbook) {
    const std::wstring path = SandboxPath(fileName);
    standin::SaveWorkbook(workbook, path);
    return path;
}

}  // namespace qv::test
