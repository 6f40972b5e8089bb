/*
 * Answers each line of standard input with one line of JSON until the input ends.
 */
#include <iostream>
#include <string>

#include "app/app.h"
#include "app/options.h"
#include "drive/driver.h"

int main(int argc, char** argv) {
    using namespace plumora;
    return runProgram(argc, argv, HostKind::Headless, [](const Options& options) {
        HeadlessHost host{options.platform, options.epoch};
        App app{host.platform(), options.version, options.settings};
        Driver driver{host, [&app] {
                          return GameStatus{std::string{nameOf(app.currentState())}, app.buttonsActive()};
                      }};
        // std::endl flushes each answer, so a caller on a pipe can wait for it before sending the
        // next command.
        for (std::string line; std::getline(std::cin, line);) std::cout << driver.execute(line) << std::endl;
    });
}
