// Tree views with check boxes. Each takes over a tree control of a form's template.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/uSubclass.h"
#include "platform/uTreeView.h"

namespace qv {

// What both kinds share: the boxes, the click and the Space key that toggle them, and the wrapped tips.
class CheckTree : public TreeView {
public:
    // State images. An item without a box has none.
    enum Box { kNoBox, kUnchecked, kChecked };
    static Box BoxOf(bool checked) { return checked ? kChecked : kUnchecked; }

    bool IsItemChecked(HTREEITEM item) const { return StateImage(item) == kChecked; }

protected:
    explicit CheckTree(Window tree);
    ~CheckTree() = default;

    // A frame control such as DFCS_BUTTONCHECK; an empty picture for none.
    void AddStateImage(std::optional<UINT> frame) const;

    Subclass events_{*this};

private:
    virtual void Toggle(HTREEITEM item) = 0;
    // Empty to leave the tip to the control, which shows a clipped text on one line.
    virtual std::wstring TipText(HTREEITEM item) const = 0;

    LRESULT MouseDown(const Message& message);
    LRESULT Notify(const Message& message);

    ImageList boxes_;
    // The tooltip copies its text only after the notification has returned.
    std::wstring tip_;
};

// A tree whose marks are its own. After the boxes its state images are a radio button and a selected one.
class TBasicCheckTreeView : public CheckTree {
public:
    explicit TBasicCheckTreeView(Window tree);

    void SetChecked(HTREEITEM item, bool checked) const;

    // An item's mark has changed.
    std::function<void(HTREEITEM)> OnNodeCheck;
    // Gives an item's tip in place of its text.
    std::function<std::wstring(HTREEITEM)> OnInfoTip;

private:
    void Toggle(HTREEITEM item) override;
    std::wstring TipText(HTREEITEM item) const override { return OnInfoTip ? OnInfoTip(item) : ItemText(item); }
};

}  // namespace qv
