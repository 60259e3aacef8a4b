// The fixture of the end-to-end tests: an invisible Word that has just started with the add-in, and the sample server
// as the user's stored connection. A test fails on a dialog that it did not expect and on an error that reaches Word.
#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "support/uDialogDriver.h"
#include "support/uProcessWindow.h"
#include "support/uReportBuilder.h"
#include "support/uSampleServer.h"
#include "support/uWordDriver.h"

#include "contracts/DocumentAutomation.h"
#include "contracts/Planning.h"

namespace qv::test {

inline constexpr const wchar_t* kConnectionDialog = L"Соединение с сервером";
inline constexpr const wchar_t* kRefreshSucceeded = L"Обновление прошло успешно";
inline constexpr const wchar_t* kRefreshFailed = L"Ошибка при обновлении";
inline constexpr const wchar_t* kMetadataError = L"Ошибка в метаданных документа";
inline constexpr const wchar_t* kModelScript = L"norvel_qv_metadataXML";

// The document's scripts, without what every save or refresh moves on: the counters and the date. Each tag is on a
// line of its own, so that a failed comparison shows the difference.
std::string StoredContent(const word::Document& document);

class AddinTest : public testing::Test {
protected:
    AddinTest() { server.StoreConnectionSettings(); }
    void TearDown() override { EXPECT_EQ(word.TakeEscapedErrors(), L""); }

    ComPtr<IQVPlanningExtension> Planning() const;
    ComPtr<IDocumentAutomation> DocumentAutomation() const;

    // The first connection after Word's start always asks. This confirms the stored settings when it does.
    void ExpectConnectionDialog();
    // Gets that question over with, in a document of its own. Later commands connect without asking.
    void Connect();

    // A document that was built, saved and opened again, so that the add-in has met it as it meets a user's.
    word::Document OpenReport(const std::function<void(ReportBuilder&)>& build);
    // An indicator of the plan for one year, which the server answers with that figure.
    StoredIndicator PlanOf(const std::wstring& year, double figure);

    // The task system's full refresh; true when it reports success.
    bool RefreshAll() const;

    // What must hold after every command, however it ended: the screen is live, no progress is showing, and the
    // add-in follows Word's events again. It needs an open document.
    void ExpectAtRest() const;

    SampleServer server;
    DialogDriver dialogs;
    WordDriver word{AddIn::Quillmark};

private:
    int reports_ = 0;
};

}  // namespace qv::test
