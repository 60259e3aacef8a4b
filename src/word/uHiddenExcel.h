#pragma once

#include <string>

#include "contracts/uTools.h"
#include "office/uExcel.h"

#include "contracts/Planning.h"

namespace qv {

// An Excel of our own with the sibling add-in in it, silenced. It is quit when this object goes.
class HiddenExcel {
public:
    // Raises with the text for the user when Excel or the sibling add-in is missing.
    HiddenExcel();
    HiddenExcel(const HiddenExcel&) = delete;
    HiddenExcel& operator=(const HiddenExcel&) = delete;
    ~HiddenExcel();

    const excel::Application& Application() const { return application_; }

    // The rest is the sibling add-in's work, on the active workbook.
    void ReportTo(const ProcessForm& form) const;
    // Empty when the workbook belongs to no task.
    std::wstring TaskId() const;
    void SetTaskContext(IUnknown* context) const;
    bool RefreshSheet(const std::wstring& sheet) const;
    // Lets the user select a range; no range when the user cancels.
    excel::Range InputRange(const std::wstring& title, const std::wstring& prompt) const;

private:
    explicit HiddenExcel(excel::Application application) : application_(std::move(application)) {}

    excel::Application application_;
    ComPtr<IQVPlanningExtension> extension_;
};

}  // namespace qv
