#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace plumora {

/// Prints figures, one a line, beside the limits that they must stay under.
class Report {
public:
    void figure(const std::string& what, double value, double limit, const char* unit) {
        const bool met = value < limit;
        std::printf("%-6s %8.2f %-3s (under %3g)  %s\n", met ? "ok" : "MISSED", value, unit, limit,
                    what.c_str());
        std::fflush(stdout);  // Long runs show each figure as it comes.
        allMet_ = allMet_ && met;
    }

    bool allMet() const { return allMet_; }

private:
    bool allMet_ = true;
};

/// Real time, in milliseconds.
class Stopwatch {
public:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start() const { return start_; }
    double elapsedMs() const {
        return std::chrono::duration<double, std::milli>{Clock::now() - start_}.count();
    }

private:
    Clock::time_point start_ = Clock::now();
};

}  // namespace plumora
