// Damaged texts from the document and from the server, through both libraries.
#include "faults/uFaultTest.h"
#include "faults/uSeededRun.h"
#include "platform/uBstr.h"
#include "platform/uCodePage.h"
#include "platform/uGuard.h"
#include "platform/uText.h"
#include "shared/uMemberList.h"
#include "shared/uQVAddinRegUtils.h"
#include "support/uShownEditor.h"

namespace qv::test {
namespace {

using testing::AnyOf;
using testing::IsSupersetOf;

// By a parser that is not the product's.
bool IsWellFormed(const std::wstring& text) {
    const std::size_t start = text.starts_with(L"<?xml ") ? text.find(L'>') + 1 : 0;
    return ParseDom(Bstr(text.substr(start)).Get()) != nullptr;
}

class Mutation : public FaultTest {
protected:
    using Round = std::function<void(const word::Document&, Mutator&)>;

    void ForEachInput(const Round& round) {
        WriteRegistryBool(ExcelAddInKey, L"LogEnable", false);
        ForEachSeed(25, [&](Mutator& mutator) {
            InReport([&](const word::Document& document) {
                round(document, mutator);
                TakeErrorBoxes();
                ExpectAtRest();
            });
        });
    }

    // Now and then the input is also shown in the editor and its trees, which takes as long as fifty refreshes.
    void Edit(const word::Document& document, Mutator& mutator) {
        if (mutator.Seed() % 250 != 1) {
            return;
        }
        const auto browse = [](const ShownEditor& editor) {
            for (const wchar_t* dimension : {sample::kPeriod, sample::kTerritory}) {
                Attempt([&] { editor.Filter(dimension, {}); });
            }
            editor.Press(L"OK");
        };
        dialogs.Expect(L"Редактирование показателя - меры", browse);
        dialogs.Expect(L"Редактирование показателя - результата", browse);
        word.RightClick(document.Fields().Item(1 + static_cast<int>(mutator.Below(2))));
        word.Choose(L"Редактировать показатель...");
    }

    // A refresh in which the result of the first call of that web method is damaged.
    bool RefreshWithDamaged(const std::wstring& method, Mutator& mutator) {
        bool damaged = false;
        server.RewriteResults([&](const standin::Call& call, std::wstring text) {
            if (call.method == method && !std::exchange(damaged, true)) {
                input = text = mutator.Mutate(text);
            }
            return text;
        });
        const bool succeeded = Refresh();
        server.RewriteResults({});
        EXPECT_TRUE(damaged);
        return succeeded;
    }

    std::wstring input;
};

TEST_F(Mutation, StoredModel) {
    // A damaged address would be somebody else's.
    const std::wstring address = L"\uE000";
    ForEachInput([&](const word::Document& document, Mutator& mutator) {
        const office::Script model = document.Scripts().Item(kModelScript);
        input =
            ReplaceAll(mutator.Mutate(ReplaceAll(model.ScriptText(), server.URL(), address)), address, server.URL());
        model.SetScriptText(input);
        const auto scripts = StoredScripts(document);
        const bool succeeded = Refresh();

        if (!ParseXML(input) && !Trim(input).empty()) {
            EXPECT_FALSE(succeeded);
            EXPECT_EQ(StoredScripts(document), scripts);
            EXPECT_EQ(Figures(document), kOldFigures);
        } else if (succeeded) {
            // What the add-in has saved means the same to it as what it read.
            const Texts figures = Figures(document);
            EXPECT_TRUE(Refresh()) << tools.process.text;
            EXPECT_EQ(Figures(document), figures);
        }
        Edit(document, mutator);
    });
}

TEST_F(Mutation, StoredMemberLists) {
    ForEachInput([&](const word::Document& document, Mutator& mutator) {
        // The plan's parameter, or the territories of the result.
        const bool ofPlan = mutator.Below(2) == 0;
        const office::Script list = document.Scripts().Item(ofPlan ? L"p1" : L"i5");
        input = mutator.Mutate(list.ScriptText());
        list.SetScriptText(input);
        const bool succeeded = Refresh();

        const std::size_t other = ofPlan ? 1 : 0;
        EXPECT_THAT(Figures(document)[other], AnyOf(kFreshFigures[other], succeeded ? L"" : kOldFigures[other]));
        EXPECT_THAT(StoredIndicators(document), testing::Contains(kIndicators[other]));
        if (!ParseXML(input)) {
            EXPECT_FALSE(succeeded);
            EXPECT_EQ(list.ScriptText(), input);
            ExpectOldOrFreshFigures(document);
        }
        Edit(document, mutator);
    });
}

TEST_F(Mutation, ServedMemberLists) {
    ForEachInput([&](const word::Document& document, Mutator& mutator) {
        RefreshWithDamaged(L"GetMembers2", mutator);

        // A list that lacks a member rightly changes the result, but not the plan.
        EXPECT_THAT(Figures(document)[0], AnyOf(kOldFigures[0], kFreshFigures[0]));
        EXPECT_THAT(StoredIndicators(document), testing::Contains(kIndicators[0]));
        if (!GetMembersNode(NodeOf(ParseXML(input)))) {
            EXPECT_EQ(StoredIndicators(document), kIndicators);
            ExpectOldOrFreshFigures(document);
        }
        Edit(document, mutator);
    });
}

TEST_F(Mutation, Metadata) {
    const Provider sameCache = server.Connect();
    ForEachInput([&](const word::Document& document, Mutator& mutator) {
        // Or the metadata would not be fetched.
        sameCache.ClearCache();
        if (RefreshWithDamaged(L"GetMetaData2", mutator)) {
            EXPECT_EQ(Figures(document), kFreshFigures);
        }
        ExpectOldOrFreshFigures(document);
        EXPECT_THAT(StoredIndicators(document), IsSupersetOf(kIndicators));
        Edit(document, mutator);
    });
}

TEST_F(Mutation, SoapAnswers) {
    ForEachInput([&](const word::Document& document, Mutator& mutator) {
        const std::size_t choice = mutator.Below(40);
        std::wstring method = choice < 34 ? L"GetRecordsetData2" : L"GetMetaDataDate2";
        if (choice >= 38) {
            method = choice == 38 ? L"Connect" : L"GetSchemeName";
            LoseConnection();
        }
        server.Once(method, [&](const standin::Call& call, standin::HttpResponse response) {
            response = mutator.MutateAnswer(call, response);
            input = Decode(response.body, CP_UTF8);
            return response;
        });
        const bool succeeded = Refresh();

        // Only an answer that is still XML can carry another figure, and only for the plan, whose query comes first.
        const Texts figures = Figures(document);
        if (method != L"GetRecordsetData2") {
            ExpectOldOrFreshFigures(document);
        } else if (!IsWellFormed(input)) {
            EXPECT_THAT(figures[0], AnyOf(kFreshFigures[0], succeeded ? L"" : kOldFigures[0])) << input;
        }
        EXPECT_THAT(figures[1], AnyOf(kFreshFigures[1], succeeded ? L"" : kOldFigures[1]));
        EXPECT_THAT(StoredIndicators(document), IsSupersetOf(kIndicators));
    });
}

}  // namespace
}  // namespace qv::test
