// Every caption of the dialogs fits its control in the control's own font, at the resolution of the Wine prefix
// (scripts/wine makes one of another resolution for WINE_DPI, and CTest runs these tests in one of 120 dpi as well).
#include <gmock/gmock.h>

#include <array>
#include <iostream>
#include <optional>
#include <set>

#include "platform/uImageList.h"
#include "platform/uText.h"
#include "shared/uRusDlg.h"
#include "standins/tasks/uTask.h"
#include "support/sheet/uTestSheet.h"
#include "support/uRangeDialogScript.h"
#include "support/uReportBuilder.h"
#include "support/uSampleServer.h"
#include "support/uShownEditor.h"
#include "support/uWordDriver.h"
#include "ui/uConstControl.h"
#include "ui/uManagerIds.h"
#include "ui/uMeasureSelector.h"
#include "ui/uNewConnection.h"
#include "ui/uParamControl.h"
#include "ui/uQueryRange.h"
#include "ui/uSettingForm.h"
#include "ui/uSingleCellEditor.h"
#include "word/uDocumentMaper.h"

namespace qv::test {
namespace {

int ScreenDpi() {
    const HDC screen = GetDC(nullptr);
    // The vertical resolution, in pixels per logical inch. The screen's device context is shared
    // and has to be released after the query.
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// What a control leaves to its caption, and how it lays the caption out.
struct Room {
    // In pixels, with the frame, check mark or picture already taken off.
    SIZE size;
    // DrawText flags that make Measure break lines and treat ampersands and tabs as the control
    // does.
    UINT format;
};

// Nothing for a control that shows no caption of its own, or shortens it by design.
std::optional<Room> RoomOf(Window control, bool hasGlyph) {
    const LONG style = GetWindowLongW(control.Handle(), GWL_STYLE);
    const SIZE client = control.ClientSize();
    const auto less = [&](LONG width, LONG height) { return SIZE{client.cx - width, client.cy - height}; };
    if (HasClass(control, WC_STATICW)) {
        const LONG type = style & SS_TYPEMASK;
        // Other static types, such as icons and frames, have no caption to measure, and one with
        // an ellipsis style is allowed to cut its text.
        if ((type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP) ||
            (style & SS_ELLIPSISMASK) != 0) {
            return std::nullopt;
        }
        // A static with SS_CENTERIMAGE draws a single line even if its type would otherwise wrap.
        const bool wraps = type != SS_LEFTNOWORDWRAP && (style & SS_CENTERIMAGE) == 0;
        const UINT format = DT_EXPANDTABS | ((style & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0) |
                            ((style & SS_EDITCONTROL) != 0 ? DT_EDITCONTROL : 0);
        return Room{client, format | (wraps ? DT_WORDBREAK : DT_SINGLELINE)};
    }
    if (HasClass(control, WC_EDITW)) {
        // A note of several lines that cannot be scrolled.
        if ((style & (ES_READONLY | ES_MULTILINE)) != (ES_READONLY | ES_MULTILINE) || (style & WS_VSCROLL) != 0) {
            // An edit that the user can type in, or that scrolls, may hold more text than it
            // shows.
            return std::nullopt;
        }
        RECT area{};
        // The formatting rectangle is what the text really gets; it can be smaller than the client
        // area because of the margins.
        control.Send(EM_GETRECT, 0, &area);
        return Room{{area.right - area.left, area.bottom - area.top},
                    DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS | DT_NOPREFIX};
    }
    if (!HasClass(control, WC_BUTTONW) || (style & (BS_ICON | BS_BITMAP)) != 0) {
        return std::nullopt;
    }
    const UINT format = (style & BS_MULTILINE) != 0 ? DT_WORDBREAK : DT_SINGLELINE;
    static const int dpi = ScreenDpi();
    // Converts a distance given for 96 dpi and rounds to the nearest pixel: 3 stays 3 at 96 dpi
    // and becomes 4 at 120, from 3.75.
    const auto scaled = [](int pixels) { return MulDiv(pixels, dpi, 96); };
    switch (style & BS_TYPEMASK) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON: {
            // The frame and the focus rectangle; a centred caption also keeps clear of a picture at the left.
            const LONG frame = 2 * scaled(3);
            // Doubled because the caption is centred: space taken by the picture on the left must
            // also stay free on the right. At 96 dpi that is 16 pixels plus twice kSmallImageSize,
            // on top of the 6 for the frame.
            const LONG glyph = hasGlyph ? 2 * (scaled(6) + kSmallImageSize + scaled(2)) : 0;
            return Room{less(frame + glyph, frame), format};
        }
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_RADIOBUTTON:
        // The check mark and a small gap reduce the width only; the caption may use the full
        // height.
        case BS_AUTORADIOBUTTON: return Room{less(GetSystemMetrics(SM_CXMENUCHECK) + scaled(4), 0), format};
        // The frame only stops for the caption a little way in.
        case BS_GROUPBOX: return Room{less(2 * scaled(8), 0), DT_SINGLELINE};
        default: return std::nullopt;
    }
}

// Returns the size the text would take, without drawing it. With DT_WORDBREAK the width is the
// limit and the height grows by lines, but a single word wider than the limit still widens the
// result. Without it, the width passed in does not matter.
SIZE Measure(Window control, const std::wstring& text, UINT format, LONG width) {
    const HDC canvas = GetDC(control.Handle());
    // A control that was never given a font reports none and draws in the system font.
    const HGDIOBJ font = control.Font() != nullptr ? control.Font() : GetStockObject(SYSTEM_FONT);
    const HGDIOBJ previous = SelectObject(canvas, font);
    RECT needed{0, 0, width, 0};
    DrawTextW(canvas, text.c_str(), -1, &needed, DT_CALCRECT | format);
    // The control's font must not stay selected in the context when it is released.
    SelectObject(canvas, previous);
    ReleaseDC(control.Handle(), canvas);
    return {needed.right, needed.bottom};
}

BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
    // The list travels through the LPARAM as a pointer to the caller's vector, so the cast must
    // match the type passed to EnumChildWindows.
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    // TRUE keeps the enumeration going; FALSE would stop it after the first child.
    return TRUE;
}

// One line for each visible caption of the dialog, its pages included, that does not fit.
std::vector<std::wstring> Misfits(const std::wstring& where, ShownDialog dialog, const std::set<int>& glyphButtons) {
    std::vector<HWND> controls;
    // The enumeration descends into children of children, which is how controls on the pages are
    // reached.
    EnumChildWindows(dialog.Handle(), CollectChild, reinterpret_cast<LPARAM>(&controls));
    std::vector<std::wstring> misfits;
    for (const HWND handle : controls) {
        const Window control(handle);
        const std::wstring text = control.Text();
        const auto room = RoomOf(control, glyphButtons.contains(control.Id()));
        // A control on a page that is not shown counts as invisible and is skipped. A page is
        // therefore measured only after its tab has been selected.
        if (!control.IsVisible() || Trim(text).empty() || !room) {
            continue;
        }
        // The wrapped size decides whether the caption fits; the natural one only feeds the
        // message. A caption 140 wide on one line, in a control of 100x26, fits if it breaks into
        // two lines of 13. If it needs three, the message says 140x39 against 100x26.
        const SIZE wrapped = Measure(control, text, room->format, room->size.cx);
        const SIZE natural = Measure(control, text, room->format & ~DT_WORDBREAK, 0);
        if (wrapped.cx > room->size.cx || wrapped.cy > room->size.cy) {
            misfits.push_back(where + L": #" + std::to_wstring(control.Id()) + L" \"" + text + L"\" needs " +
                              std::to_wstring(natural.cx) + L"x" + std::to_wstring(wrapped.cy) + L" px, has " +
                              std::to_wstring(room->size.cx) + L"x" + std::to_wstring(room->size.cy));
        }
    }
    return misfits;
}

// Collects misfits over a whole test and reports them at the end. Check measures a dialog the
// moment it opens; Look measures one already on the screen, after a script has changed its page or
// state.
class TextFit : public testing::Test {
protected:
    TextFit() {
        // The provider has to be set first, since the catalog is loaded through it. The sheet
        // keeps only a pointer to the catalog, which is declared above it and so is destroyed
        // after it.
        sheet.provider = server.Connect();
        sheet.catalog = &catalog;
        catalog.Load(sheet.provider);
    }
    // All misfits of a test at once.
    void TearDown() override {
        for (const std::wstring& misfit : misfits_) {
            // ADD_FAILURE does not end the function, so one bad caption does not hide the rest.
            ADD_FAILURE() << misfit;
        }
    }

