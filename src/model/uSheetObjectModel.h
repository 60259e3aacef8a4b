// The sheet: the document that the model works on, and through which every element reaches the outside world.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/uProvider.h"
#include "contracts/uTasks.h"
#include "contracts/uTools.h"
#include "model/uSheetConst.h"
#include "model/uSheetSingleCells.h"
#include "model/uSheetTable.h"
#include "shared/uRusDlg.h"

namespace qv {

struct SheetPass;

inline constexpr OperationStyle kCheckOperation{.kind = 1};
inline constexpr OperationStyle kRefreshOperation{.kind = 3};

class TSheetInterface {
public:
    TSheetInterface(const TSheetInterface&) = delete;
    TSheetInterface& operator=(const TSheetInterface&) = delete;
    virtual ~TSheetInterface() = default;

    // The filters of the table; an indicator has its own.
    TSheetFilterCollection& GetFilters() { return filters_; }
    TSheetSingleCellCollection& GetSingleCells() { return singleCells_; }
    TConstCollection& GetConsts() { return consts_; }
    TParamCollection& GetParams() { return params_; }

    virtual TSheetTotalCollectionInterface& GetTotals() = 0;
    virtual TSheetAxisCollectionInterface& GetRows() = 0;
    virtual TSheetAxisCollectionInterface& GetColumns() = 0;
    virtual AxisConditions CollectAxisInfo(const TSheetAxisCollectionInterface&, bool /*flag*/) { return {}; }
    // The type formula that a worksheet cell holds.
    virtual std::optional<TTypeFormula> GetCellTypeFormula(const TSheetBasicTotal&, int /*row*/, int /*column*/) {
        return std::nullopt;
    }
    // The total's type formula refers to an element that moved or went away.
    virtual void UpdateTypeFormula(TSheetBasicTotal&) {}

    std::wstring NewElementId() { return L"i" + std::to_wstring(++counter); }
    int NewPid();

    // The first filter of any indicator with that full name.
    TSheetFilter* FindFilter(std::wstring_view fullName);
    // Those of that filter; see TSheetDimension. Without such a filter they give Null and do nothing.
    Variant GetCheckedMembers(std::wstring_view fullName);
    void SetCheckedMembers(std::wstring_view fullName, const Variant& uniqueNames);

    // Named XML texts in the host; here, the custom properties of the host worksheet.
    virtual void StoreXml(XmlNode node, const std::wstring& name);
    // Null when there is none.
    virtual XmlDocument LoadXml(const std::wstring& name);
    // False when the source is missing.
    bool CopyHostItem(const std::wstring& sourceName, const std::wstring& targetName);
    virtual void SaveMetadata() = 0;

    // A line in the process window when that is showing; otherwise a message box, unless silent.
    void NotifyUser(const std::wstring& text, MessageKind kind) const;
    void ShowErrorDetails(const std::wstring& message, const std::wstring& detail, const std::wstring& caption) const;
    // These do nothing unless the process window is showing.
    bool IsProcessFormShowing() const { return processForm.IsShowing(); }
    void PostToProcessForm(const std::wstring& text, MessageKind kind) const;
    void OpenProcessOperation(const std::wstring& caption, OperationStyle style) const;
    void CloseProcessOperation() const;
    void SetProgress(int current, int total) const;

    void AddHistoryEvent(HistoryEventType type, const std::wstring& text, bool success) const;
    // Posts the reason when it is not.
    bool CheckProviderConnected() const;
    // No collection without a task context.
    TaskParams GetTaskParams() const { return taskContext ? taskContext.Params() : TaskParams(); }
    // Null unless there is a catalog and it is loaded.
    const TXMLCatalog* GetLoadedCatalog() const;
    std::wstring GetDefaultProviderId() const;

    // For as long as anybody holds the result, a member list is asked for, refreshed and stored only once.
    [[nodiscard]] std::shared_ptr<SheetPass> JoinPass();

    // The outside objects. The sheet owns none of them.
    excel::Worksheet hostSheet;  // none in Word
    TaskContext taskContext;
    const TXMLCatalog* catalog = nullptr;
    ProcessForm processForm;
    Provider provider;
    TSheetHistoryInterface* history = nullptr;

    // The last element id and the last pid that were handed out.
    long long counter = 0;
    int pidCounter = 0;

    // Where and when the data was last fetched.
    std::wstring url;
    std::wstring schemeName;
    std::wstring lastRefreshDate;

    bool totalsInThousands = false;  // what a new indicator starts with
    bool displayCommentStructuralCell = false;
    bool showFullFilterCaptions = false;
    bool printVersion = false;
    bool silent = false;
    bool taskOperation = false;
    // Parameters and constants drop their task ids when they are read, and so are matched to the task by name.
    bool resetServerIds = false;
    // One that the task does not know by its id is looked for by name as well.
    bool lookupTaskByName = false;
    // Elements keep their fresh ids when they are read, and copy their stored member lists.
    bool importMode = false;

    // What only a worksheet host sets.
    int negativeFormat = 0;
    std::wstring decimalSeparator;
    std::wstring thousandSeparator;
    bool inThousandsAlt = false;
    SheetMode sheetMode = SheetMode::Plain;
    TSheetHeadings headings;
    XmlDocument cellsetData;
    // For each column of the table, the id of its total, "_" and the index of the part.
    std::vector<std::wstring> tableColumns;

protected:
    TSheetInterface() = default;

    // Empties every collection and sets both counters to 0.
    void ClearElements();

private:
    // Elements leave their parameters as they die, so the parameters must go last.
    TParamCollection params_{*this};
    TConstCollection consts_{*this};
    TSheetFilterCollection filters_{*this};
    TSheetSingleCellCollection singleCells_{*this};
    std::weak_ptr<SheetPass> pass_;
};

// An operation of the process window, open for as long as this object lives.
class [[nodiscard]] ProcessOperation {
public:
    ProcessOperation(const TSheetInterface& sheet, const std::wstring& caption, OperationStyle style);
    ProcessOperation(const ProcessOperation&) = delete;
    ProcessOperation& operator=(const ProcessOperation&) = delete;
    ~ProcessOperation();

private:
    const TSheetInterface& sheet_;
};

}  // namespace qv
