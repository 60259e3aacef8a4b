// A running Word, and what a user or a program can make it do. Each action raises its events before it returns.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "standins/automation/uAddInList.h"
#include "standins/word/uBarState.h"
#include "standins/word/uDocumentState.h"

namespace qv::standin {

class WordState : public std::enable_shared_from_this<WordState> {
public:
    // Invisible, without a document, and with its add-ins loaded.
    static std::shared_ptr<WordState> Start();
    // Changes that were not saved are lost.
    void Quit();
    bool HasQuit() const { return hasQuit_; }
    AddInList& AddIns() { return *addIns_; }

    const std::vector<DocumentPtr>& Documents() const { return documents_; }
    bool HasDocument() const { return active_ != nullptr; }
    // Raises while no document is open.
    DocumentPtr ActiveDocument() const;
    DocumentPtr NewDocument();
    DocumentPtr Open(const std::wstring& path);
    void Activate(const DocumentPtr& document);
    void SaveAs(const DocumentPtr& document, const std::wstring& path);
    void Close(const DocumentPtr& document);

    void Select(const DocumentPtr& document, Span span);
    // Puts the cursor at the position of the active document, even when it is there already.
    void Click(int position);
    // Gives the context menu of that place, or null when an add-in has cancelled it.
    BarPtr RightClick(int position);

    const BarPtr& MenuBar() const { return bars.front(); }
    BarPtr FindBar(const std::wstring& name) const;
    void Press(const ControlPtr& button);

    void RunMacro(const std::wstring& name);

    std::vector<BarPtr> bars = BuiltInBars();
    bool visible = false;
    bool screenUpdating = true;
    bool templateSaved = true;
    bool trustsMacroProjects = true;
    // There is no Basic here: a macro does what its callback does, or nothing. By their names in lower case.
    std::map<std::wstring, ComPtr<IDispatch>> macroCallbacks;
    EventSource events{word::kApplicationEvents3};

private:
    void FireForWindow(DISPID event, const DocumentPtr& document);
    DocumentPtr Show(DocumentPtr document, DISPID event);

    std::optional<AddInList> addIns_;
    std::vector<DocumentPtr> documents_;
    DocumentPtr active_;
    int documentsMade_ = 0;
    bool hasQuit_ = false;
};

using WordPtr = std::shared_ptr<WordState>;

}  // namespace qv::standin
