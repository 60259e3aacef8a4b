// The log of changes that a worksheet keeps in a custom property, newest event first.
#pragma once

#include <string>

#include "model/uSheetTable.h"

namespace qv {

inline constexpr const wchar_t* HistoryPropertyName = L"norvel_SheetHistory";

class TSheetHistory final : public TSheetHistoryInterface {
public:
    // Does nothing for no sheet. A stored text that is no log raises, and stays as it is.
    void AddEvent(const excel::Worksheet& sheet, HistoryEventType type, bool success,
                  const std::wstring& text) override;
};

}  // namespace qv
