#include "standins/word/uWordObjects.h"

namespace qv::standin {
namespace {

// A comment's text lies in a story of its own, of which nothing else is offered.
class CommentTextObject : public StoryPart<StoryComment> {
    using StoryPart::StoryPart;

    const ClassTable& Table() const override {
        using Self = CommentTextObject;
        static const ClassTable table =
            TableOf<Self>(L"Word.Range").Property(L"Text", [](Self& self) { return self.thing->text; });
        return table;
    }
};

class CommentObject : public StoryPart<StoryComment> {
    using StoryPart::StoryPart;

    const ClassTable& Table() const override {
        using Self = CommentObject;
        static const ClassTable table =
            TableOf<Self>(L"Word.Comment")
                .Property(L"Range", [](Self& self) { return New<CommentTextObject>(self.document, self.thing); })
                .Property(L"Scope", [](Self& self) { return NewRange(self.document, self.thing->scope); })
                .Method(L"Delete", &Self::Delete);
        return table;
    }
};

class CommentsObject : public StoryCollection<StoryComment, &StoryContent::comments> {
public:
    using StoryCollection::StoryCollection;

    Variant At(int index) const { return New<CommentObject>(document, ThingAt(index)); }

private:
    Variant Add(const Arguments& arguments) const {
        const Span scope = SpanOfRange(arguments, 0, document);
        return New<CommentObject>(document, document->Edit().InsertComment(scope, arguments.Text(1)));
    }

    const ClassTable& Table() const override {
        using Self = CommentsObject;
        static const ClassTable table =
            TableOf<Self>(L"Word.Comments").Collection().Method(L"Add", L"Range,Text?", &Self::Add);
        return table;
    }
};

}  // namespace

Variant NewComments(DocumentPtr document, std::optional<Span> span) {
    return New<CommentsObject>(std::move(document), span);
}

}  // namespace qv::standin
