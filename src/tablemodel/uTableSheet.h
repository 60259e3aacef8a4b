// A sheet together with its table. In Word the table stays empty; a worksheet host fills it.
#pragma once

#include "model/uSheetObjectModel.h"
#include "tablemodel/uSheetAxes.h"
#include "tablemodel/uSheetTotals.h"

namespace qv {

class TTableSheet : public TSheetInterface {
public:
    TSheetTotalCollection& GetTotals() final { return totals_; }
    TSheetAxisCollection& GetRows() final { return rows_; }
    TSheetAxisCollection& GetColumns() final { return columns_; }

protected:
    TTableSheet() = default;

private:
    TSheetTotalCollection totals_{*this};
    TSheetAxisCollection rows_{*this, true};
    TSheetAxisCollection columns_{*this, false};
};

}  // namespace qv
