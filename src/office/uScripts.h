// The scripts of a document: named texts that are saved with it.
#pragma once

#include "office/uOfficeViews.h"

namespace qv::office {

enum class ScriptLocation { Head = 1, Body = 2 };

class Script : public Automation {
public:
    std::wstring Id() const { return Get<std::wstring>(L"Id"); }
    std::wstring ScriptText() const { return Get<std::wstring>(L"ScriptText"); }
    void SetScriptText(const std::wstring& text) const { Put(L"ScriptText", text); }
    ScriptLocation Location() const { return Get<ScriptLocation>(L"Location"); }
    void Delete() const { Call(L"Delete"); }
};

class Scripts : public Collection<Script> {
public:
    // A script in the body is anchored at the selection, where it takes up one character.
    Script Add(ScriptLocation location, const std::wstring& id, const std::wstring& text) const {
        return Call<Script>(L"Add", Automation(), location, kLanguageOther, id, L"", text);
    }

private:
    static constexpr int kLanguageOther = 4;
};

}  // namespace qv::office
