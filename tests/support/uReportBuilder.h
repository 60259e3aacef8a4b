// Builds a document as the add-in would have left it, over the names of the sample server. It writes the stored
// form itself and uses nothing of the model, so it also shows that the model reads that form.
//
//   ReportBuilder report(server, document);
//   report.Text(L"План на год: ");
//   const auto plan = report.Indicator({.name = L"План", .filters = {{sample::kPeriod, {L"2008"}}}});
//   report.Store();
//   ... refresh ...
//   ShownValues(document, plan)
#pragma once

#include <map>
#include <string>
#include <vector>

#include "office/uWord.h"
#include "shared/uXMLUtils.h"
#include "support/uSampleServer.h"

namespace qv::test {

struct StoredFilter {
    std::wstring dimension{};
    standin::Names members{};
    // Filters that name the same parameter share the members of the first of them.
    std::wstring parameter{};
};

enum class StoredFormat { General = 0, Currency = 1, Percent = 2, Text = 3, Number = 4 };

struct StoredIndicator {
    std::wstring name{};
    std::wstring cube = sample::kBudgetCube;
    std::wstring measure = sample::kPlan;
    std::vector<StoredFilter> filters{};
    StoredFormat format = StoredFormat::Currency;
    int digits = 2;
    bool inThousands = false;
    bool isCalculationResult = false;
};

// What a field shows until its first refresh.
inline constexpr const wchar_t* kUnrefreshedText = L"?";

// Text and fields go to the end of the document. Indicators and filters get the ids i1, i2, ... as they come.
class ReportBuilder {
public:
    ReportBuilder(SampleServer& server, word::Document document);

    void Text(const std::wstring& text) const;
    // Both add an indicator with one field, and give the name of its variable.
    std::wstring Indicator(const StoredIndicator& indicator);
    std::wstring Constant(const std::wstring& name, const std::wstring& value,
                          StoredFormat format = StoredFormat::General, int digits = 0);
    // One more field of that variable.
    word::Field Copy(const std::wstring& variable) const;
    // Indicators that all ask for different figures, each with two filters and on a line of its own. Up to 3,000.
    std::vector<std::wstring> ManyIndicators(int count);

    // Sets an attribute of "innerdata", such as "document_version" or "displaycommentstructuralcell".
    void InnerData(const wchar_t* attribute, const std::wstring& value) const;
    // Enables a macro for "beforerefresh" or "afterrefresh".
    void Event(const wchar_t* event, const std::wstring& macro);

    // Writes the scripts into the head of the document. It is called once, last.
    void Store() const;

private:
    XmlNode AddElement(XmlNode parent, const wchar_t* name);
    XmlNode AddCell(const StoredIndicator& indicator, int totalType);
    void AddFilter(XmlNode filters, const StoredFilter& filter);
    std::wstring Place(const std::wstring& kind, XmlNode cell) const;
    const std::wstring& Selection(const StoredFilter& filter);

    SampleServer& server_;
    word::Document document_;
    XmlDocument metadata_ = CreateXMLDocumentWithHeader();
    XmlDocument events_ = CreateXMLDocument();
    int counter_ = 0;
    std::map<std::wstring, int> pids_;
    std::map<std::wstring, std::wstring> memberScripts_;
    std::map<std::pair<std::wstring, standin::Names>, std::wstring> selections_;
};

// The results of the fields of one variable, in text order.
std::vector<std::wstring> ShownValues(const word::Document& document, const std::wstring& variable);
// The texts of all scripts by their Ids.
std::map<std::wstring, std::wstring> StoredScripts(const word::Document& document);

}  // namespace qv::test
