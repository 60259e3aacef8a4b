#include "word/uDocumentScripts.h"

#include <algorithm>
#include <vector>

#include "platform/uGuard.h"
#include "platform/uText.h"
#include "shared/uRusDlg.h"

namespace qv {
namespace {

using office::Script;
using office::ScriptLocation;

bool IsMemberListId(std::wstring_view id) {
    if (!id.starts_with(L'i') && !id.starts_with(L'p')) {
        return false;
    }
    // A parameter that was stored without its pid has the pid -1.
    const auto digits = id.substr(id.starts_with(L"p-") ? 2 : 1);
    return !digits.empty() && digits.find_first_not_of(L"0123456789") == std::wstring_view::npos;
}

// While a script is being moved, a spare under this prefix holds its text. A spare that a broken move has left behind
// answers for its script for as long as that is missing.
constexpr std::wstring_view kSparePrefix = L"norvel_moving_";

struct NamedScript {
    Script script;
    std::wstring id;
    bool isSpare = false;
};

// The spares come last, so that a search meets the script itself first.
std::vector<NamedScript> WalkScripts(const word::Document& document) {
    std::vector<NamedScript> scripts;
    std::vector<NamedScript> spares;
    for (const Script& script : document.Scripts().All()) {
        if (const std::wstring id = script.Id(); id.starts_with(kSparePrefix)) {
            spares.push_back({script, id.substr(kSparePrefix.size()), true});
        } else {
            scripts.push_back({script, id});
        }
    }
    scripts.insert(scripts.end(), spares.begin(), spares.end());
    return scripts;
}

// Word cannot move a script, and two cannot share an Id, so the old one has to go before the new one is made.
void Recreate(const office::Scripts& scripts, const NamedScript& old, ScriptLocation location) {
    const std::wstring text = old.script.ScriptText();
    Script spare = old.script;
    if (!old.isSpare) {
        spare = scripts.Add(ScriptLocation::Head, std::wstring(kSparePrefix) + old.id, text);
        old.script.Delete();
    }
    try {
        scripts.Add(location, old.id, text);
    } catch (...) {
        // A document whose text is protected still takes a script in its head.
        scripts.Add(ScriptLocation::Head, old.id, text);
        spare.Delete();
        throw;
    }
    spare.Delete();
}

// The add-in's scripts, the model first. Where the model lies is taken for where they all lie, so it is the first
// to leave the head and the last to return: whatever a broken move leaves in the body is fetched back later.
// A spare whose script exists would stand in the way of the next one, and is deleted.
std::vector<NamedScript> PrepareMove(const std::vector<NamedScript>& scripts) {
    std::vector<NamedScript> own;
    std::set<std::wstring> ids;
    for (const NamedScript& each : scripts) {
        if (!ids.insert(each.id).second && each.isSpare) {
            each.script.Delete();
        } else if (IsAddinScript(each.id)) {
            own.insert(each.id == ModelScriptId ? own.begin() : own.end(), each);
        }
    }
    return own;
}

auto KeepSavedFlag(const word::Document& document) {
    return Finally([document, saved = document.Saved()] { document.SetSaved(saved); });
}

// After the anchors that the user's scripts may have, but never inside a field, whose code an anchor would break.
int FirstAnchorPosition(const word::Document& document, int userScripts) {
    const word::Range before = document.Content();
    before.SetRange(0, userScripts);
    return before.Fields().Count() == 0 ? userScripts : 0;
}

void RecreateInBody(const word::Document& document) {
    const auto scripts = document.Scripts();
    const auto savedFlag = KeepSavedFlag(document);
    const auto own = PrepareMove(WalkScripts(document));

    // A range follows the text that the anchors push forward.
    const auto selection = document.ActiveWindow().Selection();
    const Finally reselect([&, selected = selection.Range()] { selection.SetRange(selected.Start(), selected.End()); });

    int position = FirstAnchorPosition(document, scripts.Count() - static_cast<int>(own.size()));
    for (const NamedScript& each : own) {
        if (each.script.Location() != ScriptLocation::Body) {
            selection.SetRange(position, position);
            Recreate(scripts, each, ScriptLocation::Body);
        }
        ++position;
    }
}

void RecreateInHead(const word::Document& document) {
    const auto scripts = document.Scripts();
    const auto savedFlag = KeepSavedFlag(document);
    auto own = PrepareMove(WalkScripts(document));
    std::ranges::rotate(own, own.begin() + 1);
    for (const NamedScript& each : own) {
        if (each.script.Location() != ScriptLocation::Head) {
            Recreate(scripts, each, ScriptLocation::Head);
        }
    }
}

}  // namespace

bool IsAddinScript(std::wstring_view id) {
    const std::wstring name = Trim(id);
    return name == ModelScriptId || name == EventsScriptId || name == L"norvel_SheetHistory" ||
           name == L"norvel_qv_consts" || IsMemberListId(name);
}

Script FindScript(const word::Document& document, const std::wstring& id) {
    if (!document) {
        return {};
    }
    const auto scripts = document.Scripts();
    if (scripts.Count() == 0) {
        return {};
    }
    if (Script script = ValueOr([&] { return scripts.Item(id); })) {
        return script;
    }
    // Item raises alike for a missing script and for a failure of Word. Only a whole walk tells them apart.
    const auto all = WalkScripts(document);
    const auto found = std::ranges::find(all, id, &NamedScript::id);
    return found == all.end() ? Script() : found->script;
}

std::wstring ReadScriptText(const word::Document& document, const std::wstring& id) {
    const Script script = FindScript(document, id);
    return script ? script.ScriptText() : std::wstring();
}

void WriteScriptText(const word::Document& document, const std::wstring& id, const std::wstring& text) {
    if (const Script script = FindScript(document, id)) {
        script.SetScriptText(text);
    } else if (document) {
        document.Scripts().Add(ScriptLocation::Head, id, text);
    }
}

bool HasModelScript(const word::Document& document) {
    return static_cast<bool>(FindScript(document, ModelScriptId));
}

void MoveScriptsToBody(const word::Document& document) {
    try {
        if (HasModelScript(document)) {
            RecreateInBody(document);
        }
    } catch (...) {
        ShowError(L"Ошбика при конвертации скриптов в видимые.");
    }
}

void MoveScriptsToHead(const word::Document& document) {
    try {
        const Script model = FindScript(document, ModelScriptId);
        if (model && model.Location() == ScriptLocation::Body) {
            RecreateInHead(document);
        }
    } catch (...) {
        ShowError(L"Ошибка при конвертации скриптов в скрытые.");
    }
}

std::wstring ScriptStore::Read(const std::wstring& id) {
    const auto found = Entries().find(id);
    if (found == Entries().end()) {
        return {};
    }
    Entry& entry = found->second;
    if (!entry.text) {
        entry.text = entry.script.ScriptText();
    }
    return *entry.text;
}

void ScriptStore::Write(const std::wstring& id, const std::wstring& text) {
    const auto found = Entries().find(id);
    if (found == Entries().end()) {
        Entries().emplace(id, Entry{document_.Scripts().Add(ScriptLocation::Head, id, text), text});
    } else if (Entry& entry = found->second; entry.text != text) {
        entry.script.SetScriptText(text);
        entry.text = text;
    }
}

void ScriptStore::DeleteAllExcept(const std::set<std::wstring>& keptIds) {
    std::erase_if(Entries(), [&](const auto& each) {
        const std::wstring& id = each.first;
        return IsAddinScript(id) && !keptIds.contains(id) && Attempt([&] { each.second.script.Delete(); });
    });
}

std::map<std::wstring, ScriptStore::Entry>& ScriptStore::Entries() {
    if (!entries_) {
        std::map<std::wstring, Entry> entries;
        for (const NamedScript& each : WalkScripts(document_)) {
            entries.try_emplace(each.id, Entry{each.script, std::nullopt});
        }
        entries_ = std::move(entries);
    }
    return *entries_;
}

}  // namespace qv
