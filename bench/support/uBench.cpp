/*
 * Runs one benchmark program and turns its result into an exit code: 0 when every figure kept its
 * limit, 1 when one did not, 2 when an exception such as that of Require ended the run.
 */
#include "bench/support/uBench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

#include "platform/uError.h"
#include "support/uSandbox.h"

namespace qv::bench {

void Report::Line(const std::string& name, double figure, double limit) {
    std::printf("%s\t%.2f\t%g\n", name.c_str(), figure, limit);
    std::fflush(stdout);
    // One figure over its limit fails the program for good, though later lines are still printed.
    // A figure that is not a number fails too, as it compares false.
    passed_ = passed_ && figure <= limit;
}

void Require(bool holds, const wchar_t* what) {
    if (!holds) {
        throw Error(what);
    }
}

double Seconds(const std::function<void()>& work, const std::function<void()>& prepare, int runs) {
    double shortest = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        if (prepare) {
            prepare();
        }
        const auto start = std::chrono::steady_clock::now();
        work();
        shortest = std::min(shortest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return shortest;
}

}  // namespace qv::bench

int main() {
    OleInitialize(nullptr);
    try {
        const qv::test::Sandbox sandbox;
        qv::bench::Report report;
        qv::bench::Run(report);
        return report.Passed() ? 0 : 1;
    } catch (...) {
        std::fprintf(stderr, "%s\n", qv::CurrentError().what());
        return 2;
    }
}
