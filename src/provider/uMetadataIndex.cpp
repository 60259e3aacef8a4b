/*
 * Turns the metadata document into a lookup table by dimension and hierarchy name, filled in the
 * constructor and only read afterwards. Entries hold their own strings, so the index outlives the
 * document it was made from.
 */
#include "provider/uMetadataIndex.h"

#include <algorithm>

namespace qv {

MetadataIndex::MetadataIndex(XmlNode metadata) {
    const XmlNode root = metadata.child(L"function_result");
    url_ = GetNodeAttribute(root, L"URL");
    for (const XmlNode dimension : root.child(L"SharedDimensions").children(L"Dimension")) {
        // A dimension without a provider id is filed under "0", and a request must say "0" to
        // match it as its own.
        const std::wstring providerId = GetNodeAttributeDef(dimension, L"providerId", L"0");
        for (const XmlNode hierarchy : dimension.children(L"Hierarchy")) {
            hierarchies_.emplace(std::pair(GetNodeAttribute(dimension, L"name"), GetNodeAttribute(hierarchy, L"name")),
                                 Hierarchy{providerId, GetNodeAttribute(hierarchy, L"processing_date"),
                                           LevelNamesOf(hierarchy.child(L"Levels"))});
        }
    }
}

const MetadataIndex::Hierarchy* MetadataIndex::Find(const MemberRequest& request) const {
    const auto [first, last] = hierarchies_.equal_range({request.dimension, request.hierarchy});
    if (first == last) {
        return nullptr;
    }
    // Entries with equal keys keep their order of insertion, so the fallback is the hierarchy that
    // stands first in the document.
    const auto own =
        std::find_if(first, last, [&](const auto& each) { return each.second.providerId == request.providerId; });
    return &(own != last ? own : first)->second;
}

std::wstring MetadataIndex::HierarchyDateOf(const MemberRequest& request) const {
    const Hierarchy* hierarchy = Find(request);
    return hierarchy != nullptr ? hierarchy->processingDate : L"";
}

}  // namespace qv
