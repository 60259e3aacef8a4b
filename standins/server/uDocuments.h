// The documents that the server delivers, as XML text.
#pragma once

#include "standins/server/uWarehouse.h"

namespace qv::standin {

std::wstring MetadataDocument(const Warehouse& warehouse);

// With the given levels (all for none) and properties, and nothing checked.
std::wstring MemberListDocument(const Dimension& dimension, const Names& levels, const Names& properties);

// These two raise for a query that the server cannot read or answer.
std::wstring RecordsetDocument(Warehouse& warehouse, const std::wstring& query);
std::wstring CellsetDocument(Warehouse& warehouse, const std::wstring& query);

std::wstring ExceptionDocument(const std::wstring& message);

}  // namespace qv::standin
