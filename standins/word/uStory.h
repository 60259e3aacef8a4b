// The text of a document, and everything that has a place in it.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace qv::standin {

// The characters that Word keeps among the text. Each takes up a position.
inline constexpr wchar_t kShapeMark = 0x01;
inline constexpr wchar_t kCommentMark = 0x05;
inline constexpr wchar_t kCellMark = 0x07;  // also ends a row
inline constexpr wchar_t kParagraphMark = L'\r';
inline constexpr wchar_t kFieldStart = 0x13;
inline constexpr wchar_t kFieldSeparator = 0x14;
inline constexpr wchar_t kFieldEnd = 0x15;

struct Span {
    int start = 0;
    int end = 0;

    bool operator==(const Span&) const = default;
    bool Covers(Span inner) const { return start <= inner.start && inner.end <= end; }
    bool Holds(int position) const { return start <= position && position < end; }
};

// A thing in the text. It is deleted with the characters that it takes up.
struct Anchored {
    Span span;
    bool deleted = false;
};

struct StoryField : Anchored {
    int separator = 0;
    bool locked = false;
    bool showsCode = false;

    Span Code() const { return {span.start + 1, separator}; }
    Span Result() const { return {separator + 1, span.end - 1}; }
};

struct StoryComment : Anchored {
    Span scope;
    std::wstring text;
};

struct StoryTable : Anchored {
    int columns = 0;
    std::vector<int> isHeadingRow;  // one for each row
};

// In text order.
template <class Thing>
using InText = std::vector<std::shared_ptr<Thing>>;

// Everything that takes up positions, as it is saved.
struct StoryContent {
    std::wstring text{kParagraphMark};
    InText<StoryField> fields;
    InText<StoryComment> comments;
    InText<StoryTable> tables;
    InText<Anchored> shapes;
};

class Story {
public:
    Story() = default;
    explicit Story(StoryContent content);

    const StoryContent& Content() const { return content_; }
    int Length() const { return static_cast<int>(content_.text.size()); }
    // As Range.Text gives it: the fields that start in the span show their results only.
    std::wstring Text(Span span) const;
    // The line of the position, counted from 0 through the whole text. No line is wrapped.
    int LineOf(int position) const;
    // The field that the position lies in, behind its start mark; null when there is none.
    std::shared_ptr<StoryField> FieldAround(int position) const;

    // The last paragraph mark stays, and a field goes as a whole when any of its marks does. Gives the new text's
    // place.
    Span Replace(Span span, std::wstring_view text);
    std::shared_ptr<StoryField> InsertField(Span span, const std::wstring& code);
    std::shared_ptr<StoryComment> InsertComment(Span scope, const std::wstring& text);
    std::shared_ptr<Anchored> InsertShape(int position);
    void InsertTable(Span span, const std::vector<std::vector<std::wstring>>& rows);

private:
    friend class LiveSpan;

    Span WithWholeFields(Span span) const;
    void FollowLines(Span replaced, std::wstring_view text);

    StoryContent content_;
    std::vector<int> lineEnds_;
    std::unordered_set<Span*> liveSpans_;
};

// A span that follows the edits of its story.
class LiveSpan : public Span {
public:
    LiveSpan(Story& story, Span span) : Span(span), story_(story) { story_.liveSpans_.insert(this); }
    LiveSpan(const LiveSpan&) = delete;
    LiveSpan& operator=(const LiveSpan&) = delete;
    ~LiveSpan() { story_.liveSpans_.erase(this); }

    void Set(Span span) { static_cast<Span&>(*this) = span; }

private:
    Story& story_;
};

// The index of the first thing that starts at the position or after it.
template <class Thing>
int FirstFrom(const InText<Thing>& things, int position) {
    const auto startOf = [](const auto& thing) { return thing->span.start; };
    return static_cast<int>(std::ranges::lower_bound(things, position, {}, startOf) - things.begin());
}

}  // namespace qv::standin
