// What a user does and sees in Word, for test::WordDriver.
#include "standins/automation/uSideDoor.h"
#include "standins/word/uStoryLines.h"
#include "standins/word/uWordObjects.h"
#include "standins/word/uWordWindow.h"

namespace qv::standin {
namespace {

// Close sets the document's word to null, so a script that still holds a closed document gets the
// "deleted" error here instead of reaching a Word that has let it go.
DocumentPtr DocumentOf(const Arguments& arguments) {
    const DocumentPtr document = arguments.Object<DocumentPart>(0).document;
    if (!document->word) {
        RaiseDeleted();
    }
    return document;
}

// Maps method names that a script calls to user actions on WordState. Two things outlive a call:
// the menu that RightClick opened, which Choose needs, and the window that ShowWindow made, which
// RunWindow needs.
class SideDoor : public WordPart {
    using WordPart::WordPart;

    bool IsDeleted() const override { return false; }

    // The first bar with a match wins, so the order of bars matters. Captions must match exactly,
    // including case. A control that opens a submenu is skipped, since it is no command.
    static ControlPtr FindIn(const std::vector<BarPtr>& bars, const std::wstring& caption) {
        for (const BarPtr& bar : bars) {
            const auto found =
                bar->Find([&](const ControlState& each) { return !each.submenu && each.caption == caption; });
            if (!found.empty()) {
                return found.front();
            }
        }
        throw Error(L"Word shows no control \"" + caption + L'"');
    }

    // On the toolbars, or else in the menu.
    ControlPtr Find(const Arguments& arguments) const {
        std::vector<BarPtr> bars;
        std::ranges::copy_if(word->bars, std::back_inserter(bars),
                             [](auto& bar) { return bar->kind == BarKind::Toolbar; });
        // The menu bar goes last, so a toolbar button is preferred to a menu command with the same
        // caption.
        bars.push_back(word->MenuBar());
        return FindIn(bars, arguments.Text(0));
    }

    // A command in a disabled menu cannot be reached.
    bool IsEnabled(const Arguments& arguments) const {
        const ControlPtr control = Find(arguments);
        // Matches a disabled popup whose submenu holds this very control. Addresses are compared,
        // because another control may bear the same caption.
        const auto blocks = [&](const ControlState& popup) {
            return !popup.enabled && popup.submenu &&
                   !popup.submenu->Find([&](const ControlState& each) { return &each == control.get(); }).empty();
        };
        return control->enabled && word->MenuBar()->Find(blocks).empty();
    }

    // WordState::Press refuses a disabled control too, but looks only at the control itself. The
    // check here also covers a disabled menu above it.
    void Press(const Arguments& arguments) const {
        if (!IsEnabled(arguments)) {
            throw Error(L"The command \"" + arguments.Text(0) + L"\" is disabled");
        }
        word->Press(Find(arguments));
    }

    // Gives the captions of the custom controls only. When an add-in cancels the menu, the result
    // is an empty array and the menu kept from an earlier click is forgotten.
    Variant RightClick(const Arguments& arguments) {
        const BarPtr menu = word->RightClick(arguments.Int(0));
        contextMenu_ = menu;
        std::vector<std::wstring> captions;
        for (const ControlPtr& control : menu ? menu->controls : std::vector<ControlPtr>()) {
            if (!control->isBuiltIn) {
                captions.push_back(control->caption);
            }
        }
        return Variant::ArrayOfTexts(captions);
    }

    void Choose(const Arguments& arguments) {
        // The menu closes before the command is sought, so one right click allows one choice.
        // Without an open menu the list of bars is empty and FindIn throws.
        const BarPtr menu = std::exchange(contextMenu_, nullptr);
        word->Press(FindIn(menu ? std::vector{menu} : std::vector<BarPtr>(), arguments.Text(0)));
    }

    static std::wstring Text(SideDoor&, const Arguments& arguments) {
        std::wstring text;
        // Each line gets a newline and the last newline is then removed, so the lines "a" and "b"
        // give "a", a newline and "b".
        for (const StoryLine& line : ReadLines(DocumentOf(arguments)->story)) {
            text += line.Text() + L'\n';
        }
        text.pop_back();
        return text;
    }

    static int HeadingRows(SideDoor&, const Arguments& arguments) {
        const auto& rows = DocumentOf(arguments)->story.Content().tables.at(arguments.Int(1))->isHeadingRow;
        // The index of the first zero is the number of heading rows at the top: flags 1, 1, 0, 1
        // give 2. If there is no zero, the whole table counts.
        return static_cast<int>(std::ranges::find(rows, 0) - rows.begin());
    }

    void SaveAs(const Arguments& arguments) const { word->SaveAs(DocumentOf(arguments), arguments.Text(1)); }

    // RunMacro looks up the lower-case name after the last dot, so the name given here should have
    // no module in front. A second callback for a name replaces the first.
    void SetMacroCallback(const Arguments& arguments) const {
        word->macroCallbacks[ToLower(arguments.Text(0))] = arguments.At(1).AsObject();
    }

    const ClassTable& Table() const override {
        using Self = SideDoor;
        using Given = const Arguments&;
        // Built at the first call and shared by all instances, so the lambdas capture nothing and
        // get the object as an argument.
        static const ClassTable table = SideDoorTable(
            TableOf<Self>(L"SideDoor")
                .Method(L"Press", L"Caption", &Self::Press)
                .Method(L"IsEnabled", L"Caption", &Self::IsEnabled)
                .Method(L"BoxText", L"Caption", [](Self& self, Given caption) { return self.Find(caption)->text; })
                .Method(L"Click", L"Position", [](Self& self, Given position) { self.word->Click(position.Int(0)); })
                .Method(L"RightClick", L"Position", &Self::RightClick)
                .Method(L"Choose", L"Caption", &Self::Choose)
                .Method(L"SaveAs", L"Document,Path", &Self::SaveAs)
                .Method(L"Text", L"Document", Text)
                .Method(L"HeadingRows", L"Document,Table", HeadingRows)
                .Method(L"CanUndo", L"Document", [](Self&, Given document) { return DocumentOf(document)->canUndo; })
                .Method(L"SetMacroCallback", L"Name,Callback", &Self::SetMacroCallback)
                .Method(L"ShowWindow", [](Self& self) { self.window_.emplace(self.word); })
                .Method(L"RunWindow", [](Self& self) { self.window_.value().RunUntilClosed(); })
                .Stored(L"TrustsMacroProjects", [](Self& self) -> bool& { return self.word->trustsMacroProjects; }));
        return table;
    }

    BarPtr contextMenu_;
    // Empty until ShowWindow is called, and RunWindow throws in that case. Another ShowWindow
    // replaces the window with a new one.
    std::optional<WordWindow> window_;
};

}  // namespace

Variant NewSideDoor(WordPtr word) {
    return New<SideDoor>(std::move(word));
}

}  // namespace qv::standin
