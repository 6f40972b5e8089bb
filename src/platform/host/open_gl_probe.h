#pragma once

#include <string>

namespace plumora {

/// Finds out, in a process of its own, which OpenGL renderer a window would get. Loading a driver costs tens
/// of megabytes that are never given back, and the game may not use it in the end.
class OpenGlProbe {
public:
    /// Starts the probe. Call it before SDL starts its video, which is not to be shared with a child.
    OpenGlProbe();
    OpenGlProbe(const OpenGlProbe&) = delete;
    OpenGlProbe& operator=(const OpenGlProbe&) = delete;
    ~OpenGlProbe();

    /// The renderer's name in lower case, such as "llvmpipe (llvm 15.0.6, 256 bits)"; empty without OpenGL.
    /// Waits for the probe.
    const std::string& renderer();

private:
    void finish();

    int child_ = -1;
    int answer_ = -1;  ///< The end of the pipe that the child writes to.
    std::string renderer_;
};

}  // namespace plumora
