// Ranges and the selection.
#include "platform/uText.h"
#include "standins/word/uFieldCodes.h"
#include "standins/word/uWordObjects.h"

namespace qv::standin {
namespace {

constexpr int kLinesPerPage = 45;
constexpr int kGoToField = 7;

// Word keeps what it is given inside the text, and the start before the end.
Span Fitted(const Arguments& arguments, int lastStart, int lastEnd) {
    // The end is fitted first and then limits the start: 12 and 5 in a text of 10 give 5 and 5.
    const int end = std::clamp(arguments.Int(1), 0, lastEnd);
    return {std::clamp(arguments.Int(0), 0, std::min(end, lastStart)), end};
}

// A stretch of the document's text. Its changes to the text go through Edit, so they raise under
// protection, and span is then set to what the range covers afterwards.
class RangeObject : public DocumentPart {
public:
    RangeObject(DocumentPtr owner, Span place) : DocumentPart(std::move(owner)), span(document->story, place) {}

    LiveSpan span;

private:
    void SetRange(const Arguments& arguments) {
        span.Set(Fitted(arguments, document->story.Length(), document->story.Length()));
    }

    std::wstring Text() const { return document->story.Text(span); }
    void SetText(const Variant& text) { span.Set(document->Edit().Replace(span, Typed(text.AsText()))); }

    void InsertAfter(const Arguments& arguments) {
        const Span inserted = document->Edit().Replace({span.end, span.end}, Typed(arguments.Text(0)));
        // Covers the old text and the new, whether or not the insertion itself has already moved
        // the end of span.
        span.Set({std::min(span.start, inserted.start), std::max(span.end, inserted.end)});
    }

    // Line feeds become the carriage returns that the story uses as paragraph marks.
    static std::wstring Typed(const std::wstring& text) { return ReplaceAll(text, L"\n", L"\r"); }

    // A range of another document raises rather than giving false.
    bool InRange(const Arguments& arguments) const { return SpanOfRange(arguments, 0, document).Covers(span); }

    int Information(const Arguments& arguments) const {
        switch (static_cast<word::Information>(arguments.Int(0))) {
            case word::Information::PageNumber: return document->story.LineOf(span.end) / kLinesPerPage + 1;
            case word::Information::LineNumber: return document->story.LineOf(span.start) % kLinesPerPage + 1;
        }
        Raise(4120, L"Неверный параметр.");
    }

    // A field that starts exactly here is neither the next one nor the previous one.
    Variant GoTo(const Arguments& arguments) const {
        const auto direction = static_cast<word::Direction>(arguments.Int(1));
        const bool forward = direction == word::Direction::Next;
        // Only a step of one field forward or back is supported; a missing count stands for one.
        if (arguments.Int(0) != kGoToField || arguments.Int(2, 1) != 1 ||
            (!forward && direction != word::Direction::Previous)) {
            Raise(4120, L"Неверный параметр.");
        }
        const InText<StoryField>& fields = Content().fields;
        // With fields at 5, 10 and 20 and the range at 10, forward looks from 11 and finds 20,
        // while backward takes the one before 10 and finds 5.
        int index = forward ? FirstFrom(fields, span.start + 1) : FirstFrom(fields, span.start) - 1;
        for (; index >= 0 && index < std::ssize(fields); index += forward ? 1 : -1) {
            const StoryField& field = *fields[index];
            // A given name must equal the keyword of the field, in any case of letters; other
            // fields are passed over.
            if (!arguments.Has(3) || EqualsIgnoringCase(FieldCode(document->story, field).Word(0), arguments.Text(3))) {
                return NewRange(document, {field.span.start, field.span.start});
            }
        }
        // Nothing found: an empty range at the old start, so the caller can tell by comparing
        // starts.
        return NewRange(document, {span.start, span.start});
    }

    const ClassTable& Table() const override {
        using Self = RangeObject;
        static const ClassTable table =
            TableOf<Self>(L"Word.Range")
                .Property(L"Start", [](Self& self) { return self.span.start; })
                .Property(L"End", [](Self& self) { return self.span.end; })
                .Property(L"Text", &Self::Text, &Self::SetText)
                .Method(L"SetRange", L"Start,End", &Self::SetRange)
                .Method(L"InsertAfter", L"Text", &Self::InsertAfter)
                .Method(L"Delete", [](Self& self) { self.SetText(L""); })
                .Method(L"InRange", L"Range", &Self::InRange)
                .IndexedProperty(L"Information", L"Type", &Self::Information)
                .Method(L"GoTo", L"What?,Which?,Count?,Name?", &Self::GoTo)
                .Method(L"Select", [](Self& self) { self.document->word->Select(self.document, self.span); })
                .Property(L"Application", &Self::Application)
                .Property(L"Document", [](Self& self) { return NewDocumentObject(self.document); })
                .Property(L"Fields", [](Self& self) { return NewFields(self.document, self.span); })
                .Property(L"Comments", [](Self& self) { return NewComments(self.document, self.span); })
                .Property(L"Tables", [](Self& self) { return NewTables(self.document, self.span); });
        return table;
    }
};

// Holds no span of its own: each call reads the document's selection, and a change is handed to
// Select of the owning WordState.
class SelectionObject : public DocumentPart {
    using DocumentPart::DocumentPart;

    Span Place() const { return document->selection; }

    // The cursor cannot stand behind the last paragraph mark.
    void SetRange(const Arguments& arguments) const {
        const int last = document->story.Length() - 1;
        // In a text of 10 the last mark is at 9. Asking for 10 and 10 limits the end to 9 and puts
        // the cursor there, while 3 and 10 selects through the mark.
        document->word->Select(document, Fitted(arguments, last, arguments.Int(0) > last ? last : last + 1));
    }

    const ClassTable& Table() const override {
        using Self = SelectionObject;
        static const ClassTable table =
            TableOf<Self>(L"Word.Selection", {word::Selection::kInterface})
                .Property(L"Start", [](Self& self) { return self.Place().start; })
                .Property(L"End", [](Self& self) { return self.Place().end; })
                .Method(L"SetRange", L"Start,End", &Self::SetRange)
                .Property(L"Range", [](Self& self) { return NewRange(self.document, self.Place()); })
                .Property(L"Document", [](Self& self) { return NewDocumentObject(self.document); })
                .Property(L"Fields", [](Self& self) { return NewFields(self.document, self.Place()); })
                .Property(L"Rows", [](Self& self) { return NewRows(self.document, self.Place()); });
        return table;
    }
};

}  // namespace

Variant NewRange(DocumentPtr document, Span span) {
    return New<RangeObject>(std::move(document), span);
}

Variant NewSelection(DocumentPtr document) {
    return New<SelectionObject>(std::move(document));
}

Span SpanOfRange(const Arguments& arguments, std::size_t index, const DocumentPtr& document) {
    const auto& range = arguments.Object<RangeObject>(index);
    // Positions mean nothing in another story, so the range must belong to the very same state
    // object.
    if (range.document != document) {
        Raise(4120, L"Диапазон принадлежит другому документу.");
    }
    // The caller gets the place as it is now, which a later edit can make stale.
    return range.span;
}

}  // namespace qv::standin
