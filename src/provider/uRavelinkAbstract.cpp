/*
 * Answers requests for metadata and member lists from the disk cache where it is still good, and
 * otherwise from the server through the fetch calls of the derived transport. Each fetched
 * document is stamped with the URL of the connection before it is saved, and later calls compare
 * that stamp to tell whose data the cache holds. Trouble with the cache only leaves a warning and
 * leads to a fetch; trouble with the server raises.
 */
#include "provider/uRavelinkAbstract.h"

#include <algorithm>

#include "platform/uGuard.h"
#include "platform/uText.h"
#include "provider/uDateText.h"
#include "shared/uMemberList.h"

namespace qv {
namespace {

constexpr const wchar_t* kMetadataUnreadable = L"При получении метаданных из клиентского кэша произошла ошибка.";
constexpr const wchar_t* kDimensionUnreadable = L"При получении измерения \"%s\" из клиентского кэша произошла ошибка.";
constexpr const wchar_t* kDimensionUnsaved = L"При сохранении измерения \"%s\" в клиентский кэш произошла ошибка.";

std::wstring QualifiedDimensionName(const MemberRequest& request) {
    return request.dimension + (request.hierarchy.empty() ? L"" : L"." + request.hierarchy);
}

std::wstring URLOf(XmlNode document) {
    return GetNodeAttribute(document.child(L"function_result"), L"URL");
}

Dom Filtered(XmlNode list, const MemberRequest& request) {
    // No names means all levels. FilterLevels would take an empty list to mean that none is
    // wanted.
    if (!request.levelNames.empty()) {
        FilterLevels(list, SplitDelimitedList(request.levelNames));
    }
    return ToDom(list);
}

}  // namespace

bool IsSoapURL(const std::wstring& url) {
    return Contains(ToUpper(url), L"HTTP:");
}

void TRavelinkAbstract::ClearErrors() {
    lastError_.clear();
    lastWarning_.clear();
}

void TRavelinkAbstract::ClearCache() {
    if (!cache_.ClearAll()) {
        lastWarning_ = L"При очищении кэша произошла ошибка.";
    }
}

Dom TRavelinkAbstract::GetMetaData() {
    XmlDocument cached;
    if (!Attempt([&] { cached = cache_.LoadMetadata(); })) {
        lastWarning_ = kMetadataUnreadable;
    } else if (cached && !MetadataNeedsRefresh(NodeOf(cached))) {
        // A cached file can load and still be refused by MSXML; then it is fetched anew like an
        // unreadable one.
        if (Dom metadata = ValueOr([&] { return ToDom(NodeOf(cached)); })) {
            return metadata;
        }
        lastWarning_ = kMetadataUnreadable;
    }

    const XmlDocument fetched = Stamped(FetchMetadata());
    // Converted before saving, so a document that MSXML refuses raises here and never replaces the
    // cached one.
    Dom metadata = ToDom(NodeOf(fetched));
    if (!cache_.SaveMetadata(NodeOf(fetched))) {
        lastWarning_ = L"При сохранении метаданных в клиентский кэш произошла ошибка.";
    }
    if (!cache_.DeleteOutdatedDimensions(MetadataIndex(NodeOf(fetched)))) {
        lastWarning_ = L"При удалении устаревшего измерения из клиентского кэша произошла ошибка.";
    }
    return metadata;
}

Dom TRavelinkAbstract::GetMemberList(const MemberRequest& request) {
    try {
        const XmlDocument cached = cache_.LoadDimension(request);
        // A list that fails either test is no error: it goes on to RenewMemberList without a
        // warning.
        if (cached && !IsOtherServer(URLOf(NodeOf(cached))) && HasWantedLevels(NodeOf(cached), request)) {
            return Filtered(NodeOf(cached), request);
        }
    } catch (const Error&) {
        lastWarning_ = ReplaceAll(kDimensionUnreadable, L"%s", QualifiedDimensionName(request));
    }
    return RenewMemberList(request);
}

bool TRavelinkAbstract::DimensionNeedsRefresh(const MemberRequest& request, const MemberListStamp& stored) {
    const MetadataIndex* metadata = cache_.Index();
    // Without an index nothing can be judged, so the answer is yes. A stored date of "01.02.2020
    // 10:00:00" against "01.02.2020 11:00:00" in the metadata compares as -1 and asks for a
    // refresh; equal dates do not. A hierarchy missing from the metadata has an empty date, and
    // any other stored text counts as earlier than that.
    return metadata == nullptr || IsOtherServer(stored.url) || stored.url != metadata->URL() ||
           CompareDateTimeText(stored.processingDate, metadata->HierarchyDateOf(request)) < 0;
}

Dom TRavelinkAbstract::RenewMemberList(const MemberRequest& request) {
    // A file of another date that stayed would be found before the new one.
    const bool deleted = cache_.DeleteDimension(request);
    const XmlDocument list = Stamped(FetchMembers(request));
    // Done before saving, so lists from the cache need no such step.
    StripMemberKeyPrefix(NodeOf(list));
    // The save must come before Filtered, which cuts levels out of this same document; the cache
    // keeps all that the server sent. The new list is saved even when an old file could not be
    // deleted.
    if (!cache_.SaveDimension(NodeOf(list), request.providerId) || !deleted) {
        lastWarning_ = ReplaceAll(kDimensionUnsaved, L"%s", QualifiedDimensionName(request));
    }
    return Filtered(NodeOf(list), request);
}

XmlDocument TRavelinkAbstract::Stamped(const Answer& answer) const {
    XmlDocument document = DocumentOf(answer);
    const XmlNode root = document->child(L"function_result");
    if (!root) {
        // Without the expected root, the server's own text becomes the error message.
        throw Error(answer.text);
    }
    SetNodeAttribute(root, L"URL", url_);
    SetNodeAttribute(root, L"scheme", scheme_);
    return document;
}

// Every provider of the user shares the cache, and the one in Excel may be connected elsewhere. Without a connection
// there is no server to prefer, and the cache answers with what it has.
bool TRavelinkAbstract::IsOtherServer(const std::wstring& url) const {
    return !url_.empty() && url != url_;
}

bool TRavelinkAbstract::MetadataNeedsRefresh(XmlNode cached) {
    // Tested first, as it needs no call to the server.
    if (URLOf(cached) != url_) {
        return true;
    }
    const std::wstring date = GetMetadataDate().text;
    // An empty date, as from a server that gives none, leads to a fetch. If the server says
    // "null", the cached copy counts as the later and is used.
    return date.empty() || CompareDateTimeText(GetNodeAttribute(cached.child(L"function_result"), L"date"), date) < 0;
}

// The web service is always asked for every level, the wrapper only for those that its caller wanted.
bool TRavelinkAbstract::HasWantedLevels(XmlNode cached, const MemberRequest& request) {
    if (IsSoapURL(URLOf(cached))) {
        return true;
    }
    LevelNames wanted = SplitDelimitedList(request.levelNames);
    // A request without names wants the whole hierarchy, and only the metadata tells which levels
    // that is. When it does not know the hierarchy, the list is fetched.
    if (request.levelNames.empty()) {
        const MetadataIndex* metadata = cache_.Index();
        const auto* hierarchy = metadata != nullptr ? metadata->Find(request) : nullptr;
        if (hierarchy == nullptr) {
            return false;
        }
        wanted = hierarchy->levels;
    }
    const LevelNames held = LevelNamesOf(GetLevelsNode(cached));
    // The cached list may hold more than is wanted: one with Year, Month and Day serves a request
    // for Year and Month, and Filtered drops the rest.
    return std::ranges::all_of(wanted, [&](const std::wstring& level) { return std::ranges::count(held, level) > 0; });
}

}  // namespace qv
