/*
 * Drives the settings dialog and checks what it writes to three places: the document's scripts and
 * properties, the model, and the add-in's own settings. Show hands the current document to the
 * model, queues the script and returns what ShowSettingForm reports, which is true after Применить
 * and false after Escape. The tests compare the stored state before and after, so a page that
 * writes too much is caught as well as one that writes too little.
 */
#include <gmock/gmock.h>

#include "shared/uQVAddinRegUtils.h"
#include "support/uDialogDriver.h"
#include "support/uReportBuilder.h"
#include "support/uSandbox.h"
#include "support/uWordDriver.h"
#include "ui/uSettingForm.h"
#include "word/uDocumentMaper.h"
#include "word/uEvents.h"
#include "word/uWordUtils.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const wchar_t* kAutoClose = L"Автоматически закрывать индикатор процессов";
constexpr const wchar_t* kRepository = L"Путь к книгам связанных с документом:";

class SettingsDialog : public testing::Test {
protected:
    bool Show(DialogDriver::Script script) {
        // Done on every call because a test may replace the document between two dialogs.
        model.SetDocument(document);
        dialogs.Expect(L"Свойства", std::move(script));
        return ShowSettingForm(model);
    }

    SampleServer server;
    WordDriver word;
    // Members are initialised in the order of declaration, and report is built from server and
    // document, so both must stay above it.
    word::Document document = word.NewDocument();
    ReportBuilder report{server, document};
    TDocumentMaper model;
    DialogDriver dialogs;
};

TEST_F(SettingsDialog, ApplyWritesEveryPageAndCancelNone) {
    report.Store();
    word.DefineMacro(document, L"Пересчет", [] {});
    SetDocumentProperty(document, kTaskNameProperty, L"Свод");
    SetDocumentProperty(document, kOwnerProperty, L"Иванова");
    // Runs in the cancelled pass and again in the applied one. The empty document type expected
    // below therefore also shows, the second time, that the cancelled pass stored nothing.
    const auto changeAll = [](ShownDialog form) {
        form.SelectTab(L"Общие");
        form.Check(kAutoClose);
        form.SelectTab(L"Задача");
        EXPECT_EQ(form.Field(L"Тип документа").Text(), L"");
        EXPECT_EQ(form.Field(L"Информация о задаче").Text(),
                  L"Наименование задачи: Свод\r\nИдентификатор задачи: \r\n\r\nНаименование документа: \r\n"
                  L"Идентификатор документа: \r\n\r\nИсполнитель: Иванова\r\n");
        form.Select(L"Тип документа", L"Отчет");
        form.SelectTab(L"Вид");
        form.Check(L"Комментарии к ячейкам");
        form.SelectTab(L"События");
        form.Check(L"После обновления");
        form.Select(L"После обновления", L"Пересчет");
    };
    // Taken after the report and the properties are stored, so a difference later can only come
    // from the dialog.
    const auto before = StoredScripts(document);

    EXPECT_FALSE(Show([](ShownDialog form) {
        form.SelectTab(L"Задача");
        // Escape has to close the form even with the focus in this text field.
        form.Field(L"Информация о задаче").Focus();
        form.PressKey(VK_ESCAPE);
    }));
    EXPECT_FALSE(Show([&](ShownDialog form) {
        changeAll(form);
        form.PressKey(VK_ESCAPE);
    }));
    EXPECT_EQ(StoredScripts(document), before);
    EXPECT_FALSE(GetAutoCloseProcessForm() || model.displayCommentStructuralCell);

    EXPECT_TRUE(Show([&](ShownDialog form) {
        // No tab is selected first: the cancelled pass ended on События, and the form must reopen
        // there with its check box cleared.
        EXPECT_FALSE(form.IsChecked(L"После обновления")) << "it opens on the page that it was left on";
        changeAll(form);
        form.Press(L"Применить");
    }));
    EXPECT_TRUE(GetAutoCloseProcessForm() && model.displayCommentStructuralCell);
    // The type is stored as a number in text form: Отчет gives "2", and applying without a choice
    // gives "-1", as the next test shows.
    EXPECT_EQ(GetDocumentProperty(document, kSheetTypeProperty), L"2");
    auto events = TWordEvents::LoadFromDocument(document);
    EXPECT_FALSE(events.GetEvent(EventKind::BeforeRefresh).enabled);
    EXPECT_TRUE(events.GetEvent(EventKind::AfterRefresh).enabled);
    EXPECT_EQ(events.GetEvent(EventKind::AfterRefresh).macroName, L"Пересчет");
}

