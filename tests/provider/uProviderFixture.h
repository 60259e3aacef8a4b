/*
 * Gives provider tests a sample server, a provider created through COM, and short ways to log in
 * and to look at the outcome. Connect logs in and then drops the recorded calls, so a later
 * TakeCalls shows only what the test itself caused. raw has to be declared before table and
 * provider, which are both built from it. The destructor frees the provider while the server
 * member still exists.
 */
#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/uBstr.h"
#include "shared/uMemberList.h"
#include "support/uSampleServer.h"
#include "support/uSandbox.h"

namespace qv::test {

inline const std::wstring kQuery = L"SELECT {[MEASURES].[План]} on Axis(0) FROM [Исполнение бюджета]";

inline MemberRequest Territories(const std::wstring& levels = L"") {
    return {sample::kProviderId, L"", sample::kTerritory, sample::kTerritoryHierarchy, levels, L"Код"};
}

inline std::wstring ValueAt(const std::wstring& xml, const std::wstring& path, const wchar_t* attribute) {
    return GetNodeAttribute(SelectNode(NodeOf(ParseXML(xml)), path), attribute);
}

// A sample server, and a provider that is not yet connected to it.
class ProviderFixture : public testing::Test {
protected:
    enum class Via { Soap, Wrapper };

    ~ProviderFixture() override { provider.FreeProvider(); }

    ConnectRequest Login(Via via) const {
        ConnectRequest request = server.Login();
        // The address alone decides the route; the other login values stay as the server gives
        // them.
        request.url = via == Via::Soap ? server.URL() : server.WrapperURL();
        return request;
    }

    // A failed ASSERT leaves only this helper, so the calling test goes on.
    void Connect(Via via = Via::Soap) {
        ASSERT_TRUE(provider.Connect(Login(via))) << testing::PrintToString(provider.LastError());
        server.ForgetCalls();
    }

    // The web methods that were called since the last look.
    std::vector<std::wstring> TakeCalls() {
        std::vector<std::wstring> methods;
        for (const standin::Call& call : server.Calls()) {
            methods.push_back(call.method);
        }
        server.ForgetCalls();
        return methods;
    }

    std::filesystem::path CachePath(const std::wstring& name = L"") const {
        return SandboxPath(L"Application Data\\Norvel\\QV\\Office Add-in\\Cache\\") + name;
    }

    std::vector<std::wstring> CachedFiles() const {
        std::vector<std::wstring> names;
        std::error_code noFolder;
        // With an error code instead of a throw, a folder that does not exist gives an empty list.
        for (const std::filesystem::path& file : std::filesystem::directory_iterator(CachePath(), noFolder)) {
            names.push_back(file.filename());
        }
        return names;
    }

    SampleServer server;
    // For the methods that only the Excel add-in calls.
    const ComPtr<IRavelink> raw = CreateInstance<IRavelink>(kRavelinkClass);
    const RavelinkTable& table = TableOf(raw.Get());
    const Provider provider{raw};
};

}  // namespace qv::test
