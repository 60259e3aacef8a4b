// The macro project. Its code is only read for the names of the procedures, never run.
#include <sstream>

#include "platform/uText.h"
#include "standins/word/uWordObjects.h"

namespace qv::standin {
namespace {

// For each line, the procedure that it belongs to. The lines between two procedures belong to the second, and those
// before the first are declarations, which belong to none.
std::vector<std::wstring> ProceduresByLine(const MacroModule& module) {
    std::vector<std::wstring> owners;
    std::wistringstream code(module.text);
    // Index of the first line behind the last End Sub or End Function. Until there is one it is
    // npos, and min then picks the current line, so declarations before the first procedure keep
    // an empty owner.
    std::size_t firstLoose = std::wstring::npos;
    for (std::wstring line; std::getline(code, line);) {
        // A line goes to the procedure above it until a later header claims it. Dim x, Sub A, End
        // Sub, a blank line, Sub B, End Sub give none, A, A, B, B, B; lines behind the last
        // procedure stay with it.
        owners.push_back(owners.empty() ? std::wstring() : owners.back());
        // The bracket becomes a blank so that Sub Run(x) yields the name Run.
        std::wistringstream words(ReplaceAll(line, L"(", L" "));
        std::wstring keyword;
        std::wstring name;
        do {
            // The stream test ends the loop on a blank line or a lone Public, where no further
            // word can be read.
            words >> keyword;
        } while (words && (keyword == L"Public" || keyword == L"Private"));
        words >> name;
        if (keyword == L"Sub" || keyword == L"Function") {
            std::fill(owners.begin() + std::min(firstLoose, owners.size() - 1), owners.end(), name);
        } else if (keyword == L"End" && (name == L"Sub" || name == L"Function")) {
            firstLoose = owners.size();
        }
    }
    return owners;
}

// Refers to a module by its index, because Add can make the vector move its elements and a kept
// reference would dangle.
class ModulePart : public DocumentPart {
public:
    ModulePart(DocumentPtr owner, std::size_t place) : DocumentPart(std::move(owner)), index(place) {}

    MacroModule& Module() const { return document->data.modules[index]; }

    const std::size_t index;
};

class CodeModuleObject : public ModulePart {
    using ModulePart::ModulePart;

    int CountOfLines() const { return static_cast<int>(ProceduresByLine(Module()).size()); }

    std::wstring ProcOfLine(const Arguments& arguments) const {
        // ProcKind is an output, written even when the line turns out to be out of range.
        arguments.IntReference(1) = 0;
        const int line = arguments.Int(0);
        return line >= 1 && line <= CountOfLines() ? ProceduresByLine(Module())[line - 1] : std::wstring();
    }

    int ProcCountLines(const Arguments& arguments) const {
        const auto lines = std::ranges::count(ProceduresByLine(Module()), arguments.Text(0));
        // An empty name would otherwise count the declaration lines, whose owner is empty.
        if (lines == 0 || arguments.Text(0).empty()) {
            Raise(35, L"Процедура не определена.");
        }
        return static_cast<int>(lines);
    }

    void AddFromString(const Arguments& arguments) const {
        // The line break lets the next string begin on a line of its own. Modules are not part of
        // the story, so this does not pass through Edit: protection does not stop it, and canUndo
        // is left alone.
        Module().text += arguments.Text(0) + L'\n';
        document->saved = false;
    }

    const ClassTable& Table() const override {
        using Self = CodeModuleObject;
        static const ClassTable table =
            TableOf<Self>(L"VBIDE.CodeModule")
                .Property(L"CountOfLines", &Self::CountOfLines)
                .IndexedProperty(L"ProcOfLine", L"Line,ProcKind", &Self::ProcOfLine)
                .IndexedProperty(L"ProcCountLines", L"ProcName,ProcKind", &Self::ProcCountLines)
                .Method(L"AddFromString", L"String", &Self::AddFromString);
        return table;
    }
};

class ComponentObject : public ModulePart {
    using ModulePart::ModulePart;

    const ClassTable& Table() const override {
        using Self = ComponentObject;
        static const ClassTable table =
            TableOf<Self>(L"VBIDE.VBComponent")
                .Stored(L"Name", [](Self& self) -> std::wstring& { return self.Module().name; })
                .Property(L"Type", [](Self& self) { return self.Module().type; })
                .Property(L"CodeModule", [](Self& self) { return New<CodeModuleObject>(self.document, self.index); });
        return table;
    }
};

class ComponentsObject : public DocumentPart {
public:
    using DocumentPart::DocumentPart;

    std::size_t Count() const { return document->data.modules.size(); }
    Variant At(std::size_t index) const { return New<ComponentObject>(document, index); }

private:
    Variant Add(const Arguments& arguments) const {
        // The count is taken before the module is added, so a project with just ThisDocument gets
        // Module1.
        document->data.modules.push_back({{L"Module" + std::to_wstring(Count()), L""}, arguments.Int(0)});
        return At(Count() - 1);
    }

    const ClassTable& Table() const override {
        using Self = ComponentsObject;
        static const ClassTable table =
            TableOf<Self>(L"VBIDE.VBComponents").Collection().Method(L"Add", L"ComponentType", &Self::Add);
        return table;
    }
};

class ProjectObject : public DocumentPart {
    using DocumentPart::DocumentPart;

    const ClassTable& Table() const override {
        using Self = ProjectObject;
        static const ClassTable table = TableOf<Self>(L"VBIDE.VBProject").Property(L"VBComponents", [](Self& self) {
            return New<ComponentsObject>(self.document);
        });
        return table;
    }
};

}  // namespace

Variant NewMacroProject(DocumentPtr document) {
    // Asked once, when the project is fetched; the objects below it do not ask again.
    if (!document->word->trustsMacroProjects) {
        Raise(6068, L"Отсутствует доверие к программируемому доступу к проекту Visual Basic.");
    }
    return New<ProjectObject>(std::move(document));
}

bool HasMacro(const DocumentState& document, const std::wstring& name) {
    return std::ranges::any_of(document.data.modules, [&](const MacroModule& module) {
        return std::ranges::any_of(ProceduresByLine(module), [&](const std::wstring& procedure) {
            // Both Run and ThisDocument.Run find a procedure Run in ThisDocument, in any case of
            // letters. Empty owners are skipped, or an empty name would match the declarations.
            return !procedure.empty() &&
                   (EqualsIgnoringCase(name, procedure) || EqualsIgnoringCase(name, module.name + L'.' + procedure));
        });
    });
}

}  // namespace qv::standin
