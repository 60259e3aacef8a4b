// The stand-in's own file format: numbers and counted texts, in the order in which Transfer visits them.
#include <cstring>

#include "platform/uFiles.h"
#include "platform/uText.h"
#include "standins/automation/uInstruments.h"
#include "standins/word/uDocumentState.h"

namespace qv::standin {
namespace {

constexpr std::string_view kSignature = "Stand-in document 1\n";

constexpr int kInHead = -1;

struct SavedScript : NamedText {
    int position = kInHead;
};

struct SavedDocument {
    StoryContent story;
    DocumentData data;
    std::vector<NamedText> variables;
    std::vector<SavedScript> scripts;
};

struct Writer {
    std::string bytes{kSignature};

    void Bytes(void* data, std::size_t size) { bytes.append(static_cast<const char*>(data), size); }
};

struct Reader {
    std::string_view bytes;

    void Bytes(void* data, std::size_t size) {
        if (size > bytes.size()) {
            Raise(5792, L"Файл поврежден.");
        }
        std::memcpy(data, bytes.data(), size);
        bytes.remove_prefix(size);
    }
};

// Each routine writes what it is given, or reads into it.
template <class Medium>
struct Transfer : Medium {
    void operator()(int& number) { this->Bytes(&number, sizeof number); }
    void operator()(bool& flag) { this->Bytes(&flag, sizeof flag); }
    void operator()(std::wstring& text) {
        Resize(text);
        this->Bytes(text.data(), text.size() * sizeof(wchar_t));
    }

    void operator()(Span& span) { All(span.start, span.end); }
    void operator()(Anchored& shape) { All(shape.span); }
    void operator()(StoryField& field) { All(field.span, field.separator, field.locked); }
    void operator()(StoryComment& comment) { All(comment.span, comment.scope, comment.text); }
    void operator()(StoryTable& table) { All(table.span, table.columns, table.isHeadingRow); }
    void operator()(NamedText& named) { All(named.name, named.text); }
    void operator()(MacroModule& module) { All(module.name, module.text, module.type); }
    void operator()(SavedScript& script) { All(script.name, script.text, script.position); }

    template <class Thing>
    void operator()(std::shared_ptr<Thing>& thing) {
        thing = thing ? thing : std::make_shared<Thing>();
        All(*thing);
    }

    template <class Item>
    void operator()(std::vector<Item>& items) {
        Resize(items);
        for (Item& item : items) {
            All(item);
        }
    }

    void All(auto&... parts) { ((*this)(parts), ...); }

    void Resize(auto& sequence) {
        int size = static_cast<int>(sequence.size());
        All(size);
        sequence.resize(size);
    }
};

void TransferDocument(auto& transfer, SavedDocument& saved) {
    StoryContent& story = saved.story;
    transfer.All(story.text, story.fields, story.comments, story.tables, story.shapes, saved.variables, saved.scripts,
                 saved.data.properties, saved.data.modules, saved.data.protection, saved.data.password);
}

}  // namespace

void WriteDocumentFile(const DocumentState& document, const std::wstring& path) {
    SavedDocument saved{document.story.Content(), document.data, {}, {}};
    for (const auto& [key, variable] : document.data.variables) {
        saved.variables.push_back(variable);
    }
    for (const auto& script : document.data.scripts) {
        if (!script->IsDeleted()) {
            saved.scripts.push_back({*script, script->shape ? script->shape->span.start : kInHead});
        }
    }
    Transfer<Writer> writer;
    TransferDocument(writer, saved);
    WriteFileBytes(path, writer.bytes);
}

DocumentPtr ReadDocumentFile(std::shared_ptr<WordState> word, const std::wstring& path) {
    const std::string bytes = ReadFileBytes(path);
    if (!bytes.starts_with(kSignature)) {
        Raise(5121, L"Неверный формат файла.");
    }
    SavedDocument saved;
    Transfer<Reader> reader{{std::string_view(bytes).substr(kSignature.size())}};
    TransferDocument(reader, saved);

    for (const NamedText& variable : saved.variables) {
        saved.data.variables[ToLower(variable.name)] = variable;
    }
    const InText<Anchored>& shapes = saved.story.shapes;
    for (const SavedScript& script : saved.scripts) {
        const auto shape = script.position == kInHead ? nullptr : shapes.at(FirstFrom(shapes, script.position));
        saved.data.scripts.push_back(std::make_shared<ScriptState>(script, shape));
    }
    return std::make_shared<DocumentState>(std::move(word), path, std::move(saved.story), std::move(saved.data));
}

}  // namespace qv::standin
