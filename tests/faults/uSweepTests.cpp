// Each call that a refresh, an insert or a save makes to Word or to the server fails in its turn.
#include "faults/uFaultTest.h"
#include "support/uShownEditor.h"

namespace qv::test {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

// Runs a command under one fault.
using Disturbed = std::function<void(const std::function<void()>& command)>;

// Each round sets the scene, runs one command through the Disturbed that it is given, and checks
// what is left. The round knows nothing of the fault, so the same code serves to count calls
// undisturbed and then to break them one by one.
class Sweep : public FaultTest {
public:
    // In an invisible Word the add-in keeps its failures to itself.
    Sweep() { word.SetVisible(true); }

    using Round = void (Sweep::*)(const word::Document&, const Disturbed&);

    void RefreshRound(const word::Document& document, const Disturbed& disturbed) {
        bool succeeded = false;
        disturbed([&] { succeeded = Refresh(); });
        TakeErrorBoxes();
        // A refresh may fail under a fault, but one that reports success must have brought all the
        // fresh figures.
        if (succeeded) {
            EXPECT_EQ(Figures(document), kFreshFigures);
        }
        ExpectRecovery(document);
    }

    void InsertRound(const word::Document& document, const Disturbed& disturbed) {
        const std::wstring figure = L"555";
        const std::wstring indicator = L"Платежи = Число платежей, Период: 2009";
        server.Data().SetFigure(sample::kTaxCube, sample::kPayments, {{sample::kPeriod, {L"2009"}}}, 555);
        word.Click(WordDriver::EndOf(document).Start());
        // Stays false if the fault strikes before the editor's OK. Nothing was promised to the
        // user then, and a missing indicator needs no message.
        bool confirmed = false;
        // Set up before the command, because the dialog opens while the button press is still
        // running.
        dialogs.Expect(L"Добавление показателя", [&](const ShownEditor& editor) {
            editor.ChooseMeasure(dialogs, L"Налоговые поступления/Число платежей");
            editor.Type(L"Имя:", L"Платежи");
            editor.Filter(L"Период", {L"2009"});
            editor.Press(L"OK");
            confirmed = true;
        });
        disturbed([&] { word.Press(L"Вставить показатель..."); });
        const bool told = TakeErrorBoxes();

        // It is in the text and in the model, or in neither.
        const Texts figures = Figures(document);
        // One figure more than the old report had means that the insert reached the text. The
        // model must then hold the indicator exactly once, and otherwise not at all.
        const bool shown = figures.size() > kOldFigures.size();
        EXPECT_EQ(std::ranges::count(StoredIndicators(document), indicator), shown ? 1 : 0);
        EXPECT_TRUE(shown || told || !confirmed) << "the indicator is gone without a word";
        if (shown) {
            EXPECT_EQ(figures.back(), figure);
            ExpectRecovery(document, {figure}, {indicator});
        } else {
            ExpectRecovery(document);
        }
    }

    void SaveRound(const word::Document& document, const Disturbed& disturbed) {
        // Both are taken before the fault, as the measure of what a failed save may not lose.
        const auto scripts = StoredScripts(document);
        const std::wstring text = word.Text(document);
        disturbed([&] { word.SaveAs(document, L"Копия.doc"); });
        TakeErrorBoxes();
        ExpectAtRest();
        // A broken move may leave a spare of one script, until the next save.
        EXPECT_THAT(StoredScripts(document), IsSupersetOf(scripts));
        EXPECT_EQ(word.Text(document), text);

        WordDriver::Close(document);
        word::Document copy = word.Open(L"Копия.doc");
        // The copy may carry the spare as well. Reopening it must leave exactly the original
        // scripts, hence the stricter comparison below.
        EXPECT_THAT(StoredScripts(copy), IsSupersetOf(scripts));
        copy = word.Reopen(copy);
        EXPECT_EQ(StoredScripts(copy), scripts);
        ExpectRecovery(copy);
    }

    void Run(Round round, const Disturbed& disturbed) {
        // InReport supplies the document, so the setting up happens outside the disturbed command.
        InReport([&](const word::Document& document) { (this->*round)(document, disturbed); });
    }

private:
    // Checks the state right after a fault, then that an undisturbed refresh puts everything
    // right. Callers pass only what their round added: {555} is compared as the known fresh
    // figures followed by 555.
    void ExpectRecovery(const word::Document& document, Texts figures = {}, Texts indicators = {}) {
        figures.insert(figures.begin(), kFreshFigures.begin(), kFreshFigures.end());
        indicators.insert(indicators.begin(), kIndicators.begin(), kIndicators.end());
        ExpectAtRest();
        ExpectOldOrFreshFigures(document);
        // Before the refresh something extra is tolerated but nothing may be missing. Afterwards
        // the lists must match exactly.
        EXPECT_THAT(StoredIndicators(document), IsSupersetOf(indicators));

        // No fault is active here, so this refresh has no excuse to fail. The process window's
        // text explains it if it does.
        EXPECT_TRUE(Refresh()) << tools.process.text;
        EXPECT_EQ(Figures(document), figures);
        EXPECT_EQ(StoredIndicators(document), indicators);
    }
};

// The calls are dealt out among the parameters, so that the parts of a long sweep can run side by side.
class WordSweep : public Sweep, public testing::WithParamInterface<int> {
public:
    // CMakeLists.txt has an entry for each.
    static constexpr int kParts = 8;

