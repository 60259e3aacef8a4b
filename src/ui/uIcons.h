// The pictures of the dialogs, 16 pixels square. They are drawn in uIconArt.cpp.
#pragma once

#include <memory>
#include <type_traits>

#include "platform/uImageList.h"

namespace qv {

// The value is the picture's index in an IconList. Those of members are the ones that MemberChecks::ImageIndex gives.
enum class Icon {
    Cube = 0,
    Measure = 1,
    Dimension = 2,
    Hierarchy = 3,

    Plus,
    Minus,
    Star,
    Expand,
    Collapse,
    ExpandChecked,
    PrevChecked,
    NextChecked,

    LevelDisabled,
    LevelEnabled,
    LevelForced,

    Parameter,
    NoParameter,
    InheritedParameter,
    Link,
    Unlink,

    MemberCheckedBelow = 21,
    ExcludedMeasure = 23,

    InheritedConstant,
    AddConstant,
    DeleteConstant,
    Properties,
    Window,

    GreyedMemberCheckedBelow = 31,
    MemberWithChildrenCheckedBelow = 32,
    MemberWithDescendantsCheckedBelow = 33,
    Member = 34,
    MemberWithChildren = 35,
    MemberWithDescendants = 36,
    GreyedMember = 37,
    ExcludedMember = 38,
};

inline constexpr int kIconCount = static_cast<int>(Icon::ExcludedMember) + 1;

struct IconDeleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using IconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

// For a button or a window's caption, neither of which takes it over.
IconHandle MakeIcon(Icon icon);

// Every picture, each at its index.
class IconList : public ImageList {
public:
    IconList();
};

}  // namespace qv
