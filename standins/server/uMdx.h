// The MDX of indicators:
//
//   [WITH {MEMBER name AS 'AGGREGATE({member,...})' | MEMBER name AS 'measure'}]
//   SELECT {measure} on Axis(0) FROM cube [WHERE (member, ...)]
#pragma once

#include "standins/server/uWarehouse.h"

namespace qv::standin {

struct QueryResult {
    std::wstring column;
    std::optional<double> figure;
};

// Raises for any other text, for a name that the warehouse lacks, and for a tuple that names a dimension twice.
QueryResult RunQuery(Warehouse& warehouse, const std::wstring& query);

}  // namespace qv::standin
