// Connecting the provider: with the stored settings, or through the connection dialog.
#pragma once

#include <optional>
#include <string>

#include "contracts/uProvider.h"

namespace qv {

struct TaskAuthentication {
    AuthType authType = AuthType::Password;
    std::wstring login{};
    std::wstring password{};
};

struct ConnectOptions {
    // Go straight to the dialog, also when the provider is connected.
    bool forceDialog = false;
    bool noDialog = false;
    // What the task system supplies; the user can then change nothing.
    std::optional<TaskAuthentication> fromTask{};
};

struct NewConnection {
    std::wstring url;
    std::wstring schemeName;
};

// Nothing unless this very call connected the provider. A failure is the caller's to report.
std::optional<NewConnection> ConnectProvider(const Provider& provider, const ConnectOptions& options);

}  // namespace qv
