/*
 * Keeps server documents as XML files in one folder of the user's profile. A member list is found
 * by its file name alone, which holds the provider, dimension, hierarchy and processing date, so
 * outdated lists can be recognised without opening them. The metadata has a fixed name and is also
 * kept in memory as an index, rebuilt when the file on disk changes. Writing and deleting report
 * failure by their result, while loading raises.
 */
#include "provider/uOmbrinCache.h"

#include <algorithm>

#include "platform/uFiles.h"
#include "platform/uGuard.h"
#include "platform/uText.h"
#include "provider/uDateText.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* kMetadataFile = L"METADATA.xml";

// The characters that Windows forbids in file names. The time "10:20:30" is written as
// "10&3a;20&3a;30".
constexpr std::pair<const wchar_t*, const wchar_t*> kEscapes[]{{L"/", L"&2f;"},  {L"\\", L"&5c;"}, {L"|", L"&7c;"},
                                                               {L":", L"&3a;"},  {L"*", L"&2a;"},  {L"?", L"&3f;"},
                                                               {L"\"", L"&22;"}, {L"<", L"&3c;"},  {L">", L"&3e;"}};

std::wstring EncodeFileNamePart(std::wstring part) {
    for (const auto& [character, escape] : kEscapes) {
        part = ReplaceAll(part, character, escape);
    }
    return part;
}

std::wstring DecodeFileNamePart(std::wstring part) {
    for (const auto& [character, escape] : kEscapes) {
        part = ReplaceAll(part, escape, character);
    }
    return part;
}

// A member file is named by its key, "@" and its processing date.
std::wstring DimensionFileKey(const std::wstring& providerId, const std::wstring& dimension,
                              const std::wstring& hierarchy) {
    return EncodeFileNamePart(providerId + L"_" + dimension + L"@" + hierarchy);
}

struct MemberFile {
    std::wstring key;
    std::wstring date;
};

std::optional<MemberFile> AsMemberFile(const fs::path& file) {
    const std::wstring name = file.stem();
    if (std::ranges::count(name, L'@') < 2) {
        return std::nullopt;
    }
    const std::size_t mark = name.rfind(L'@');
    return MemberFile{name.substr(0, mark), DecodeFileNamePart(name.substr(mark + 1))};
}

std::wstring UserProfile() {
    std::array<wchar_t, MAX_PATH> path{};
    GetEnvironmentVariableW(L"USERPROFILE", path.data(), path.size());
    return path.data();
}

XmlDocument Load(const fs::path& file) {
    XmlDocument document = LoadXMLFile(file);
    // A file can be sound XML and still not be a server result; without this root it counts as
    // damaged.
    Check(NodeOf(document).child(L"function_result") ? S_OK : HRESULT_FROM_WIN32(ERROR_FILE_CORRUPT));
    return document;
}

// Goes on after a failure.
bool DeleteFiles(const std::vector<fs::path>& files) {
    // count_if visits every file, where all_of would stop at the first one that cannot be deleted.
    // An empty list gives true.
    return std::ranges::count_if(files, [](const fs::path& file) { return !DeleteFileW(file.c_str()); }) == 0;
}

}  // namespace

TOmbrinCache::TOmbrinCache() : folder_(UserProfile() + L"\\Application Data\\Norvel\\QV\\Office Add-in\\Cache") {}

XmlDocument TOmbrinCache::LoadMetadata() const {
    return FileExists(folder_ / kMetadataFile) ? Load(folder_ / kMetadataFile) : nullptr;
}

bool TOmbrinCache::SaveMetadata(XmlNode metadata) {
    // Dropped whether or not the write succeeds, so the next Index call reads what is really on
    // disk. Pointers from earlier Index calls end here.
    index_.reset();
    return WriteDocumentToFile(metadata, kMetadataFile);
}

