#pragma once

#include "provider/uAnswer.h"
#include "provider/uOmbrinCache.h"

namespace qv {

inline constexpr const wchar_t* kNotConnected = L"Нет подключения к серверу.";

// Whether the URL is one for the web service; all others are for the client wrapper.
bool IsSoapURL(const std::wstring& url);

struct TaskUpdate {
    int taskId;
    std::wstring text;
    std::wstring sectionDivider;
    std::wstring valuesDivider;
};

// A way to the server. The transports supply the bare calls; the cache and the level filter are here, for both.
// What cannot give its result raises, and the provider object turns that into LastError.
class TRavelinkAbstract {
public:
    virtual ~TRavelinkAbstract() = default;

    const std::wstring& URL() const { return url_; }
    const std::wstring& Scheme() const { return scheme_; }
    const std::wstring& LastError() const { return lastError_; }
    const std::wstring& LastWarning() const { return lastWarning_; }
    void SetLastError(std::wstring text) { lastError_ = std::move(text); }
    void ClearErrors();

    virtual bool Connected() const = 0;
    // Gives the scheme name.
    virtual std::wstring Connect(const ConnectRequest& request) = 0;
    virtual void Disconnect() = 0;
    virtual bool ClientSessionIsAlive() = 0;

    virtual Answer GetMetadataDate() = 0;
    virtual Answer GetRecordsetData(const std::wstring& providerId, const std::wstring& query) = 0;
    virtual Dom GetCellsetData(const std::wstring& providerId, const std::wstring& query) = 0;
    virtual Answer Writeback(const std::wstring& data) = 0;
    virtual Answer GetTaskContext(int taskId) = 0;
    virtual Answer UpdateTaskParams(const TaskUpdate& update) = 0;
    virtual Answer UpdateTaskConsts(const TaskUpdate& update) = 0;

    void ClearCache();
    Dom GetMetaData();
    Dom GetMemberList(const MemberRequest& request);
    bool DimensionNeedsRefresh(const MemberRequest& request, const MemberListStamp& stored);
    // The list from the server, which takes the place of the cached one.
    Dom RenewMemberList(const MemberRequest& request);

protected:
    virtual Answer FetchMetadata() = 0;
    virtual Answer FetchMembers(const MemberRequest& request) = 0;

    std::wstring url_;
    std::wstring scheme_;

private:
    XmlDocument Stamped(const Answer& answer) const;
    bool IsOtherServer(const std::wstring& url) const;
    bool MetadataNeedsRefresh(XmlNode cached);
    bool HasWantedLevels(XmlNode cached, const MemberRequest& request);

    TOmbrinCache cache_;
    std::wstring lastError_;
    std::wstring lastWarning_;
};

}  // namespace qv
