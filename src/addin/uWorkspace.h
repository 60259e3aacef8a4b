// What every command, event handler and automation call works with.
#pragma once

#include "addin/uIdleFlag.h"
#include "addin/uTaskContexts.h"
#include "word/uDocumentMaper.h"
#include "word/uEvents.h"

namespace qv {

class BoundModel;

class Workspace {
public:
    // Creates the provider and the process window. No server is called.
    explicit Workspace(word::Application host);
    ~Workspace();

    // A view of nothing while Word has no document.
    word::Document ActiveDocument() const;
    BoundModel Bind(const word::Document& document, TBindOptions options);
    // Binds the whole model for a command, and tells the user when that fails.
    BoundModel BindOrReport(const word::Document& document);
    // Shows the document's task and the date of its last refresh. Nothing happens for no document.
    void UpdateDocumentInfoBar(const word::Document& document);
    // False detaches the model's current document. Either way its task ids are stale from now on.
    void SetTaskAttached(bool attached);
    // The user's macro may call the automation interfaces, so the model must not be bound.
    void RunMacro(const word::Document& document, EventKind kind);
    // Nobody could answer a message box while Word is invisible.
    void UpdateSilentMode() { model.silent = !application.Visible(); }

    const word::Application application;
    // Our own changes to a document raise Word's events, and these must not start a second operation on the one model.
    IdleFlag idle;
    // Every way into the add-in holds this until it returns, so that nothing is freed under it.
    IdleFlag calls;
    TaskContexts contexts;
    TXMLCatalog catalog;
    TDocumentMaper model;
};

// The model's binding to a document, false when it failed. Word's events are kept out for as long as it lasts.
class [[nodiscard]] BoundModel {
public:
    explicit operator bool() const { return static_cast<bool>(binding_); }

private:
    friend class Workspace;
    enum class OnFailure { SayNothing, Report };

    BoundModel(Workspace& workspace, const word::Document& document, TBindOptions options, OnFailure onFailure);

    IdleFlag::Busy busy_;
    TDocumentLogic::Binding binding_;
};

}  // namespace qv
