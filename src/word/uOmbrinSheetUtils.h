// The refresh of pasted sheets: the sibling add-in refreshes each workbook in a hidden Excel, then Word reads it again.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "contracts/uTools.h"
#include "office/uWord.h"

namespace qv {

class HiddenExcel;

// Serves one command. Each run opens a process of its own in the process window and reports its failures there.
class TOmbrinSheetUtils {
public:
    // The task context is the document's; null when it has none.
    TOmbrinSheetUtils(word::Document document, ProcessForm processForm, HWND parent, ComPtr<IUnknown> taskContext);

    // True when every sheet was refreshed, and for a document without any.
    bool RefreshAllSheets() const;
    // Every field with that sheet tag.
    bool RefreshOneSheet(const std::wstring& tag) const;

private:
    // The number of heading rows for each sheet tag.
    using HeadingRows = std::map<std::wstring, int>;

    bool RunSheetRefresh(const std::vector<word::Field>& fields) const;
    bool RefreshSheetList(const HiddenExcel& excel, const std::vector<word::Field>& fields) const;
    bool RefreshWorkbook(const HiddenExcel& excel, const word::Field& field, int& headingRows) const;
    bool RefreshSheetInExcel(const HiddenExcel& excel, const std::wstring& sheet) const;
    bool RelinkSheetFields(const std::vector<word::Field>& fields) const;
    void SetHeadingRowsForSheets(const std::vector<word::Field>& fields, const HeadingRows& headings) const;

    word::Document document_;
    ProcessForm processForm_;
    HWND parent_;
    ComPtr<IUnknown> taskContext_;
};

}  // namespace qv
