#pragma once

#include <memory>
#include <vector>

#include "platform/uSubclass.h"
#include "standins/word/uStoryLines.h"

namespace qv::standin {

// Draws a story as one long page. The story has no formatting: its first paragraph is drawn as a title.
class PageView {
public:
    // The window is a static control with a vertical scroll bar.
    explicit PageView(Window window);

    void Show(const Story& story, int cursor);
    // The position in the story that a click at this point of the window means.
    int PositionAt(POINT point) const;

private:
    struct DeleteFont {
        void operator()(HFONT font) const { DeleteObject(font); }
    };
    using Font = std::unique_ptr<std::remove_pointer_t<HFONT>, DeleteFont>;

    struct Glyph : ShownCharacter {
        RECT box;
        HFONT font;
    };

    struct CellFrame {
        RECT box;
        bool isHeading;
    };

    static Font MakeFont(int height, int weight);
    // Each gives the top of what follows. Places are relative to the page's top left corner.
    int PlaceParagraph(const StoryLine& line, bool isTitle, int top);
    int PlaceRow(const StoryLine& row, int top);
    int PlaceText(const ShownText& text, HFONT font, RECT area, UINT alignment);
    POINT PageOrigin() const;
    void ScrollTo(int offset);
    void Paint(HDC canvas) const;

    Window window_;
    Subclass events_{window_};
    Font plain_ = MakeFont(17, FW_NORMAL);
    Font bold_ = MakeFont(17, FW_BOLD);
    Font title_ = MakeFont(23, FW_BOLD);
    std::vector<Glyph> glyphs_;
    std::vector<CellFrame> frames_;
    int cursor_ = 0;
    int pageHeight_ = 0;
    int scrolled_ = 0;
};

}  // namespace qv::standin
