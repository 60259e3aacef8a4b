// A typed view of the data provider. Documents come and go as XML text.
#pragma once

#include <optional>
#include <string>

#include "contracts/uRavelinkTable.h"

namespace qv {

struct ConnectRequest {
    std::wstring url{};
    std::wstring login{};
    std::wstring password{};
    AuthType authType = AuthType::Password;
    // What Connect gives back when the server names no scheme of its own.
    std::wstring schemeName{};
    bool withinTaskContext = false;
};

struct MemberRequest {
    std::wstring providerId{};
    std::wstring cube{};
    std::wstring dimension{};
    std::wstring hierarchy{};
    std::wstring levelNames{};     // joined by "$$$"; empty for all
    std::wstring propertyNames{};  // joined by ","
};

// All that the provider reads of a stored member list to tell whether it is current.
struct MemberListStamp {
    std::wstring url{};             // function_result/@URL
    std::wstring processingDate{};  // function_result/Dimension/@processing_date
};

// The provider, or none. Connect and the data methods empty LastError and LastWarning, then set the first when they
// fail and the second when only the cache did. On none they raise, and the other methods give nothing.
class Provider {
public:
    Provider() = default;
    explicit Provider(ComPtr<IRavelink> provider) : provider_(std::move(provider)) {}
    static Provider Create();

    explicit operator bool() const { return provider_.Get() != nullptr; }

    std::wstring URL() const;
    std::wstring Scheme() const;
    std::wstring LastError() const;
    std::wstring LastWarning() const;
    bool Connected() const;
    bool ClientSessionIsAlive() const;
    void ClearCache() const;
    void Disconnect() const;
    void FreeProvider() const;

    // The scheme name; nothing when the connection failed.
    std::optional<std::wstring> Connect(const ConnectRequest& request) const;

    // Nothing on failure.
    std::optional<std::wstring> GetMetaData() const;
    std::optional<std::wstring> GetRecordsetData(const std::wstring& providerId, const std::wstring& query) const;

    // On failure an "Exception" document.
    std::wstring GetMemberList(const MemberRequest& request) const;
    // Nothing when the stored list is current; otherwise what GetMemberList gives once the cached list is dropped.
    std::optional<std::wstring> UpdateMemberList(const MemberRequest& request, const MemberListStamp& stored) const;

private:
    const RavelinkTable& Table() const;
    template <class Slot>
    std::wstring Text(Slot slot) const;

    ComPtr<IRavelink> provider_;
};

}  // namespace qv
