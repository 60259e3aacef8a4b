// The macros that a document asks the add-in to run around its work.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "contracts/uTools.h"
#include "office/uWord.h"

namespace qv {

// The write-back events are only kept: nothing is written back from a Word document.
enum class EventKind { BeforeRefresh, AfterRefresh, BeforeWriteback, AfterWriteback };

struct TEvent {
    bool enabled = false;
    std::wstring macroName;
};

// The event settings of one document.
class TWordEvents {
public:
    // A script that is missing or does not parse gives four disabled events.
    static TWordEvents LoadFromDocument(const word::Document& document);
    void SaveToDocument(const word::Document& document) const;

    TEvent& GetEvent(EventKind kind) { return events_.at(static_cast<std::size_t>(kind)); }

private:
    std::array<TEvent, 4> events_;
};

// Runs the event's macro, when the document has one enabled. False when that is missing or fails, which is told to
// the process window alone. A failure of Word to give the settings raises.
bool RunEvent(const word::Document& document, EventKind kind, const ProcessForm& processForm);

// Nothing when the macro project cannot be read, as when the user does not trust access to it.
std::optional<std::vector<std::wstring>> GetDocumentMacros(const word::Document& document);

}  // namespace qv
