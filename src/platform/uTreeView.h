// A tree view, as a value. A null item stands for the place above the top items.
#pragma once

#include <string>

#include "platform/uGuard.h"
#include "platform/uImageList.h"
#include "platform/uWindow.h"

namespace qv {

class TreeView : public Window {
public:
    explicit TreeView(Window window) : Window(window) {}

    struct NewItem {
        std::wstring text;
        int image = 0;
        LPARAM data = 0;
        int stateImage = 0;
        // For an item whose children are added when it opens.
        bool opens = false;
    };

    // The list must outlive the tree's use.
    void SetImages(const ImageList& images) const { Send(TVM_SETIMAGELIST, TVSIL_NORMAL, images.Handle()); }
    void SetHideSelection(bool hidden) const;
    // Until the result goes, the tree is not drawn.
    auto SuspendDrawing() const {
        Send(WM_SETREDRAW, FALSE);
        return Finally([this] {
            Send(WM_SETREDRAW, TRUE);
            Invalidate();
        });
    }

    // `after` is the previous child, which saves the control a walk along the children.
    HTREEITEM Add(HTREEITEM parent, const NewItem& item, HTREEITEM after = TVI_LAST) const;
    void Clear() const;

    HTREEITEM FirstChild(HTREEITEM item = nullptr) const { return Related(item ? TVGN_CHILD : TVGN_ROOT, item); }
    HTREEITEM NextSibling(HTREEITEM item) const { return Related(TVGN_NEXT, item); }
    HTREEITEM ParentOf(HTREEITEM item) const { return Related(TVGN_PARENT, item); }
    HTREEITEM FirstVisible() const { return Related(TVGN_FIRSTVISIBLE, nullptr); }
    // The item in the next row, whether or not that is in view.
    HTREEITEM NextVisible(HTREEITEM item) const { return Related(TVGN_NEXTVISIBLE, item); }
    HTREEITEM Selected() const { return Related(TVGN_CARET, nullptr); }
    // The item at a point of the client area, when the point is on one of those parts of it.
    HTREEITEM ItemAt(POINT point, UINT parts = TVHT_ONITEM) const;

    std::wstring ItemText(HTREEITEM item) const;
    LPARAM Data(HTREEITEM item) const;
    // Of the item's text, in the client area; empty while its parent is closed.
    RECT ItemBounds(HTREEITEM item) const;
    int StateImage(HTREEITEM item) const;
    void SetStateImage(HTREEITEM item, int image) const;

    // Also opens the branches above the item and scrolls it into view.
    void Select(HTREEITEM item) const { Send(TVM_SELECTITEM, TVGN_CARET, item); }
    void Expand(HTREEITEM item) const { Send(TVM_EXPAND, TVE_EXPAND, item); }

private:
    HTREEITEM Related(UINT relation, HTREEITEM item) const {
        return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, relation, item));
    }
};

}  // namespace qv
