#pragma once

#include "model/uSheetSingleCells.h"
#include "platform/uGuard.h"
#include "word/uDocumentFields.h"

namespace qv {

// The field of a new indicator, at the cursor. Unless it is kept it leaves the text again: no refresh would ever
// reach a figure that the stored model does not know.
class [[nodiscard]] NewField {
public:
    NewField(const word::Document& document, const TSheetSingleCell& cell)
        : field_(InsertVariableField(document.ActiveWindow().Selection().Range(), cell.GetRangeName(),
                                     cell.GetCaption())) {}
    NewField(const NewField&) = delete;
    NewField& operator=(const NewField&) = delete;
    ~NewField() { Remove(); }

    void Keep() { field_ = {}; }
    void Remove() {
        Attempt([&] { DeleteField(std::exchange(field_, {})); });
    }

private:
    word::Field field_;
};

}  // namespace qv
