/*
 * Forks a child that opens a hidden OpenGL window, writes the renderer's name into a pipe and
 * exits. The parent goes on at once and collects the name when asked, or at the latest on
 * destruction. A probe that cannot start, or finds no OpenGL, yields an empty name.
 */
#include "platform/host/open_gl_probe.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plumora {
namespace {

std::string currentRenderer() {
    constexpr unsigned rendererName = 0x1F01;  // GL_RENDERER
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(rendererName)) : nullptr;
    return name ? name : "";
}

/// What the child does; it never returns.
[[noreturn]] void probe(int answer) {
    std::string name;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (window && SDL_GL_CreateContext(window)) name = currentRenderer();
    }
    // `write` may take only part of the name, so the rest is offered again.
    for (std::size_t written = 0; written < name.size();) {
        const ssize_t step = write(answer, name.data() + written, name.size() - written);
        if (step <= 0) break;
        written += static_cast<std::size_t>(step);
    }
    _exit(0);  // Without the parent's handlers, and without SDL's, which would tidy the parent's windows.
}

}  // namespace

OpenGlProbe::OpenGlProbe() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return;
    child_ = fork();
    if (child_ == 0) {
        close(ends[0]);
        probe(ends[1]);
    }
    // The parent's copy of the writing end must go, or `read` would never see the end of the data
    // once the child exits.
    close(ends[1]);
    if (child_ < 0) {
        close(ends[0]);
        return;
    }
    answer_ = ends[0];
}

OpenGlProbe::~OpenGlProbe() {
    finish();
}

const std::string& OpenGlProbe::renderer() {
    finish();
    return renderer_;
}

void OpenGlProbe::finish() {
    // Below 0 there is no pipe, or its answer has been read, so a repeated call such as the
    // destructor's does nothing.
    if (answer_ < 0) return;
    std::array<char, 256> buffer{};
    for (;;) {
        const ssize_t got = read(answer_, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        renderer_.append(buffer.data(), static_cast<std::size_t>(got));
    }
    close(answer_);
    answer_ = -1;
    // Reaps the child, which would otherwise remain as a zombie.
    waitpid(child_, nullptr, 0);
    std::ranges::transform(renderer_, renderer_.begin(), [](unsigned char c) { return std::tolower(c); });
}

}  // namespace plumora
