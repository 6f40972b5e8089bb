#pragma once

#include <array>
#include <optional>

#include "platform/core/duration.h"
#include "platform/display/node.h"

namespace plumora {

enum class Ease { Linear, InExpo, OutExpo };

/// Where a display object is to go, and how. Properties that are left out stay as they are.
struct Tween {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;  ///< Both axes; `xScale` and `yScale` override it.
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    Duration time = 700ms;
    Duration delay{};
    Ease ease = Ease::OutExpo;
};

/// A tween under way: it moves the properties it holds from where it found them to their goals.
class Motion {
public:
    /// Reads the start values from `target`.
    Motion(Node target, const Tween& tween, Duration startsAt);

    const Node& target() const { return target_; }
    /// Lets go of the properties that `later` moves.
    void yieldTo(const Motion& later);
    void moveTo(Duration now) const;

private:
    enum Property { X, Y, XScale, YScale, Rotation, Alpha, PropertyCount };
    using Values = std::array<double, PropertyCount>;

    Values read() const;

    Node target_;
    Values from_;
    std::array<std::optional<double>, PropertyCount> to_;
    Duration startsAt_;
    Duration time_;
    Ease ease_;
};

}  // namespace plumora
