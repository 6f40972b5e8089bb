/*
 * Builds a window host and the app on its platform, then runs the host; runProgram supplies the
 * exit status.
 */
#include "app/app.h"
#include "app/options.h"
#include "platform/host/window_host.h"

int main(int argc, char** argv) {
    using namespace plumora;
    return runProgram(argc, argv, HostKind::Window, [](const Options& options) {
        WindowHost host{options.platform};
        App app{host.platform(), options.version, options.settings};
        host.run();
    });
}
