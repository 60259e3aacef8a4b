/*
 * Runs a callback once for each seed of a range, handing it a new Mutator, and makes the seed
 * known however the round ends. An ordinary failure carries it in the trace, while a crash handler
 * prints it and ends the process. The watch is installed before the first round and removed when
 * the loop returns, and the loop tells it the current seed through a static.
 */
#include "faults/uSeededRun.h"

#include <gtest/gtest.h>

#include <csignal>

#include "platform/uText.h"
#include "platform/uWin32.h"

namespace qv::test {
namespace {

constexpr int kMostFailures = 20;

int Setting(const wchar_t* name, int fallback) {
    const wchar_t* text = _wgetenv(name);
    // An unset variable leaves the fallback in force.
    return text == nullptr ? fallback : ParseInt(text).value();
}

// Ends the program at a trap or a failed assertion, with the seed. Wine would swallow one inside a window procedure.
class CrashWatch {
public:
    CrashWatch() {
        std::signal(SIGABRT, [](int) { Die("a failed assertion"); });
    }
    CrashWatch(const CrashWatch&) = delete;
    CrashWatch& operator=(const CrashWatch&) = delete;
    ~CrashWatch() {
        std::signal(SIGABRT, SIG_DFL);
        RemoveVectoredExceptionHandler(handler_);
    }

    // Static because neither a signal handler nor an exception handler is given an object to find
    // it in.
    static inline int seed = 0;

private:
    static void Die(const char* cause) {
        std::printf("MUTATION_SEED=%d ends in %s\n", seed, cause);
        // TerminateProcess does not flush the C streams, so without this the seed could be lost.
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), 3);
    }

    static LONG CALLBACK OnException(EXCEPTION_POINTERS* exception) {
        switch (exception->ExceptionRecord->ExceptionCode) {
            case EXCEPTION_ILLEGAL_INSTRUCTION: Die("undefined behaviour"); break;
            case EXCEPTION_ACCESS_VIOLATION: Die("an access violation"); break;
            case EXCEPTION_STACK_OVERFLOW: Die("a stack overflow"); break;
        }
        // Other codes, C++ exceptions among them, must go on to their own handlers.
        return EXCEPTION_CONTINUE_SEARCH;
    }

    void* handler_ = AddVectoredExceptionHandler(1, OnException);
};

}  // namespace

void ForEachSeed(int usualCount, const std::function<void(Mutator&)>& round) {
    const CrashWatch watch;
    const int first = Setting(L"MUTATION_SEED", 1);
    const int count = Setting(L"MUTATION_COUNT", usualCount);
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int seed = first; seed < first + count; ++seed) {
        SCOPED_TRACE("MUTATION_SEED=" + std::to_string(seed));
        // Returns from the loop once 20 results are recorded, so that one fault does not flood a
        // long run.
        ASSERT_LT(result.total_part_count(), kMostFailures) << "the run ends here";
        CrashWatch::seed = seed;
        // Seeded afresh, so that seed 417 does the same damage with MUTATION_COUNT=1 as in the
        // middle of a run.
        Mutator mutator(seed);
        EXPECT_NO_THROW(round(mutator));
    }
}

}  // namespace qv::test
