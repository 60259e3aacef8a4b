#include "standins/word/uBarState.h"

namespace qv::standin {
namespace {

BarPtr BuiltInBar(const wchar_t* name, BarKind kind) {
    const auto bar = std::make_shared<BarState>();
    bar->name = name;
    bar->kind = kind;
    bar->isBuiltIn = true;
    bar->visible = kind == BarKind::Menu;
    return bar;
}

ControlPtr AddBuiltIn(BarState& bar, office::ControlType type, int id, const wchar_t* caption) {
    const ControlPtr control = bar.Insert(bar.controls.size(), type, id);
    control->caption = caption;
    control->isBuiltIn = true;
    return control;
}

}  // namespace

ControlPtr BarState::Insert(std::size_t index, office::ControlType type, int id) {
    const auto control = std::make_shared<ControlState>();
    control->type = type;
    control->id = id;
    control->parent = weak_from_this();
    if (type == office::ControlType::Popup) {
        control->submenu = std::make_shared<BarState>();
    }
    controls.insert(controls.begin() + static_cast<std::ptrdiff_t>(index), control);
    return control;
}

void BarState::Remove(const ControlTest& test) {
    for (const ControlPtr& control : Find(test, false)) {
        control->deleted = true;
        if (control->submenu) {
            control->submenu->Remove([](const ControlState&) { return true; });
            control->submenu->deleted = true;
        }
        std::erase(controls, control);
    }
}

std::vector<ControlPtr> BarState::Find(const ControlTest& test, bool recursive) const {
    std::vector<ControlPtr> found;
    for (const ControlPtr& control : controls) {
        if (test(*control)) {
            found.push_back(control);
        }
        if (recursive && control->submenu) {
            const std::vector<ControlPtr> below = control->submenu->Find(test);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

std::vector<BarPtr> BuiltInBars() {
    using enum office::ControlType;
    const BarPtr menu = BuiltInBar(L"Menu Bar", BarKind::Menu);
    AddBuiltIn(*AddBuiltIn(*menu, Popup, 30002, L"Файл")->submenu, Button, kExitControlId, L"Выход");
    AddBuiltIn(*AddBuiltIn(*menu, Popup, 30010, L"Справка")->submenu, Button, kAboutControlId, L"О программе");

    std::vector<BarPtr> bars{menu};
    for (const wchar_t* name : {L"Spelling", L"Grammar", L"Display Fields", L"Comment", L"Tables", L"Table Cells",
                                L"Fields", L"Inline Picture", L"Text", L"Table Text", L"Linked Text"}) {
        bars.push_back(BuiltInBar(name, BarKind::ContextMenu));
        AddBuiltIn(*bars.back(), Button, 19, L"Копировать")->enabled = false;
    }
    return bars;
}

}  // namespace qv::standin
