// The automation objects of Word. Each class is private to its file; these routines make them.
#pragma once

#include <optional>

#include "standins/automation/uAutomationObject.h"
#include "standins/word/uWordState.h"

namespace qv::standin {

// An object of the application. It is dead once Word has quit.
class WordPart : public AutomationObject {
public:
    explicit WordPart(WordPtr owner) : word(std::move(owner)) {}

    const WordPtr word;

protected:
    bool IsDeleted() const override { return word->HasQuit(); }
};

// An object of a document. It is dead once the document is closed.
class DocumentPart : public AutomationObject {
public:
    explicit DocumentPart(DocumentPtr owner) : document(std::move(owner)) {}

    Variant Application() const;
    const StoryContent& Content() const { return document->story.Content(); }

    const DocumentPtr document;

protected:
    bool IsDeleted() const override { return document->word == nullptr; }
};

// An object of one thing in the text. It is dead once the thing is deleted.
template <class Thing>
class StoryPart : public DocumentPart {
public:
    StoryPart(DocumentPtr owner, std::shared_ptr<Thing> own) : DocumentPart(std::move(owner)), thing(std::move(own)) {}

    void Delete() const { document->Edit().Replace(thing->span, L""); }

    const std::shared_ptr<Thing> thing;

protected:
    bool IsDeleted() const override { return DocumentPart::IsDeleted() || thing->deleted; }
};

// The things of one kind that start in a span, or in the whole document.
template <class Thing, InText<Thing> StoryContent::*kThings>
class StoryCollection : public DocumentPart {
public:
    StoryCollection(DocumentPtr owner, std::optional<Span> span) : DocumentPart(std::move(owner)) {
        if (span) {
            span_.emplace(document->story, *span);
        }
    }

    int Count() const { return FirstFrom(Content().*kThings, span_ ? span_->end : INT_MAX) - First(); }
    const std::shared_ptr<Thing>& ThingAt(int index) const { return (Content().*kThings)[First() + index]; }

private:
    int First() const { return FirstFrom(Content().*kThings, span_ ? span_->start : 0); }

    std::optional<LiveSpan> span_;
};

Variant NewApplication(WordPtr word);
Variant NewSideDoor(WordPtr word);
Variant NewCommandBars(WordPtr word);
Variant NewCommandBar(WordPtr word, BarPtr bar);
Variant NewControls(WordPtr word, BarPtr bar);
Variant NewControl(WordPtr word, ControlPtr control);

Variant NewDocumentObject(DocumentPtr document);
Variant NewWindow(DocumentPtr document);
Variant NewVariables(DocumentPtr document);
Variant NewDocumentProperties(DocumentPtr document);
Variant NewScripts(DocumentPtr document);
Variant NewMacroProject(DocumentPtr document);
// By the procedure's name, with or without its module's before it.
bool HasMacro(const DocumentState& document, const std::wstring& name);

Variant NewRange(DocumentPtr document, Span span);
Variant NewSelection(DocumentPtr document);
// The place of a Range argument, which has to be in that document.
Span SpanOfRange(const Arguments& arguments, std::size_t index, const DocumentPtr& document);
Variant NewFields(DocumentPtr document, std::optional<Span> span);
Variant NewComments(DocumentPtr document, std::optional<Span> span);
Variant NewTables(DocumentPtr document, std::optional<Span> span);
// The rows of a table that the span touches. Outside a table this raises.
Variant NewRows(DocumentPtr document, Span span);

}  // namespace qv::standin
