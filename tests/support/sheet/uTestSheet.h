// Sheets for tests of the model and of the table. Link the library test_sheet.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tablemodel/uTableSheet.h"

namespace qv::test {

// Hosted by a worksheet, in whose custom properties it keeps its model and its member lists.
class TestSheet : public TTableSheet {
public:
    explicit TestSheet(const excel::Worksheet& host) { hostSheet = host; }

    // "metadata" with "innerdata" and each collection.
    void SaveMetadata() override;
    // Empties the model and reads what is stored.
    void LoadMetadata();

    // An indicator of that measure, of the default provider.
    TSheetSingleCell& AddCell(const std::wstring& name, const std::wstring& cube, const std::wstring& measure);
    TSheetSingleCell& AddConstCell(const std::wstring& name);

private:
    std::vector<TSheetCollection*> GetCollections();
};

// Has no worksheet, like a Word document, and keeps its texts in memory.
class MemorySheet : public TestSheet {
public:
    MemorySheet() : TestSheet({}) {}

    void StoreXml(XmlNode node, const std::wstring& name) override;
    XmlDocument LoadXml(const std::wstring& name) override;

    std::map<std::wstring, std::wstring> items;
    // The name of each call, in order.
    std::vector<std::wstring> stores;
    std::vector<std::wstring> loads;
};

// A filter of the default provider with that member list; with none for an empty text.
TSheetFilter& AddFilter(TSheetFilterCollection& filters, const std::wstring& dimension, const std::wstring& hierarchy,
                        const std::wstring& memberList);

}  // namespace qv::test
