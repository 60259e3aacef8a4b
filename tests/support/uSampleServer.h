// The sample server for a test, a benchmark or the demonstration. It runs for as long as the object lives.
//
//   SampleServer server;
//   const Provider provider = server.Connect();
//   server.Data().SetFigure(sample::kBudgetCube, sample::kPlan, {{sample::kPeriod, {L"2008"}}}, 1500.5);
//   server.Once(L"GetRecordsetData2", standin::SoapFault(L"Куб недоступен"), 3);
//
// uSampleBudget.h has the login and the names, uWarehouse.h the data, and uServer.h the calls and the faults.
#pragma once

#include "contracts/uProvider.h"
#include "standins/server/uServer.h"

namespace qv::test {

namespace sample = standin::sample;

class SampleServer : public standin::Server {
public:
    ConnectRequest Login() const { return {.url = URL(), .login = sample::kLogin, .password = sample::kPassword}; }

    // A new provider that is connected to this server.
    Provider Connect() const;

    // Stores this server with Windows authentication as the user's connection, which then needs no password.
    void StoreConnectionSettings() const;

    // The dimension's list as the provider would give it, with all properties and with the named members checked.
    std::wstring MemberList(const std::wstring& dimension, const standin::Names& checked = {});
};

}  // namespace qv::test
