/*
 * Looks up the benchmark named by the single argument, runs it and turns the outcome into an exit
 * status: 0 when every figure met its limit, 1 when one missed, 2 for a wrong call or an
 * exception.
 */
#include <iostream>
#include <map>
#include <string_view>

#include "bench/benchmarks.h"

/// Runs one benchmark, since each needs a fresh process. scripts/bench runs them all.
int main(int argc, char** argv) try {
    using namespace plumora;
    // The launch entry is the child process of start; it reports no figure, so it ends with 0.
    const std::map<std::string_view, void (*)(Report&)> benchmarks{
        {"decks", measureDecks},        {"start", measureFirstFrame}, {"sounds", measureSoundStart},
        {"scene", measureBusiestScene}, {"ticks", measureTicks},      {"rest", measureRest},
        {"memory", measureMemory},      {"launch", showFirstFrame}};
    const auto chosen = benchmarks.find(argc == 2 ? argv[1] : "");
    if (chosen == benchmarks.end()) {
        std::cerr << "usage: plumora-bench decks|start|sounds|scene|ticks|rest|memory\n";
        return 2;
    }
    Report report;
    chosen->second(report);
    return report.allMet() ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << "plumora-bench: " << failure.what() << '\n';
    return 2;
}
