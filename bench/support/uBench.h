// The frame of a benchmark program. It has a COM apartment and a sandbox, and fails when a figure is over its limit.
#pragma once

#include <functional>
#include <string>

namespace qv::bench {

class Report {
public:
    // Prints the name, the figure and the limit, tab-separated.
    void Line(const std::string& name, double figure, double limit);
    bool Passed() const { return passed_; }

private:
    bool passed_ = true;
};

// Each benchmark program defines this.
void Run(Report& report);

// Ends the program with that text when what is measured is not what was meant.
void Require(bool holds, const wchar_t* what);

// The shortest of several runs of `work`, in seconds. `prepare` runs before each and is not timed.
double Seconds(const std::function<void()>& work, const std::function<void()>& prepare = {}, int runs = 5);

}  // namespace qv::bench
