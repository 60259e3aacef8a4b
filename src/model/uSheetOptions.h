// The small records that elements and collections carry. Each reads from and writes to the node that it is given.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shared/uXMLUtils.h"

namespace qv {

enum class TotalType { Free = 0, Measure = 1, Result = 2, Const = 3 };

enum class StyleKind { Value, ValuePrint, Title, TitlePrint };
inline constexpr std::array kStyleKinds{StyleKind::Value, StyleKind::ValuePrint, StyleKind::Title,
                                        StyleKind::TitlePrint};

// The one of four texts that belongs to the kind.
std::wstring TextForStyle(StyleKind kind, const std::array<const wchar_t*, kStyleKinds.size()>& texts);

// The names of four worksheet styles. An empty name never replaces one that is set.
class TElementStyles {
public:
    const std::wstring& GetStyle(StyleKind kind) const { return names_[static_cast<std::size_t>(kind)]; }
    void SetStyle(StyleKind kind, std::wstring name);
    void Assign(const TElementStyles& source);

    void ReadXml(XmlNode node);
    void WriteXml(XmlNode node) const;

private:
    std::array<std::wstring, kStyleKinds.size()> names_;
};

struct TFontOptions {
    void ReadXml(XmlNode node);
    void WriteXml(XmlNode node) const;

    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int colorIndex = 0;
    int size = 10;
    std::wstring name = L"Arial";
};

// The title with the text in place of its first "*".
std::wstring FillTitle(std::wstring title, std::wstring_view text);

struct TSummaryOptions {
    std::wstring FormatTitle(std::wstring_view text) const { return FillTitle(title, text); }
    bool IsDeployed() const { return deployment != 0; }

    void ReadXml(XmlNode node);
    void WriteXml(XmlNode node) const;

    int deployment = 2;
    std::wstring title = L"Итоги";
    bool allCapitals = false;
    TFontOptions font{};
};

// Numbers the worksheet names that users see, apart for each type. It is stored in a child of its own.
class TTotalCounters {
public:
    std::wstring Next(TotalType type);

    void ReadXml(XmlNode node);
    void WriteXml(XmlNode node) const;

private:
    std::array<long long, 4> counters_{};
};

// Some stored Booleans are numbers, and any number but 0 is true.
bool GetNodeAttributeFlag(XmlNode node, const wchar_t* name);
// As "-1" or "0".
void SetNodeAttributeVariantBool(XmlNode node, const wchar_t* name, bool value);

}  // namespace qv
