/*
 * Collects a report's metadata, events and member lists in memory while it puts text and fields
 * into the document at once. Each indicator or constant becomes a cell in the metadata, a document
 * variable named after the cell's id, and a field that shows the variable. Filters add their
 * member lists as separate scripts, which they share when they name the same parameter. Nothing of
 * the metadata reaches the document before Store, so that call must follow all others. The free
 * functions read back what a document shows and stores.
 */
#include "support/uReportBuilder.h"

#include "platform/uText.h"
#include "shared/uGlobalOmbrinConst.h"
#include "shared/uQVAddinXMLUtils.h"

namespace qv::test {
namespace {

// Goes depth first, each member before its children. The given parent itself is left out, so a
// call with the "all" member yields only what lies below it.
void CollectNames(const standin::Member& parent, standin::Names& names) {
    for (const standin::Member& member : parent.children) {
        names.push_back(member.name);
        CollectNames(member, names);
    }
}

}  // namespace

ReportBuilder::ReportBuilder(SampleServer& server, word::Document document)
    : server_(server), document_(std::move(document)) {
    const XmlNode root = AppendChildElement(NodeOf(metadata_), L"metadata");
    // These three must exist before anything else is added, because InnerData, AddCell and
    // Constant look them up by name and do not create them.
    for (const wchar_t* child : {L"innerdata", L"singlecells", L"consts"}) {
        AppendChildElement(root, child);
    }
    InnerData(L"counter", L"0");
    InnerData(L"pidcounter", L"0");
    InnerData(L"document_version", GetDocumentModelVersion());
    InnerData(L"URL", server.URL());
    InnerData(L"schemeName", sample::kScheme);
}

void ReportBuilder::Text(const std::wstring& text) const {
    document_.Content().Call(L"InsertAfter", text);
}

std::wstring ReportBuilder::Indicator(const StoredIndicator& indicator) {
    // The total type goes with the kind in the variable's name: 1 with "scm", 2 with "scr" and,
    // for constants, 3 with "scc".
    const XmlNode cell = AddCell(indicator, indicator.isCalculationResult ? 2 : 1);
    SetChildText(cell, L"cubename", indicator.cube);
    SetChildText(cell, L"measurename", indicator.measure);
    const XmlNode filters = AppendChildElement(cell, L"filters");
    for (const StoredFilter& filter : indicator.filters) {
        AddFilter(filters, filter);
    }
    return Place(indicator.isCalculationResult ? L"scr" : L"scm", cell);
}

// A constant leaves two records: its value under "consts", and a cell of the same name that
// carries the format and the digits. The cell has no cube, measure or filters.
std::wstring ReportBuilder::Constant(const std::wstring& name, const std::wstring& value, StoredFormat format,
                                     int digits) {
    const XmlNode constant = AppendChildElement(metadata_->document_element().child(L"consts"), L"const");
    SetNodeAttributeInt(constant, L"id", -1);
    SetNodeAttribute(constant, L"name", name);
    SetNodeAttribute(constant, L"value", value);
    SetNodeAttributeBool(constant, L"issheetconst", true);
    return Place(L"scc", AddCell({.name = name, .format = format, .digits = digits}, 3));
}

word::Field ReportBuilder::Copy(const std::wstring& variable) const {
    // The last character of a document is its final paragraph mark.
    const word::Range end = document_.Content();
    const int position = end.End() - 1;
    // A document that ends at 10 gives the empty range from 9 to 9, so the field goes in before
    // the mark and replaces nothing.
    end.SetRange(position, position);
    return document_.Fields().Add(end, word::FieldType::DocVariable, variable);
}

std::vector<std::wstring> ReportBuilder::ManyIndicators(int count) {
    standin::Names periods;
    standin::Names territories;
    CollectNames(server_.Data().FindDimension(sample::kPeriod).all, periods);
    CollectNames(server_.Data().FindDimension(sample::kTerritory).all, territories);
    const standin::Names measures{sample::kPlan, sample::kActual, sample::kExecution};

    std::vector<std::wstring> variables;
    for (std::size_t i = 0; std::ssize(variables) < count; ++i) {
        const std::wstring name = L"Показатель " + std::to_wstring(i + 1);
        // Periods change fastest, then territories, then measures, so no combination repeats. With
        // 12 periods and 5 territories, i = 61 would give round 5: period 61 % 12 = 1, territory 5
        // % 5 = 0 and measure 5 / 5 = 1.
        const std::size_t round = i / periods.size();
        Text(name + L": ");
        variables.push_back(Indicator({.name = name,
                                       .measure = measures.at(round / territories.size()),
                                       .filters = {{sample::kPeriod, {periods[i % periods.size()]}},
                                                   {sample::kTerritory, {territories[round % territories.size()]}}}}));
        Text(L"\r");
    }
    return variables;
}

void ReportBuilder::InnerData(const wchar_t* attribute, const std::wstring& value) const {
    SetNodeAttribute(metadata_->document_element().child(L"innerdata"), attribute, value);
}

void ReportBuilder::Event(const wchar_t* event, const std::wstring& macro) {
    // The root comes with the first event. Store takes its absence to mean that there are no
    // events, and then writes no script for them.
    if (!events_->document_element()) {
        AppendChildElement(NodeOf(events_), L"events");
    }
    const XmlNode node = AppendChildElement(events_->document_element(), event);
    SetNodeAttributeBool(node, L"enabled", true);
    SetNodeAttribute(node, L"macrosname", macro);
}

void ReportBuilder::Store() const {
    const office::Scripts scripts = document_.Scripts();
    for (const auto& [id, text] : memberScripts_) {
        scripts.Add(office::ScriptLocation::Head, id, text);
    }
    scripts.Add(office::ScriptLocation::Head, L"norvel_qv_metadataXML", XMLText(NodeOf(metadata_)));
    if (events_->document_element()) {
        scripts.Add(office::ScriptLocation::Head, L"norvel_qv_Events", XMLText(NodeOf(events_)));
    }
}

XmlNode ReportBuilder::AddElement(XmlNode parent, const wchar_t* name) {
    // Indicators, constants and filters draw on one sequence, and the stored counter is always the
    // last number given. A first indicator with two filters takes i1, and its filters i2 and i3.
    const std::wstring number = std::to_wstring(++counter_);
    InnerData(L"counter", number);
    const XmlNode element = AppendChildElement(parent, name);
    SetNodeAttribute(element, L"id", L"i" + number);
    SetNodeAttribute(element, L"providerid", sample::kProviderId);
    return element;
}

XmlNode ReportBuilder::AddCell(const StoredIndicator& indicator, int totalType) {
    const XmlNode cell = AddElement(metadata_->document_element().child(L"singlecells"), L"singlecell");
    SetNodeAttributeInt(cell, L"totaltype", totalType);
    SetNodeAttributeInt(cell, L"format", static_cast<int>(indicator.format));
    SetNodeAttributeInt(cell, L"digits", indicator.digits);
    SetNodeAttributeBool(cell, L"totalsinthousand", indicator.inThousands);
    SetNodeAttribute(cell, L"name", indicator.name);
    SetChildText(cell, L"caption", indicator.name);
    return cell;
}

void ReportBuilder::AddFilter(XmlNode filters, const StoredFilter& filter) {
    const XmlNode node = AddElement(filters, L"filter");
    SetChildText(node, L"dimension", filter.dimension);
    SetChildText(node, L"hierarchy", server_.Data().FindDimension(filter.dimension).hierarchy);

    // A filter's members lie in a script with the filter's own id, such as "i2", unless it has a
    // parameter; then the script is named after that, such as "p1".
    std::wstring script = GetNodeAttribute(node, L"id");
    if (!filter.parameter.empty()) {
        // The size is taken before the insertion, so the first parameter gets 1 and the second 2.
        // A name that is already known keeps its number.
        const int pid = pids_.try_emplace(filter.parameter, static_cast<int>(pids_.size()) + 1).first->second;
        InnerData(L"pidcounter", std::to_wstring(pids_.size()));
        const XmlNode parameter = AppendChildElement(node, L"paramProperties");
        SetNodeAttributeInt(parameter, L"id", -1);
        SetNodeAttributeInt(parameter, L"pid", pid);
        SetNodeAttribute(parameter, L"name", filter.parameter);
        SetNodeAttributeInt(parameter, L"multiSelect", 1);
        script = L"p" + std::to_wstring(pid);
    }
    // Keeps the script that is already there, so later filters of a parameter do not replace the
    // members of the first.
    memberScripts_.try_emplace(script, Selection(filter));
}

std::wstring ReportBuilder::Place(const std::wstring& kind, XmlNode cell) const {
    const std::wstring variable = L"norvel_" + kind + L"_" + GetNodeAttribute(cell, L"id");
    // The variable gets its value before the field is added, since a field of a missing variable
    // shows an error in Word.
    document_.Variables().Item(variable).SetValue(kUnrefreshedText);
    Copy(variable);
    return variable;
}

// Caches the finished text by dimension and members, as ManyIndicators asks for the same few lists
// many times. The order of the members is part of the key. The reference stays valid because a map
// does not move its elements.
const std::wstring& ReportBuilder::Selection(const StoredFilter& filter) {
    std::wstring& text = selections_[{filter.dimension, filter.members}];
    // Empty means not built yet. If building raises, the entry stays empty and the next call tries
    // again.
    if (text.empty()) {
        const XmlDocument list = ParseXML(server_.MemberList(filter.dimension, filter.members));
        UpdateCheckedFlags(NodeOf(list));
        PackSelection(NodeOf(list), true);
        text = XMLText(NodeOf(list));
    }
    return text;
}

std::vector<std::wstring> ShownValues(const word::Document& document, const std::wstring& variable) {
    std::vector<std::wstring> values;
    for (const word::Field& field : document.Fields().All()) {
        // The blanks on both sides keep "norvel_scm_i1" from matching a field of "norvel_scm_i12".
        if (Contains(field.Code().Text(), L" " + variable + L" ")) {
            values.push_back(field.Result().Text());
        }
    }
    return values;
}

std::map<std::wstring, std::wstring> StoredScripts(const word::Document& document) {
    std::map<std::wstring, std::wstring> texts;
    for (const office::Script& script : document.Scripts().All()) {
        texts.emplace(script.Id(), script.ScriptText());
    }
    return texts;
}

}  // namespace qv::test
