// Which server the provider talks to. Nothing connects until a command needs data.
#pragma once

#include <optional>
#include <string>

#include "addin/uWorkspace.h"
#include "platform/uSubclass.h"
#include "ui/uNewConnection.h"

namespace qv {

struct ServerAddress {
    bool IsComplete() const { return !url.empty() && !scheme.empty(); }
    // Documents and settings are told apart by the two texts joined.
    bool IsSameAs(const ServerAddress& other) const { return url + scheme == other.url + other.scheme; }

    std::wstring url;
    std::wstring scheme;
};

// The `document` of these operations is the active one, or a view of nothing.
class ServerConnection {
public:
    explicit ServerConnection(Workspace& workspace) : workspace_(workspace), model_(workspace.model) {}

    void OnStartupComplete() { startupComplete_ = true; }
    // For the documents that belong to a task. It is kept in memory only.
    void SetAuthentication(TaskAuthentication authentication) { authentication_ = std::move(authentication); }

    // Makes the document's server the user's, and drops a connection to any other.
    void SyncConnectionSettings(const word::Document& document);
    bool IsConnectedTo(const ServerAddress& server) const;
    // Connects when that is needed, and loads the catalog. It reports its own failure.
    bool LoadMetadata(const word::Document& document);
    void ConnectionClick();

    // Moves the user and the active document to that server. True when the provider is connected afterwards.
    bool SetConnection(const ServerAddress& server);
    // The active document's server, or the user's when the document names none.
    ServerAddress GetConnection();

private:
    // Forced, it starts with the dialog. True when the provider is connected afterwards.
    bool ConnectToServer(const word::Document& document, bool force);
    std::optional<NewConnection> AskProvider(const word::Document& document, bool force);
    void OnKeepAliveTimer() const;
    void StoreInDocument(const word::Document& document, const ServerAddress& server);
    void DropConnection() const;

    Workspace& workspace_;
    TDocumentMaper& model_;
    TaskAuthentication authentication_;
    // From the end of Word's start-up to the first connection.
    bool startupComplete_ = false;
    std::optional<Timer> keepAliveTimer_;
};

}  // namespace qv
