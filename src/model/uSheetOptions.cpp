/*
 * Reads and writes the small option records of elements: style names, fonts, summary titles and
 * counters. Styles and counters sit in arrays indexed by their enum, with a parallel array of
 * attribute names, so one loop serves all the entries. The readers differ in what they keep: an
 * empty style name leaves the old one, while a summary's font starts from its defaults.
 */
#include "model/uSheetOptions.h"

namespace qv {
namespace {

// In the order of StyleKind, since the position links a name to its attribute. Reordering one
// without the other would swap styles in stored documents.
constexpr std::array kStyleAttributes{L"valuestyle", L"valuestyleprint", L"titlestyle", L"titlestyleprint"};
// In the order of TotalType, from Free = 0 to Const = 3.
constexpr std::array kCounterAttributes{L"free", L"measure", L"result", L"const"};

}  // namespace

std::wstring TextForStyle(StyleKind kind, const std::array<const wchar_t*, kStyleKinds.size()>& texts) {
    // A number outside the four kinds makes at() throw instead of reading past the array.
    return texts.at(static_cast<std::size_t>(kind));
}

void TElementStyles::SetStyle(StyleKind kind, std::wstring name) {
    if (!name.empty()) {
        names_[static_cast<std::size_t>(kind)] = std::move(name);
    }
}

// Goes through SetStyle, so kinds that the source leaves empty keep their present names here.
void TElementStyles::Assign(const TElementStyles& source) {
    for (const StyleKind kind : kStyleKinds) {
        SetStyle(kind, source.GetStyle(kind));
    }
}

void TElementStyles::ReadXml(XmlNode node) {
    for (std::size_t index = 0; index < names_.size(); ++index) {
        SetStyle(kStyleKinds[index], GetNodeAttribute(node, kStyleAttributes[index]));
    }
}

void TElementStyles::WriteXml(XmlNode node) const {
    for (std::size_t index = 0; index < names_.size(); ++index) {
        SetNodeAttribute(node, kStyleAttributes[index], names_[index]);
    }
}

void TFontOptions::ReadXml(XmlNode node) {
    if (!node) {
        return;
    }
    // Supplies the fallback size and name, 10 and Arial, so that they are stated only in the
    // struct.
    const TFontOptions defaults;
    italic = GetNodeAttributeBool(node, L"italic");
    bold = GetNodeAttributeBool(node, L"bold");
    underline = GetNodeAttributeBool(node, L"underline");
    strikethrough = GetNodeAttributeBool(node, L"strikethrough");
    colorIndex = GetNodeAttributeInt(node, L"colorindex");
    size = GetNodeAttributeInt(node, L"size", defaults.size);
    name = GetNodeAttributeDef(node, L"name", defaults.name);
}

void TFontOptions::WriteXml(XmlNode node) const {
    SetNodeAttributeBool(node, L"italic", italic);
    SetNodeAttributeBool(node, L"bold", bold);
    SetNodeAttributeBool(node, L"underline", underline);
    SetNodeAttributeBool(node, L"strikethrough", strikethrough);
    SetNodeAttributeInt(node, L"colorindex", colorIndex);
    SetNodeAttributeInt(node, L"size", size);
    SetNodeAttribute(node, L"name", name);
}

// Only the first star is replaced: "Итоги * *" with "A" gives "Итоги A *". A title without one
// comes back unchanged and the text is dropped.
std::wstring FillTitle(std::wstring title, std::wstring_view text) {
    const std::size_t star = title.find(L'*');
    return star == std::wstring::npos ? title : title.replace(star, 1, text);
}

void TSummaryOptions::ReadXml(XmlNode node) {
    if (!node) {
        return;
    }
    deployment = GetNodeAttributeInt(node, L"deployment");
    title = GetNodeAttribute(node, L"title");
    allCapitals = GetNodeAttributeBool(node, L"allcapitals");
    // Reset first because TFontOptions::ReadXml returns at once on a null node; without a
    // "fontoptions" child the earlier font would otherwise remain.
    font = {};
    font.ReadXml(node.child(L"fontoptions"));
}

void TSummaryOptions::WriteXml(XmlNode node) const {
    SetNodeAttributeInt(node, L"deployment", deployment);
    SetNodeAttribute(node, L"title", title);
    SetNodeAttributeBool(node, L"allcapitals", allCapitals);
    font.WriteXml(AppendChildElement(node, L"fontoptions"));
}

std::wstring TTotalCounters::Next(TotalType type) {
    // Each counter holds the last number given out, so after 0 the first result is "1", and a
    // counter stored as 7 goes on with "8". The types count independently.
    return std::to_wstring(++counters_.at(static_cast<std::size_t>(type)));
}

void TTotalCounters::ReadXml(XmlNode node) {
    if (!node) {
        return;
    }
    for (std::size_t index = 0; index < counters_.size(); ++index) {
        counters_[index] = GetNodeAttributeInt(node.child(L"counters"), kCounterAttributes[index]);
    }
}

void TTotalCounters::WriteXml(XmlNode node) const {
    const XmlNode child = AppendChildElement(node, L"counters");
    for (std::size_t index = 0; index < counters_.size(); ++index) {
        SetNodeAttributeInt(child, kCounterAttributes[index], counters_[index]);
    }
}

bool GetNodeAttributeFlag(XmlNode node, const wchar_t* name) {
    return GetNodeAttributeInt(node, name) != 0;
}

void SetNodeAttributeVariantBool(XmlNode node, const wchar_t* name, bool value) {
    SetNodeAttributeInt(node, name, value ? -1 : 0);
}

}  // namespace qv
