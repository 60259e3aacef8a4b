#pragma once

#include <map>
#include <string>

#include "contracts/uProvider.h"
#include "provider/uLevelFilter.h"

namespace qv {

// What the metadata says of its shared hierarchies: enough to judge a member list.
class MetadataIndex {
public:
    struct Hierarchy {
        std::wstring providerId;
        std::wstring processingDate;
        LevelNames levels;
    };
    // By the names of the dimension and the hierarchy, which several providers may share.
    using Hierarchies = std::multimap<std::pair<std::wstring, std::wstring>, Hierarchy>;

    explicit MetadataIndex(XmlNode metadata);

    const std::wstring& URL() const { return url_; }
    const Hierarchies& All() const { return hierarchies_; }
    // That of the request's provider, else the first with these names; null when there is none.
    const Hierarchy* Find(const MemberRequest& request) const;
    // Empty when there is no such hierarchy.
    std::wstring HierarchyDateOf(const MemberRequest& request) const;

private:
    std::wstring url_;
    Hierarchies hierarchies_;
};

}  // namespace qv
