/*
 * Checks how ConnectProvider gets a connection: silently from settings stored in the registry
 * under ConnectionKey, or through the connection dialog. A test queues a dialog script with
 * dialogs.Expect before the call that opens the window, and the script then plays the user. The
 * outcome is judged from the returned value, the registry values and the Connect calls recorded by
 * the sample server.
 */
#include <gmock/gmock.h>

#include "platform/uRegistry.h"
#include "shared/uQVAddinRegUtils.h"
#include "shared/uSystemInfo.h"
#include "support/uDialogDriver.h"
#include "support/uSampleServer.h"
#include "ui/uNewConnection.h"

namespace qv::test {
namespace {

using testing::UnorderedElementsAre;

constexpr const wchar_t* kCaption = L"Соединение с сервером";
constexpr const wchar_t* kAddress = L"Адрес подключения";
constexpr const wchar_t* kWindows = L"Аутентификация Windows";

class ConnectionDialog : public testing::Test {
protected:
    static RegistryKey Key() { return RegistryKey::Create(HKEY_CURRENT_USER, ConnectionKey); }
    // Reads the newest recorded call, so at least one Connect must have reached the server: back()
    // has no meaning on an empty list, and at() throws if the parameter was not sent.
    std::wstring LastConnect(const wchar_t* parameter) const {
        return server.Calls(L"Connect").back().parameters.at(parameter);
    }

    SampleServer server;
    const Provider provider = Provider::Create();
    DialogDriver dialogs;
};

TEST_F(ConnectionDialog, StoredSettingsConnectSilentlyAndOnlyOnce) {
    EXPECT_FALSE(ConnectProvider(provider, {.noDialog = true}));
    // Opened directly rather than through Key(), which would create the very key whose absence is
    // checked.
    EXPECT_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, ConnectionKey));

    server.StoreConnectionSettings();
    const auto connection = ConnectProvider(provider, {});
    ASSERT_TRUE(connection);
    EXPECT_EQ(connection->url, server.URL());
    EXPECT_EQ(connection->schemeName, sample::kScheme);
    EXPECT_EQ(LastConnect(L"authType"), L"atWindows");
    EXPECT_EQ(LastConnect(L"login"), GetCurrentUserName());

    // The provider is connected by now, so the same call returns nothing and the server still
    // counts one Connect.
    EXPECT_FALSE(ConnectProvider(provider, {}));
    EXPECT_EQ(server.Calls(L"Connect").size(), 1);
}

TEST_F(ConnectionDialog, ANewUserLogsInAndNoPasswordIsStored) {
    dialogs.Expect(kCaption, [&](ShownDialog form) {
        EXPECT_EQ(form.Field(L"Логин").Text(), GetCurrentUserName());
        EXPECT_FALSE(form.Field(L"Логин").IsEnabled() || form.Field(L"Пароль").IsEnabled());
        form.Type(kAddress, server.URL());
        // Login and password are disabled while Windows authentication is checked, so this has to
        // come before typing into them.
        form.Check(kWindows, false);
        form.Type(L"Логин", sample::kLogin);
        form.Type(L"Пароль", sample::kPassword);
        form.PressKey(VK_RETURN);
    });
    EXPECT_TRUE(ConnectProvider(provider, {}));

    // The matcher demands exactly these four names, so a stored password would fail the test under
    // whatever name it was written.
    EXPECT_THAT(Key().ValueNames(), UnorderedElementsAre(L"ServiceList", L"URL", L"WindowsAuthentication", L"Login"));
    EXPECT_EQ(Key().ReadString(L"URL"), server.URL());
    EXPECT_EQ(Key().ReadInt(L"WindowsAuthentication"), 0);
    EXPECT_EQ(Key().ReadString(L"Login"), sample::kLogin);
}

TEST_F(ConnectionDialog, CancelKeepsTheConnectionAndOkReplacesItEvenByAFailure) {
    server.StoreConnectionSettings();
    ASSERT_TRUE(ConnectProvider(provider, {}));
    const auto enter = [&](UINT key) {
        dialogs.Expect(kCaption, [key](ShownDialog form) {
            form.Type(kAddress, L"нет такого");
            form.PressKey(key);
        });
        EXPECT_FALSE(ConnectProvider(provider, {.forceDialog = true}));
    };

    enter(VK_ESCAPE);
    EXPECT_TRUE(provider.Connected());
    EXPECT_EQ(Key().ReadString(L"URL"), server.URL());

    // Enter comes second because it drops the old connection, which the Escape checks above still
    // need. The return value is false both times; only the provider and the stored URL tell the
    // two apart.
    enter(VK_RETURN);
    EXPECT_FALSE(provider.Connected());
    EXPECT_EQ(Key().ReadString(L"URL"), L"нет такого");
}

TEST_F(ConnectionDialog, TheSixLatestAddressesAreKeptNewestFirst) {
    const struct {
        const wchar_t* typed;
        const wchar_t* url;
        const wchar_t* list;
    } steps[] = {
        {L"g, h", L"g, h", L"\"g, h\",a,b,Cc,d,e"},
        {L"cC", L"Cc", L"Cc,\"g, h\",a,b,d,e"},
    };
    // Six entries, a full list. Typing "g, h" puts it first, in quotes because it contains a
    // comma, and pushes out f. Typing "cC" then matches Cc regardless of case: the entry moves to
    // the front in its old spelling, and nothing is dropped.
    Key().WriteString(L"ServiceList", L"a,b,Cc,d,e,f");
    for (const auto& step : steps) {
        dialogs.Expect(kCaption, [&](ShownDialog form) {
            form.Type(kAddress, step.typed);
            form.Press(L"OK");
        });
        ConnectProvider(provider, {.forceDialog = true});
        EXPECT_EQ(Key().ReadString(L"ServiceList"), step.list);
        EXPECT_EQ(Key().ReadString(L"URL"), step.url);
    }
}

TEST_F(ConnectionDialog, ATasksAuthenticationIsFixedAndEvenCancelTriesIt) {
    server.StoreConnectionSettings();
    // One failed Connect brings up the dialog despite the stored settings. The failure is used up
    // by then, so the attempt that follows Отмена can succeed.
    server.Once(L"Connect", standin::Http500());
    dialogs.Expect(kCaption, [](ShownDialog form) {
        for (const Window field :
             {form.Field(kAddress), form.Control(kWindows), form.Field(L"Логин"), form.Field(L"Пароль")}) {
            EXPECT_FALSE(field.IsEnabled());
        }
        EXPECT_EQ(form.Field(L"Пароль").Text(), L"********");
        form.Press(L"Отмена");
    });
    EXPECT_TRUE(ConnectProvider(provider, {.fromTask = {{AuthType::Password, sample::kLogin, sample::kPassword}}}));
    EXPECT_EQ(LastConnect(L"authType"), L"adPwdSHA512");
    EXPECT_EQ(LastConnect(L"withinTaskContext"), L"true");
}

}  // namespace
}  // namespace qv::test
