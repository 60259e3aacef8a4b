// What ships in dist/, installed and removed as an administrator would.
#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "platform/uGuard.h"
#include "platform/uModule.h"
#include "platform/uRegistry.h"
#include "shared/uGlobalOmbrinConst.h"
#include "support/uDialogDriver.h"
#include "support/uReportBuilder.h"
#include "support/uSampleServer.h"
#include "support/uSandbox.h"
#include "support/uWordDriver.h"

#include <imagehlp.h>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* kAddInEntry = L"Software\\Microsoft\\Office\\Word\\Addins\\Quillmark.Quillmark";
// Paths below HKEY_CLASSES_ROOT. The names double as the list of shipped libraries for the checks
// of files and for registering.
const std::map<std::wstring, std::wstring> kServerKeys{
    {L"Quillmark.dll", L"CLSID\\{738489E0-B19C-4E76-ACCB-C977902AFD93}\\InprocServer32"},
    {L"Ravelink.dll", L"CLSID\\{0326AF68-B98D-4076-B7ED-565FC78711B8}\\InprocServer32"},
    {L"QVTools.dll", L"CLSID\\{5B07B2DB-ADEB-497B-AD64-73B38756DF45}\\InprocServer32"},
};

// The type libraries of the libraries that we ship.
const std::map<std::wstring, std::wstring> kTypeLibraries{
    {L"Quillmark.dll", L"{46725E42-C42C-49F5-8051-84F550CFC1CD}"},
    {L"Ravelink.dll", L"{5FD3EBE4-F952-4377-90CD-081C708DECF2}"},
    {L"QVTools.dll", L"{3D9A7C14-52E8-4B06-A1F3-7E60C2B85D47}"},
};
// Registered for Quillmark.dll on a bare machine, yet listed among the shared interfaces below,
// because an entry that another program made has to stay.
constexpr const wchar_t* kPlanningExtension = L"{8BE1EEBC-9FE3-4CC3-8B78-66AE4C41892D}";
constexpr const wchar_t* kRavelinkInterface = L"{5E942C57-E865-4237-AEC8-BEA703890F27}";
// Interfaces that our libraries describe and that Office, the planning system or its tools may have registered.
constexpr const wchar_t* kSharedInterfaces[] = {L"{B65AD801-ABAF-11D0-BB8B-00A0C90F2744}", kPlanningExtension,
                                                L"{6F1C0B52-7D34-4E8A-9B61-2C5A8E47D913}",
                                                L"{A76B33A9-C507-4ADD-8707-6E2CF2ECD710}"};

// Takes the command by value because CreateProcessW may write into the buffer of its command line.
DWORD ExitCodeOf(std::wstring command) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // A command that cannot start throws, so it is not mistaken for one that ran and returned a
    // code.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        ThrowLastError();
    }
    DWORD code = 0;
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

// No key gives an empty path. A key without a default value throws instead, because that is a
// broken registration and not an absent one.
std::wstring RegisteredPath(const std::wstring& library) {
    const auto key = RegistryKey::Open(HKEY_CLASSES_ROOT, kServerKeys.at(library));
    return key ? key->ReadString(L"").value() : L"";
}

// Here a missing key and a missing value both count as no library.
std::wstring RegisteredLibrary(const std::wstring& iid) {
    const auto key = RegistryKey::Open(HKEY_CLASSES_ROOT, L"Interface\\" + iid + L"\\TypeLib");
    return key ? key->ReadString(L"").value_or(L"") : L"";
}

// Nor any interface key that one of them wrote.
void ExpectNoTypeLibraryOfOurs() {
    // The shared interfaces must be gone as whole keys. For Ravelink's own interface, below, only
    // the link to a type library is checked.
    for (const wchar_t* iid : kSharedInterfaces) {
        EXPECT_FALSE(RegistryKey::Open(HKEY_CLASSES_ROOT, L"Interface\\" + std::wstring(iid))) << iid;
    }
    EXPECT_EQ(RegisteredLibrary(kRavelinkInterface), L"");
    for (const auto& [name, library] : kTypeLibraries) {
        EXPECT_FALSE(RegistryKey::Open(HKEY_CLASSES_ROOT, L"TypeLib\\" + library)) << name;
    }
}

