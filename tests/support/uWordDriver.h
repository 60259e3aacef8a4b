#pragma once

#include <functional>
#include <string>
#include <vector>

#include "office/uComAddIns.h"
#include "office/uWord.h"
#include "support/uOfficeInstruments.h"

namespace qv::test {

enum class AddIn { None, Quillmark };

// A stand-in Word from its start to its end, worked as a user would. It starts invisible, so the add-in is silent.
// Press, Click, RightClick, Choose and SaveAs make no counted call of their own: all that they count is the add-in's.
class WordDriver : public OfficeInstruments {
public:
    // Raises when the add-in does not load.
    explicit WordDriver(AddIn addIn = AddIn::None);
    ~WordDriver();

    const word::Application& App() const { return application_; }
    void SetVisible(bool visible) const { application_.Put(L"Visible", visible); }
    bool IsScreenUpdating() const { return application_.Get<bool>(L"ScreenUpdating"); }
    // Without saving anything. The instruments still work afterwards.
    void Quit() const;

    // Makes Word visible, with a window for a person; RunWindow then waits until the person closes it.
    void ShowWindow() const;
    void RunWindow() const { Door().Call(L"RunWindow"); }

    // Its Object is what the task system talks to.
    office::ComAddIn AddInEntry() const;
    void ConnectAddIn(bool connected) const { AddInEntry().Put(L"Connect", connected); }

    // Each of these leaves the document active. A relative path lies in the sandbox.
    word::Document NewDocument(const std::wstring& text = {}) const;
    word::Document Open(const std::wstring& path) const;
    // Saves the document, under a name of its own when it has none yet, closes it and opens it again.
    word::Document Reopen(const word::Document& document) const;
    void SaveAs(const word::Document& document, const std::wstring& path) const;
    static void Close(const word::Document& document) { document.Call(L"Close", false); }

    // Building a document. A line feed starts a new paragraph.
    static word::Range RangeOf(const word::Document& document, int start, int end);
    // The empty range before the last paragraph mark.
    static word::Range EndOf(const word::Document& document);
    static void Append(const word::Document& document, const std::wstring& text);
    // A DOCVARIABLE field, and its variable with that value.
    static word::Field AppendField(const word::Document& document, const std::wstring& variable,
                                   const std::wstring& value = L"?");
    static void Protect(const word::Document& document, const std::wstring& password);
    // A macro in a new standard module. When the behaviour raises, so does Application.Run.
    void DefineMacro(const word::Document& document, const std::wstring& name, std::function<void()> behaviour) const;
    void TrustMacroProjects(bool trusted) const { Door().Put(L"TrustsMacroProjects", trusted); }

    // What a reader sees: paragraphs and table rows with line feeds between them, and cells with tabs.
    std::wstring Text(const word::Document& document) const { return Door().Call<std::wstring>(L"Text", document); }
    static std::vector<std::wstring> CommentTexts(const word::Document& document);
    // Of the table with that index, from 0.
    int HeadingRows(const word::Document& document, int table = 0) const;
    bool CanUndo(const word::Document& document) const { return Door().Call<bool>(L"CanUndo", document); }

    // A control is looked for on the toolbars, then in the menu. One that is missing, or pressed while disabled,
    // raises.
    void Press(const std::wstring& caption) const { Door().Call(L"Press", caption); }
    bool IsEnabled(const std::wstring& caption) const { return Door().Call<bool>(L"IsEnabled", caption); }
    std::wstring BoxText(const std::wstring& caption) const { return Door().Call<std::wstring>(L"BoxText", caption); }

    // In the active document. A click always raises the selection's event.
    void Click(int position) const { Door().Call(L"Click", position); }
    // Opens the context menu and gives the captions that add-ins have put into it.
    std::vector<std::wstring> RightClick(int position) const;
    std::vector<std::wstring> RightClick(const word::Field& field) const { return RightClick(field.Result().Start()); }
    void Choose(const std::wstring& caption) const { Door().Call(L"Choose", caption); }

private:
    explicit WordDriver(word::Application application);

    word::Application application_;
};

}  // namespace qv::test
