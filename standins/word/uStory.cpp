/*
 * Holds a document's text and keeps the positions of everything in it right while the text
 * changes. Each edit goes through Replace, which widens the span to whole fields, changes the
 * text, and then moves line ends, separators, comment scopes, live spans and anchored things by
 * one Edit. The Insert routines call Replace first and Place the new thing afterwards, so it is
 * not moved by its own insertion. The lists stay sorted by start, because FirstFrom searches them
 * by halves.
 */
#include "standins/word/uStory.h"

#include "platform/uText.h"

namespace qv::standin {
namespace {

// One replacement of text, and what it does to the places around it.
struct Edit {
    Span replaced;
    int growth;

    // Text that is inserted at either edge of a span stays outside it.
    void Move(Span& span) const {
        // A span that is only partly replaced takes in the new text. With 7 to 9 replaced by five
        // characters, growth is 3 and a span of 5 to 10 becomes 5 to 13. An insertion at 5 moves
        // the whole span on; one at 10 leaves it alone.
        const bool staysBefore = span.end <= replaced.start;
        if (!staysBefore) {
            span.start = span.start >= replaced.end ? span.start + growth : std::min(span.start, replaced.start);
            span.end = std::max(span.end, replaced.end) + growth;
        }
    }

    template <class Thing>
    void Move(InText<Thing>& things) const {
        for (const auto& thing : things) {
            // This compares old positions, so it comes before the move. The flag is set on the
            // shared thing, where objects that hold it can see it after it has left the list.
            thing->deleted = replaced.Covers(thing->span);
            Move(thing->span);
        }
        std::erase_if(things, [](const auto& thing) { return thing->deleted; });
    }
};

template <class Thing>
std::shared_ptr<Thing> Place(InText<Thing>& things, Thing thing) {
    return *things.insert(things.begin() + FirstFrom(things, thing.span.start), std::make_shared<Thing>(thing));
}

}  // namespace

Story::Story(StoryContent content) : content_(std::move(content)) {
    FollowLines({}, content_.text);
}

std::wstring Story::Text(Span span) const {
    std::wstring text;
    int openCodes = 0;
    for (const wchar_t character : std::wstring_view(content_.text).substr(span.start, span.end - span.start)) {
        if (character == kFieldStart) {
            ++openCodes;
        } else if (character == kFieldSeparator) {
            // Codes can nest, so they are counted, and text shows only at zero. The floor is for a
            // span that begins inside a code and meets a separator without its start mark.
            openCodes = std::max(openCodes - 1, 0);
        } else if (character == kCellMark) {
            // One position gives two characters here, so the result can be longer than the span.
            text += {kParagraphMark, kCellMark};
        } else if (character != kFieldEnd && openCodes == 0) {
            text += character;
        }
    }
    return text;
}

int Story::LineOf(int position) const {
    return static_cast<int>(std::ranges::lower_bound(lineEnds_, position) - lineEnds_.begin());
}

std::shared_ptr<StoryField> Story::FieldAround(int position) const {
    const int before = FirstFrom(content_.fields, position) - 1;
    return before >= 0 && content_.fields[before]->span.Holds(position) ? content_.fields[before] : nullptr;
}

Span Story::Replace(Span span, std::wstring_view text) {
    // Without the limit, text added at Length() would land behind the last paragraph mark.
    span = WithWholeFields({std::min(span.start, Length() - 1), std::min(span.end, Length() - 1)});
    const int length = static_cast<int>(text.size());
    const Edit edit{span, length - (span.end - span.start)};

    content_.text.replace(span.start, span.end - span.start, text);
    FollowLines(span, text);
    for (const auto& field : content_.fields) {
        // Text put right behind the separator is part of the result and leaves the separator where
        // it is; text put at the separator extends the code and pushes it on.
        field->separator += field->separator >= span.end ? edit.growth : 0;
    }
    for (const auto& comment : content_.comments) {
        edit.Move(comment->scope);
    }
    for (Span* live : liveSpans_) {
        edit.Move(*live);
    }
    edit.Move(content_.fields);
    edit.Move(content_.comments);
    edit.Move(content_.tables);
    edit.Move(content_.shapes);
    return {span.start, span.start + length};
}

std::shared_ptr<StoryField> Story::InsertField(Span span, const std::wstring& code) {
    const Span place = Replace(span, kFieldStart + code + kFieldSeparator + kFieldEnd);
    // The separator is the last character but one. A code of four characters inserted at 10 takes
    // up 10 to 17, with the separator at 15 and an empty result at 16.
    return Place(content_.fields, {{place}, place.end - 2});
}

std::shared_ptr<StoryComment> Story::InsertComment(Span scope, const std::wstring& text) {
    // Nothing inside a result would outlive the next update, so a comment on all of it is one on the field.
    if (const auto field = FieldAround(scope.start); field && field->Result() == scope) {
        scope = field->span;
    }
    // Passing over the marks already there puts the new one behind them. The search always finds
    // something, as the last paragraph mark is not a comment mark.
    const int behindOthers =
        static_cast<int>(content_.text.find_first_not_of(kCommentMark, std::min(scope.end, Length() - 1)));
    const Span mark = Replace({behindOthers, behindOthers}, {&kCommentMark, 1});
    return Place(content_.comments, {{mark}, scope, ReplaceAll(text, L"\n", L"\r")});
}

std::shared_ptr<Anchored> Story::InsertShape(int position) {
    return Place(content_.shapes, {Replace({position, position}, {&kShapeMark, 1})});
}

void Story::InsertTable(Span span, const std::vector<std::vector<std::wstring>>& rows) {
    std::wstring text;
    for (const auto& row : rows) {
        for (const std::wstring& cell : row) {
            text += cell + kCellMark;
        }
        text += kCellMark;
    }
    // Cells are later found by counting columns + 1 marks to a row, so each row needs as many
    // cells as the first. An empty list of rows throws here, before the text changes.
    const auto columns = static_cast<int>(rows.at(0).size());
    Place(content_.tables, {{Replace(span, text)}, columns, std::vector<int>(rows.size())});
}

Span Story::WithWholeFields(Span span) const {
    const Span asked = span;
    for (const int edge : {asked.start, asked.end}) {
        const auto field = FieldAround(edge);
        // An edit that stays within the code or within the result leaves the marks alone. For a
        // field at 4 to 12 with its separator at 8, 9 to 11 is kept as asked, but 6 to 10 grows to
        // 4 to 12.
        if (field && !field->Code().Covers(asked) && !field->Result().Covers(asked)) {
            span = {std::min(span.start, field->span.start), std::max(span.end, field->span.end)};
        }
    }
    return span;
}

void Story::FollowLines(Span replaced, std::wstring_view text) {
    const auto first = std::ranges::lower_bound(lineEnds_, replaced.start);
    // Ends inside the replaced span go, later ones shift, and those of the new text are put
    // between them in order. With ends at 2, 5 and 9, putting four characters, the second a
    // paragraph mark, in place of 3 to 6 gives 2, 4 and 10.
    auto next = lineEnds_.erase(first, std::lower_bound(first, lineEnds_.end(), replaced.end));
    const int growth = static_cast<int>(text.size()) - (replaced.end - replaced.start);
    std::for_each(next, lineEnds_.end(), [growth](int& position) { position += growth; });
    for (int position = replaced.start; const wchar_t character : text) {
        if (character == kParagraphMark) {
            next = lineEnds_.insert(next, position) + 1;
        }
        ++position;
    }
}

}  // namespace qv::standin
