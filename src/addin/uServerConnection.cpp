/*
 * Keeps three records of the server in step: the address stored in the document, the user's
 * registry key and the provider's live connection. Loading metadata, the connection button and
 * SetConnection all lead to ConnectToServer, which first settles the address, then asks the
 * provider, and after a new connection discards what was cached and stores the address in the
 * document. The first success after Word's startup also starts a timer that keeps the server
 * session alive.
 */
#include "addin/uServerConnection.h"

#include "platform/uGuard.h"
#include "platform/uMessageLoop.h"
#include "platform/uRegistry.h"
#include "shared/uQVAddinRegUtils.h"

namespace qv {
namespace {

// Three minutes: 180000 / 1000 / 60 = 3.
constexpr UINT kKeepAliveMilliseconds = 180000;
constexpr const wchar_t* kNotConnectedText = L"Не установлено соединение с сервером.";

// Empty when the key cannot be opened or created; callers then do without the registry.
std::optional<RegistryKey> OpenConnectionKey() {
    return RegistryKey::TryCreate(HKEY_CURRENT_USER, ConnectionKey);
}

ServerAddress ReadServer(const RegistryKey& key) {
    return {key.ReadString(L"URL").value_or(L""), key.ReadString(L"Scheme").value_or(L"")};
}

// An empty text leaves the stored one.
void WriteServer(const RegistryKey& key, const ServerAddress& server) {
    if (!server.url.empty()) {
        key.WriteString(L"URL", server.url);
    }
    if (!server.scheme.empty()) {
        key.WriteString(L"Scheme", server.scheme);
    }
}

}  // namespace

void ServerConnection::SyncConnectionSettings(const word::Document& document) {
    const auto binding = workspace_.Bind(document, kInnerData);
    const auto key = binding ? OpenConnectionKey() : std::nullopt;
    if (!key) {
        return;
    }
    // Read before WriteServer changes the key; afterwards a move to another server could no longer
    // be seen.
    const ServerAddress before = ReadServer(*key);
    const ServerAddress stored{model_.url, model_.schemeName};
    WriteServer(*key, stored);

    // Outside a task, what the document leaves open is the user's choice.
    const ServerAddress wanted = model_.taskContext ? stored : ReadServer(*key);
    // Say the key holds address B with scheme S, and the document stores address A without a
    // scheme. The key becomes A with S, which is complete and differs from B, so the connection is
    // dropped. Within a task the wanted pair is A with no scheme, which is incomplete and moves
    // nothing.
    const bool hasMoved = wanted.IsComplete() && (wanted.url != before.url || wanted.scheme != before.scheme);
    // The add-in in Excel, or in another Word, writes the same key, which then says nothing about our connection.
    const bool isElsewhere = stored.IsComplete() && model_.provider.Connected() && !IsConnectedTo(stored);
    if (hasMoved || isElsewhere) {
        DropConnection();
    }
}

bool ServerConnection::IsConnectedTo(const ServerAddress& server) const {
    return server.IsSameAs({model_.provider.URL(), model_.provider.Scheme()});
}

bool ServerConnection::LoadMetadata(const word::Document& document) {
    const auto busy = workspace_.idle.Suspend();
    model_.parentWnd = HostWindow();
    if (!ConnectToServer(document, false)) {
        return false;
    }
    bool loaded = false;
    model_.StartOperation(L"Загрузка метаданных...", {.flagB = true, .kind = 1});
    // Captures loaded by reference, so it reports the final value. An exception in Load leaves it
    // false and brings up the error text.
    const Finally stop([&] { model_.StopOperation(loaded, L"При получении метаданных возникла ошибка."); });
    ProcessMessages();
    workspace_.catalog.Load(model_.provider);
    loaded = workspace_.catalog.IsLoaded();
    return loaded;
}

void ServerConnection::ConnectionClick() {
    // The true forces the dialog, even if a connection already exists.
    if (!ConnectToServer(workspace_.ActiveDocument(), true)) {
        model_.ShowErrorDetails(kNotConnectedText, model_.provider.LastError(), kNotConnectedText);
    }
}

bool ServerConnection::SetConnection(const ServerAddress& server) {
    if (!server.IsComplete()) {
        return false;
    }
    const auto busy = workspace_.idle.Suspend();
    const auto key = OpenConnectionKey();
    // The same server is not connected anew; the answer is just whether the provider is connected
    // at present.
    if (key && ReadServer(*key).IsSameAs(server)) {
        return model_.provider.Connected();
    }

    const word::Document document = workspace_.ActiveDocument();
    // Serves both ends of the change: as the last step when all went well, and as an attempt to
    // restore a connection when writing failed.
    const auto reconnect = [&] {
        model_.provider.Disconnect();
        return ConnectToServer(document, false);
    };
    try {
        if (key) {
            WriteServer(*key, server);
            DropConnection();
            // Has to come before the reconnect, whose SyncConnectionSettings would otherwise write
            // the document's old address back over the new one in the key.
            StoreInDocument(document, server);
        }
    } catch (...) {
        Attempt(reconnect);
        throw;
    }
    return reconnect();
}

ServerAddress ServerConnection::GetConnection() {
    ServerAddress server;
    if (const auto binding = workspace_.Bind(workspace_.ActiveDocument(), kInnerData)) {
        server = {model_.url, model_.schemeName};
    }
    // The two sources are not mixed: if the document lacks the address or the scheme, both are
    // taken from the key. Without a key the incomplete pair is returned.
    const auto key = server.IsComplete() ? std::nullopt : OpenConnectionKey();
    return key ? ReadServer(*key) : server;
}

bool ServerConnection::ConnectToServer(const word::Document& document, bool force) {
    // Word's window is activated when the dialog closes, and that event would bring back the document's old server.
    const auto busy = workspace_.idle.Suspend();
    // Comes first, because it may drop a connection to a server that the document does not want,
    // and AskProvider then has to make a new one.
    SyncConnectionSettings(document);
    if (const auto made = AskProvider(document, force)) {
        // What is known of the earlier server goes first, so that it cannot outlive a failure of Word.
        model_.provider.ClearCache();
        workspace_.catalog.Clear();
        if (document && IsAddinDocument(document)) {
            StoreInDocument(document, {made->url, made->schemeName});
        }
    }
    // Asks the provider and not made, so a connection that was already there also counts.
    return model_.provider.Connected();
}

std::optional<NewConnection> ServerConnection::AskProvider(const word::Document& document, bool force) {
    const bool withinTask = static_cast<bool>(workspace_.contexts.Find(document));
    // Until the first connection after startup, a document outside a task gets the dialog, and one
    // within a task gets the task's authentication instead. Once that connection stands,
    // startupComplete_ is false; silent mode or a visible process window then rules the dialog
    // out, unless force asks for it.
    const ConnectOptions options{
        .forceDialog = force || (startupComplete_ && !withinTask),
        .noDialog = !startupComplete_ && (model_.silent || model_.IsProcessFormShowing()),
        .fromTask = withinTask ? std::optional(authentication_) : std::nullopt,
    };

    model_.StartOperation(L"Подключение к серверу...", {.kind = 1});
    const Finally stop([&] {
        ProcessMessages();
        SetActiveWindow(model_.parentWnd);
        model_.StopOperation(model_.provider.Connected(), kNotConnectedText);
    });
    auto made = ConnectProvider(model_.provider, options);
    // Cleared only on success, so after a failed attempt the next one is treated as the first
    // again. The timer's callback holds this object's address, so the object must stay where it
    // is.
    if (startupComplete_ && model_.provider.Connected()) {
        keepAliveTimer_.emplace(kKeepAliveMilliseconds, [this] { OnKeepAliveTimer(); });
        startupComplete_ = false;
    }
    return made;
}

void ServerConnection::OnKeepAliveTimer() const {
    // Marks a call in progress but leaves the idle flag alone, so a tick does not make the add-in
    // look busy. A failed check is ignored.
    const auto call = workspace_.calls.Suspend();
    Attempt([&] { model_.provider.ClientSessionIsAlive(); });
}

void ServerConnection::StoreInDocument(const word::Document& document, const ServerAddress& server) {
    // If the document cannot be bound, nothing is stored and the connection itself is unaffected.
    if (const auto binding = workspace_.Bind(document, kInnerData)) {
        model_.url = server.url;
        model_.schemeName = server.scheme;
        model_.SaveMetadata();
    }
}

// Leaves the catalog as it is; ConnectToServer clears that once a new connection has been made.
void ServerConnection::DropConnection() const {
    model_.provider.ClearCache();
    model_.provider.Disconnect();
}

}  // namespace qv
