// The scripts of a document, in which the add-in keeps all that it knows about it: one XML text for each Id.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "office/uWord.h"

namespace qv {

inline constexpr const wchar_t* ModelScriptId = L"norvel_qv_metadataXML";
inline constexpr const wchar_t* EventsScriptId = L"norvel_qv_Events";

// One of the four fixed names, or that of a member list: "i" or "p" and a number. Any other script is the user's.
bool IsAddinScript(std::wstring_view id);

// A view of nothing when the document has no such script. When Word cannot tell, it raises.
office::Script FindScript(const word::Document& document, const std::wstring& id);
// Empty for a missing script.
std::wstring ReadScriptText(const word::Document& document, const std::wstring& id);
// A missing script is created in the head.
void WriteScriptText(const word::Document& document, const std::wstring& id, const std::wstring& text);
// A failure of Word raises: it must not pass for a document without indicators.
bool HasModelScript(const word::Document& document);

// The scripts lie in the hidden head while the user works, and in the body while Word saves the document.
// Neither move raises or changes the Saved flag. A failure shows an error box and loses no script.
void MoveScriptsToBody(const word::Document& document);
void MoveScriptsToHead(const word::Document& document);

// The scripts of one document for the length of one operation: they are walked once, when first needed, and each
// text is fetched once. A failure of Word raises and is never taken for a missing script.
class ScriptStore {
public:
    explicit ScriptStore(word::Document document) : document_(std::move(document)) {}

    // Empty for a missing script.
    std::wstring Read(const std::wstring& id);
    // A missing script is created in the head.
    void Write(const std::wstring& id, const std::wstring& text);
    // Deletes the add-in's scripts but for these. One that will not go is left for the next time.
    void DeleteAllExcept(const std::set<std::wstring>& keptIds);

private:
    struct Entry {
        office::Script script;
        std::optional<std::wstring> text;
    };

    std::map<std::wstring, Entry>& Entries();

    word::Document document_;
    std::optional<std::map<std::wstring, Entry>> entries_;
};

}  // namespace qv
