/*
 * Creates and finds Office controls through the Add and FindControl methods of the object model.
 * Add takes type, id, parameter, position and the temporary flag in that order, so
 * Variant::Missing() holds the place of a skipped argument that has others after it.
 */
#include "office/uCommandBars.h"

namespace qv::office {

CommandBarControls CommandBarPopup::Controls() const {
    return Get<CommandBarControls>(L"Controls");
}

CommandBarButton CommandBarControls::AddButton(const std::wstring& parameter, int before) const {
    // The temporary flag is left out and Office then takes it as false, so the button outlasts the
    // session.
    return Call<CommandBarButton>(L"Add", ControlType::Button, Variant::Missing(), parameter, before);
}

CommandBarPopup CommandBarControls::AddPopup(const std::wstring& parameter, int before) const {
    return Call<CommandBarPopup>(L"Add", ControlType::Popup, Variant::Missing(), parameter, before);
}

CommandBarPopup CommandBarControls::AddTemporaryPopup(int before) const {
    return Call<CommandBarPopup>(L"Add", ControlType::Popup, Variant::Missing(), Variant::Missing(), before, true);
}

CommandBarComboBox CommandBarControls::AddTemporaryEdit(const std::wstring& parameter, int before) const {
    return Call<CommandBarComboBox>(L"Add", ControlType::Edit, Variant::Missing(), parameter, before, true);
}

CommandBarButton CommandBarControls::AddTemporaryCopy(int builtInId) const {
    return Call<CommandBarButton>(L"Add", ControlType::Button, builtInId, Variant::Missing(), Variant::Missing(), true);
}

CommandBarControl CommandBar::FindControl(const std::wstring& tag) const {
    return Call<CommandBarControl>(L"FindControl", Named{L"Tag", tag}, Named{L"Recursive", true});
}

CommandBarPopup CommandBar::FindPopup(const std::wstring& tag) const {
    // The last two arguments are Visible and Recursive: false lets hidden popups be found too, and
    // true searches the submenus.
    return Call<CommandBarPopup>(L"FindControl", ControlType::Popup, Variant::Missing(), tag, false, true);
}

}  // namespace qv::office