// Every key and string value below a key of the classes, by its path.
std::map<std::wstring, std::wstring> ClassesBelow(const std::wstring& path) {
    std::map<std::wstring, std::wstring> values;
    const auto key = RegistryKey::Open(HKEY_CLASSES_ROOT, path);
    if (key) {
        // The key itself gets an entry, so an empty key differs from a missing one, which yields
        // an empty map. A value is stored under its key's path, " = " and its name, as in
        // "...\TypeLib = Version" for 2.5.
        values.emplace(path, L"");
        for (const std::wstring& name : key->ValueNames()) {
            values.emplace(path + L" = " + name, key->ReadString(name).value());
        }
        for (const std::wstring& subkey : key->SubkeyNames()) {
            values.merge(ClassesBelow(path + L'\\' + subkey));
        }
    }
    return values;
}

// The names of what a library imports, by the name of the library that it takes them from.
std::map<std::string, std::vector<std::string>> ImportsOf(const fs::path& library) {
    // Maps the file and reads its import table without running any of its code. The strings are
    // copied into the result, which therefore outlives the mapping.
    LOADED_IMAGE image{};
    Check(MapAndLoad(library.string().c_str(), nullptr, &image, TRUE, TRUE) ? S_OK : E_FAIL);
    const Finally unload([&] { UnMapAndLoad(&image); });
    // The table holds addresses as they would be after loading, while the file is mapped as it
    // lies on disk. Each address has to be translated through the section headers before use.
    const auto at = [&](DWORD address) {
        return ImageRvaToVa(image.FileHeader, image.MappedAddress, address, nullptr);
    };

    std::map<std::string, std::vector<std::string>> imports;
    const DWORD table = image.FileHeader->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    // A descriptor without a name ends the table; no count is stored.
    for (auto* source = static_cast<IMAGE_IMPORT_DESCRIPTOR*>(at(table)); source->Name != 0; ++source) {
        std::string name = static_cast<char*>(at(source->Name));
        // Lowers the name in place, so that "KERNEL32.dll" and "kernel32.dll" fall under one key
        // and the checks can use lower case.
        auto& functions = imports[CharLowerA(name.data())];
        // The entries are read as 32 bits wide, the layout of a 32-bit library, and a zero ends
        // them.
        for (auto* entry = static_cast<DWORD*>(at(source->OriginalFirstThunk)); *entry != 0; ++entry) {
            // A two-byte hint precedes each imported name.
            functions.emplace_back(static_cast<char*>(at(*entry)) + sizeof(WORD));
        }
    }
    return imports;
}

std::wstring FileVersionOf(const fs::path& library) {
    // The size is 0 for a file without a version resource. The query then fails, and the result is
    // an empty string.
    std::vector<char> resource(GetFileVersionInfoSizeW(library.c_str(), nullptr));
    void* version = nullptr;
    UINT length = 0;
    // version points into the resource buffer, so the return statement copies the text before the
    // buffer is released. Only the strings under language 0419 with the Unicode code page are
    // looked up.
    const bool found = GetFileVersionInfoW(library.c_str(), 0, resource.size(), resource.data()) &&
                       VerQueryValueW(resource.data(), L"\\StringFileInfo\\041904B0\\FileVersion", &version, &length);
    return found ? static_cast<wchar_t*>(version) : L"";
}

TEST(Dist, TheLibrariesCarryTheVersionAndNeedOnlyWindows) {
    for (const auto& [name, key] : kServerKeys) {
        const fs::path library = fs::path(DIST_DIR) / name;
        EXPECT_EQ(FileVersionOf(library), GetAddinVersion()) << name;

        const auto imports = ImportsOf(library);
        // Checks the names of the libraries only. Anything outside this list would have to be
        // shipped too.
        EXPECT_THAT(imports,
                    testing::Each(testing::Key(testing::AnyOf(
                        "advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll",
                        "ole32.dll", "oleaut32.dll", "secur32.dll", "shell32.dll", "user32.dll"))));
        // The toolchain's own libraries would bring this in, and Windows XP lacks it.
        EXPECT_THAT(imports.at("kernel32.dll"), testing::Not(testing::Contains("GetTickCount64"))) << name;
    }
}

