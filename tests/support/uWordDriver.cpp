#include "support/uWordDriver.h"

#include "platform/uComObject.h"
#include "platform/uGuard.h"
#include "platform/uRegistry.h"

namespace qv::test {
namespace {

constexpr const wchar_t* kAddInProgId = L"Quillmark.Quillmark";
constexpr int kLoadAtStartup = 3;
// The application and its side door.
constexpr int kOwnObjects = 2;

word::Application StartWord(AddIn addIn) {
    const std::wstring entry = L"Software\\Microsoft\\Office\\Word\\Addins\\" + std::wstring(kAddInProgId);
    RegistryKey::Create(HKEY_CURRENT_USER, entry).WriteInt(L"LoadBehavior", addIn == AddIn::None ? 0 : kLoadAtStartup);
    return {Automation(CreateInstance<IDispatch>(L"Word.Application"))};
}

class MacroCallback : public TableOnlyObject<IDispatch> {
public:
    explicit MacroCallback(std::function<void()> behaviour) : behaviour_(std::move(behaviour)) {}

    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return ComGuard(behaviour_);
    }

private:
    std::function<void()> behaviour_;
};

}  // namespace

WordDriver::WordDriver(AddIn addIn) : WordDriver(StartWord(addIn)) {
    if (const std::wstring errors = TakeEscapedErrors(); !errors.empty()) {
        throw Error(errors);
    }
}

WordDriver::WordDriver(word::Application application)
    : OfficeInstruments(application, kOwnObjects), application_(std::move(application)) {}

WordDriver::~WordDriver() {
    Attempt([&] {
        StopFailing();
        // A question of the add-in's would wait for an answer for ever.
        SetVisible(false);
        Quit();
    });
}

void WordDriver::Quit() const {
    application_.Call(L"Quit", false);
}

void WordDriver::ShowWindow() const {
    SetVisible(true);
    Door().Call(L"ShowWindow");
}

office::ComAddIn WordDriver::AddInEntry() const {
    return application_.Get<office::ComAddIns>(L"COMAddIns").Item(kAddInProgId);
}

word::Document WordDriver::NewDocument(const std::wstring& text) const {
    const auto document = application_.Documents().Call<word::Document>(L"Add");
    if (!text.empty()) {
        Append(document, text);
    }
    return document;
}

word::Document WordDriver::Open(const std::wstring& path) const {
    return application_.Documents().Call<word::Document>(L"Open", path);
}

word::Document WordDriver::Reopen(const word::Document& document) const {
    const std::wstring name = document.FullName();
    const std::wstring path = name == document.Name() ? name + L".doc" : name;
    SaveAs(document, path);
    Close(document);
    return Open(path);
}

void WordDriver::SaveAs(const word::Document& document, const std::wstring& path) const {
    Door().Call(L"SaveAs", document, path);
}

word::Range WordDriver::RangeOf(const word::Document& document, int start, int end) {
    return document.Call<word::Range>(L"Range", start, end);
}

word::Range WordDriver::EndOf(const word::Document& document) {
    const int end = document.Content().End() - 1;
    return RangeOf(document, end, end);
}

void WordDriver::Append(const word::Document& document, const std::wstring& text) {
    document.Content().Call(L"InsertAfter", text);
}

word::Field WordDriver::AppendField(const word::Document& document, const std::wstring& variable,
                                    const std::wstring& value) {
    document.Variables().Item(variable).SetValue(value);
    return document.Fields().Add(EndOf(document), word::FieldType::DocVariable, variable);
}

void WordDriver::Protect(const word::Document& document, const std::wstring& password) {
    document.Call(L"Protect", word::ProtectionType::ReadOnly, Named{L"Password", password});
}

void WordDriver::DefineMacro(const word::Document& document, const std::wstring& name,
                             std::function<void()> behaviour) const {
    const auto components = document.VBProject().VBComponents();
    const auto module = components.Call<office::VBComponent>(L"Add", office::ComponentType::StandardModule);
    module.CodeModule().Call(L"AddFromString", L"Sub " + name + L"()\nEnd Sub");
    const ComPtr<IDispatch> callback = MakeComObject<MacroCallback>(std::move(behaviour));
    Door().Call(L"SetMacroCallback", name, callback.Get());
}

std::vector<std::wstring> WordDriver::CommentTexts(const word::Document& document) {
    std::vector<std::wstring> texts;
    for (const word::Comment& comment : document.Get<word::Comments>(L"Comments").All()) {
        texts.push_back(comment.Range().Text());
    }
    return texts;
}

int WordDriver::HeadingRows(const word::Document& document, int table) const {
    return Door().Call<int>(L"HeadingRows", document, table);
}

std::vector<std::wstring> WordDriver::RightClick(int position) const {
    std::vector<std::wstring> captions;
    for (const Variant& caption : Door().Call<Variant>(L"RightClick", position).AsArray()) {
        captions.push_back(caption.AsText());
    }
    return captions;
}

}  // namespace qv::test
