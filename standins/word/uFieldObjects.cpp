// Fields, and the links behind LINK fields.
#include <filesystem>

#include "platform/uFiles.h"
#include "standins/word/uFieldCodes.h"
#include "standins/word/uWordObjects.h"

namespace qv::standin {
namespace {

class FieldPart : public StoryPart<StoryField> {
public:
    using StoryPart::StoryPart;

    // Parsed anew at each call, because SetSourceFullName, SetAutoUpdate and edits of the code's
    // range change the text under a live object.
    FieldCode Code() const { return {document->story, *thing}; }
};

class OleFormatObject : public FieldPart {
    using FieldPart::FieldPart;

    const ClassTable& Table() const override {
        using Self = OleFormatObject;
        // Built on the first call and shared by all objects of the class, so the accessors take
        // the object as an argument and capture nothing.
        static const ClassTable table =
            TableOf<Self>(L"Word.OLEFormat").Property(L"Label", [](Self& self) { return self.Code().LinkItem(); });
        return table;
    }
};

// Reads the link from the words of the field code and changes it by rewriting that code; it keeps
// no copy of the path or of the switches.
class LinkFormatObject : public FieldPart {
    using FieldPart::FieldPart;

    std::wstring SourceFullName() const { return Code().LinkPath(); }
    std::wstring SourceName() const { return std::filesystem::path(SourceFullName()).filename(); }

    // Word makes the link anew, so it forgets how the old one was set.
    void SetSourceFullName(const Variant& path) const {
        // Checked before the edit, so a path that leads to no file leaves the old link as it was.
        if (!FileExists(path.AsText())) {
            Raise(6083, L"Не удается найти связанный файл.");
        }
        // The new code is always automatic, even if the old one had no such switch.
        document->Edit().Replace(thing->Code(), Code().Relinked(path.AsText(), true));
        // Must come before Update, which passes over a locked field and would leave the old cells
        // in place.
        thing->locked = false;
        Update();
    }

    bool AutoUpdate() const { return Code().IsAutomatic(); }
    void SetAutoUpdate(const Variant& automatic) const {
        // Only the code changes here; the result stays until the next Update.
        document->Edit().Replace(thing->Code(), Code().Relinked(SourceFullName(), automatic.AsBool()));
    }

    void Update() const {
        // The lock is asked first because UpdateField also gives false for a locked field, and
        // that is no error here. On a real failure the result already holds the error text when
        // this raises.
        if (!thing->locked && !UpdateField(*document, *thing)) {
            Raise(6083, L"Не удается обновить связь.");
        }
    }

    const ClassTable& Table() const override {
        using Self = LinkFormatObject;
        static const ClassTable table =
            TableOf<Self>(L"Word.LinkFormat")
                .Property(L"SourceFullName", &Self::SourceFullName, &Self::SetSourceFullName)
                .Property(L"SourceName", &Self::SourceName)
                .Property(L"AutoUpdate", &Self::AutoUpdate, &Self::SetAutoUpdate)
                .Stored(L"Locked", [](Self& self) -> bool& { return self.thing->locked; })
                .Method(L"Update", &Self::Update);
        return table;
    }
};

class FieldObject : public FieldPart {
    using FieldPart::FieldPart;

    template <class Format>
    Variant LinkPart() const {
        // Fields of other types have neither part. The code is read at each call, so the answer
        // follows a change of the keyword.
        return Code().IsLink() ? New<Format>(document, thing) : Nothing();
    }

    const ClassTable& Table() const override {
        using Self = FieldObject;
        static const ClassTable table =
            TableOf<Self>(L"Word.Field")
                .Property(L"Type", [](Self& self) { return self.Code().Type(); })
                .Property(L"Code", [](Self& self) { return NewRange(self.document, self.thing->Code()); })
                .Property(L"Result", [](Self& self) { return NewRange(self.document, self.thing->Result()); })
                .Method(L"Update", [](Self& self) { return UpdateField(*self.document, *self.thing); })
                .Method(L"Delete", &Self::Delete)
                .Property(L"Application", &Self::Application)
                .Property(L"LinkFormat", &Self::LinkPart<LinkFormatObject>)
                .Property(L"OLEFormat", &Self::LinkPart<OleFormatObject>)
                .Stored(L"Locked", [](Self& self) -> bool& { return self.thing->locked; })
                .Stored(L"ShowCodes", [](Self& self) -> bool& { return self.thing->showsCode; });
        return table;
    }
};

class FieldsObject : public StoryCollection<StoryField, &StoryContent::fields> {
public:
    using StoryCollection::StoryCollection;

    Variant At(int index) const { return New<FieldObject>(document, ThingAt(index)); }

private:
    static std::wstring Keyword(const Arguments& arguments) {
        // Without a type the caller's text must begin with the keyword itself.
        if (!arguments.Has(1)) {
            return {};
        }
        switch (static_cast<word::FieldType>(arguments.Int(1))) {
            case word::FieldType::DocVariable: return L" DOCVARIABLE ";
            case word::FieldType::Link: return L" LINK ";
        }
        Raise(4120, L"Неверный параметр.");
    }

    Variant Add(const Arguments& arguments) const {
        const Span span = SpanOfRange(arguments, 0, document);
        if (document->story.FieldAround(span.start)) {
            Raise(4605, L"Нельзя вставить поле внутрь другого поля.");
        }
        // Type DocVariable with the text Total gives DOCVARIABLE Total \* MERGEFORMAT, with a
        // blank at each end. The formatting switch is added unless the fourth argument is false.
        const std::wstring code =
            Keyword(arguments) + arguments.Text(2) + (arguments.Bool(3, true) ? L" \\* MERGEFORMAT " : L" ");
        // Asked before the insertion, after which span no longer describes the text.
        const bool isAtCursor = span == document->selection;
        const auto field = document->Edit().InsertField(span, code);
        // A failure is not raised: the field stays, and its result shows the error.
        UpdateField(*document, *field);
        if (isAtCursor) {
            // Typing can then go on behind the field; its end is read after the update, which can
            // change the length of the result.
            document->word->Select(document, {field->span.end, field->span.end});
        }
        return New<FieldObject>(document, field);
    }

    const ClassTable& Table() const override {
        using Self = FieldsObject;
        static const ClassTable table = TableOf<Self>(L"Word.Fields")
                                            .Collection()
                                            .Method(L"Add", L"Range,Type?,Text?,PreserveFormatting?", &Self::Add);
        return table;
    }
};

}  // namespace

Variant NewFields(DocumentPtr document, std::optional<Span> span) {
    return New<FieldsObject>(std::move(document), span);
}

}  // namespace qv::standin
