#include "ui/uSettingForm.h"

#include "platform/uDialog.h"
#include "platform/uGuard.h"
#include "platform/uPageControl.h"
#include "platform/uText.h"
#include "shared/uFolderBrowser.h"
#include "shared/uGlobalOmbrinConst.h"
#include "shared/uQVAddinRegUtils.h"
#include "ui/uSettingFormIds.h"
#include "word/uConverter.h"
#include "word/uDocumentObjectModel.h"
#include "word/uEvents.h"
#include "word/uWordUtils.h"

namespace qv {
namespace {

// The next dialog opens where the user left this one, whatever the document.
int LastSettingsPage = 0;

std::wstring WithTrailingBackslash(const std::wstring& folder) {
    return folder.ends_with(L'\\') ? folder : folder + L'\\';
}

// Shows a note of the page in the colours of a hint.
void ShowNote(Form& page, int id, const std::wstring& text) {
    const Memo note(page.Item(id));
    note.SetText(text);
    note.Show();
    page.OnMessage(WM_CTLCOLORSTATIC, [note](const Message& message) {
        if (reinterpret_cast<HWND>(message.lParam) != note.Handle()) {
            return message.Default();
        }
        const auto canvas = reinterpret_cast<HDC>(message.wParam);
        SetTextColor(canvas, GetSysColor(COLOR_INFOTEXT));
        SetBkColor(canvas, GetSysColor(COLOR_INFOBK));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_INFOBK));
    });
}

struct EventControls {
    EventKind kind;
    CheckBox enabled;
    ComboBox macro;
};

class TfrmSetting : public Dialog {
public:
    explicit TfrmSetting(TDocumentInterface& model) : Dialog(IDD_SETTINGS, HostWindow(model.parentWnd)), model_(model) {
        tsOmbrinSheet_.OnClick(IDC_SETTINGS_REPOSITORY, [this] { FollowRepositoryBox(); });
        tsOmbrinSheet_.OnClick(IDC_SETTINGS_BROWSE, [this] { Browse(); });
        OnClick(IDOK, [this] { Apply(); });
        // An edit of several lines takes Esc, Enter and Tab and passes them to its page, which is not the dialog.
        taskInfoEvents_.OnMessage(WM_GETDLGCODE, [](const Message&) { return DLGC_WANTARROWS | DLGC_WANTCHARS; });
    }

    bool Execute() {
        LoadGeneral();
        // The model of another version is not read, so nothing of such a document is shown or written. Only the
        // general page is shown then, and what the hidden pages hold is neither checked nor written.
        documentShown_ ? LoadDocument() : ShowVersionNote(version_);

        const bool applied = ShowModal() == IDOK;
        LastSettingsPage = pcSetting_.PageIndex();
        if (applied) {
            SetAutoCloseProcessForm(cbAutoCloseProcessForm_.IsChecked());
            if (documentShown_) {
                SaveRepositorySettings();
                SaveDocument();
            }
        }
        return applied;
    }

private:
    void LoadGeneral() {
        pcSetting_.AddPage(L"Общие", tsGeneral_);
        tsGeneral_.Item(IDC_SETTINGS_DOCUMENT_VERSION).SetText(GetDocumentVersion(document_));
        tsGeneral_.Item(IDC_SETTINGS_ADDIN_VERSION).SetText(GetAddinVersion());
        cbAutoCloseProcessForm_.SetChecked(GetAutoCloseProcessForm());
        cbIsRepositoryEnabled_.SetChecked(GetRepositoryEnabled());
        eRepositoryDir_.SetText(GetRepositoryDir());
        FollowRepositoryBox();
    }

    void ShowVersionNote(VersionState version) {
        ShowNote(tsGeneral_, IDC_SETTINGS_OUTDATED,
                 version == VersionState::Older ? L"Устаревшая версия документа. Выполните операцию обновления."
                                                : L"Версия документа выше версии надстройки.");
        for (const Form* page : {&tsTask_, &tsView_, &tsOmbrinSheet_, &tsEvents_}) {
            page->Show(false);
        }
    }

    void LoadDocument() {
        pcSetting_.AddPage(L"Задача", tsTask_);
        pcSetting_.AddPage(L"Вид", tsView_);
        pcSetting_.AddPage(L"Лист (Норвел)", tsOmbrinSheet_);
        pcSetting_.AddPage(L"События", tsEvents_);
        pcSetting_.SetPageIndex(LastSettingsPage);
        LoadTask();
        cbCommentCell_.SetChecked(model_.displayCommentStructuralCell);
        LoadEvents();
    }

    void LoadTask() const {
        const auto property = [this](const wchar_t* name) { return GetDocumentProperty(document_, name); };
        cbSheetType_.SetItems({L"Расчетный лист", L"Форма ввода", L"Отчет", L"Форма сбора данных"});
        cbSheetType_.SetItemIndex(ParseInt(property(kSheetTypeProperty)).value_or(-1));
        memProperties_.SetText(Join({L"Наименование задачи: " + property(kTaskNameProperty),
                                     L"Идентификатор задачи: " + property(kTaskIdProperty) + L"\n",
                                     L"Наименование документа: " + property(kDocumentNameProperty),
                                     L"Идентификатор документа: " + property(kDocumentIdProperty) + L"\n",
                                     L"Исполнитель: " + property(kOwnerProperty) + L"\n"},
                                    L"\n"));
    }

