// Command bars.
#include "standins/word/uWordObjects.h"

namespace qv::standin {
namespace {

class BarObject : public WordPart {
public:
    BarObject(WordPtr owner, BarPtr bar) : WordPart(std::move(owner)), bar_(std::move(bar)) {}

private:
    bool IsDeleted() const override { return WordPart::IsDeleted() || bar_->deleted; }

    Variant FindControl(const Arguments& arguments) const {
        const auto matches = [&, tag = arguments.Text(2)](const ControlState& control) {
            return (!arguments.Has(0) || arguments.Int(0) == static_cast<int>(control.type)) &&
                   (!arguments.Has(1) || arguments.Int(1) == control.id) && (!arguments.Has(2) || tag == control.tag) &&
                   (!arguments.Bool(3) || control.visible);
        };
        const std::vector<ControlPtr> found = bar_->Find(matches, arguments.Bool(4));
        return found.empty() ? Nothing() : NewControl(word, found.front());
    }

    void Reset() const {
        RequireBuiltIn(true);
        bar_->Remove([](const ControlState& control) { return !control.isBuiltIn; });
        word->templateSaved = false;
    }

    void Delete() const {
        RequireBuiltIn(false);
        bar_->Remove([](const ControlState&) { return true; });
        bar_->deleted = true;
        std::erase(word->bars, bar_);
    }

    void RequireBuiltIn(bool wanted) const {
        if (bar_->isBuiltIn != wanted) {
            Raise(4198, L"Для этой панели команда недоступна.");
        }
    }

    const ClassTable& Table() const override {
        using Self = BarObject;
        static const ClassTable table =
            TableOf<Self>(L"Office.CommandBar")
                .Property(L"Name", [](Self& self) { return self.bar_->name; })
                .Property(L"Controls", [](Self& self) { return NewControls(self.word, self.bar_); })
                .Method(L"FindControl", L"Type?,Id?,Tag?,Visible?,Recursive?", &Self::FindControl)
                .Stored(L"Visible", [](Self& self) -> bool& { return self.bar_->visible; })
                .Stored(L"Position", [](Self& self) -> int& { return self.bar_->position; })
                .Stored(L"RowIndex", [](Self& self) -> int& { return self.bar_->rowIndex; })
                .Stored(L"Left", [](Self& self) -> int& { return self.bar_->left; })
                .Stored(L"Top", [](Self& self) -> int& { return self.bar_->top; })
                .Method(L"Reset", &Self::Reset)
                .Method(L"Delete", &Self::Delete);
        return table;
    }

    BarPtr bar_;
};

class BarsObject : public WordPart {
public:
    using WordPart::WordPart;

    std::size_t Count() const { return word->bars.size(); }
    Variant At(int index) const { return NewCommandBar(word, word->bars[index]); }

    Variant Named(const std::wstring& name) const {
        const BarPtr bar = word->FindBar(name);
        if (!bar) {
            RaiseNoSuchItem();
        }
        return NewCommandBar(word, bar);
    }

private:
    Variant Add(const Arguments& arguments) const {
        if (word->FindBar(arguments.Text(0))) {
            Raise(5, L"Панель с таким именем уже существует.");
        }
        const BarPtr bar = word->bars.emplace_back(std::make_shared<BarState>());
        bar->name = arguments.Text(0);
        bar->kind = BarKind::Toolbar;
        bar->position = arguments.Int(1, static_cast<int>(office::BarPosition::Floating));
        word->templateSaved = false;
        return NewCommandBar(word, bar);
    }

    const ClassTable& Table() const override {
        using Self = BarsObject;
        static const ClassTable table =
            TableOf<Self>(L"Office.CommandBars")
                .Collection()
                .Property(L"ActiveMenuBar", [](Self& self) { return NewCommandBar(self.word, self.word->MenuBar()); })
                .Method(L"Add", L"Name?,Position?,MenuBar?,Temporary?", &Self::Add);
        return table;
    }
};

}  // namespace

Variant NewCommandBars(WordPtr word) {
    return New<BarsObject>(std::move(word));
}

Variant NewCommandBar(WordPtr word, BarPtr bar) {
    return New<BarObject>(std::move(word), std::move(bar));
}

}  // namespace qv::standin
