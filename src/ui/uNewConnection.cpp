#include "ui/uNewConnection.h"

#include "platform/uCommaText.h"
#include "platform/uDialog.h"
#include "platform/uGuard.h"
#include "platform/uRegistry.h"
#include "shared/uQVAddinRegUtils.h"
#include "shared/uSystemInfo.h"
#include "ui/uNewConnectionIds.h"

namespace qv {
namespace {

constexpr size_t kMostRecentAddresses = 6;

// The silent attempt reads the same fields as the one after OK, so the form exists even when it is never shown.
class TfrmConnection : public Dialog {
public:
    TfrmConnection(const Provider& provider, const std::optional<TaskAuthentication>& fromTask)
        : Dialog(IDD_CONNECTION), provider_(provider), fromTask_(fromTask) {
        edPassword_.Send(EM_SETPASSWORDCHAR, L'*');
        cbWindows_.SetChecked(true);
        Attempt([this] { LoadConnectionSettings(); });
        if (currentUser_.empty()) {
            cbWindows_.SetChecked(false);
            cbWindows_.Enable(false);
        }
        fromTask_ ? ShowTaskAuthentication(*fromTask_) : FollowWindowsBox();

        OnClick(IDC_CONNECTION_WINDOWS, [this] { FollowWindowsBox(); });
        OnClick(IDOK, [this] {
            RememberAddress();
            EndModal(IDOK);
        });
    }

    std::optional<NewConnection> TryConnect() const {
        const ConnectRequest request{.url = cbServiceList_.Text(),
                                     .login = edLogin_.Text(),
                                     .password = fromTask_ ? fromTask_->password : edPassword_.Text(),
                                     .authType = cbWindows_.IsChecked() ? AuthType::Windows : AuthType::Password,
                                     .withinTaskContext = fromTask_.has_value()};
        const Hourglass waiting;
        const auto schemeName = ValueOr([&] { return provider_.Connect(request); });
        return schemeName ? std::optional(NewConnection{request.url, *schemeName}) : std::nullopt;
    }

    void SaveConnectionSettings() const {
        if (const auto key = RegistryKey::TryCreate(HKEY_CURRENT_USER, ConnectionKey)) {
            key->WriteString(L"ServiceList", ToCommaText(cbServiceList_.Items()));
            key->WriteString(L"URL", cbServiceList_.Text());
            key->WriteInt(L"WindowsAuthentication", cbWindows_.IsChecked());
            key->WriteString(L"Login", edLogin_.Text());
        }
    }

private:
    void LoadConnectionSettings() const {
        if (const auto key = RegistryKey::Open(HKEY_CURRENT_USER, ConnectionKey)) {
            cbServiceList_.SetItems(ParseCommaText(key->ReadString(L"ServiceList").value_or(L"")));
            cbServiceList_.SetText(key->ReadString(L"URL").value_or(L""));
            if (const auto windows = key->ReadInt(L"WindowsAuthentication")) {
                cbWindows_.SetChecked(*windows != 0);
                edLogin_.SetText(key->ReadString(L"Login").value_or(L""));
            }
        }
    }

    void ShowTaskAuthentication(const TaskAuthentication& task) const {
        cbWindows_.SetChecked(task.authType == AuthType::Windows);
        edLogin_.SetText(task.login);
        edPassword_.SetText(L"********");
        for (const Window field : std::initializer_list<Window>{cbServiceList_, cbWindows_, edLogin_, edPassword_}) {
            field.Enable(false);
        }
    }

    void FollowWindowsBox() const {
        const bool windows = cbWindows_.IsChecked();
        if (windows) {
            edLogin_.SetText(currentUser_);
        }
        edLogin_.Enable(!windows);
        edPassword_.Enable(!windows);
    }

    void RememberAddress() const {
        auto addresses = cbServiceList_.Items();
        std::wstring address = cbServiceList_.Text();
        if (const int known = cbServiceList_.IndexOf(address); known >= 0) {
            address = addresses[known];
            addresses.erase(addresses.begin() + known);
        }
        addresses.insert(addresses.begin(), address);
        addresses.resize(std::min(addresses.size(), kMostRecentAddresses));
        cbServiceList_.SetItems(addresses);
        cbServiceList_.SetItemIndex(0);
    }

    const Provider& provider_;
    const std::optional<TaskAuthentication>& fromTask_;
    const std::wstring currentUser_ = GetCurrentUserName();
    ComboBox cbServiceList_{Item(IDC_CONNECTION_ADDRESS)};
    CheckBox cbWindows_{Item(IDC_CONNECTION_WINDOWS)};
    Edit edLogin_{Item(IDC_CONNECTION_LOGIN)};
    Edit edPassword_{Item(IDC_CONNECTION_PASSWORD)};
};

}  // namespace

std::optional<NewConnection> ConnectProvider(const Provider& provider, const ConnectOptions& options) {
    if (!provider || (!options.forceDialog && provider.Connected())) {
        return std::nullopt;
    }
    TfrmConnection form(provider, options.fromTask);
    auto connection = options.forceDialog ? std::nullopt : form.TryConnect();
    if (connection || options.noDialog) {
        return connection;
    }
    // A task's document cannot do without its server, so there even Cancel tries.
    if (form.ShowModal() == IDOK || (options.fromTask && !provider.Connected())) {
        provider.Disconnect();
        connection = form.TryConnect();
        form.SaveConnectionSettings();
    }
    return connection;
}

}  // namespace qv
