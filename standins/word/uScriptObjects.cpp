/*
 * Lets automation clients list, find, add, change and delete the scripts of a document. The
 * collection and the objects it hands out share the ScriptState records in document->data.scripts,
 * so a change through one object shows in the others. A script with a shape has a mark in the
 * story and counts as body; one without a shape belongs to the head. Deleting flags the record,
 * and the next Count drops it from the list.
 */
#include "standins/word/uWordObjects.h"

namespace qv::standin {
namespace {

using ScriptPtr = std::shared_ptr<ScriptState>;

// The id has to match exactly, case included. Deleted scripts may still be in the list until Count
// runs, so they are passed over here, which frees their ids at once.
ScriptPtr FindScript(const DocumentState& document, const std::wstring& id) {
    const auto& all = document.data.scripts;
    const auto found =
        std::ranges::find_if(all, [&](const ScriptPtr& each) { return each->name == id && !each->IsDeleted(); });
    return found == all.end() ? nullptr : *found;
}

std::wstring UnusedId(const DocumentState& document, std::wstring id) {
    // An empty id is not checked, so more than one script may go without an id.
    if (!id.empty() && FindScript(document, id)) {
        Raise(4198, L"Сценарий с таким идентификатором уже существует.");
    }
    return id;
}

class ScriptObject : public DocumentPart {
public:
    ScriptObject(DocumentPtr owner, ScriptPtr script) : DocumentPart(std::move(owner)), script_(std::move(script)) {}

private:
    bool IsDeleted() const override { return DocumentPart::IsDeleted() || script_->IsDeleted(); }

    std::wstring Id() const { return script_->name; }

    std::wstring Text() const { return script_->text; }
    void SetText(const Variant& text) const {
        script_->text = text.AsText();
        document->saved = false;
    }

    office::ScriptLocation Location() const {
        return script_->shape ? office::ScriptLocation::Body : office::ScriptLocation::Head;
    }

    void Delete() const {
        // A body script's mark has to leave the text as well; a head script has no place there, so
        // the flag below is all that deletes it.
        if (script_->shape) {
            document->Edit().Replace(script_->shape->span, L"");
        }
        script_->removed = true;
        document->saved = false;
    }

    const ClassTable& Table() const override {
        using Self = ScriptObject;
        static const ClassTable table = TableOf<Self>(L"Office.Script")
                                            .Property(L"Id", &Self::Id)
                                            .Property(L"ScriptText", &Self::Text, &Self::SetText)
                                            .Property(L"Location", &Self::Location)
                                            .Method(L"Delete", &Self::Delete);
        return table;
    }

    ScriptPtr script_;
};

class ScriptsObject : public DocumentPart {
public:
    using DocumentPart::DocumentPart;

    // Deleted scripts leave the list here, so At may be called only after Count.
    std::size_t Count() const {
        // Objects that still hold an erased script keep its record alive through their own
        // pointer.
        std::erase_if(document->data.scripts, [](const ScriptPtr& script) { return script->IsDeleted(); });
        return document->data.scripts.size();
    }

    Variant At(int index) const { return New<ScriptObject>(document, document->data.scripts[index]); }

    Variant Named(const std::wstring& id) const {
        const ScriptPtr script = FindScript(*document, id);
        if (!script) {
            RaiseNoSuchItem();
        }
        return New<ScriptObject>(document, script);
    }

private:
    Variant Add(const Arguments& arguments) const {
        // The numbers follow the signature of Add: 0 is Anchor, 1 Location, 3 Id and 5 ScriptText;
        // Language and Extended are not read. A duplicate id raises here, before any mark is put
        // into the text.
        const std::wstring id = UnusedId(*document, arguments.Text(3));
        const auto script = std::make_shared<ScriptState>(NamedText{id, arguments.Text(5)});
        constexpr auto kBody = static_cast<int>(office::ScriptLocation::Body);
        if (arguments.Int(1, kBody) == kBody) {
            // An anchor that is left out, or that holds no object, gives way to the selection.
            // Only the start of the anchor counts, so its text is not replaced.
            const bool hasAnchor = arguments.Has(0) && arguments.At(0).AsObject();
            const Span anchor = hasAnchor ? SpanOfRange(arguments, 0, document) : document->selection;
            script->shape = document->Edit().InsertShape(anchor.start);
        }
        document->data.scripts.push_back(script);
        document->saved = false;
        return New<ScriptObject>(document, script);
    }

    const ClassTable& Table() const override {
        using Self = ScriptsObject;
        static const ClassTable table =
            TableOf<Self>(L"Office.Scripts")
                .Collection()
                .Method(L"Add", L"Anchor?,Location?,Language?,Id?,Extended?,ScriptText?", &Self::Add);
        return table;
    }
};

}  // namespace

Variant NewScripts(DocumentPtr document) {
    return New<ScriptsObject>(std::move(document));
}

}  // namespace qv::standin
