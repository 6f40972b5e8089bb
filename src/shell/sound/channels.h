#pragma once

namespace plumora {

/// A mixer channel, from 1. A sound cuts off whatever played on its channel, and that is the only arbitration
/// there is. Music and rotating channels are named here; other sounds give theirs where they are played.
enum class Channel {
    MenuMusic = 1,
    Bass = 2,
    Triangle = 3,
    Instrument = 4,
    Drums = 6,
    DialogClick = 8,
    VictoryMusic = 11,
    Instructions = 24,
    Applause = 26,
    Click = 29,
};

/// Two neighbouring channels used by turns, so that a sound can ring on under the next of its kind.
class ChannelPair {
public:
    constexpr explicit ChannelPair(int first) : first_(first) {}

    Channel current() const { return Channel{first_ + turn_}; }
    /// The current channel; then it is the other one's turn.
    Channel take() {
        const Channel channel = current();
        turn_ = 1 - turn_;
        return channel;
    }

private:
    int first_;
    int turn_ = 0;
};

}  // namespace plumora
