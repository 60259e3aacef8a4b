// An image list of small pictures, owned.
#pragma once

#include "platform/uError.h"
#include "platform/uWin32.h"

#include <commctrl.h>

namespace qv {

inline constexpr int kSmallImageSize = 16;

class ImageList {
public:
    ImageList() : handle_(ImageList_Create(kSmallImageSize, kSmallImageSize, ILC_COLOR24 | ILC_MASK, 0, 8)) {
        if (handle_ == nullptr) {
            ThrowLastError();
        }
    }
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;
    ~ImageList() { ImageList_Destroy(handle_); }

    HIMAGELIST Handle() const { return handle_; }

private:
    HIMAGELIST handle_;
};

}  // namespace qv
