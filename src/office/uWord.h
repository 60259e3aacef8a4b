// Word: the application, its documents and their windows.
#pragma once

#include "office/uCommandBars.h"
#include "office/uDocumentProperties.h"
#include "office/uMacroProject.h"
#include "office/uScripts.h"
#include "office/uWordText.h"

namespace qv::word {

// The interfaces through which the application and a document raise their events.
inline constexpr IID kApplicationEvents3 = office::OfficeInterface(0x00020A00);
inline constexpr IID kDocumentEvents = office::OfficeInterface(0x000209F6);

enum class ProtectionType { None = -1, ReadOnly = 3 };

// Variables.Item gives a variable for any name. Setting its value creates it; until then all else raises.
class Variable : public Automation {
public:
    std::wstring Name() const { return Get<std::wstring>(L"Name"); }
    std::wstring Value() const { return Get<std::wstring>(L"Value"); }
    // Word has no empty variables: an empty value raises.
    void SetValue(const std::wstring& value) const { Put(L"Value", value); }
    void Delete() const { Call(L"Delete"); }
};

using Variables = office::Collection<Variable>;

class View : public Automation {
public:
    // Since Word 2003.
    void SetShadeEditableRanges(bool shade) const { Put(L"ShadeEditableRanges", shade); }
};

class Window : public Automation {
public:
    word::Selection Selection() const { return Get<word::Selection>(L"Selection"); }
    word::View View() const { return Get<word::View>(L"View"); }
};

class Document : public Automation {
public:
    static constexpr IID kInterface = office::OfficeInterface(0x0002096B);

    std::wstring Name() const { return Get<std::wstring>(L"Name"); }
    std::wstring FullName() const { return Get<std::wstring>(L"FullName"); }
    bool Saved() const { return Get<bool>(L"Saved"); }
    void SetSaved(bool saved) const { Put(L"Saved", saved); }
    void Activate() const { Call(L"Activate"); }
    void UndoClear() const { Call(L"UndoClear"); }

    word::Application Application() const;
    Window ActiveWindow() const { return Get<Window>(L"ActiveWindow"); }
    Range Content() const { return Get<Range>(L"Content"); }
    word::Fields Fields() const { return Get<word::Fields>(L"Fields"); }
    word::Variables Variables() const { return Get<word::Variables>(L"Variables"); }
    office::Scripts Scripts() const { return Get<office::Scripts>(L"Scripts"); }
    office::VBProject VBProject() const { return Get<office::VBProject>(L"VBProject"); }
    office::DocumentProperties CustomDocumentProperties() const {
        return Get<office::DocumentProperties>(L"CustomDocumentProperties");
    }

    word::ProtectionType ProtectionType() const { return Get<word::ProtectionType>(L"ProtectionType"); }
    void Unprotect(const std::wstring& password) const { Call(L"Unprotect", password); }
    // Those granted to everyone. Since Word 2003.
    void DeleteAllEditableRanges() const { Call(L"DeleteAllEditableRanges", kEditorEveryone); }

private:
    static constexpr int kEditorEveryone = -1;
};

using Documents = office::Collection<Document>;

class Template : public Automation {
public:
    bool Saved() const { return Get<bool>(L"Saved"); }
    void SetSaved(bool saved) const { Put(L"Saved", saved); }
};

using Templates = office::Collection<Template>;

class Application : public Automation {
public:
    static constexpr IID kInterface = office::OfficeInterface(0x00020970);

    // "10.0" for Word 2002 and "11.0" for Word 2003, under every locale.
    std::wstring Version() const { return Get<std::wstring>(L"Version"); }
    bool Visible() const { return Get<bool>(L"Visible"); }
    void Activate() const { Call(L"Activate"); }
    void SetScreenUpdating(bool updating) const { Put(L"ScreenUpdating", updating); }
    void ScreenRefresh() const { Call(L"ScreenRefresh"); }
    void Run(const std::wstring& macro) const { Call(L"Run", macro); }

    word::Documents Documents() const { return Get<word::Documents>(L"Documents"); }
    word::Templates Templates() const { return Get<word::Templates>(L"Templates"); }
    office::CommandBars CommandBars() const { return Get<office::CommandBars>(L"CommandBars"); }

    // These raise while no document is open.
    Document ActiveDocument() const { return Get<Document>(L"ActiveDocument"); }
    Window ActiveWindow() const { return Get<Window>(L"ActiveWindow"); }
    word::Selection Selection() const { return Get<word::Selection>(L"Selection"); }
};

inline Application Document::Application() const {
    return Get<word::Application>(L"Application");
}

}  // namespace qv::word
