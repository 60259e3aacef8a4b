#include "standins/automation/uAddInList.h"

#include <algorithm>

#include "office/uComAddIns.h"
#include "platform/uRegistry.h"
#include "platform/uText.h"
#include "standins/automation/uAutomationObject.h"

namespace qv::standin {

// IDTExtensibility2 as Office calls it. It is declared apart from the add-in's own, so that a wrong slot shows.
struct Extensibility : IDispatch {
    STDMETHOD(OnConnection)(IDispatch* application, int mode, IDispatch* entry, SAFEARRAY** custom) = 0;
    STDMETHOD(OnDisconnection)(int mode, SAFEARRAY** custom) = 0;
    STDMETHOD(OnAddInsUpdate)(SAFEARRAY** custom) = 0;
    STDMETHOD(OnStartupComplete)(SAFEARRAY** custom) = 0;
    STDMETHOD(OnBeginShutdown)(SAFEARRAY** custom) = 0;
};

struct AddIn {
    std::wstring progId;
    bool loadsAtStartup = false;
    std::function<Variant()> application;
    ComPtr<Extensibility> instance;
    ComPtr<IDispatch> object;
};

namespace {

using AddIns = std::vector<std::shared_ptr<AddIn>>;

constexpr IID kExtensibility{0xB65AD801, 0xABAF, 0x11D0, {0xBB, 0x8B, 0x00, 0xA0, 0xC9, 0x0F, 0x27, 0x44}};
constexpr int kLoadAtStartup = 2;
enum ConnectMode { kAfterStartup = 0, kStartup = 1 };
enum DisconnectMode { kHostShutdown = 0, kUserClosed = 1 };

// Calls a method whose last argument is the host's own data, of which there is none.
template <class Method, class... Given>
void Notify(Extensibility& addIn, Method method, Given... given) {
    const Variant custom = Variant::ArrayOf({});
    SAFEARRAY* array = custom.Raw().parray;
    CheckCall((addIn.*method)(given..., &array));
}

void NoteFailure(const AddIn& addIn, const std::function<void()>& step) {
    try {
        step();
    } catch (const Error& error) {
        TheInstruments().escapedErrors.push_back(addIn.progId + L": " + error.Message());
    }
}

void Disconnect(AddIn& addIn, DisconnectMode mode) {
    if (const ComPtr<Extensibility> instance = std::exchange(addIn.instance, nullptr)) {
        NoteFailure(addIn, [&] { Notify(*instance.Get(), &Extensibility::OnDisconnection, mode); });
    }
}

class AddInObject : public AutomationObject {
public:
    explicit AddInObject(std::shared_ptr<AddIn> addIn) : addIn_(std::move(addIn)) {}

    void Connect(ConnectMode mode) {
        ComPtr<Extensibility> instance;
        Check(CreateInstance<IUnknown>(addIn_->progId.c_str())
                  ->QueryInterface(kExtensibility, reinterpret_cast<void**>(instance.GetAddressOf())));
        Notify(*instance.Get(), &Extensibility::OnConnection, addIn_->application().AsObject().Get(), mode, this);
        addIn_->instance = instance;
    }

private:
    bool IsConnected() const { return addIn_->instance.Get() != nullptr; }

    void SetConnected(const Variant& connected) {
        if (!connected.AsBool()) {
            Disconnect(*addIn_, kUserClosed);
        } else if (!IsConnected()) {
            Connect(kAfterStartup);
        }
    }

    const ClassTable& Table() const override {
        using Self = AddInObject;
        static const ClassTable table =
            TableOf<Self>(L"Office.COMAddIn", {office::ComAddIn::kInterface})
                .Property(L"ProgId", [](Self& self) { return self.addIn_->progId; })
                .Property(L"Connect", &Self::IsConnected, &Self::SetConnected)
                .Property(
                    L"Object", [](Self& self) { return self.addIn_->object.Get(); },
                    [](Self& self, const Variant& object) { self.addIn_->object = object.AsObject(); });
        return table;
    }

    std::shared_ptr<AddIn> addIn_;
};

auto Find(const AddIns& addIns, const std::wstring& progId) {
    return std::ranges::find_if(addIns, [&](const auto& addIn) { return EqualsIgnoringCase(addIn->progId, progId); });
}

class AddInsObject : public AutomationObject {
public:
    explicit AddInsObject(AddIns addIns) : addIns_(std::move(addIns)) {}

    std::size_t Count() const { return addIns_.size(); }
    Variant At(int index) const { return New<AddInObject>(addIns_[index]); }
    Variant Named(const std::wstring& progId) const {
        const auto found = Find(addIns_, progId);
        if (found == addIns_.end()) {
            RaiseNoSuchItem();
        }
        return New<AddInObject>(*found);
    }

private:
    const ClassTable& Table() const override {
        static const ClassTable table = TableOf<AddInsObject>(L"Office.COMAddIns").Collection();
        return table;
    }

    AddIns addIns_;
};

}  // namespace

AddInList::AddInList(const std::wstring& program, std::function<Variant()> application) {
    const std::wstring path = L"Software\\Microsoft\\Office\\" + program + L"\\Addins";
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        const auto list = RegistryKey::Open(root, path);
        for (const std::wstring& progId : list ? list->SubkeyNames() : std::vector<std::wstring>()) {
            if (Find(addIns_, progId) == addIns_.end()) {
                const int behaviour =
                    RegistryKey::Open(root, path + L'\\' + progId)->ReadInt(L"LoadBehavior").value_or(0);
                addIns_.push_back(std::make_shared<AddIn>(progId, (behaviour & kLoadAtStartup) != 0, application));
            }
        }
    }
}

AddInList::~AddInList() = default;

void AddInList::Start() {
    for (const auto& addIn : addIns_) {
        if (addIn->loadsAtStartup) {
            NoteFailure(*addIn, [&] {
                MakeComObject<AddInObject>(addIn)->Connect(kStartup);
                Notify(*addIn->instance.Get(), &Extensibility::OnStartupComplete);
            });
        }
    }
}

void AddInList::AddBuiltIn(const std::wstring& progId, IDispatch* object) {
    addIns_.push_back(std::make_shared<AddIn>(progId));
    addIns_.back()->object = object;
}

void AddInList::Shutdown() {
    for (const auto& addIn : std::exchange(addIns_, {})) {
        if (addIn->instance) {
            NoteFailure(*addIn, [&] { Notify(*addIn->instance.Get(), &Extensibility::OnBeginShutdown); });
        }
        Disconnect(*addIn, kHostShutdown);
        addIn->object = nullptr;
    }
}

Variant AddInList::NewCollection() const {
    return New<AddInsObject>(addIns_);
}

}  // namespace qv::standin
