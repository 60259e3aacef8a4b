// One small report with old figures in a file, and a server that has fresh ones. Every round of a test opens the file
// anew, so no round depends on what the one before it has left.
#pragma once

#include "e2e/uAddinTest.h"
#include "support/uShortcuts.h"

namespace qv::test {

using Texts = std::vector<std::wstring>;

// Each indicator of the stored model with its measure and the members that its filters select. The texts are read
// here and not by the product, which might take a loss for granted.
Texts StoredIndicators(const word::Document& document);

class FaultTest : public AddinTest {
protected:
    // Of the fields in text order: a plan with a parameter, a result with a comment, a constant, the plan again.
    inline static const Texts kOldFigures{L"100,00", L"7,00", L"24", L"100,00"};
    inline static const Texts kFreshFigures{L"2\u00A0000,00", L"30,00", L"25", L"2\u00A0000,00"};
    inline static const Texts kIndicators{L"План года = План, Период: 2008",
                                          L"Итог = Факт, Период: 2007, Территории: Заречье Маяк", L"Курс = "};
    static constexpr const wchar_t* kFile = L"Старый отчет.doc";

    void SetUp() override;

    // Opens the file for the round, and closes it afterwards. The add-in must then hold no more of Word than before.
    void InReport(const std::function<void(const word::Document&)>& round);

    // The task system's refresh. The process window must not speak of success when it fails.
    bool Refresh();
    void ExpectAtRest() const;
    // Whether a box has told the user of a failure since the last call.
    bool TakeErrorBoxes();

    // The next command must connect again, which also empties the provider's cache.
    void LoseConnection() const;

    static Texts Figures(const word::Document& document);
    // Fields after the report's own are not looked at.
    static void ExpectOldOrFreshFigures(const word::Document& document);

    UnseenTools tools;
    // Empty for a test that is about the wire.
    std::optional<DirectLine> directLine{server};

private:
    void SetFigures(double plan, double north, double south);

    ComPtr<IQVPlanningExtension> planning_;
    std::optional<int> heldObjects_;
};

}  // namespace qv::test
