// The start of every test program: a COM apartment, and a sandbox of its own for each test.
#include <gmock/gmock.h>

#include <optional>

#include "platform/uWin32.h"
#include "support/uSandbox.h"

namespace {

class SandboxPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { sandbox_.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { sandbox_.reset(); }

    std::optional<qv::test::Sandbox> sandbox_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxPerTest);
    OleInitialize(nullptr);
    const int status = RUN_ALL_TESTS();
    OleUninitialize();
    return status;
}
