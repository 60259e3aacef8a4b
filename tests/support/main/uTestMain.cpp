// The start of every test program: a desktop and a COM apartment, and a sandbox of its own for each test.
#include <gmock/gmock.h>

#include <cstdio>
#include <optional>

#include "platform/uWin32.h"
#include "support/uDialogDriver.h"
#include "support/uSandbox.h"

namespace {

class SandboxPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { sandbox_.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { sandbox_.reset(); }

    std::optional<qv::test::Sandbox> sandbox_;
};

// A dialog that a test did not expect fails that test instead of waiting for a click.
class DialogDriverPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { driver_.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { driver_.reset(); }

    std::optional<qv::test::DialogDriver> driver_;
};

// Programs on one desktop take the focus, the cursor and open menus from each other.
bool MoveToOwnDesktop() {
    const std::wstring name = L"tests-" + std::to_wstring(GetCurrentProcessId());
    return SetThreadDesktop(CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr));
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxPerTest);
    testing::UnitTest::GetInstance()->listeners().Append(new DialogDriverPerTest);
    qv::test::DialogDriver::OnProblem = [](const std::wstring& problem) { ADD_FAILURE() << problem; };
    if (!MoveToOwnDesktop()) {
        std::fputs("cannot make a desktop for the tests\n", stderr);
        return 1;
    }
    OleInitialize(nullptr);
    const int status = RUN_ALL_TESTS();
    OleUninitialize();
    return status;
}