    // The first run counts the calls of an undisturbed command; then each further run fails one of
    // them. Parameter 3 takes calls 3, 11, 19 and so on, and the parameters 1 to 8 together cover
    // each call once.
    void FailEachCall(Round round) {
        int calls = 0;
        Run(round, [&](const auto& command) {
            // The difference leaves out the calls that setting up the report made.
            const int before = word.Calls();
            command();
            calls = word.Calls() - before;
        });
        // A count near zero would let the sweep pass without trying anything. Above 50, each of
        // the eight parts has at least six calls to fail.
        ASSERT_GT(calls, 50);
        for (int n = GetParam(); n <= calls && !HasFailure(); n += kParts) {
            SCOPED_TRACE(testing::Message() << "call " << n << " of " << calls);
            Run(round, [&](const auto& command) {
                // The fault is armed just before the command and lifted just after it, so the
                // checks of the round can use Word undisturbed. The number n therefore counts from
                // the start of the command.
                word.FailCall(n);
                command();
                word.StopFailing();
            });
        }
    }
};

TEST_P(WordSweep, Refresh) {
    FailEachCall(&Sweep::RefreshRound);
}

TEST_P(WordSweep, Insert) {
    FailEachCall(&Sweep::InsertRound);
}

TEST_P(WordSweep, Save) {
    FailEachCall(&Sweep::SaveRound);
}

// The end of Range is exclusive, so this gives 1 to 8.
INSTANTIATE_TEST_SUITE_P(, WordSweep, testing::Range(1, WordSweep::kParts + 1), testing::PrintToStringParamName());

// The parameter says whether the command must connect first. If not, it finds the provider's cache out of date.
class ServerSweep : public Sweep, public testing::WithParamInterface<bool> {
public:
    ServerSweep() { directLine.reset(); }

    using Faults = std::map<std::string, standin::Misbehaviour>;

    // The web methods that the command calls when nothing fails.
    Texts CallsOf(Round round) {
        Texts methods;
        Run(round, [&](const auto& command) {
            Prepare();
            command();
            std::ranges::transform(server.Calls(), std::back_inserter(methods), &standin::Call::method);
        });
        return methods;
    }

    void FailEachCall(Round round, const Faults& faults) {
        const Texts methods = CallsOf(round);
        // Proves that the command really goes through the stages meant to be broken. The first
        // depends on the parameter: a new connection, or a check of the metadata's date.
        ASSERT_THAT(methods, IsSupersetOf({GetParam() ? L"Connect" : L"GetMetaDataDate2", L"GetMetaData2",
                                           L"GetMembers2", L"GetRecordsetData2"}));
        // Counts how often each method has come up, because a fault is aimed at the nth call of a
        // method. A list with GetMembers2 twice yields faults for its first and its second call.
        std::map<std::wstring, int> met;
        for (const std::wstring& method : methods) {
            const int nth = ++met[method];
            for (const auto& [name, fault] : faults) {
                SCOPED_TRACE(testing::Message() << name << " for call " << nth << " of " << method);
                Run(round, [&](const auto& command) {
                    Prepare();
                    server.Once(method, fault, nth);
                    command();
                    // The faulted run must get as far as the chosen call; otherwise it would have
                    // tested nothing.
                    EXPECT_GE(std::ssize(server.Calls(method)), nth) << "the fault was never met";
                });
                // Stops at the first combination that fails, since the later ones would mostly
                // repeat it.
                ASSERT_FALSE(HasFailure());
            }
        }
    }

private:
    void Prepare() {
        if (GetParam()) {
            LoseConnection();
        } else {
            // Reprocessing the dimension on the server makes what the provider has cached out of
            // date.
            server.Data().Reprocess(sample::kPeriod);
        }
        // Comes last, so that only the command's own calls are listed.
        server.ForgetCalls();
    }
};

TEST_P(ServerSweep, Refresh) {
    // The faults cover an error from SOAP, an error inside a regular result, a failure in HTTP, a
    // broken transfer and a result that is well-formed but empty.
    FailEachCall(&Sweep::RefreshRound, {{"a fault", standin::SoapFault(L"Сбой")},
                                        {"an exception", standin::ExceptionResult(L"Сбой")},
                                        {"an error page", standin::Http500()},
                                        {"half an answer", standin::DropMidAnswer()},
                                        {"an empty result", standin::Result(L"")}});
}

TEST_P(ServerSweep, Insert) {
    FailEachCall(&Sweep::InsertRound,
                 {{"an exception", standin::ExceptionResult(L"Сбой")}, {"half an answer", standin::DropMidAnswer()}});
}

TEST_P(ServerSweep, SaveMakesNoCall) {
    // Prepare has already invalidated the connection or the cache, so even then a save must work
    // without the server.
    EXPECT_THAT(CallsOf(&Sweep::SaveRound), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ServerSweep, testing::Bool(),
                         [](const auto& each) { return each.param ? "Connecting" : "InSession"; });

}  // namespace
}  // namespace qv::test