TEST_F(SettingsDialog, AMacroKeepsItsNameWhenTheProjectCannotBeRead) {
    report.Event(L"beforerefresh", L"Подготовка");
    report.Store();
    // With the project unreadable, the page has no macro list to select from. Applying must still
    // write back the stored name instead of clearing it.
    word.TrustMacroProjects(false);
    Show([](ShownDialog form) {
        form.SelectTab(L"События");
        EXPECT_THAT(form.Text(), HasSubstr(L"Невозможно получить список макросов."));
        form.Press(L"Применить");
    });
    EXPECT_EQ(TWordEvents::LoadFromDocument(document).GetEvent(EventKind::BeforeRefresh).macroName, L"Подготовка");
    EXPECT_EQ(GetDocumentProperty(document, kSheetTypeProperty), L"-1");
}

TEST_F(SettingsDialog, TheFolderOfWorkbooksMustExistOnADrive) {
    const std::wstring folder = SandboxPath(L"Книги");
    CreateDirectoryW(folder.c_str(), nullptr);
    EXPECT_TRUE(Show([&](ShownDialog form) {
        form.SelectTab(L"Лист (Норвел)");
        EXPECT_FALSE(form.Field(kRepository).IsEnabled() || form.Control(L"Обзор...").IsEnabled());
        form.Check(kRepository);
        // An empty path, a bare name without a drive although a folder of that name exists in the
        // sandbox, and a full path to a folder that does not exist. After each message the form
        // stays open for the next try.
        for (const std::wstring& wrong : {std::wstring(), std::wstring(L"Книги"), folder + L"2"}) {
            form.Type(kRepository, wrong);
            dialogs.ExpectMessage(L"Ошибка", L"Указанный каталог не существует.");
            form.Press(L"Применить");
        }
        form.Type(kRepository, folder);
        form.Press(L"Применить");
    }));
    EXPECT_TRUE(GetRepositoryEnabled());
    // The typed path has no trailing backslash; the stored one gets it.
    EXPECT_EQ(GetRepositoryDir(), folder + L"\\");

    Show([&](ShownDialog form) {
        // Typed before the box is cleared, since the field is disabled without the check. With the
        // box cleared the bad path is neither reported nor stored, and the earlier folder remains.
        form.Type(kRepository, L"нигде");
        form.Check(kRepository, false);
        form.Press(L"Применить");
    });
    EXPECT_FALSE(GetRepositoryEnabled());
    EXPECT_EQ(GetRepositoryDir(), folder + L"\\");
}

TEST_F(SettingsDialog, ADocumentOfAnotherVersionIsNotWrittenTo) {
    const std::pair<const wchar_t*, const wchar_t*> notes[] = {
        {L"2.2.0", L"Устаревшая версия документа. Выполните операцию обновления."},
        {L"9.0.0", L"Версия документа выше версии надстройки."}};
    // The folder is on a page that is not shown, so it can be neither checked nor mended there.
    const std::wstring gone = SandboxPath(L"Удаленные книги") + L"\\";
    SetRepositoryEnabled(true);
    SetRepositoryDir(gone);
    for (const auto& [version, note] : notes) {
        document = word.NewDocument();
        ReportBuilder other(server, document);
        other.InnerData(L"document_version", version);
        other.Event(L"beforerefresh", L"Подготовка");
        other.Store();
        const auto before = StoredScripts(document);
        // Reset for each version; otherwise the second pass would find the value already set by
        // the first and prove nothing.
        SetAutoCloseProcessForm(false);

        // Only Общие is offered, and applying it must succeed although the stored folder does not
        // exist.
        EXPECT_TRUE(Show([&](ShownDialog form) {
            EXPECT_THAT(form.Tabs(), ElementsAre(L"Общие"));
            EXPECT_EQ(form.Text(),
                      note + std::wstring(L"\nВерсия документа:\n") + version + L"\nВерсия надстройки:\n2.3.3");
            form.Check(kAutoClose);
            form.Press(L"Применить");
        }));
        EXPECT_TRUE(GetAutoCloseProcessForm());
        EXPECT_TRUE(GetRepositoryEnabled());
        EXPECT_EQ(GetRepositoryDir(), gone);
        EXPECT_EQ(StoredScripts(document), before);
        // Applying to a document of the present version would write at least "-1" here, so an
        // empty value shows that the property was left alone.
        EXPECT_EQ(GetDocumentProperty(document, kSheetTypeProperty), L"");
    }
}

}  // namespace
}  // namespace qv::test
