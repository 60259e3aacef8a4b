// A workbook as the sibling add-in prepares it, for the tests and the demonstration of pasted sheets.
#pragma once

#include "standins/workbook/uWorkbook.h"

namespace qv::test {

inline constexpr const wchar_t* kSampleSheet = L"Расходы";
inline constexpr const wchar_t* kSampleRange = L"Норвел_Таблица";

// The table as Word shows it, before and after the sibling add-in's refresh.
inline constexpr const wchar_t* kStaleSampleTable = L"Раздел\tПлан\n\tтыс. руб.\nОбразование\t410\nКультура\t75";
inline constexpr const wchar_t* kFreshSampleTable = L"Раздел\tПлан\n\tтыс. руб.\nОбразование\t455\nКультура\t80";

// One sheet, whose table lies in R2C1:R5C2 and has two heading rows. Its names are the table's and the heading's.
standin::Workbook SampleWorkbook();

// Writes a file of that name into the sandbox and gives its path.
std::wstring WriteWorkbook(const std::wstring& fileName, const standin::Workbook& workbook = SampleWorkbook());

}  // namespace qv::test
