/*
 * Lays a story out as glyphs and cell frames, and paints, scrolls and finds clicks from that
 * layout. Show rebuilds it from the lines of the story, passing the top of the next line from one
 * Place method to the other. Boxes are in page coordinates, and PageOrigin gives their offset in
 * the window from the scroll position. Window messages reach the handlers set in the constructor;
 * each change of the scroll position goes through ScrollTo, which also asks for a repaint.
 */
#include "standins/word/uPageView.h"

#include <numeric>

#include "platform/uGuard.h"

namespace qv::standin {
namespace {

// In pixels.
constexpr int kPageWidth = 780;
constexpr int kDeskMargin = 16;
constexpr int kPageMargin = 56;
constexpr int kLineHeight = 24;
constexpr int kParagraphGap = 9;
constexpr int kCellPadding = 7;

constexpr COLORREF kDesk = RGB(144, 153, 174);
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kFieldShading = RGB(219, 223, 230);
constexpr COLORREF kHeadingShading = RGB(236, 240, 247);
constexpr COLORREF kRule = RGB(128, 128, 128);

void Fill(HDC canvas, const RECT& box, COLORREF colour) {
    SetDCBrushColor(canvas, colour);
    FillRect(canvas, &box, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// Each character is measured alone, as Paint also draws them one by one, so the boxes match the
// drawn text.
std::vector<int> WidthsOf(const ShownText& text, HFONT font) {
    const HDC screen = GetDC(nullptr);
    const Finally release([&, previous = SelectObject(screen, font)] {
        SelectObject(screen, previous);
        ReleaseDC(nullptr, screen);
    });
    std::vector<int> widths;
    for (const ShownCharacter& shown : text) {
        SIZE size{};
        GetTextExtentPoint32W(screen, &shown.character, 1, &size);
        widths.push_back(size.cx);
    }
    return widths;
}

// Where the line that begins at `first` ends: behind its last blank, unless all the rest fits or it has none.
std::size_t EndOfLine(const ShownText& text, const std::vector<int>& widths, std::size_t first, int room) {
    // With 10 pixels a character and room for 50, the text abc defg overflows at e and the line
    // ends behind the blank, at index 4. Blanks may hang over the edge, and index > first grants
    // each line at least one character, without which PlaceText would never end.
    std::size_t behindBlank = first;
    for (std::size_t index = first; index < text.size(); ++index) {
        room -= widths[index];
        if (text[index].character == L' ') {
            behindBlank = index + 1;
        } else if (room < 0 && index > first) {
            return behindBlank > first ? behindBlank : index;
        }
    }
    return text.size();
}

}  // namespace

PageView::PageView(Window window) : window_(window) {
    events_.OnMessage(WM_PAINT, [this](const Message& message) {
        PAINTSTRUCT paint;
        const HDC canvas = BeginPaint(message.window, &paint);
        const Finally end([&] { EndPaint(message.window, &paint); });
        Paint(canvas);
        return 0;
    });
    events_.OnMessage(WM_SIZE, [this](const Message&) {
        // The offset is set again because a new height changes how far the page can scroll.
        ScrollTo(scrolled_);
        return 0;
    });
    // A static control would take its scroll bar for a part of its client area.
    events_.OnMessage(WM_NCHITTEST, [](const Message& message) {
        return DefWindowProcW(message.window, message.id, message.wParam, message.lParam);
    });
    events_.OnMessage(WM_NCLBUTTONDOWN, [](const Message& message) {
        return DefWindowProcW(message.window, message.id, message.wParam, message.lParam);
    });
    events_.OnMessage(WM_MOUSEWHEEL, [this](const Message& message) {
        // One notch of 120 moves three lines, 72 pixels. Multiplying first keeps the finer steps
        // of smooth wheels: 30 gives 18.
        ScrollTo(scrolled_ - GET_WHEEL_DELTA_WPARAM(message.wParam) * 3 * kLineHeight / WHEEL_DELTA);
        return 0;
    });
    events_.OnMessage(WM_VSCROLL, [this](const Message& message) {
        switch (LOWORD(message.wParam)) {
            case SB_LINEUP: ScrollTo(scrolled_ - kLineHeight); break;
            case SB_LINEDOWN: ScrollTo(scrolled_ + kLineHeight); break;
            case SB_PAGEUP: ScrollTo(scrolled_ - window_.ClientSize().cy); break;
            case SB_PAGEDOWN: ScrollTo(scrolled_ + window_.ClientSize().cy); break;
            case SB_THUMBTRACK: ScrollTo(HIWORD(message.wParam)); break;
        }
        return 0;
    });
}

void PageView::Show(const Story& story, int cursor) {
    glyphs_.clear();
    frames_.clear();
    cursor_ = cursor;
    int top = kPageMargin;
    for (const StoryLine& line : ReadLines(story)) {
        // No glyphs yet means the first paragraph; it leaves at least the blank of its mark, so
        // later ones are not titles.
        top = line.isRow ? PlaceRow(line, top) : PlaceParagraph(line, glyphs_.empty(), top);
    }
    pageHeight_ = top + kPageMargin;
    ScrollTo(scrolled_);
}

int PageView::PositionAt(POINT point) const {
    const POINT origin = PageOrigin();
    const POINT onPage{point.x - origin.x, point.y - origin.y};
    // The nearest character of the nearest line.
    const auto distance = [&](const Glyph& glyph) {
        // Zero inside the box, else the pixels to its nearest one: for a box from 10 to 20, 8
        // gives 2, 19 gives 0 and 20 gives 1.
        const auto outside = [](LONG at, LONG from, LONG to) { return std::max({from - at, at - to + 1, 0L}); };
        // Pairs compare by their first part, so the line is chosen before the place within it.
        return std::pair(outside(onPage.y, glyph.box.top, glyph.box.bottom),
                         outside(onPage.x, glyph.box.left, glyph.box.right));
    };
    const auto nearest = std::ranges::min_element(glyphs_, {}, distance);
    return nearest == glyphs_.end() ? 0 : nearest->position;
}

PageView::Font PageView::MakeFont(int height, int weight) {
    // A negative height asks for the height of the characters without the leading.
    return Font(CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, RUSSIAN_CHARSET, 0, 0, CLEARTYPE_QUALITY,
                            FF_ROMAN, L"Times New Roman"));
}

int PageView::PlaceParagraph(const StoryLine& line, bool isTitle, int top) {
    // A blank stands for the paragraph mark, so that the cursor can be put behind the last character.
    ShownText text = line.cells.front();
    text.push_back({L' ', line.end, false});
    const RECT area{kPageMargin, top, kPageWidth - kPageMargin, 0};
    if (isTitle) {
        return PlaceText(text, title_.get(), area, DT_CENTER) + 2 * kParagraphGap;
    }
    // An empty paragraph holds only the added blank and takes 24 - 9 = 15 pixels, against 33 for a
    // single line of text.
    return PlaceText(text, plain_.get(), area, DT_LEFT) + (text.size() > 1 ? kParagraphGap : -kParagraphGap);
}

// The first column, which names the row, is twice as wide as those of the figures.
int PageView::PlaceRow(const StoryLine& row, int top) {
    const int columns = static_cast<int>(row.cells.size());
    const auto edge = [&](int column) {
        // Three columns share 668 pixels in four parts, with edges at 56, 390, 557 and 724.
        return kPageMargin + (column == 0 ? 0 : (kPageWidth - 2 * kPageMargin) * (column + 1) / (columns + 1));
    };
    int bottom = top + kLineHeight;
    for (int column = 0; column < columns; ++column) {
        const RECT area{edge(column) + kCellPadding, top + 1, edge(column + 1) - kCellPadding, 0};
        const HFONT font = row.isHeading ? bold_.get() : plain_.get();
        bottom = std::max(bottom, PlaceText(row.cells[column], font, area, column == 0 ? DT_LEFT : DT_RIGHT));
    }
    // A second pass, since the frames need the bottom of the tallest cell. Each reaches one pixel
    // into the next, so neighbours share one rule.
    for (int column = 0; column < columns; ++column) {
        frames_.push_back({{edge(column), top, edge(column + 1) + 1, bottom + 1}, row.isHeading});
    }
    return bottom;
}

int PageView::PlaceText(const ShownText& text, HFONT font, RECT area, UINT alignment) {
    const std::vector<int> widths = WidthsOf(text, font);
    const int room = area.right - area.left;
    for (std::size_t index = 0; index < text.size(); area.top += kLineHeight) {
        const std::size_t end = EndOfLine(text, widths, index, room);
        const int spare = room - std::accumulate(widths.begin() + index, widths.begin() + end, 0);
        int left = area.left + (alignment == DT_LEFT ? 0 : alignment == DT_CENTER ? spare / 2 : spare);
        for (; index < end; left += widths[index++]) {
            glyphs_.push_back({text[index], {left, area.top, left + widths[index], area.top + kLineHeight}, font});
        }
    }
    return area.top;
}

POINT PageView::PageOrigin() const {
    return {std::max((window_.ClientSize().cx - kPageWidth) / 2, 0L), kDeskMargin - scrolled_};
}

void PageView::ScrollTo(int offset) {
    const auto shown = static_cast<UINT>(window_.ClientSize().cy);
    const SCROLLINFO range{sizeof range, SIF_ALL | SIF_DISABLENOSCROLL, 0, pageHeight_ + kDeskMargin, shown, offset, 0};
    // SetScrollInfo gives back the offset after limiting it, so callers may pass one out of range.
    // A page of 1000 in a window of 400 has a range to 1016 and stops at 617.
    scrolled_ = SetScrollInfo(window_.Handle(), SB_VERT, &range, TRUE);
    window_.Invalidate();
}

void PageView::Paint(HDC canvas) const {
    const SIZE size = window_.ClientSize();
    const POINT origin = PageOrigin();
    Fill(canvas, {0, 0, size.cx, size.cy}, kDesk);
    SetViewportOrgEx(canvas, origin.x, origin.y, nullptr);
    // Painted to the bottom of the window, so the paper shows no lower end.
    Fill(canvas, {0, 0, kPageWidth, size.cy - origin.y}, kPaper);

    for (const auto& [box, isHeading] : frames_) {
        Fill(canvas, box, kRule);
        Fill(canvas, {box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, isHeading ? kHeadingShading : kPaper);
    }
    // All shading comes before any character, or a box would cover what hangs over from its
    // neighbour.
    for (const Glyph& glyph : glyphs_) {
        if (glyph.isInField) {
            Fill(canvas, {glyph.box.left, glyph.box.top + 2, glyph.box.right, glyph.box.bottom - 2}, kFieldShading);
        }
    }
    SetBkMode(canvas, TRANSPARENT);
    SetTextAlign(canvas, TA_BASELINE);
    for (const Glyph& glyph : glyphs_) {
        SelectObject(canvas, glyph.font);
        TextOutW(canvas, glyph.box.left, glyph.box.bottom - 7, &glyph.character, 1);
    }
    // The search needs glyphs in ascending order of position, so the Place methods must follow the
    // story. It takes the first glyph at or behind the cursor, as a position may have no glyph of
    // its own.
    const auto next = std::ranges::lower_bound(glyphs_, cursor_, {}, &Glyph::position);
    if (next != glyphs_.end()) {
        Fill(canvas, {next->box.left - 1, next->box.top + 2, next->box.left, next->box.bottom - 2}, kInk);
    }
}

}  // namespace qv::standin
