#pragma once

#include "provider/uRavelinkAbstract.h"

#include "contracts/Wrapper.h"

namespace qv {

// The transport through the server's client wrapper component, which keeps the connection and knows no scheme.
class TRavelinkNew final : public TRavelinkAbstract {
public:
    // Tells the user when the component cannot be created; every call that needs it then fails with the same text.
    TRavelinkNew();
    ~TRavelinkNew() override;

    bool Connected() const override;
    std::wstring Connect(const ConnectRequest& request) override;
    void Disconnect() override;
    bool ClientSessionIsAlive() override { return true; }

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

    IRavelinkCOMWrapper& Wrapper() const;
    template <class Method, class... Arguments>
    Answer Call(Method method, const Arguments&... arguments) const;

    ComPtr<IRavelinkCOMWrapper> wrapper_;
    std::wstring creationError_;
};

}  // namespace qv
