/*
 * The event settings live as XML in one script of the document, and the macros they name are run
 * on demand. LoadFromDocument and SaveToDocument turn that script into four pairs of flag and
 * macro name and back, while RunEvent loads them afresh at each call, looks the macro up in the
 * document's own project and has Word run it. The order of kEventNames holds this together: one
 * index picks the XML element, the caption and the slot in events_.
 */
#include "word/uEvents.h"

#include <algorithm>

#include "platform/uGuard.h"
#include "platform/uText.h"
#include "shared/uXMLUtils.h"
#include "word/uDocumentScripts.h"

namespace qv {
namespace {

struct EventNames {
    const wchar_t* element;
    const wchar_t* caption;
};

// In the order of EventKind.
constexpr std::array<EventNames, 4> kEventNames{{
    {L"beforerefresh", L"Пользовательское событие до обновления"},
    {L"afterrefresh", L"Пользовательское событие после обновления"},
    {L"beforewriteback", L"Пользовательское событие до обратной записи"},
    {L"afterwriteback", L"Пользовательское событие после обратной записи"},
}};

void ListProcedures(const office::VBComponent& component, std::vector<std::wstring>& macros) {
    const std::wstring name = component.Name();
    // Leaving this module out also makes RunMacro report its procedures as nonexistent.
    if (name == L"NorvelOmbrinVBModule") {
        return;
    }
    // Procedures of such a component are listed as Component.Procedure, and a stored name must
    // have the same form to be found.
    const bool qualified = component.Type() == office::ComponentType::Document && name != L"ThisDocument";
    const office::CodeModule code = component.CodeModule();
    const int lastLine = code.CountOfLines();
    for (int line = 1; line <= lastLine;) {
        const office::Procedure procedure = code.ProcOfLine(line);
        if (procedure.name.empty()) {
            ++line;  // a declaration, such as Option Explicit
        } else {
            macros.push_back(qualified ? name + L"." + procedure.name : procedure.name);
            // At least one line forward, or a count of 0 would keep the loop here forever.
            line += std::max(code.ProcCountLines(procedure), 1);
        }
    }
}

// Letters outside a to z come back unchanged, so Refresh matches REFRESH, but Cyrillic names must
// agree in case.
wchar_t UpperLatin(wchar_t letter) {
    return letter >= L'a' && letter <= L'z' ? static_cast<wchar_t>(letter - L'a' + L'A') : letter;
}

// A macro of a project that cannot be read is taken to exist, and the run decides.
bool MacroExists(const word::Document& document, const std::wstring& name) {
    if (Trim(name).empty()) {
        return false;
    }
    const auto macros = GetDocumentMacros(document);
    return !macros || std::ranges::any_of(*macros, [&](const std::wstring& macro) {
        return std::ranges::equal(macro, name, {}, UpperLatin, UpperLatin);
    });
}

// What went wrong; empty when the macro ran.
std::wstring RunMacro(const word::Document& document, const std::wstring& name) {
    // Checked first, so that a missing macro gets a message of its own instead of the general one
    // for a failed run.
    if (!MacroExists(document, name)) {
        return L"Макрос с именем \"" + name + L"\" не существует";
    }
    return Attempt([&] { document.Application().Run(name); }) ? L"" : L"Во время выполнения события произошла ошибка";
}

}  // namespace

TWordEvents TWordEvents::LoadFromDocument(const word::Document& document) {
    const XmlDocument stored = ParseXML(ReadScriptText(document, EventsScriptId));
    TWordEvents events;
    for (std::size_t i = 0; i < kEventNames.size(); ++i) {
        const XmlNode node = NodeOf(stored).child(L"events").child(kEventNames[i].element);
        events.events_[i] = {GetNodeAttributeBool(node, L"enabled"), GetNodeAttribute(node, L"macrosname")};
    }
    return events;
}

// Builds the XML anew, so the previous script text is replaced as a whole. Disabled events are
// written too and keep their macro names.
void TWordEvents::SaveToDocument(const word::Document& document) const {
    const XmlDocument stored = CreateXMLDocument();
    const XmlNode root = AppendChildElement(NodeOf(stored), L"events");
    for (std::size_t i = 0; i < kEventNames.size(); ++i) {
        const XmlNode node = AppendChildElement(root, kEventNames[i].element);
        SetNodeAttributeBool(node, L"enabled", events_[i].enabled);
        SetNodeAttribute(node, L"macrosname", events_[i].macroName);
    }
    WriteScriptText(document, EventsScriptId, XMLText(root));
}

bool RunEvent(const word::Document& document, EventKind kind, const ProcessForm& processForm) {
    const TEvent event = TWordEvents::LoadFromDocument(document).GetEvent(kind);
    if (!event.enabled || event.macroName.empty()) {
        return true;
    }
    const ProcessForm window = processForm.IsShowing() ? processForm : ProcessForm();
    window.OpenOperation(kEventNames.at(static_cast<std::size_t>(kind)).caption, {.kind = 6});
    const std::wstring failure = RunMacro(document, event.macroName);
    if (!failure.empty()) {
        window.PostWarning(failure);
    }
    window.CloseOperation();
    return failure.empty();
}

std::optional<std::vector<std::wstring>> GetDocumentMacros(const word::Document& document) {
    std::vector<std::wstring> macros;
    const bool isReadable = Attempt([&] {
        if (const office::VBProject project = document.VBProject()) {
            for (const office::VBComponent& component : project.VBComponents().All()) {
                ListProcedures(component, macros);
            }
        }
    });
    // A failure midway discards the names collected so far. A document without a project gives an
    // empty list instead, for which MacroExists answers false.
    return isReadable ? std::optional(std::move(macros)) : std::nullopt;
}

}  // namespace qv
