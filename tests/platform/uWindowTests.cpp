/*
 * Drives real windows through their message handling: subclasses that share one frame, a timer
 * whose callback fails, and message boxes shown one over another. DialogDriver answers the boxes,
 * and because a box blocks its caller, what should happen in it has to be registered before it is
 * shown.
 */
#include <gmock/gmock.h>

#include "platform/uError.h"
#include "platform/uMessageLoop.h"
#include "platform/uSubclass.h"
#include "shared/uRusDlg.h"
#include "support/uDialogDriver.h"

namespace qv::test {
namespace {

OwnedWindow MakeFrame(DWORD style = WS_VISIBLE) {
    return OwnedWindow(CreateWindowExW(0, WC_STATICW, L"", WS_OVERLAPPEDWINDOW | style, 0, 0, 600, 400, nullptr,
                                       nullptr, nullptr, nullptr));
}

TEST(Windows, TheLatestSubclassHearsFirstAndOnlyWhileItLives) {
    const OwnedWindow frame = MakeFrame();
    std::wstring heard;
    Subclass form(frame);
    form.OnClick(1, [&] { heard += L"form 1;"; });
    form.OnClick(2, [&] { heard += L"form 2;"; });
    auto control = std::make_unique<Subclass>(frame);
    control->OnClick(2, [&] {
        // The handler destroys the subclass that is calling it and then still uses its captures,
        // so the handler must stay alive until it returns. The second click on 2 then reaches the
        // form.
        control.reset();
        heard += L"control 2;";
    });

    for (const int id : {1, 2, 2}) {
        frame.Send(WM_COMMAND, id);
    }
    EXPECT_EQ(heard, L"form 1;control 2;form 2;");
}

TEST(Windows, ATimersErrorIsShownAndTheTimerEndsWithItsObject) {
    DialogDriver dialogs;
    int ticks = 0;
    std::optional<Timer> timer;
    timer.emplace(1, [&] {
        if (++ticks == 2) {
            // The timer is gone before the error is thrown, so the error has to be shown without
            // the object it came from.
            timer.reset();
            throw Error(L"Сервер молчит");
        }
    });
    dialogs.ExpectMessage(L"Ошибка", L"Сервер молчит");
    while (ticks < 2) {
        WaitMessage();
        ProcessMessages();
    }
    EXPECT_EQ(ticks, 2);
}

TEST(Windows, ADialogLocksEveryWindowOfTheHostAndGivesThemBackAsTheyWere) {
    // This window is disabled from the start. It must still be so at the end, so closing a dialog
    // may enable just the windows that the dialog itself had locked.
    const OwnedWindow locked = MakeFrame(WS_VISIBLE | WS_DISABLED);
    const OwnedWindow other = MakeFrame();
    const OwnedWindow active = MakeFrame();
    SetActiveWindow(active.Handle());
    DialogDriver dialogs;
    dialogs.Expect(L"Ошибка", [&](ShownDialog outer) {
        EXPECT_EQ(GetWindow(outer.Handle(), GW_OWNER), active.Handle());
        // The inner box is owned by the outer one and locks it, and its closing gives back the
        // outer box alone; the frames wait for the outer box to close.
        dialogs.Expect(L"Информация", [&](ShownDialog inner) {
            EXPECT_EQ(GetWindow(inner.Handle(), GW_OWNER), outer.Handle());
            EXPECT_FALSE(outer.IsEnabled());
            inner.Close();
        });
        ShowInfo(L"");
        EXPECT_TRUE(outer.IsEnabled());
        EXPECT_FALSE(active.IsEnabled() || other.IsEnabled());
        outer.Close();
    });
    ShowError(L"");

    EXPECT_TRUE(active.IsEnabled() && other.IsEnabled());
    EXPECT_FALSE(locked.IsEnabled());
    EXPECT_EQ(GetActiveWindow(), active.Handle());
}

}  // namespace
}  // namespace qv::test