    // Measures the dialog as it is on the screen when it opens, then runs the script, which ends it.
    void Check(const std::wstring& caption, DialogDriver::Script script = Closing, const std::wstring& name = L"",
               const std::set<int>& glyphButtons = {}) {
        // Everything is captured by copy because the script runs after Check has returned, when
        // its arguments, temporaries among them, are gone.
        dialogs.Expect(caption, [=, this](ShownDialog dialog) {
            Look(name.empty() ? caption : name, dialog, glyphButtons);
            // Runs last, as the default script closes the window and nothing could be measured
            // after that.
            script(dialog);
        });
    }
    void Look(const std::wstring& where, ShownDialog dialog, const std::set<int>& glyphButtons = {}) {
        std::ranges::move(Misfits(where, dialog, glyphButtons), std::back_inserter(misfits_));
    }
    static void Closing(ShownDialog dialog) { dialog.Close(); }

    SampleServer server;
    TXMLCatalog catalog;
    standin::Task task;
    MemorySheet sheet;
    DialogDriver dialogs;

private:
    std::vector<std::wstring> misfits_;
};

TEST_F(TextFit, TheResolutionIsThatOfThePrefix) {
    std::array<wchar_t, 16> asked{};
    const int dpi = ScreenDpi();
    std::cout << "dpi: " << dpi << "\n";
    // The call returns 0 when the variable is not set; the resolution is then only printed and not
    // compared.
    if (GetEnvironmentVariableW(L"WINE_DPI", asked.data(), asked.size()) > 0) {
        EXPECT_EQ(dpi, ParseInt(asked.data()));
    }
}

TEST_F(TextFit, TheEditorAndTheMeasureSelector) {
    Check(L"Выбор меры");
    ShowMeasureSelector(catalog, false);

    // Uses Expect directly instead of Check, because the editor is measured once per page, each
    // time after the step that brings the page up.
    dialogs.Expect(L"Добавление показателя", [&](ShownEditor editor) {
        editor.ChooseMeasure(dialogs, L"Исполнение бюджета/План ($)");
        Look(L"editor, page Мера", editor);
        editor.Filter(L"Территории/Районы", {});
        Look(L"editor, page Фильтры", editor);
        editor.SelectTab(L"Поиск");
        Look(L"editor, page Поиск", editor);
        editor.Close();
    });
    EditIndicator(sheet, -1, nullptr);
}

TEST_F(TextFit, TheManagersAndTheirProperties) {
    const std::set<int> constGlyphs{IDC_CONSTS_ADD, IDC_CONSTS_DELETE, IDC_CONSTS_PROPERTIES};
    task.Consts().Add({.name = L"Ставка", .value = L"13", .isInherited = true});
    sheet.SaveMetadata();
    sheet.taskContext = task.Context();
    sheet.LoadMetadata();
    Check(
        L"Управление константами",
        [&](ShownDialog manager) {
            manager.SelectRow(L"Ставка");
            // Queued inside the manager's script, before the button that opens the properties, so
            // that the nested dialog finds its script waiting.
            Check(L"Свойства константы");
            manager.Press(L"Свойства константы");
            manager.Close();
        },
        L"", constGlyphs);
    ShowConstControl(sheet, ConstControlMode::Manage);

    const std::set<int> paramGlyphs{IDC_PARAMS_DECLARE, IDC_PARAMS_PROPERTIES};
    // The filter on the new cell gives the parameter manager a row; without one, Rows().at(0)
    // below would throw.
    AddFilter(sheet.AddCell(L"А", L"Бюджет", L"План").filters, sample::kPeriod, L"",
              server.MemberList(sample::kPeriod, {L"2007"}));
    Check(
        L"Управление параметрами",
        [&](ShownDialog manager) {
            manager.SelectRow(manager.Rows().at(0));
            // This form is accepted rather than closed, since the row becomes bound to a parameter
            // only through ОК.
            Check(L"Свойства параметра", [](ShownDialog form) {
                form.Type(L"Имя", L"Год");
                form.Press(L"ОК");
            });
            manager.Press(L"Связать с параметром");
            // A second look at the same window, now with a bound row; Check measured it unbound.
            // The button ids are passed again so that room for the pictures is still taken off.
            Look(L"Управление параметрами, a bound row", manager, paramGlyphs);
            manager.Close();
        },
        L"", paramGlyphs);
    ShowParamControl(sheet);
}

TEST_F(TextFit, TheSettings) {
    const WordDriver word;
    const auto lookAtEveryPage = [&](ShownDialog form) {
        // Each tab is selected before measuring, because captions on hidden pages are skipped.
        for (const std::wstring& tab : form.Tabs()) {
            form.SelectTab(tab);
            Look(L"Свойства, page " + tab, form);
        }
        form.Close();
    };
    // The present version, an old one, and a macro project that cannot be read.
    for (const auto& [version, trusted] : {std::pair(L"", true), {L"2.2.0", true}, {L"", false}}) {
        const word::Document document = word.NewDocument();
        const ReportBuilder report(server, document);
        // An empty version means that the builder's own is kept, which stands for the present one.
        // The test for emptiness goes through a string view because version is a plain pointer.
        if (!std::wstring_view(version).empty()) {
            report.InnerData(L"document_version", version);
        }
        report.Store();
        word.TrustMacroProjects(trusted);
        TDocumentMaper model;
        model.SetDocument(document);
        dialogs.Expect(L"Свойства", lookAtEveryPage);
        ShowSettingForm(model);
    }
}

TEST_F(TextFit, TheConnectionAndTheSheetLink) {
    Check(L"Соединение с сервером");
    // This test stores no connection settings and the provider is new, so the call has to ask
    // through the dialog.
    ConnectProvider(Provider::Create(), {});
    Check(kRangeDialog);
    QueryNewSheetLink();
}

TEST_F(TextFit, TheMessagesAndTheErrorDialog) {
    using enum ModalResult;
    // The name replaces the caption in the failure text, where Предупреждение alone would not tell
    // which box was meant.
    Check(L"Предупреждение", Closing, L"a box with every button");
    RusMessageDlg(L"Показатель не найден.\nОбновить документ?", MessageKind::Warning,
                  {Yes, No, Ok, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, Help});
    Check(L"Подтверждение");
    AskYesNoAllCopies(L"Удалить показатель вместе со всеми его копиями в документе?");

    // Check measures the error dialog folded; the script then unfolds the details and measures
    // again, since controls hidden at first were skipped.
    Check(L"Сбой", [&](ShownDialog form) {
        form.Press(L"Детально >>");
        Look(L"Сбой, unfolded", form);
        form.Press(L"OK");
    });
    ShowDetailError(L"Нет данных", L"Куб\nне найден", L"Сбой");
}

}  // namespace
}  // namespace qv::test
