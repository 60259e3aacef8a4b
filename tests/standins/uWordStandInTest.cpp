// The views of Word against the stand-in: each shows that the stand-in is as strict as the product needs it to be.
#include <gmock/gmock.h>

#include "platform/uGuard.h"
#include "shared/ComAddInUtils.h"
#include "support/uWordDriver.h"

namespace qv::test {
namespace {

using office::ScriptLocation;
using testing::ElementsAre;
using testing::Pair;

std::pair<int, int> Bounds(const word::Range& range) {
    return {range.Start(), range.End()};
}

// Records the ids of the application's events in order of arrival. It connects in its constructor,
// and Take empties the list, so each check sees only what happened since the one before.
class EventLog : public TBaseSink {
public:
    explicit EventLog(const word::Application& application) : TBaseSink(word::kApplicationEvents3, L"EventLog") {
        Connect(application.Dispatch());
    }

    std::vector<DISPID> Take() { return std::exchange(events_, {}); }

private:
    HRESULT DoInvoke(DISPID id, const EventArguments&) override {
        events_.push_back(id);
        return S_OK;
    }

    std::vector<DISPID> events_;
};

// Each test starts with one open document holding "ab". The driver is declared first because the
// document is made by it and must be released before it.
class WordStandIn : public testing::Test {
protected:
    WordDriver word_;
    word::Document document_ = word_.NewDocument(L"ab");
};

TEST_F(WordStandIn, RefusesWhatWordWouldRefuse) {
    const word::Range range = document_.Content();
    // The map runs the calls in order of their names, not in the order written here, so no entry
    // may rely on another.
    const std::map<std::string, std::function<void()>> refused{
        {"unknown member", [&] { range.Call(L"CheckSpelling"); }},
        {"too many arguments", [&] { range.Call(L"SetRange", 0, 1, 2); }},
        {"too few arguments", [&] { range.Call(L"SetRange", 0); }},
        {"unknown named argument",
         [&] {
             range.Call(L"SetRange", 0, Named{L"Finish", 1});
         }},
        {"argument given twice",
         [&] {
             range.Call(L"SetRange", 0, 1, Named{L"End", 1});
         }},
        {"read-only property", [&] { document_.Put(L"Name", L"x"); }},
        {"object of another class", [&] { range.Call(L"InRange", document_); }},
        {"item 0", [&] { word_.App().Documents().Item(0); }},
        {"empty variable", [&] { document_.Variables().Item(L"v").SetValue(L""); }},
        {"missing variable", [&] { document_.Variables().Item(L"v").Value(); }},
        {"missing script", [&] { document_.Scripts().Item(L"s"); }},
        {"missing macro", [&] { word_.App().Run(L"m"); }},
        {"rows outside a table", [&] { word_.App().Selection().Rows(); }},
    };
    for (const auto& [name, call] : refused) {
        EXPECT_THROW(call(), Error) << name;
    }

    const word::View view = document_.ActiveWindow().View();
    view.SetShadeEditableRanges(false);
    // The same setter has just succeeded, so the error below comes from the change of version
    // alone.
    word_.ActAsOffice2002();
    EXPECT_EQ(word_.App().Version(), L"10.0");
    EXPECT_THROW(view.SetShadeEditableRanges(false), Error);

    WordDriver::Protect(document_, L"key");
    EXPECT_THROW(WordDriver::Append(document_, L"c"), Error);
    EXPECT_THROW(document_.Unprotect(L"other"), Error);

    // This is the only open document, so closing it both invalidates the range taken from it and
    // leaves no active document.
    WordDriver::Close(document_);
    EXPECT_THROW(range.Start(), Error);
    EXPECT_THROW(word_.App().ActiveDocument(), Error);
}

TEST_F(WordStandIn, FieldsTakeUpPositionsAndRangesFollowEdits) {
    const word::Field field = WordDriver::AppendField(document_, L"v", L"12");
    WordDriver::Append(document_, L"cd");
    const std::wstring code = L" DOCVARIABLE v \\* MERGEFORMAT ";
    // The 4 stands for the two letters "ab", the field's start mark and the separator between code
    // and result. The code has 30 characters, so the result starts at 34.
    const int result = 4 + static_cast<int>(code.size());
    EXPECT_EQ(field.Code().Text(), code);
    EXPECT_THAT(Bounds(field.Result()), Pair(result, result + 2));
    // The result takes 34 and 35 and the end mark 36, so "cd" lies from 37 to 39.
    const word::Range tail = WordDriver::RangeOf(document_, result + 3, result + 5);

    // The variable is found whatever the case of its name. The field goes on showing "12" until it
    // is updated.
    document_.Variables().Item(L"V").SetValue(L"3456");
    EXPECT_EQ(word_.Text(document_), L"ab12cd");
    EXPECT_TRUE(field.Update());
    EXPECT_EQ(document_.Content().Text(), L"ab3456cd\r");
    EXPECT_EQ(tail.Text(), L"cd");
    // The range of a result leaves out the marks of its field and so contains no field. Going to
    // the previous field lands on the start mark at 2, and a search that finds nothing stays where
    // it began.
    EXPECT_EQ(field.Result().Fields().Count(), 0);
    EXPECT_EQ(tail.GoToField(word::Direction::Previous, L"DOCVARIABLE").Start(), 2);
    EXPECT_EQ(tail.GoToField(word::Direction::Previous, L"LINK").Start(), tail.Start());

    // Deleting one mark of a field deletes all of it.
    WordDriver::RangeOf(document_, 1, 3).Call(L"Delete");
    // Positions 1 and 2 held "b" and the start mark, so "b" goes together with the whole field,
    // and the tail moves up to 1.
    EXPECT_EQ(word_.Text(document_), L"acd");
    EXPECT_THAT(Bounds(tail), Pair(1, 3));
    EXPECT_THROW(field.Result(), Error);
}

TEST_F(WordStandIn, AReopenedDocumentHasItsContentAndNothingOfTheSession) {
    WordDriver::Append(document_, std::wstring(46, L'\n'));
    const word::Field field = WordDriver::AppendField(document_, L"v", L"Ω");
    field.Result().Comments().Add(field.Result(), L"\nnote");
    document_.Scripts().Add(ScriptLocation::Head, L"head", L"1");
    document_.Scripts().Add(ScriptLocation::Body, L"body", L"2");
    document_.CustomDocumentProperties().Add(L"p", L"3");
    word_.Click(2);

    const word::Document reopened = word_.Reopen(document_);

    EXPECT_EQ(word_.App().Selection().Start(), 0);
    EXPECT_TRUE(reopened.Saved());
    const word::Range result = reopened.Fields().Item(1).Result();
    EXPECT_EQ(result.Text(), L"Ω");
    EXPECT_EQ(result.Information(word::Information::PageNumber), 2);
    EXPECT_EQ(result.Information(word::Information::LineNumber), 2);
    EXPECT_THAT(WordDriver::CommentTexts(reopened), ElementsAre(L"\rnote"));
    EXPECT_EQ(reopened.Variables().Item(L"v").Value(), L"Ω");
    EXPECT_EQ(reopened.CustomDocumentProperties().Item(1).Value(), L"3");
    EXPECT_EQ(reopened.Scripts().Item(L"body").Location(), ScriptLocation::Body);

    // A script in the body is lost with the text around it.
    reopened.Content().Call(L"Delete");
    // An assertion that stops the test, because the next line needs the first script to exist.
    ASSERT_EQ(reopened.Scripts().Count(), 1);
    EXPECT_EQ(reopened.Scripts().Item(1).ScriptText(), L"1");
}

TEST_F(WordStandIn, EventsFireDuringTheCallThatCausesThem) {
    EventLog log(word_.App());
    word_.App().Selection().SetRange(1, 1);
    EXPECT_THAT(log.Take(), ElementsAre(12));
    const word::Document second = word_.NewDocument();
    EXPECT_THAT(log.Take(), ElementsAre(11, 9, 10, 3));
    // The document is already active, so activating it again must fire nothing.
    second.Activate();
    EXPECT_THAT(log.Take(), ElementsAre());
    word_.Reopen(second);
    EXPECT_THAT(log.Take(), ElementsAre(8, 6, 11, 10, 3, 11, 4, 10, 3));
}

TEST_F(WordStandIn, AClickReachesTheSinksOfAllControlsWithTheSameIdAndTag) {
    const office::CommandBars bars = word_.App().CommandBars();
    const auto add = [&](const wchar_t* menu, int id, const wchar_t* helpFile) {
        const auto button = bars.Item(menu).Controls().AddTemporaryCopy(id);
        button.SetCaption(helpFile);
        button.SetHelpFile(helpFile);
        return button;
    };
    std::vector<std::wstring> clicked;
    // The sink notes the help file of the button it is handed, which tells the copies apart. It is
    // connected only to the button in "Grammar".
    TCommandButtonEventSink sink([&](const Automation& button, VARIANT_BOOL& cancelDefault) {
        clicked.push_back(office::CommandBarButton{{button}}.HelpFile());
        cancelDefault = VARIANT_TRUE;
    });
    const auto twin = add(L"Text", 266, L"twin");
    add(L"Text", 268, L"stranger");
    sink.Connect(add(L"Grammar", 266, L"connected").Dispatch());

    // This button has the id 266 of the connected one, so its click reaches the sink although it
    // sits in another menu.
    twin.Call(L"Execute");
    EXPECT_EQ(word_.TakeEscapedErrors(), L"");
    EXPECT_THAT(word_.RightClick(0), ElementsAre(L"twin", L"stranger"));
    // With the id 268 this button does not reach the sink, and choosing it leaves an error behind.
    word_.Choose(L"stranger");
    EXPECT_NE(word_.TakeEscapedErrors(), L"");
    // Resetting the menu removes the connected button and the sink's link with it. The click below
    // therefore adds nothing, and "twin" is recorded once.
    bars.Item(L"Grammar").Reset();
    twin.Call(L"Execute");

    EXPECT_THAT(clicked, ElementsAre(L"twin"));
    EXPECT_FALSE(word_.App().Templates().Item(1).Saved());
}

TEST_F(WordStandIn, TheMacroProjectListsAndRunsItsProcedures) {
    word_.DefineMacro(document_, L"Fails", [] { throw Error(L"from the macro"); });
    const office::CodeModule code = document_.VBProject().VBComponents().Item(1).CodeModule();
    code.Call(L"AddFromString", L"Option Explicit\nSub A()\nEnd Sub\n\nPrivate Function B(x)\nEnd Function");

    EXPECT_EQ(code.ProcOfLine(1).name, L"");
    EXPECT_EQ(code.ProcOfLine(4).name, L"B");
    EXPECT_EQ(code.ProcCountLines(code.ProcOfLine(4)), 3);
    // The name may carry its module and ignores case: "a" runs the Sub named A.
    word_.App().Run(L"ThisDocument.a");
    // An error raised inside a macro passes through Run with its message unchanged.
    EXPECT_THAT([&] { word_.App().Run(L"fails"); }, testing::ThrowsMessage<Error>(testing::StrEq("from the macro")));
    word_.TrustMacroProjects(false);
    EXPECT_THROW(document_.VBProject(), Error);
}

TEST_F(WordStandIn, TheInstrumentsCountCallsObjectsAndSinks) {
    {
        // The inner block ends the lives of both the log and the range, so the counts after it
        // show that the sink and the object were released.
        const EventLog log(word_.App());
        const word::Range held = document_.Content();
        EXPECT_EQ(word_.ConnectedSinks(), 1);
        EXPECT_EQ(word_.LiveObjects(), 2);
    }
    EXPECT_EQ(word_.ConnectedSinks(), 0);
    EXPECT_EQ(word_.LiveObjects(), 1);

    const int before = word_.Calls();
    // Counts from here and strikes once: the first and third reads of the name succeed and the
    // second fails.
    word_.FailCall(2);
    EXPECT_NO_THROW(document_.Name());
    EXPECT_THROW(document_.Name(), Error);
    EXPECT_NO_THROW(document_.Name());
    word_.Click(0);
    // The failed read counts as a call as well, while the driver's own click does not, which gives
    // 3.
    EXPECT_EQ(word_.Calls() - before, 3);

    // A failure in the middle of an enumeration must reach the caller of All instead of ending the
    // list early.
    word_.FailMember(L"Word.Documents._NewEnum.Next");
    EXPECT_THROW(word_.App().Documents().All(), Error);
}

}  // namespace
}  // namespace qv::test
