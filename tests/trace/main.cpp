// plumora-trace: what random play shows and sounds like, written down seed by seed, so that two builds of the
// game can be compared. Each seed is the soak's: a device, an edition and ten minutes of a child's play. At
// every step its trace has the screen, whether input is taken, the sounds heard with their channels and
// times, the links and alerts, the names on the screen when they change, a fingerprint of where everything
// is, and what each channel is sounding.
//
// Run it through scripts/trace, which builds it and plays the seeds side by side on all the cores it may use:
//   scripts/trace record FOLDER [FIRST-LAST]   writes FOLDER/seed-NNN.trace for seeds 1-300, or those given
//   scripts/trace compare BEFORE AFTER         for each seed in BEFORE, the first line where AFTER differs
// So, to check a change: record on the commit before it, record on the change, and compare the two folders.
// The program itself takes `record FOLDER SEED...` and `compare BEFORE AFTER`.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "soak/child.h"
#include "soak/setups.h"

namespace plumora {
namespace {

namespace fs = std::filesystem;

constexpr const char* usage =
    "usage: plumora-trace record FOLDER SEED...\n"
    "       plumora-trace compare BEFORE AFTER\n";

fs::path traceFile(const fs::path& folder, int seed) {
    std::ostringstream name;
    name << "seed-" << std::setw(3) << std::setfill('0') << seed << ".trace";
    return folder / name.str();
}

void record(const fs::path& folder, int seed) {
    std::ofstream out{traceFile(folder, seed)};
    out << "seed " << seed << ": " << describe(setupFor(seed)) << '\n';
    Player player{setupFor(seed)};
    Trace trace{player, out};
    try {
        Child{player, seed, &trace}.playFor(playTime);
    } catch (const std::exception& error) {
        trace.broke(error.what());
    }
}

std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in{file};
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
    return lines;
}

/// The last step at or before that line, which says when and where the difference lies.
std::string stepBefore(const std::vector<std::string>& lines, std::size_t line) {
    for (std::size_t index = std::min(line, lines.size()); index-- > 0;) {
        if (lines[index].starts_with("step ") || lines[index].starts_with("launch ")) return lines[index];
    }
    return "the start";
}

std::string lineOr(const std::vector<std::string>& lines, std::size_t line) {
    return line < lines.size() ? lines[line] : "(the trace has ended)";
}

/// False when they differ; then says how, at the first line that does.
bool compareSeed(const fs::path& before, const fs::path& after) {
    if (!fs::exists(after)) {
        std::cout << before.filename().string() << ": not recorded after\n";
        return false;
    }
    const std::vector<std::string> was = linesOf(before);
    const std::vector<std::string> is = linesOf(after);
    const auto [first, other] = std::mismatch(was.begin(), was.end(), is.begin(), is.end());
    if (first == was.end() && other == is.end()) return true;
    const auto line = static_cast<std::size_t>(first - was.begin());
    std::cout << lineOr(was, 0) << "\n  line " << line + 1 << ", after " << stepBefore(was, line)
              << "\n  before: " << lineOr(was, line) << "\n  after:  " << lineOr(is, line) << '\n';
    return false;
}

int compare(const fs::path& before, const fs::path& after) {
    std::vector<fs::path> seeds;
    for (const fs::directory_entry& entry : fs::directory_iterator{before}) {
        if (entry.path().extension() == ".trace") seeds.push_back(entry.path());
    }
    std::ranges::sort(seeds);
    const auto same = std::ranges::count_if(
        seeds, [&after](const fs::path& seed) { return compareSeed(seed, after / seed.filename()); });
    std::cout << same << " of " << seeds.size() << " seeds are the same\n";
    return same == std::ssize(seeds) && !seeds.empty() ? 0 : 1;
}

}  // namespace
}  // namespace plumora

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() >= 3 && words[0] == "record") {
        std::filesystem::create_directories(words[1]);
        for (auto seed = words.begin() + 2; seed != words.end(); ++seed)
            plumora::record(words[1], std::stoi(*seed));
        return 0;
    }
    if (words.size() == 3 && words[0] == "compare") return plumora::compare(words[1], words[2]);
    std::cerr << plumora::usage;
    return 2;
}
