// The user's disk cache, which every provider in Word and in Excel shares: the metadata, and a member list for each
// hierarchy.
#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "provider/uMetadataIndex.h"

namespace qv {

// A loader gives null when there is no file, and raises for one that is damaged. The others give false on failure.
class TOmbrinCache {
public:
    TOmbrinCache();

    XmlDocument LoadMetadata() const;
    bool SaveMetadata(XmlNode metadata);
    // Null when the metadata does not load. The file is read again only when it has changed.
    const MetadataIndex* Index();

    XmlDocument LoadDimension(const MemberRequest& request) const;
    bool SaveDimension(XmlNode list, const std::wstring& providerId) const;
    bool DeleteDimension(const MemberRequest& request) const;
    bool DeleteOutdatedDimensions(const MetadataIndex& metadata) const;

    bool ClearAll() const;

private:
    using Files = std::vector<std::filesystem::path>;

    Files AllFiles() const;
    Files FilesOf(const MemberRequest& request) const;
    bool WriteDocumentToFile(XmlNode document, const std::wstring& name) const;

    std::filesystem::path folder_;
    std::optional<MetadataIndex> index_;
    std::array<DWORD, 3> indexedVersion_{};
};

}  // namespace qv