const MetadataIndex* TOmbrinCache::Index() {
    WIN32_FILE_ATTRIBUTE_DATA file{};
    if (!GetFileAttributesExW((folder_ / kMetadataFile).c_str(), GetFileExInfoStandard, &file)) {
        return nullptr;
    }
    // Another Office process may replace the file, so its size and write time are compared at each
    // call.
    const std::array version{file.nFileSizeLow, file.ftLastWriteTime.dwLowDateTime,
                             file.ftLastWriteTime.dwHighDateTime};
    if (!index_ || version != indexedVersion_) {
        index_.reset();
        indexedVersion_ = version;
        // If loading raises, index_ stays empty, and the next call tries again even though the
        // version is the same.
        Attempt([&] { index_.emplace(NodeOf(Load(folder_ / kMetadataFile))); });
    }
    return index_ ? &*index_ : nullptr;
}

XmlDocument TOmbrinCache::LoadDimension(const MemberRequest& request) const {
    const Files files = FilesOf(request);
    return files.empty() ? nullptr : Load(files.front());
}

// The name is built from the list itself, while FilesOf looks for the names in the request; the
// file is found again only when the two agree.
bool TOmbrinCache::SaveDimension(XmlNode list, const std::wstring& providerId) const {
    const XmlNode root = list.child(L"function_result");
    const XmlNode dimension = root.child(L"Dimension");
    const std::wstring key = DimensionFileKey(providerId, GetNodeAttribute(dimension, L"name"),
                                              GetNodeAttribute(root.child(L"Hierarchy"), L"name"));
    return WriteDocumentToFile(
        list, key + L"@" + EncodeFileNamePart(GetNodeAttribute(dimension, L"processing_date")) + L".xml");
}

bool TOmbrinCache::DeleteDimension(const MemberRequest& request) const {
    return DeleteFiles(FilesOf(request));
}

bool TOmbrinCache::DeleteOutdatedDimensions(const MetadataIndex& metadata) const {
    // A provider id and a name may both hold "_", so keys are compared whole and never taken apart.
    std::map<std::wstring, std::wstring> dates;
    // When two entries give the same key, emplace keeps the date of the first.
    for (const auto& [names, hierarchy] : metadata.All()) {
        dates.emplace(DimensionFileKey(hierarchy.providerId, names.first, names.second), hierarchy.processingDate);
    }
    Files outdated = AllFiles();
    // What is erased from this list stays on disk: files that are no member lists, and lists at
    // least as new as the metadata says. A list dated 01.02.2020 is deleted when the metadata has
    // 02.02.2020, and so is one whose hierarchy the metadata no longer names.
    std::erase_if(outdated, [&](const fs::path& path) {
        const auto file = AsMemberFile(path);
        return !file || (dates.contains(file->key) && CompareDateTimeText(file->date, dates[file->key]) >= 0);
    });
    return DeleteFiles(outdated);
}

bool TOmbrinCache::ClearAll() const {
    return DeleteFiles(AllFiles());
}

TOmbrinCache::Files TOmbrinCache::AllFiles() const {
    Files files;
    std::error_code noFolder;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception, as before the first save.
    for (const fs::path& file : fs::directory_iterator(folder_, noFolder)) {
        if (EqualsIgnoringCase(file.extension().native(), L".xml")) {
            files.push_back(file);
        }
    }
    return files;
}

TOmbrinCache::Files TOmbrinCache::FilesOf(const MemberRequest& request) const {
    const std::wstring key = DimensionFileKey(request.providerId, request.dimension, request.hierarchy);
    Files files = AllFiles();
    // Other files get an empty key here, which never matches, since a real key has at least "_"
    // and "@".
    std::erase_if(files, [&](const fs::path& file) { return AsMemberFile(file).value_or(MemberFile()).key != key; });
    return files;
}

bool TOmbrinCache::WriteDocumentToFile(XmlNode document, const std::wstring& name) const {
    return Attempt([&] {
        fs::create_directories(folder_);
        SaveXMLFile(document, folder_ / name);
    });
}

}  // namespace qv
