/*
 * Draws the levels of a hierarchy on a strip and turns mouse messages into callbacks. GeometryOf
 * works out a level's layout for both HitTest and DrawLevel, so a change of layout there moves the
 * picture and its clickable areas together. State changes, from an icon or the menu, go through
 * SetLevelState, which stores the state and then tells the owner. Checking members and expanding
 * only fire their callbacks. Apart from OnTopLeftCornerClick the callbacks are called without a
 * test, so the owner must set them before they can be fired.
 */
#include "ui/uLevelSelector.h"

#include <initializer_list>

#include "platform/uPopupMenu.h"

namespace qv {
namespace {

// Unlike the rows, the icons and buttons keep their size in pixels at any DPI.
constexpr int kIconSize = 17;
constexpr int kButtonSize = 11;

// The row grows with the font.
int RowHeight() {
    return ScaleToDpi(17);
}

// The right and the bottom edge belong to the area.
bool IsWithin(POINT point, const RECT& area) {
    return point.x >= area.left && point.x <= area.right && point.y >= area.top && point.y <= area.bottom;
}

RECT SquareAt(POINT corner, int side) {
    return {corner.x, corner.y, corner.x + side, corner.y + side};
}

// Polyline leaves out the pixel of the last point, so a stroke from {2, 4} to {7, 4} covers x from
// 2 to 6. The end points in DrawLevel allow for that.
void Stroke(HDC canvas, POINT origin, std::initializer_list<POINT> points) {
    std::vector<POINT> line;
    for (const POINT point : points) {
        line.push_back({origin.x + point.x, origin.y + point.y});
    }
    Polyline(canvas, line.data(), static_cast<int>(line.size()));
}

}  // namespace

// The selector keeps a reference to the icon list, which must outlive it.
TLevelSelector::TLevelSelector(Window strip, const IconList& icons, int leftMargin, int step)
    : Window(strip), icons_(icons), leftMargin_(leftMargin), step_(step) {
    events_.OnMessage(WM_PAINT, [this](const Message&) {
        PAINTSTRUCT paint{};
        Paint(BeginPaint(Handle(), &paint));
        // EndPaint returns nonzero, so the result is 0, the answer for a handled WM_PAINT.
        return !EndPaint(Handle(), &paint);
    });
    events_.OnMessage(WM_LBUTTONDOWN, [this](const Message& message) {
        // With the mouse captured, a button comes up again wherever it is released.
        SetCapture(Handle());
        SetPressed(HitTest(message.Point()));
        return 0;
    });
    events_.OnMessage(WM_LBUTTONUP, [this](const Message& message) {
        ReleaseCapture();
        SetPressed({});
        // The point of release decides what is clicked; pressed_ serves only the drawing.
        Click(HitTest(message.Point()));
        return 0;
    });
    events_.OnMessage(WM_LBUTTONDBLCLK, [this](const Message& message) {
        // The corner answers to a double click alone: Click has no branch for it.
        if (HitTest(message.Point()).zone == Zone::Corner && OnTopLeftCornerClick) {
            OnTopLeftCornerClick();
        }
        return 0;
    });
    events_.OnMessage(WM_RBUTTONUP, [this](const Message& message) {
        if (const Hit hit = HitTest(message.Point()); hit.zone == Zone::Name) {
            ShowLevelMenu(hit.level, message.Point());
        }
        return 0;
    });
}

void TLevelSelector::SetLevels(std::vector<TLevelItem> levels) {
    levels_ = std::move(levels);
    RECT bounds = Bounds();
    // The 16 pixels are the gaps that GeometryOf leaves: 4 below the icons, 8 between them and the
    // lowest row, and 4 above the top row. Three levels at 96 DPI need 3 * 17 + 17 + 16 = 84.
    bounds.bottom = bounds.top + static_cast<int>(levels_.size()) * RowHeight() + kIconSize + 16;
    SetBounds(bounds);
    Invalidate();
}

void TLevelSelector::SetLevelState(int level, LevelState state) {
    // A level out of range throws here, before anything has changed or the owner has been told.
    levels_.at(level).State = state;
    Invalidate();
    OnLevelStateChange(level, state);
}

// Measures from the bottom edge upwards. With three levels, 17-pixel rows and a client height of
// 84, the icons stand at y = 84 - 17 - 4 = 63. The row of level 0 then runs from 63 - 51 - 8 = 4
// to 21, and that of level 2 from 38 to 55.
TLevelSelector::Geometry TLevelSelector::GeometryOf(int level) const {
    const POINT icon{leftMargin_ + level * step_, ClientSize().cy - kIconSize - 4};
    const LONG rowTop = icon.y - (static_cast<int>(levels_.size()) - level) * RowHeight() - 8;
    const LONG rowBottom = rowTop + RowHeight();
    const LONG textLeft = icon.x + kIconSize + step_ + 12;

    const std::wstring& name = levels_[level].Name;
    const HDC canvas = GetDC(Handle());
    SelectObject(canvas, Font());
    SIZE extent{};
    // The name's area is as wide as its text, so a click to the right of it hits nothing. If the
    // text cannot be measured, the area runs almost to the right edge.
    const bool measured = GetTextExtentPoint32W(canvas, name.c_str(), static_cast<int>(name.size()), &extent);
    ReleaseDC(Handle(), canvas);

    return {icon,
            {icon.x + 6, rowBottom - kButtonSize},
            {textLeft, rowTop, measured ? textLeft + extent.cx : ClientSize().cx - 4, rowBottom}};
}

TLevelSelector::Hit TLevelSelector::HitTest(POINT point) const {
    // Tested first, so the corner wins over any level's area that reaches into it.
    if (IsWithin(point, {1, 1, 10, 10})) {
        return {Zone::Corner};
    }
    for (int level = 0; level < std::ssize(levels_); ++level) {
        auto [icon, button, name] = GeometryOf(level);
        if (IsWithin(point, SquareAt(icon, kIconSize))) {
            return {Zone::StateIcon, level};
        }
        if (IsWithin(point, name)) {
            return {Zone::Name, level};
        }
        for (const Zone zone : {Zone::CheckAll, Zone::UncheckAll, Zone::Expand}) {
            // IsWithin counts the right and bottom edges in, so a side of 10 covers the button's
            // 11 pixels.
            if (IsWithin(point, SquareAt(button, kButtonSize - 1))) {
                return {zone, level};
            }
            button.x += kButtonSize;
        }
    }
    return {};
}

void TLevelSelector::Paint(HDC canvas) const {
    RECT area{0, 0, ClientSize().cx, ClientSize().cy};
    // BF_MIDDLE also fills the inside, which wipes out the previous picture.
    DrawEdge(canvas, &area, BDR_SUNKENOUTER, BF_RECT | BF_MIDDLE);
    const int saved = SaveDC(canvas);
    SelectObject(canvas, Font());
    // The stock pen takes its colour from SetDCPenColor, so there is no pen to create or delete.
    SelectObject(canvas, GetStockObject(DC_PEN));
    SetDCPenColor(canvas, GetSysColor(COLOR_INACTIVECAPTION));
    SetBkMode(canvas, TRANSPARENT);
    for (int level = 0; level < std::ssize(levels_); ++level) {
        DrawLevel(canvas, level);
    }
    RestoreDC(canvas, saved);
}

void TLevelSelector::DrawLevel(HDC canvas, int level) const {
    const auto& [text, state] = levels_[level];
    auto [icon, button, name] = GeometryOf(level);

    const Icon picture = state == LevelState::Excluded   ? Icon::LevelDisabled
                         : state == LevelState::Included ? Icon::LevelEnabled
                                                         : Icon::LevelForced;
    ImageList_Draw(icons_.Handle(), static_cast<int>(picture), canvas, icon.x, icon.y, ILD_TRANSPARENT);
    // The line climbs from above the icon to the foot of the row, then runs under the buttons to
    // the name.
    Stroke(canvas, {}, {{button.x, icon.y - 4}, {button.x, name.bottom}, {name.left, name.bottom}});
    SetTextColor(canvas, GetSysColor(state == LevelState::Excluded ? COLOR_INACTIVECAPTION : COLOR_WINDOWTEXT));
    // DT_NOPREFIX shows an ampersand in a level's name as it is.
    DrawTextW(canvas, text.c_str(), -1, &name, DT_SINGLELINE | DT_BOTTOM | DT_PATH_ELLIPSIS | DT_NOPREFIX);

    for (const Zone zone : {Zone::CheckAll, Zone::UncheckAll, Zone::Expand}) {
        const RECT face = SquareAt(button, kButtonSize);
        FillRect(canvas, &face, GetSysColorBrush(COLOR_BTNFACE));
        // A pressed button's drawing moves one pixel right and two down, while its face stays in
        // place.
        const POINT at = pressed_.zone == zone && pressed_.level == level ? POINT{button.x + 1, button.y + 2} : button;
        Stroke(canvas, at, {{2, 0}, {0, 0}, {0, 8}, {3, 8}});
        Stroke(canvas, at, {{6, 8}, {8, 8}, {8, 0}, {5, 0}});
        if (zone == Zone::Expand) {
            Stroke(canvas, at, {{3, 3}, {5, 3}, {5, 5}, {3, 5}, {3, 3}});
            Stroke(canvas, at, {{2, 2}, {3, 3}});
            Stroke(canvas, at, {{6, 2}, {5, 3}});
            Stroke(canvas, at, {{2, 6}, {3, 5}});
            Stroke(canvas, at, {{6, 6}, {5, 5}});
        } else {
            Stroke(canvas, at, {{2, 4}, {7, 4}});
        }
        // The bar drawn above is the minus of UncheckAll; an upright makes it a plus.
        if (zone == Zone::CheckAll) {
            Stroke(canvas, at, {{4, 2}, {4, 7}});
        }
        button.x += kButtonSize + 1;
    }
}

void TLevelSelector::SetPressed(Hit hit) {
    pressed_ = hit;
    Invalidate();
}

void TLevelSelector::Click(Hit hit) {
    const Hourglass wait;
    if (hit.zone == Zone::StateIcon && !ReadOnly) {
        // A level that is not Included becomes Included, so a click takes AllMembers to Included
        // and the next one to Excluded. Only the menu offers AllMembers.
        const bool included = levels_[hit.level].State == LevelState::Included;
        SetLevelState(hit.level, included ? LevelState::Excluded : LevelState::Included);
    } else if (hit.zone == Zone::CheckAll || hit.zone == Zone::UncheckAll) {
        OnLevelMembersCheck(hit.level, hit.zone == Zone::CheckAll);
    } else if (hit.zone == Zone::Expand) {
        OnLevelExpand(hit.level);
    }
}

void TLevelSelector::ShowLevelMenu(int level, POINT point) {
    PopupMenu menu;
    const auto addState = [&](const wchar_t* caption, LevelState state) {
        // The action copies the state, because addState has returned by the time the menu is
        // shown.
        menu.Add(
            caption, [=, this] { SetLevelState(level, state); }, !ReadOnly, levels_[level].State == state);
    };
    addState(L"Исключить уровень", LevelState::Excluded);
    addState(L"Включить уровень", LevelState::Included);
    addState(L"Включить уровень со всеми элементами", LevelState::AllMembers);
    menu.AddSeparator();
    // These two stay available when the selector is read-only, as the buttons do.
    menu.Add(L"Выделить все элементы уровня", [&] { OnLevelMembersCheck(level, true); });
    menu.Add(L"Снять выделение со всех элементов уровня", [&] { OnLevelMembersCheck(level, false); });
    menu.Show(*this, point);
}

}  // namespace qv
