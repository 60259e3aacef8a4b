/*
 * Carries out what a user or program does to Word and tells the add-ins through events. Documents
 * enter through Show and leave through Close, and active_ follows them, with window events raised
 * around each change. Handlers run inside these calls and may change documents, bars or the
 * selection, so lists are copied before they are walked and state is read again after an event.
 * Events that can be cancelled pass a flag by reference, which is checked before anything is
 * changed.
 */
#include "standins/word/uWordState.h"

#include <filesystem>

#include "platform/uFiles.h"
#include "platform/uText.h"
#include "standins/word/uFieldCodes.h"
#include "standins/word/uWordObjects.h"

namespace qv::standin {
namespace {

// Dispatch ids of Word's application events. An add-in's sink recognizes an event by its number,
// so these must agree with Word's type library.
enum ApplicationEvent : DISPID {
    kQuit = 2,
    kDocumentChange = 3,
    kDocumentOpen = 4,
    kDocumentBeforeClose = 6,
    kDocumentBeforeSave = 8,
    kNewDocument = 9,
    kWindowActivate = 10,
    kWindowDeactivate = 11,
    kWindowSelectionChange = 12,
    kWindowBeforeRightClick = 13,
};
// Fired on the document's own event source, so it does not clash with kDocumentBeforeClose, which
// has the same number on the application.
constexpr DISPID kDocumentClose = 6;
constexpr DISPID kButtonClick = 1;

// The result must match a bar's name exactly, since RightClick passes it to FindBar.
const wchar_t* ContextMenuName(const Story& story, int position) {
    const auto field = story.FieldAround(position);
    if (!field) {
        return L"Text";
    }
    return FieldCode(story, *field).IsLink() ? L"Linked Text" : L"Fields";
}

}  // namespace

WordPtr WordState::Start() {
    const auto word = std::make_shared<WordState>();
    // The word owns the add-in list and the list owns this function, so a strong pointer here
    // would keep the word alive forever. The list is made only now because weak_from_this gives
    // nothing useful inside a constructor.
    word->addIns_.emplace(L"Word", [weak = word->weak_from_this()] { return NewApplication(WordPtr(weak)); });
    word->addIns_->Start();
    return word;
}

void WordState::Quit() {
    // Close erases from documents_, so the loop walks a copy. A handler may cancel the closing of
    // a document, but Word quits all the same.
    for (const DocumentPtr& document : std::vector(documents_)) {
        Close(document);
    }
    // Add-ins must hear of the quit before Shutdown ends them. The callbacks are released last, as
    // macros might still be run until then.
    events.Fire(kQuit);
    addIns_->Shutdown();
    macroCallbacks.clear();
    hasQuit_ = true;
}

DocumentPtr WordState::ActiveDocument() const {
    if (!active_) {
        Raise(4248, L"Данная команда недоступна, так как не открыт ни один документ.");
    }
    return active_;
}

DocumentPtr WordState::NewDocument() {
    // The counter never goes down, so closing a document does not free its number: after the first
    // is closed, the next is still the second.
    const std::wstring name = L"Документ" + std::to_wstring(++documentsMade_);
    return Show(std::make_shared<DocumentState>(shared_from_this(), name), kNewDocument);
}

DocumentPtr WordState::Open(const std::wstring& path) {
    const std::wstring fullName = std::filesystem::absolute(path);
    // A file that is already open is activated, not read again, and raises no open event. The copy
    // keeps the reference valid while the handlers of Activate change documents_.
    for (const DocumentPtr& document : std::vector(documents_)) {
        if (EqualsIgnoringCase(document->fullName, fullName)) {
            Activate(document);
            return document;
        }
    }
    if (!FileExists(fullName)) {
        Raise(5174, L"Файл не найден: " + fullName);
    }
    return Show(ReadDocumentFile(shared_from_this(), fullName), kDocumentOpen);
}

// The document is already the active one at its first event, but its window has not been activated yet.
DocumentPtr WordState::Show(DocumentPtr document, DISPID event) {
    // On the first document active_ is null and no event goes out. The new document is listed and
    // made active before its own event, so that a handler can already find it through
    // ActiveDocument.
    FireForWindow(kWindowDeactivate, active_);
    documents_.push_back(document);
    active_ = document;
    events.Fire(event, {NewDocumentObject(document)});
    FireForWindow(kWindowActivate, document);
    events.Fire(kDocumentChange);
    return document;
}

void WordState::Activate(const DocumentPtr& document) {
    if (document != active_) {
        FireForWindow(kWindowDeactivate, active_);
        active_ = document;
        FireForWindow(kWindowActivate, document);
        events.Fire(kDocumentChange);
    }
}

void WordState::SaveAs(const DocumentPtr& document, const std::wstring& path) {
    VARIANT_BOOL showsDialog = VARIANT_FALSE;
    VARIANT_BOOL cancel = VARIANT_FALSE;
    // Handlers write into both variables through the references. Only cancel is read back, as no
    // dialog exists here.
    events.Fire(kDocumentBeforeSave, {NewDocumentObject(document), ByReference(showsDialog), ByReference(cancel)});
    if (cancel == VARIANT_FALSE) {
        // The file is written first: if that throws, the document keeps its old name and its
        // unsaved state.
        WriteDocumentFile(*document, path);
        document->fullName = std::filesystem::absolute(path);
        document->saved = true;
    }
}

void WordState::Close(const DocumentPtr& document) {
    VARIANT_BOOL cancel = VARIANT_FALSE;
    events.Fire(kDocumentBeforeClose, {NewDocumentObject(document), ByReference(cancel)});
    // Until here nothing has changed, so a cancelled document stays open and active as it was.
    if (cancel != VARIANT_FALSE) {
        return;
    }
    document->events.Fire(kDocumentClose);
    if (document == active_) {
        FireForWindow(kWindowDeactivate, document);
        active_ = nullptr;
    }
    std::erase(documents_, document);
    // Null marks the document as closed for those who still hold it. The document may have held
    // the last reference to this word, so keepAlive preserves the word until the function ends.
    const WordPtr keepAlive = std::exchange(document->word, nullptr);
    if (!active_ && !documents_.empty()) {
        // The document opened last of those remaining becomes active. It is passed as a copy,
        // because handlers may alter documents_ while Activate still uses its argument.
        Activate(DocumentPtr(documents_.back()));
    }
}

void WordState::Select(const DocumentPtr& document, Span span) {
    // Compared before Set, which would otherwise hide the change. A document in the background
    // gets its selection without an event.
    const bool changes = span != document->selection;
    document->selection.Set(span);
    if (changes && document == active_) {
        events.Fire(kWindowSelectionChange, {NewSelection(document)});
    }
}

void WordState::Click(int position) {
    const DocumentPtr document = ActiveDocument();
    // A place outside the story moves to its nearest end: with a length of 10, position 50 becomes
    // 9 and -3 becomes 0.
    const int place = std::clamp(position, 0, document->story.Length() - 1);
    document->selection.Set({place, place});
    events.Fire(kWindowSelectionChange, {NewSelection(document)});
}

BarPtr WordState::RightClick(int position) {
    Click(position);
    const DocumentPtr document = ActiveDocument();
    VARIANT_BOOL cancel = VARIANT_FALSE;
    events.Fire(kWindowBeforeRightClick, {NewSelection(document), ByReference(cancel)});
    // The menu is chosen only after the handlers have run, from the selection as they left it, and
    // it shows the controls that they added or changed.
    return cancel == VARIANT_FALSE ? FindBar(ContextMenuName(document->story, document->selection.start)) : nullptr;
}

BarPtr WordState::FindBar(const std::wstring& name) const {
    const auto found = std::ranges::find_if(bars, [&](const BarPtr& bar) { return bar->name == name; });
    return found == bars.end() ? nullptr : *found;
}

void WordState::Press(const ControlPtr& button) {
    if (!button->enabled) {
        Raise(4605, L"Команда \"" + button->caption + L"\" недоступна.");
    }
    // Office knows a control by its Id and Tag. Only custom controls without a tag are told apart.
    const bool isAnonymous = button->id == kCustomControlId && button->tag.empty();
    const auto isTwin = [&](const ControlState& other) {
        return isAnonymous ? &other == button.get() : other.id == button->id && other.tag == button->tag;
    };
    // Gathered before the first click fires, because a handler may rebuild the bars. The pointers
    // keep removed controls alive until all have been told.
    std::vector<ControlPtr> twins;
    for (const BarPtr& bar : bars) {
        std::ranges::copy(bar->Find(isTwin), std::back_inserter(twins));
    }

    VARIANT_BOOL cancelDefault = VARIANT_FALSE;
    // All twins share one set of arguments, so a handler of any of them can cancel the default
    // action.
    const std::vector<Variant> arguments{NewControl(shared_from_this(), button), ByReference(cancelDefault)};
    for (const ControlPtr& twin : twins) {
        twin->clicks.Fire(kButtonClick, arguments);
    }
    // A custom button with a built-in id would run that built-in command unless a handler cancels
    // it. That is recorded as an escaped error and not thrown into the caller.
    if (button->id != kCustomControlId && !button->isBuiltIn && cancelDefault == VARIANT_FALSE) {
        TheInstruments().escapedErrors.push_back(L"the built-in command behind \"" + button->caption + L"\" ran");
    }
}

void WordState::RunMacro(const std::wstring& name) {
    if (!HasMacro(*ActiveDocument(), name)) {
        Raise(4198, L"Не удается запустить указанный макрос.");
    }
    // "Module1.Start" is looked up as "start". Without a dot, rfind gives npos, which wraps to 0
    // when 1 is added, so the whole name is kept.
    const auto callback = macroCallbacks.find(ToLower(name.substr(name.rfind(L'.') + 1)));
    if (callback != macroCallbacks.end()) {
        DISPPARAMS none{};
        CheckCall(callback->second->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &none, nullptr,
                                           nullptr, nullptr));
    }
}

// Null is allowed and raises nothing, which spares callers a check when no document was active.
void WordState::FireForWindow(DISPID event, const DocumentPtr& document) {
    if (document) {
        events.Fire(event, {NewDocumentObject(document), NewWindow(document)});
    }
}

}  // namespace qv::standin
