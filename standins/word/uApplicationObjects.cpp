// The application, its documents and templates, and the class through which COM starts it.
#include "platform/uComServer.h"
#include "standins/word/uWordObjects.h"

namespace qv::standin {
namespace {

class TemplateObject : public WordPart {
    using WordPart::WordPart;

    const ClassTable& Table() const override {
        using Self = TemplateObject;
        static const ClassTable table = TableOf<Self>(L"Word.Template").Stored(L"Saved", [](Self& self) -> bool& {
            return self.word->templateSaved;
        });
        return table;
    }
};

// Only the default template is loaded.
class TemplatesObject : public WordPart {
public:
    using WordPart::WordPart;

    int Count() const { return 1; }
    Variant At(int) const { return New<TemplateObject>(word); }

private:
    const ClassTable& Table() const override {
        static const ClassTable table = TableOf<TemplatesObject>(L"Word.Templates").Collection();
        return table;
    }
};

class DocumentsObject : public WordPart {
public:
    using WordPart::WordPart;

    std::size_t Count() const { return word->Documents().size(); }
    Variant At(int index) const { return NewDocumentObject(word->Documents()[index]); }

private:
    Variant Add() const { return NewDocumentObject(word->NewDocument()); }
    Variant Open(const Arguments& arguments) const { return NewDocumentObject(word->Open(arguments.Text(0))); }

    const ClassTable& Table() const override {
        using Self = DocumentsObject;
        static const ClassTable table = TableOf<Self>(L"Word.Documents")
                                            .Collection()
                                            .Method(L"Add", &Self::Add)
                                            .Method(L"Open", L"FileName", &Self::Open);
        return table;
    }
};

class ApplicationObject : public WordPart {
    using WordPart::WordPart;

    EventSource* Events() override { return &word->events; }

    void Activate() const {
        if (!word->visible) {
            Raise(4601, L"Не удается активизировать приложение.");
        }
    }

    void Run(const Arguments& arguments) const { word->RunMacro(arguments.Text(0)); }

    const ClassTable& Table() const override {
        using Self = ApplicationObject;
        static const ClassTable table =
            TableOf<Self>(L"Word.Application", {word::Application::kInterface})
                .Property(L"ActiveDocument", [](Self& self) { return NewDocumentObject(self.word->ActiveDocument()); })
                .Property(L"ActiveWindow", [](Self& self) { return NewWindow(self.word->ActiveDocument()); })
                .Property(L"Selection", [](Self& self) { return NewSelection(self.word->ActiveDocument()); })
                .Property(L"Documents", [](Self& self) { return New<DocumentsObject>(self.word); })
                .Property(L"Templates", [](Self& self) { return New<TemplatesObject>(self.word); })
                .Property(L"CommandBars", [](Self& self) { return NewCommandBars(self.word); })
                .Property(L"COMAddIns", [](Self& self) { return self.word->AddIns().NewCollection(); })
                .Property(L"Version", [](Self&) { return std::to_wstring(TheInstruments().version) + L".0"; })
                .Stored(L"Visible", [](Self& self) -> bool& { return self.word->visible; })
                .Stored(L"ScreenUpdating", [](Self& self) -> bool& { return self.word->screenUpdating; })
                .Method(L"ScreenRefresh", [](Self&) {})
                .Method(L"Activate", &Self::Activate)
                .Method(L"Run", L"MacroName", &Self::Run)
                .Method(L"Quit", L"SaveChanges?", [](Self& self) { self.word->Quit(); })
                .Property(L"SideDoor", [](Self& self) { return NewSideDoor(self.word); })
                .ForTestsOnly();
        return table;
    }
};

ComPtr<IUnknown> StartWord() {
    return NewApplication(WordState::Start()).AsObject();
}

}  // namespace

Variant NewApplication(WordPtr word) {
    return New<ApplicationObject>(std::move(word));
}

Variant DocumentPart::Application() const {
    return NewApplication(document->word);
}

}  // namespace qv::standin

std::span<const qv::ComClass> qv::ServedClasses() {
    static constexpr ComClass kClasses[]{
        {office::OfficeInterface(0x000209FF), L"Word.Application", L"Stand-in for Word", standin::StartWord}};
    return kClasses;
}
