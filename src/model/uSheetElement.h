// The base of every element of a sheet.
#pragma once

#include <string>

#include "model/uSheetOptions.h"

namespace qv {

class TSheetCollection;
class TSheetInterface;

enum class ElementKind { Total = 0, RowElement = 1, ColumnElement = 2, Filter = 3, SingleCell = 4, Level = 5 };

struct [[nodiscard]] ValidationResult {
    static ValidationResult Failure(std::wstring message, int code = 0) { return {false, std::move(message), code}; }
    explicit operator bool() const { return valid; }

    bool valid = true;
    std::wstring message{};
    int code = 0;  // only axis elements set one
};

class TSheetElement {
public:
    TSheetElement(const TSheetElement&) = delete;
    TSheetElement& operator=(const TSheetElement&) = delete;
    virtual ~TSheetElement() = default;

    const std::wstring& Id() const { return id_; }
    TSheetCollection& Owner() const { return owner_; }
    TSheetInterface& GetSheet() const;
    // The position in the owner.
    int GetIndex() const;

    virtual ElementKind GetKind() const = 0;
    // The element's name in the host: a worksheet name, or the document variable of an indicator.
    virtual std::wstring GetRangeName() const = 0;
    // Its name in MDX and in formulas.
    virtual std::wstring GetAlias() const = 0;
    virtual std::wstring GetCaption() const = 0;
    virtual std::wstring GetTypeCaption() const = 0;
    virtual std::wstring GetDeletePrompt() const { return L"Удалить элемент?"; }

    // A null node makes both do nothing. In import mode the element keeps its fresh id.
    virtual void ReadXml(XmlNode node);
    virtual void WriteXml(XmlNode node);
    virtual ValidationResult Validate() const = 0;
    virtual bool Refresh(bool full) = 0;

    virtual std::wstring GetDefaultStyleName(StyleKind kind) const = 0;
    void ResetStyles();
    virtual void InheritStyles();
    // Formats the element's cells in the host worksheet, when there is one.
    virtual void ApplyStyles() const = 0;

    TElementStyles styles;
    bool permitEditing = false;
    std::wstring providerId;

protected:
    // Takes a fresh id from the sheet. The default styles are set when the owner appends the element.
    explicit TSheetElement(TSheetCollection& owner);

    // The style, or its variant for print while the sheet is being printed.
    const std::wstring& GetValueStyle() const;
    const std::wstring& GetTitleStyle() const;

private:
    TSheetCollection& owner_;
    std::wstring id_;
};

}  // namespace qv
