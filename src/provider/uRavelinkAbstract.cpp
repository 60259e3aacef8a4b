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

std::wstring AboutDimension(const wchar_t* message, const MemberRequest& request) {
    return ReplaceAll(message, L"%s", request.dimension + (request.hierarchy.empty() ? L"" : L"." + request.hierarchy));
}

Dom Filtered(XmlNode list, const MemberRequest& request) {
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
        if (Dom metadata = ValueOr([&] { return ToDom(NodeOf(cached)); })) {
            return metadata;
        }
        lastWarning_ = kMetadataUnreadable;
    }

    const XmlDocument fetched = Stamped(FetchMetadata());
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
        if (cached && HasWantedLevels(NodeOf(cached), request)) {
            return Filtered(NodeOf(cached), request);
        }
    } catch (const Error&) {
        lastWarning_ = AboutDimension(kDimensionUnreadable, request);
    }
    return RenewMemberList(request);
}

bool TRavelinkAbstract::DimensionNeedsRefresh(const MemberRequest& request, const MemberListStamp& stored) {
    const MetadataIndex* metadata = cache_.Index();
    return metadata == nullptr || metadata->DimensionNeedsRefresh(request, stored);
}

Dom TRavelinkAbstract::RenewMemberList(const MemberRequest& request) {
    // A file of another date that stayed would be found before the new one.
    const bool deleted = cache_.DeleteDimension(request);
    const XmlDocument list = Stamped(FetchMembers(request));
    StripMemberKeyPrefix(NodeOf(list));
    if (!cache_.SaveDimension(NodeOf(list), request.providerId) || !deleted) {
        lastWarning_ = AboutDimension(kDimensionUnsaved, request);
    }
    return Filtered(NodeOf(list), request);
}

XmlDocument TRavelinkAbstract::Stamped(const Answer& answer) const {
    XmlDocument document = DocumentOf(answer);
    const XmlNode root = document->child(L"function_result");
    if (!root) {
        throw Error(answer.text);
    }
    SetNodeAttribute(root, L"URL", url_);
    SetNodeAttribute(root, L"scheme", scheme_);
    return document;
}

bool TRavelinkAbstract::MetadataNeedsRefresh(XmlNode cached) {
    const XmlNode root = cached.child(L"function_result");
    if (GetNodeAttribute(root, L"URL") != url_) {
        return true;
    }
    const std::wstring date = GetMetadataDate().text;
    return date.empty() || IsEarlierDate(GetNodeAttribute(root, L"date"), date);
}

// The web service is always asked for every level, the wrapper only for those that its caller wanted.
bool TRavelinkAbstract::HasWantedLevels(XmlNode cached, const MemberRequest& request) {
    if (IsSoapURL(GetNodeAttribute(cached.child(L"function_result"), L"URL"))) {
        return true;
    }
    LevelNames wanted = SplitDelimitedList(request.levelNames);
    if (request.levelNames.empty()) {
        const MetadataIndex* metadata = cache_.Index();
        const auto* hierarchy = metadata != nullptr ? metadata->Find(request) : nullptr;
        if (hierarchy == nullptr) {
            return false;
        }
        wanted = hierarchy->levels;
    }
    const LevelNames held = LevelNamesOf(GetLevelsNode(cached));
    return std::ranges::all_of(wanted, [&](const std::wstring& level) { return std::ranges::count(held, level) > 0; });
}

}  // namespace qv
