#include "office/uExcel.h"

namespace qv::excel {

Application Range::Application() const {
    return Get<excel::Application>(L"Application");
}

DefinedName Range::Name() const {
    return Get<DefinedName>(L"Name");
}

Application Worksheet::Application() const {
    return Get<excel::Application>(L"Application");
}

Workbook Worksheet::Parent() const {
    return Get<Workbook>(L"Parent");
}

void Worksheet::Protect(const std::wstring& password) const {
    Call(L"Protect", password, Named{L"DrawingObjects", true}, Named{L"Contents", true}, Named{L"Scenarios", true},
         Named{L"UserInterfaceOnly", false}, Named{L"AllowFormattingCells", true},
         Named{L"AllowFormattingColumns", true}, Named{L"AllowFormattingRows", true},
         Named{L"AllowInsertingColumns", false}, Named{L"AllowInsertingRows", false},
         Named{L"AllowInsertingHyperlinks", false}, Named{L"AllowDeletingColumns", true},
         Named{L"AllowDeletingRows", true}, Named{L"AllowSorting", false}, Named{L"AllowFiltering", false},
         Named{L"AllowUsingPivotTables", false});
}

}  // namespace qv::excel
