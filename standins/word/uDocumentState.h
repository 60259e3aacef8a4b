// An open document.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "office/uWord.h"
#include "standins/automation/uEventSource.h"
#include "standins/word/uStory.h"

namespace qv::standin {

class WordState;

inline constexpr int kNoProtection = -1;

struct NamedText {
    std::wstring name;
    std::wstring text;
};

struct ScriptState : NamedText {
    std::shared_ptr<Anchored> shape;  // null in the head
    bool removed = false;

    // A script in the body also goes when the user deletes the text around its anchor.
    bool IsDeleted() const { return removed || (shape && shape->deleted); }
};

struct MacroModule : NamedText {
    int type = static_cast<int>(office::ComponentType::Document);
};

// What a document keeps beside its text.
struct DocumentData {
    std::map<std::wstring, NamedText> variables;  // by their names in lower case
    std::vector<NamedText> properties;
    std::vector<std::shared_ptr<ScriptState>> scripts;  // in the order of their making
    std::vector<MacroModule> modules{{{L"ThisDocument", L""}}};
    int protection = kNoProtection;
    std::wstring password;
};

struct DocumentState {
    DocumentState(std::shared_ptr<WordState> owner, std::wstring name, StoryContent content = {},
                  DocumentData kept = {});

    std::wstring Name() const;
    // The story, for a change: this raises while the document is protected.
    Story& Edit();

    std::shared_ptr<WordState> word;  // null once the document is closed
    std::wstring fullName;            // has no folder until the first save
    Story story;
    DocumentData data;
    LiveSpan selection{story, {}};
    bool saved = true;
    bool canUndo = false;
    bool shadesEditableRanges = true;
    EventSource events{word::kDocumentEvents};
};

using DocumentPtr = std::shared_ptr<DocumentState>;

// The file holds the story and the data, and nothing of the session.
void WriteDocumentFile(const DocumentState& document, const std::wstring& path);
DocumentPtr ReadDocumentFile(std::shared_ptr<WordState> word, const std::wstring& path);

}  // namespace qv::standin
