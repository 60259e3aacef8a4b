// The controls of command bars. Each type has only its own members, as in Office.
#include "standins/word/uWordObjects.h"

namespace qv::standin {
namespace {

using office::ControlType;

class ControlObject : public WordPart {
public:
    ControlObject(WordPtr owner, ControlPtr control) : WordPart(std::move(owner)), control_(std::move(control)) {}

private:
    using Self = ControlObject;

    bool IsDeleted() const override { return WordPart::IsDeleted() || control_->deleted; }
    EventSource* Events() override { return control_->type == ControlType::Button ? &control_->clicks : nullptr; }

    void Delete() const {
        control_->parent.lock()->Remove([&](const ControlState& each) { return &each == control_.get(); });
        word->templateSaved = false;
    }

    std::wstring& TextWhileEnabled() const {
        if (!control_->enabled) {
            Raise(4605, L"Элемент управления недоступен.");
        }
        return control_->text;
    }

    template <auto kField>
    static auto& Own(Self& self) {
        return (*self.control_).*kField;
    }

    static TableOf<Self> CommonTable(const wchar_t* className, const IID& own) {
        return TableOf<Self>(className, {own})
            .Property(L"Type", Own<&ControlState::type>)
            .Property(L"Id", Own<&ControlState::id>)
            .Stored(L"Tag", Own<&ControlState::tag>)
            .Stored(L"Enabled", Own<&ControlState::enabled>)
            .Stored(L"Caption", Own<&ControlState::caption>)
            .Stored(L"Parameter", Own<&ControlState::parameter>)
            .Stored(L"HelpFile", Own<&ControlState::helpFile>)
            .Stored(L"BeginGroup", Own<&ControlState::beginsGroup>)
            .Stored(L"Visible", Own<&ControlState::visible>)
            .Stored(L"Width", Own<&ControlState::width>)
            .Property(L"Parent", [](Self& self) { return NewCommandBar(self.word, self.control_->parent.lock()); })
            .Method(L"Delete", L"Temporary?", &Self::Delete);
    }

    const ClassTable& Table() const override {
        static const ClassTable button = CommonTable(L"Office.CommandBarButton", office::CommandBarButton::kInterface)
                                             .Stored(L"FaceId", Own<&ControlState::faceId>)
                                             .Stored(L"Style", Own<&ControlState::style>)
                                             .Method(L"Execute", [](Self& self) { self.word->Press(self.control_); });
        static const ClassTable edit = CommonTable(L"Office.CommandBarComboBox", office::CommandBarComboBox::kInterface)
                                           .Stored(L"Style", Own<&ControlState::style>)
                                           .Stored(L"Text", &Self::TextWhileEnabled);
        static const ClassTable popup =
            CommonTable(L"Office.CommandBarPopup", office::CommandBarPopup::kInterface)
                .Property(L"Controls", [](Self& self) { return NewControls(self.word, self.control_->submenu); });
        return control_->type == ControlType::Button ? button : control_->type == ControlType::Edit ? edit : popup;
    }

    ControlPtr control_;
};

class ControlsObject : public WordPart {
public:
    ControlsObject(WordPtr owner, BarPtr bar) : WordPart(std::move(owner)), bar_(std::move(bar)) {}

    int Count() const { return static_cast<int>(bar_->controls.size()); }
    Variant At(int index) const { return NewControl(word, bar_->controls[index]); }

private:
    bool IsDeleted() const override { return WordPart::IsDeleted() || bar_->deleted; }

    Variant Add(const Arguments& arguments) const {
        const auto type = static_cast<ControlType>(arguments.At(0, ControlType::Button).AsInt());
        const int before = arguments.Int(3, Count() + 1);
        const bool isKnown = type == ControlType::Button || type == ControlType::Edit || type == ControlType::Popup;
        if (!isKnown || before < 1 || before > Count() + 1) {
            Raise(5, L"Недопустимый аргумент.");
        }
        const ControlPtr control = bar_->Insert(before - 1, type, arguments.Int(1, kCustomControlId));
        control->parameter = arguments.Text(2);
        // Even a temporary control makes Word want to save the template.
        word->templateSaved = false;
        return NewControl(word, control);
    }

    const ClassTable& Table() const override {
        using Self = ControlsObject;
        static const ClassTable table = TableOf<Self>(L"Office.CommandBarControls")
                                            .Collection()
                                            .Method(L"Add", L"Type?,Id?,Parameter?,Before?,Temporary?", &Self::Add);
        return table;
    }

    BarPtr bar_;
};

}  // namespace

Variant NewControls(WordPtr word, BarPtr bar) {
    return New<ControlsObject>(std::move(word), std::move(bar));
}

Variant NewControl(WordPtr word, ControlPtr control) {
    return New<ControlObject>(std::move(word), std::move(control));
}

}  // namespace qv::standin