// Each test installs from its own copy of DIST_DIR, so it can delete files there and tell its
// registrations from others by their path.
class Install : public testing::Test {
protected:
    Install() { fs::copy(DIST_DIR, folder); }

    // The other tests need the libraries of this build again.
    ~Install() override {
        // The scripts change the registry of the whole machine. This takes out the add-in's entry
        // and registers the libraries that lie beside the running program, whatever state the test
        // ended in.
        DeleteRegistryTree(HKEY_LOCAL_MACHINE, kAddInEntry);
        for (const auto& [name, key] : kServerKeys) {
            ExitCodeOf(L"regsvr32 /s \"" + (fs::path(ModulePath()).parent_path() / name).wstring() + L'"');
        }
    }

    DWORD RunScript(const wchar_t* name) const {
        // The word call keeps the quoted path from coming first after /c, where cmd may strip the
        // quotes. The folder's name has blanks, so the quotes must survive.
        return ExitCodeOf(L"cmd /c call \"" + (folder / name).wstring() + L'"');
    }

    // A library that an earlier test loaded may still hold that test's folder.
    const fs::path folder = fs::path(SandboxPath(L"Мои программы ")) +=
        testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(Install, OnABareMachineWordRefreshesAReportUntilTheAddInIsRemoved) {
    // Makes the bare machine by removing earlier registrations. It also shows that the script
    // succeeds from a folder that was never installed.
    ASSERT_EQ(RunScript(L"uninstall.cmd"), 0U);
    for (const auto& [name, key] : kServerKeys) {
        EXPECT_EQ(RegisteredPath(name), L"");
    }
    ExpectNoTypeLibraryOfOurs();

    ASSERT_EQ(RunScript(L"install.cmd"), 0U);
    for (const auto& [name, key] : kServerKeys) {
        // Comparing the full path shows that the libraries run from this copy and not from the
        // build folder.
        EXPECT_EQ(RegisteredPath(name), (folder / name).wstring());
    }
    for (const auto& [name, library] : kTypeLibraries) {
        const auto path = RegistryKey::Open(HKEY_CLASSES_ROOT, L"TypeLib\\" + library + L"\\1.0\\0\\win32");
        EXPECT_EQ(path ? path->ReadString(L"") : std::nullopt, (folder / name).wstring());
    }
    // A task system in another process reaches the add-in through this.
    EXPECT_EQ(RegisteredLibrary(kPlanningExtension), kTypeLibraries.at(L"Quillmark.dll"));
    EXPECT_EQ(RegisteredLibrary(kRavelinkInterface), kTypeLibraries.at(L"Ravelink.dll"));
    // To Office, 3 means that the add-in is connected and loads when Word starts.
    EXPECT_EQ(RegistryKey::Open(HKEY_LOCAL_MACHINE, kAddInEntry).value().ReadInt(L"LoadBehavior"), 3);
    {
        SampleServer server;
        server.StoreConnectionSettings();
        server.Data().SetFigure(sample::kBudgetCube, sample::kPlan, {{sample::kPeriod, {L"2008"}}}, 1234.5);
        DialogDriver dialogs;
        // Expected before Word starts, because the add-in asks for the connection while a command
        // is running.
        dialogs.Expect(L"Соединение с сервером", [](const ShownDialog& dialog) { dialog.Press(L"OK"); });
        const WordDriver word(AddIn::Quillmark);
        const word::Document document = word.NewDocument();
        ReportBuilder report(server, document);
        report.Indicator({.name = L"План", .filters = {{sample::kPeriod, {L"2008"}}}});
        report.Store();
        word.Press(L"Обновить");
        // The stored 1234.5 must arrive as formatted text, with a no-break space between the
        // thousands and two decimals.
        EXPECT_EQ(word.Text(document), L"1\u00A0234,50");
    }

    ASSERT_EQ(RunScript(L"uninstall.cmd"), 0U);
    EXPECT_FALSE(RegistryKey::Open(HKEY_LOCAL_MACHINE, kAddInEntry));
    ExpectNoTypeLibraryOfOurs();
}

TEST_F(Install, InterfacesThatAnotherLibraryRegisteredStayAsTheyWere) {
    ASSERT_EQ(RunScript(L"uninstall.cmd"), 0U);
    // Uninstalling is meant to leave these foreign keys, so the test has to delete them itself.
    // Otherwise a later ExpectNoTypeLibraryOfOurs would find them.
    const Finally forget([] {
        for (const wchar_t* iid : kSharedInterfaces) {
            DeleteRegistryTree(HKEY_CLASSES_ROOT, L"Interface\\" + std::wstring(iid));
        }
    });
    // Takes a snapshot of all four interfaces. Their paths differ, so the merge drops nothing.
    const auto shared = [] {
        std::map<std::wstring, std::wstring> now;
        for (const wchar_t* iid : kSharedInterfaces) {
            now.merge(ClassesBelow(L"Interface\\" + std::wstring(iid)));
        }
        return now;
    };
    for (const wchar_t* iid : kSharedInterfaces) {
        const std::wstring key = L"Interface\\" + std::wstring(iid);
        RegistryKey::Create(HKEY_CLASSES_ROOT, key).WriteString(L"", L"Чужой");
        // This is the standard marshaller of OLE Automation, which finds an interface's
        // description through the TypeLib key. Overwriting that key would thus break the other
        // program's calls between processes.
        RegistryKey::Create(HKEY_CLASSES_ROOT, key + L"\\ProxyStubClsid32")
            .WriteString(L"", L"{00020424-0000-0000-C000-000000000046}");
        const auto library = RegistryKey::Create(HKEY_CLASSES_ROOT, key + L"\\TypeLib");
        // An identifier and a version that none of our libraries use, so an overwritten value
        // shows up in the comparison.
        library.WriteString(L"", L"{0E3C53D4-2B5A-4C8F-9D1E-6A7B8C9D0E1F}");
        library.WriteString(L"Version", L"2.5");
    }
    const auto foreign = shared();

    ASSERT_EQ(RunScript(L"install.cmd"), 0U);
    // Proves that the installation took place; the unchanged interfaces below would mean nothing
    // if it had not.
    EXPECT_EQ(RegisteredPath(L"QVTools.dll"), (folder / L"QVTools.dll").wstring());
    EXPECT_EQ(shared(), foreign);
    // This interface is not a shared one, so it is registered as usual even while the others are
    // left alone.
    EXPECT_EQ(RegisteredLibrary(kRavelinkInterface), kTypeLibraries.at(L"Ravelink.dll"));
    ASSERT_EQ(RunScript(L"uninstall.cmd"), 0U);
    EXPECT_EQ(shared(), foreign);
}

TEST_F(Install, AnotherToolsLibraryIsLeftAloneAndAFailureIsReported) {
    // Puts a foreign path where QVTools.dll would register itself. Both scripts must succeed and
    // still leave that path alone.
    RegistryKey::Create(HKEY_CLASSES_ROOT, kServerKeys.at(L"QVTools.dll")).WriteString(L"", L"C:\\Other.dll");
    for (const wchar_t* script : {L"install.cmd", L"uninstall.cmd"}) {
        EXPECT_EQ(RunScript(script), 0U);
        EXPECT_EQ(RegisteredPath(L"QVTools.dll"), L"C:\\Other.dll");
    }

    // With a library missing, the script must return 1 and leave no add-in entry, so that Word
    // does not try to load half an installation. The loop above ended with an uninstall, so no
    // earlier entry can blur this check.
    fs::remove(folder / L"Ravelink.dll");
    EXPECT_EQ(RunScript(L"install.cmd"), 1U);
    EXPECT_FALSE(RegistryKey::Open(HKEY_LOCAL_MACHINE, kAddInEntry));
}

}  // namespace
}  // namespace qv::test
