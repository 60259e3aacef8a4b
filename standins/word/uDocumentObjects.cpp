// A document and its one window.
#include <filesystem>

#include "standins/word/uWordObjects.h"

namespace qv::standin {
namespace {

class ViewObject : public DocumentPart {
    using DocumentPart::DocumentPart;

    const ClassTable& Table() const override {
        using Self = ViewObject;
        static const ClassTable table =
            TableOf<Self>(L"Word.View")
                .Stored(L"ShadeEditableRanges", [](Self& self) -> bool& { return self.document->shadesEditableRanges; })
                .Since2003();
        return table;
    }
};

class WindowObject : public DocumentPart {
    using DocumentPart::DocumentPart;

    const ClassTable& Table() const override {
        using Self = WindowObject;
        static const ClassTable table =
            TableOf<Self>(L"Word.Window", {office::OfficeInterface(0x00020962)})
                .Property(L"Selection", [](Self& self) { return NewSelection(self.document); })
                .Property(L"View", [](Self& self) { return New<ViewObject>(self.document); });
        return table;
    }
};

class DocumentObject : public DocumentPart {
    using DocumentPart::DocumentPart;

    EventSource* Events() override { return &document->events; }

    Variant WholeRange() const { return NewRange(document, {0, document->story.Length()}); }

    Variant Range(const Arguments& arguments) const {
        const Span span{arguments.Int(0), arguments.Int(1, document->story.Length())};
        if (span.start > span.end || !Span{0, document->story.Length()}.Covers(span)) {
            Raise(4608, L"Значение лежит вне допустимого диапазона.");
        }
        return NewRange(document, span);
    }

    void SaveAs(const Arguments& arguments) const { document->word->SaveAs(document, arguments.Text(0)); }

    void Save() const {
        if (!std::filesystem::path(document->fullName).has_parent_path()) {
            Raise(4198, L"Документ еще не имеет имени файла.");
        }
        document->word->SaveAs(document, std::wstring(document->fullName));
    }

    void Protect(const Arguments& arguments) const {
        document->Edit();
        document->data.protection = arguments.Int(0);
        document->data.password = arguments.Text(2);
    }

    void Unprotect(const Arguments& arguments) const {
        if (document->data.protection == kNoProtection) {
            Raise(4605, L"Документ не защищен.");
        }
        if (arguments.Text(0) != document->data.password) {
            Raise(5485, L"Указан неверный пароль.");
        }
        document->data.protection = kNoProtection;
        document->saved = false;
    }

    const ClassTable& Table() const override {
        using Self = DocumentObject;
        static const ClassTable table =
            TableOf<Self>(L"Word.Document", {word::Document::kInterface})
                .Property(L"Name", [](Self& self) { return self.document->Name(); })
                .Property(L"FullName", [](Self& self) { return self.document->fullName; })
                .Stored(L"Saved", [](Self& self) -> bool& { return self.document->saved; })
                .Property(L"Application", &Self::Application)
                .Property(L"ActiveWindow", [](Self& self) { return NewWindow(self.document); })
                .Property(L"Content", &Self::WholeRange)
                .Method(L"Range", L"Start?,End?", &Self::Range)
                .Property(L"Fields", [](Self& self) { return NewFields(self.document, {}); })
                .Property(L"Comments", [](Self& self) { return NewComments(self.document, {}); })
                .Property(L"Tables", [](Self& self) { return NewTables(self.document, {}); })
                .Property(L"Variables", [](Self& self) { return NewVariables(self.document); })
                .Property(L"Scripts", [](Self& self) { return NewScripts(self.document); })
                .Property(L"CustomDocumentProperties", [](Self& self) { return NewDocumentProperties(self.document); })
                .Property(L"VBProject", [](Self& self) { return NewMacroProject(self.document); })
                .Method(L"Activate", [](Self& self) { self.document->word->Activate(self.document); })
                .Method(L"UndoClear", [](Self& self) { self.document->canUndo = false; })
                .Method(L"Save", &Self::Save)
                .Method(L"SaveAs", L"FileName", &Self::SaveAs)
                .Method(L"Close", L"SaveChanges?", [](Self& self) { self.document->word->Close(self.document); })
                .Property(L"ProtectionType", [](Self& self) { return self.document->data.protection; })
                .Method(L"Protect", L"Type,NoReset?,Password?", &Self::Protect)
                .Method(L"Unprotect", L"Password?", &Self::Unprotect)
                .Method(L"DeleteAllEditableRanges", L"EditorID?", [](Self& self) { self.document->Edit(); })
                .Since2003();
        return table;
    }
};

}  // namespace

Variant NewDocumentObject(DocumentPtr document) {
    return New<DocumentObject>(std::move(document));
}

Variant NewWindow(DocumentPtr document) {
    return New<WindowObject>(std::move(document));
}

}  // namespace qv::standin
