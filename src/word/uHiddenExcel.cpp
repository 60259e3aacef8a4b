#include "word/uHiddenExcel.h"

#include "platform/uBstr.h"
#include "platform/uGuard.h"
#include "platform/uText.h"
#include "shared/uExcelUtils.h"

namespace qv {
namespace {

constexpr const wchar_t* kSiblingMissing = L"Не найден плагин";

ComPtr<IQVPlanningExtension> FindExcelAddinExtension(const excel::Application& application) {
    for (const office::ComAddIn& addIn : application.COMAddIns().All()) {
        // An entry that is listed but not loaded has no object, and a broken one may raise.
        const auto extension = ValueOr([&] {
            const bool isSibling = EqualsIgnoringCase(addIn.ProgId(), L"Tabrisk.DTExtensibility2");
            return isSibling ? TryQuery<IQVPlanningExtension>(addIn.Object().Dispatch()) : nullptr;
        });
        if (extension) {
            return extension;
        }
    }
    throw Error(kSiblingMissing);
}

}  // namespace

// Once the other constructor has run, a failure here still reaches the destructor and quits Excel.
HiddenExcel::HiddenExcel() : HiddenExcel(CreateExcelApplication()) {
    if (!application_) {
        throw Error(L"Не удалось создать объект Microsoft Excel");
    }
    extension_ = FindExcelAddinExtension(application_);
    CheckCall(extension_->Set_SilentMode(VARIANT_TRUE));
}

HiddenExcel::~HiddenExcel() {
    extension_.Reset();
    // Releasing is not enough: the add-ins that Excel has loaded refer to it and keep its process alive.
    Attempt([this] { application_.Quit(); });
}

void HiddenExcel::ReportTo(const ProcessForm& form) const {
    CheckCall(extension_->Set_ProcessForm(form.Interface().Get()));
}

std::wstring HiddenExcel::TaskId() const {
    Bstr id;
    CheckCall(extension_->GetProperty(Bstr(L"PlanningSheetTaskId").Get(), id.Put()));
    return id.Text();
}

void HiddenExcel::SetTaskContext(IUnknown* context) const {
    CheckCall(extension_->SetTaskContext(context));
}

bool HiddenExcel::RefreshSheet(const std::wstring& sheet) const {
    VARIANT_BOOL unusedFlag = VARIANT_FALSE;
    VARIANT_BOOL refreshed = VARIANT_FALSE;
    CheckCall(extension_->RefreshSheet(Variant(sheet).Raw(), &unusedFlag, &refreshed));
    return refreshed != VARIANT_FALSE;
}

excel::Range HiddenExcel::InputRange(const std::wstring& title, const std::wstring& prompt) const {
    const auto ancillary = TryQuery<IQVPlanningAncillary>(extension_);
    if (!ancillary) {
        throw Error(kSiblingMissing);
    }
    ComPtr<IDispatch> range;
    CheckCall(ancillary->InputRange(Bstr(title).Get(), Bstr(prompt).Get(), 0, range.GetAddressOf()));
    return {Automation(range)};
}

}  // namespace qv
