/*
 * Turns the pixels that IconPixel gives into Windows icons, each made of a colour bitmap and a
 * one-bit mask, and fills an image list with them in index order.
 */
#include "ui/uIcons.h"

#include <array>

#include "ui/uIconArt.h"

namespace qv {

IconHandle MakeIcon(Icon icon) {
    constexpr int size = kSmallImageSize;
    constexpr int pixels = size * size;
    std::array<RGBQUAD, pixels> colours{};
    std::array<BYTE, pixels / 8> transparent{};
    for (int at = 0; at < pixels; ++at) {
        if (const auto colour = IconPixel(icon, at % size, at / size)) {
            colours[at] = {GetBValue(*colour), GetGValue(*colour), GetRValue(*colour), 0};
        } else {
            // The leftmost pixel is the highest bit: pixel 10 sets 0x80 >> 2, which is 0x20, in
            // byte 1.
            transparent[at / 8] |= 0x80 >> at % 8;
        }
    }

    // Through a device-independent description, since the screen may have any depth. Its rows run from the top.
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    const HDC screen = GetDC(nullptr);
    ICONINFO parts{TRUE, 0, 0, CreateBitmap(size, size, 1, 1, transparent.data()),
                   CreateDIBitmap(screen, &format.bmiHeader, CBM_INIT, colours.data(), &format, DIB_RGB_COLORS)};
    IconHandle result(CreateIconIndirect(&parts));
    // The icon has its own copies of both bitmaps.
    DeleteObject(parts.hbmColor);
    DeleteObject(parts.hbmMask);
    ReleaseDC(nullptr, screen);
    return result;
}

IconList::IconList() {
    for (int index = 0; index < kIconCount; ++index) {
        // Unused values of Icon, such as 20, add a wholly transparent picture, which keeps the
        // later indexes right.
        ImageList_AddIcon(Handle(), MakeIcon(static_cast<Icon>(index)).get());
    }
}

}  // namespace qv
