// What the typed views of all Office programs share.
#pragma once

#include <vector>

#include "platform/uAutomation.h"

namespace qv::office {

template <class ItemView>
class Collection : public Automation {
public:
    int Count() const { return Get<int>(L"Count"); }
    // By position from 1, or by name where the items have one. An item that is not there raises.
    ItemView Item(const Variant& index) const { return Get<ItemView>(L"Item", index); }
    // Office finds an item by counting from the first, so a loop over Item is quadratic where this is not.
    std::vector<ItemView> All() const { return Items<ItemView>(); }
};

// The identifiers of Office's interfaces differ in their first number only.
constexpr IID OfficeInterface(unsigned long number) {
    return {number, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
}

// The object as a view that names its interface in kInterface; a view of nothing when it is of another class.
template <class View>
View ViewAs(IUnknown* object) {
    ComPtr<IDispatch> dispatch;
    if (object != nullptr) {
        object->QueryInterface(View::kInterface, reinterpret_cast<void**>(dispatch.GetAddressOf()));
    }
    return View{Automation(std::move(dispatch))};
}

template <class View>
View ViewAs(const Automation& object) {
    return ViewAs<View>(object.Dispatch());
}

}  // namespace qv::office
