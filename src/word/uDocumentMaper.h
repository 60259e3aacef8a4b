// The add-in's one model object: it puts the values of the indicators into the text.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "shared/uMDXLog.h"
#include "word/uDocumentLogic.h"

namespace qv {

// What one refresh fetches only once. No field may be inserted or deleted while it is in use.
struct RefreshRun {
    explicit RefreshRun(const word::Document& document) : fields(document) {}

    VariableFields fields;
    MDXLog log;
    // By provider id and query, so that indicators that differ only in their aliases are asked for once.
    std::map<std::pair<std::wstring, std::wstring>, std::wstring> valueCache;
};

// The outcome of placing one value. The error text is empty when the indicator or its field is not there.
struct Placement {
    bool placed = false;
    std::wstring errorText{};

    explicit operator bool() const { return placed; }
};

// The forms without a run are for a command that makes one such call.
class TDocumentMaper final : public TDocumentLogic {
public:
    // Drops the indicators whose fields are gone from the text, with their variables. The caller saves the model.
    bool CollectGarbage(RefreshRun& run);
    bool CollectGarbage();

    // Reports its own failure, after which the field shows its old figure. An index past the end raises.
    Placement RefreshSingleCell(int index, RefreshRun& run);
    Placement RefreshSingleCell(int index);

private:
    void PlaceValue(const TSheetSingleCell& cell, RefreshRun& run);
    std::wstring FetchValue(const TSheetSingleCell& cell, RefreshRun& run);
    std::wstring QueryValue(const TSheetSingleCell& cell, const std::wstring& query) const;
};

}  // namespace qv
