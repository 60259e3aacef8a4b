#include "support/uExcelDriver.h"

#include "platform/uGuard.h"
#include "shared/uAddinNames.h"
#include "shared/uExcelUtils.h"
#include "standins/workbook/uArea.h"

namespace qv::test {

ExcelDriver::ExcelDriver() : ExcelDriver(CreateExcelApplication()) {}

// The base counts the live objects first, so the workbook added here is not in its baseline.
ExcelDriver::ExcelDriver(const excel::Application& application)
    : OfficeInstruments(application),
      application_(application),
      workbook_(application.Workbooks().Call<excel::Workbook>(L"Add")) {}

ExcelDriver::~ExcelDriver() {
    Attempt([this] {
        // Quit is itself an Office call, so a failure that a test left set could stop it.
        StopFailing();
        application_.Quit();
        Door().Call(L"Reset");
    });
}

excel::Worksheet ExcelDriver::AddSheet(const std::wstring& name) const {
    const auto sheet = workbook_.Get<Automation>(L"Sheets").Call<excel::Worksheet>(L"Add");
    sheet.Put(L"Name", name);
    return sheet;
}

std::vector<std::wstring> ExcelDriver::SiblingJournal() const {
    std::vector<std::wstring> lines;
    for (const Variant& line : Door().Get<Variant>(L"SiblingJournal").AsArray()) {
        lines.push_back(line.AsText());
    }
    return lines;
}

excel::Range RangeAt(const excel::Worksheet& sheet, const std::wstring& address) {
    // "R2C3:R10C5" gives the corner cells (2, 3) and (10, 5). An address that does not parse
    // raises here.
    const standin::Area area = standin::ParseR1C1(address).value();
    return sheet.Range(sheet.Cell(area.top, area.left), sheet.Cell(area.bottom, area.right));
}

excel::Range NameRange(const excel::Worksheet& sheet, const std::wstring& name, const std::wstring& address) {
    const excel::Range range = RangeAt(sheet, address);
    sheet.Names().Add(name, range, true);
    return range;
}

std::vector<std::wstring> NamesOf(const excel::Worksheet& sheet) {
    std::vector<std::wstring> names;
    for (const excel::DefinedName& name : sheet.Names().All()) {
        names.push_back(TextAfterExclamation(name.Name()));
    }
    return names;
}

}  // namespace qv::test
