#pragma once

namespace plumora {

/// The game's channel plan: each mixer channel, from 1, by the names of what it carries. A sound cuts off
/// whatever played on its channel, and that is the only arbitration there is; sounds on different channels
/// mix. So where two names stand for one number, each of those sounds cuts the other, and that is meant.
/// Channels 7, 23 and 32 to 40 carry nothing. docs/architecture.md shows the plan as a table, with what else
/// stops each.
enum class Channel {
    MenuMusic = 1,
    BassLayer = 2,
    TriangleLayer = 3,
    /// The first balloon count cuts the instrument layer, which is silent by then; the layers start afresh.
    InstrumentLayer = 4,
    FirstBalloonCount = InstrumentLayer,
    SecondBalloonCount = 5,
    DrumsLayer = 6,

    /// The rating window's buttons and the parental gate's keys.
    DialogClick = 8,

    // The number voices go round 9 to 19 (`pickVoices`, `operandVoices`), and so share each of these
    // channels with the sounds named there.
    EquationSign = 9,
    FirstNumberVoice = EquationSign,
    PracticeClap = 10,
    /// Neither answer at the parents' gate has a sound of its own, but each silences this channel.
    GateAnswer = PracticeClap,
    VictoryMusic = 11,
    /// The hundreds word of a number above 100, and 900 ms later the rest of it.
    Hundreds = VictoryMusic,
    PracticePraise = VictoryMusic,
    LastPickVoice = VictoryMusic,
    /// The name of a menu button as it is focused or pressed, and the play button's call.
    ButtonName = 12,
    SpokenScore = ButtonName,
    PeekHop = ButtonName,
    PracticeMastered = ButtonName,
    PairBurst = 13,
    /// The words after a spoken score.
    ScoreWords = PairBurst,
    PracticeCardFlies = PairBurst,
    PairHop = 14,
    QuizCardTurn = PairHop,
    PracticeMovesLeft = PairHop,
    /// The clap or the amazed crowd at a level's last pair, and the crowd before a celebration.
    LevelCheer = 15,
    /// The confetti of the quiz, the speed challenge and the score screen.
    DrillBurst = LevelCheer,
    SpeedChime = LevelCheer,
    PracticeMovesRight = LevelCheer,
    QuizHop = 16,
    /// The praise of the quiz and of the speed challenge.
    DrillPraise = QuizHop,
    PracticeCardTurn = QuizHop,
    /// The names of the match and mode buttons, and of range buttons when they are pressed.
    ChoiceName = QuizHop,
    HintCard = 17,
    PracticeCardReturns = HintCard,
    PileLaidOut = 18,
    OperandVoicesReturn = PileLaidOut,
    FirstWrongBuzz = 19,
    QuizTimeUpVoice = FirstWrongBuzz,
    /// A tick waits while this channel sounds, instead of cutting what plays there.
    CountUpTick = FirstWrongBuzz,
    LastNumberVoice = FirstWrongBuzz,

    /// A card of the matching game or of the speed challenge turns.
    CardTurn = 20,
    CountUpBurst = CardTurn,
    QuizTimeOutBuzz = CardTurn,
    SecondWrongBuzz = CardTurn,
    /// The clap of the quiz and of the speed challenge.
    DrillClap = 21,
    SpeedWhistle = DrillClap,
    LevelPraise = DrillClap,
    PopTheBalloons = 22,
    Instructions = 24,
    /// Silenced at once when the balloons are done, so that the next instructions begin at full volume.
    DrumRoll = Instructions,
    DrumFinish = 25,
    Ready = DrumFinish,
    Applause = 26,
    Go = Applause,
    EndScreenVoice = 27,
    MenuClick = 29,
    FirstCursorMove = 30,
    FirstBalloonPop = FirstCursorMove,
    SecondCursorMove = 31,
    SecondBalloonPop = SecondCursorMove,
};

/// The channels from `first` to `last`, which sounds of one kind take by turns, so that each rings on under
/// the next of its kind.
struct ChannelSpan {
    Channel first;
    Channel last;
};

/// A picked number, and the number voices' home.
inline constexpr ChannelSpan pickVoices{Channel::FirstNumberVoice, Channel::LastPickVoice};
/// An operand of a spoken equation: it climbs from where the picks left off, and then goes round 18 and 19.
inline constexpr ChannelSpan operandVoices{Channel::OperandVoicesReturn, Channel::LastNumberVoice};
inline constexpr ChannelSpan cursorMoves{Channel::FirstCursorMove, Channel::SecondCursorMove};
inline constexpr ChannelSpan balloonPops{Channel::FirstBalloonPop, Channel::SecondBalloonPop};
inline constexpr ChannelSpan balloonCounts{Channel::FirstBalloonCount, Channel::SecondBalloonCount};
inline constexpr ChannelSpan wrongBuzzes{Channel::FirstWrongBuzz, Channel::SecondWrongBuzz};

/// Names the channel of the next sound of a kind. After each, it moves on by one, and from a span's last
/// channel, or from beyond it, back to its first. It starts at the first channel of its own span, and one
/// counter may also move by another span: the number voices of picks and of operands share one.
class ChannelCounter {
public:
    constexpr explicit ChannelCounter(ChannelSpan span) : span_(span), current_(span.first) {}

    Channel current() const { return current_; }
    void step() { step(span_); }
    void step(ChannelSpan span) {
        current_ = current_ < span.last ? Channel{static_cast<int>(current_) + 1} : span.first;
    }
    /// The current channel; then the counter steps.
    Channel take() {
        const Channel channel = current_;
        step();
        return channel;
    }

private:
    ChannelSpan span_;
    Channel current_;
};

}  // namespace plumora