    void LoadEvents() {
        events_ = TWordEvents::LoadFromDocument(document_);
        const auto macros = GetDocumentMacros(document_);
        if (!macros) {
            ShowNote(tsEvents_, IDC_SETTINGS_NO_MACROS,
                     L"Невозможно получить список макросов. Разрешите доступ к \n"
                     L"Visual Basic Project в окне «Сервис/Макрос/Безопасность...»\n"
                     L"на вкладке «Надежные издатели»\n ");
        }
        for (const auto& [kind, enabled, macro] : eventControls_) {
            enabled.SetChecked(events_.GetEvent(kind).enabled);
            macro.SetItems(macros.value_or(std::vector<std::wstring>()));
            macro.SetText(events_.GetEvent(kind).macroName);
        }
    }

    void SaveRepositorySettings() const {
        SetRepositoryEnabled(cbIsRepositoryEnabled_.IsChecked());
        if (cbIsRepositoryEnabled_.IsChecked()) {
            SetRepositoryDir(eRepositoryDir_.Text());
        }
    }

    void SaveDocument() {
        Attempt(
            [this] { SetDocumentProperty(document_, kSheetTypeProperty, std::to_wstring(cbSheetType_.ItemIndex())); });
        model_.displayCommentStructuralCell = cbCommentCell_.IsChecked();
        for (const auto& [kind, enabled, macro] : eventControls_) {
            events_.GetEvent(kind) = {enabled.IsChecked(), macro.Text()};
        }
        events_.SaveToDocument(document_);
    }

    void FollowRepositoryBox() const {
        eRepositoryDir_.Enable(cbIsRepositoryEnabled_.IsChecked());
        tsOmbrinSheet_.Item(IDC_SETTINGS_BROWSE).Enable(cbIsRepositoryEnabled_.IsChecked());
    }

    void Browse() const {
        if (const std::wstring folder = BrowseForDirectory(Handle()); !folder.empty()) {
            eRepositoryDir_.SetText(WithTrailingBackslash(folder));
        }
    }

    bool CheckFolder() const {
        if (!Contains(eRepositoryDir_.Text(), L":\\")) {
            return false;
        }
        eRepositoryDir_.SetText(WithTrailingBackslash(eRepositoryDir_.Text()));
        const DWORD attributes = GetFileAttributesW(eRepositoryDir_.Text().c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    }

    void Apply() {
        if (documentShown_ && cbIsRepositoryEnabled_.IsChecked() && !CheckFolder()) {
            return ShowError(L"Указанный каталог не существует.");
        }
        EndModal(IDOK);
    }

    TDocumentInterface& model_;
    const word::Document document_ = model_.Document();
    const VersionState version_ = CompareDocumentVersion(document_);
    const bool documentShown_ = version_ == VersionState::Same;
    TWordEvents events_;

    Form tsGeneral_{IDD_SETTINGS_GENERAL, Handle()};
    Form tsTask_{IDD_SETTINGS_TASK, Handle()};
    Form tsView_{IDD_SETTINGS_VIEW, Handle()};
    Form tsOmbrinSheet_{IDD_SETTINGS_SHEETS, Handle()};
    Form tsEvents_{IDD_SETTINGS_EVENTS, Handle()};
    PageControl pcSetting_{Item(IDC_SETTINGS_TABS)};

    CheckBox cbAutoCloseProcessForm_{tsGeneral_.Item(IDC_SETTINGS_AUTO_CLOSE)};
    ComboBox cbSheetType_{tsTask_.Item(IDC_SETTINGS_SHEET_TYPE)};
    Memo memProperties_{tsTask_.Item(IDC_SETTINGS_TASK_INFO)};
    Subclass taskInfoEvents_{memProperties_};
    CheckBox cbCommentCell_{tsView_.Item(IDC_SETTINGS_COMMENTS)};
    CheckBox cbIsRepositoryEnabled_{tsOmbrinSheet_.Item(IDC_SETTINGS_REPOSITORY)};
    Edit eRepositoryDir_{tsOmbrinSheet_.Item(IDC_SETTINGS_REPOSITORY_DIR)};
    const EventControls eventControls_[2] = {
        {EventKind::BeforeRefresh, CheckBox(tsEvents_.Item(IDC_SETTINGS_BEFORE)),
         ComboBox(tsEvents_.Item(IDC_SETTINGS_BEFORE_MACRO))},
        {EventKind::AfterRefresh, CheckBox(tsEvents_.Item(IDC_SETTINGS_AFTER)),
         ComboBox(tsEvents_.Item(IDC_SETTINGS_AFTER_MACRO))},
    };
};

}  // namespace

bool ShowSettingForm(TDocumentInterface& model) {
    return TfrmSetting(model).Execute();
}

}  // namespace qv
