#pragma once

#include "provider/uRavelinkAbstract.h"
#include "provider/uSoapCall.h"

namespace qv {

// The transport through the server's web service. The session lives in a cookie, which the HTTP stack keeps.
class TRavelinkOld final : public TRavelinkAbstract {
public:
    ~TRavelinkOld() override;

    bool Connected() const override { return connected_; }
    std::wstring Connect(const ConnectRequest& request) override;
    void Disconnect() override;
    bool ClientSessionIsAlive() override;

    Answer GetMetadataDate() override;
    Answer GetRecordsetData(const std::wstring& providerId, const std::wstring& query) override;
    Dom GetCellsetData(const std::wstring& providerId, const std::wstring& query) override;
    Answer Writeback(const std::wstring& data) override;
    Answer GetTaskContext(int taskId) override;
    Answer UpdateTaskParams(const TaskUpdate& update) override;
    Answer UpdateTaskConsts(const TaskUpdate& update) override;

private:
    Answer FetchMetadata() override;
    Answer FetchMembers(const MemberRequest& request) override;

    void LogIn(const ConnectRequest& request) const;
    SoapResponse CallWebMethod(const SoapRequest& request) const;

    std::wstring namespace_;
    bool connected_ = false;
};

}  // namespace qv
