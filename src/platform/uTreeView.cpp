#include "platform/uTreeView.h"

namespace qv {
namespace {

TVITEMW Query(HTREEITEM item, UINT mask) {
    TVITEMW query{};
    query.hItem = item;
    query.mask = mask;
    return query;
}

}  // namespace

void TreeView::SetHideSelection(bool hidden) const {
    const LONG style = GetWindowLongW(Handle(), GWL_STYLE);
    SetWindowLongW(Handle(), GWL_STYLE, hidden ? style & ~TVS_SHOWSELALWAYS : style | TVS_SHOWSELALWAYS);
    Invalidate();
}

HTREEITEM TreeView::Add(HTREEITEM parent, const NewItem& item, HTREEITEM after) const {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask =
        TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE | (item.opens ? TVIF_CHILDREN : 0);
    insert.item.pszText = const_cast<wchar_t*>(item.text.c_str());
    insert.item.iImage = insert.item.iSelectedImage = item.image;
    insert.item.lParam = item.data;
    insert.item.state = INDEXTOSTATEIMAGEMASK(item.stateImage);
    insert.item.stateMask = TVIS_STATEIMAGEMASK;
    insert.item.cChildren = item.opens;
    const auto added = reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, &insert));
    if (added == nullptr) {
        throw Error(StatusText(E_OUTOFMEMORY), E_OUTOFMEMORY);
    }
    return added;
}

void TreeView::Clear() const {
    // Otherwise the selection would visit one item after another while they go.
    Select(nullptr);
    Send(TVM_DELETEITEM, 0, TVI_ROOT);
}

HTREEITEM TreeView::ItemAt(POINT point, UINT parts) const {
    TVHITTESTINFO hit{point, 0, nullptr};
    Send(TVM_HITTEST, 0, &hit);
    return (hit.flags & parts) != 0 ? hit.hItem : nullptr;
}

std::wstring TreeView::ItemText(HTREEITEM item) const {
    // The control does not tell a text's length, so the buffer grows until the text leaves room in it.
    for (int size = 256;; size *= 4) {
        std::wstring buffer(size, L'\0');
        TVITEMW query = Query(item, TVIF_TEXT);
        query.pszText = buffer.data();
        query.cchTextMax = size;
        Send(TVM_GETITEMW, 0, &query);
        if (std::wstring text = query.pszText; std::ssize(text) < size - 1) {
            return text;
        }
    }
}

LPARAM TreeView::Data(HTREEITEM item) const {
    TVITEMW query = Query(item, TVIF_PARAM);
    Send(TVM_GETITEMW, 0, &query);
    return query.lParam;
}

RECT TreeView::ItemBounds(HTREEITEM item) const {
    union {
        HTREEITEM item;
        RECT bounds;
    } argument{item};
    return Send(TVM_GETITEMRECT, TRUE, &argument) ? argument.bounds : RECT{};
}

int TreeView::StateImage(HTREEITEM item) const {
    return static_cast<int>((Send(TVM_GETITEMSTATE, item, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK) >> 12);
}

void TreeView::SetStateImage(HTREEITEM item, int image) const {
    TVITEMW change = Query(item, TVIF_STATE);
    change.state = INDEXTOSTATEIMAGEMASK(image);
    change.stateMask = TVIS_STATEIMAGEMASK;
    Send(TVM_SETITEMW, 0, &change);
}

}  // namespace qv
