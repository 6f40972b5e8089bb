
#include "platform/audio/mixer_fixture.h"

namespace plumora {
namespace {

/// The highest level from `from` up to `to`.
float peak(const Samples& samples, Duration from, Duration to) {
    float highest = 0;
    for (std::size_t i = framesIn(from); i < framesIn(to); ++i)
        highest = std::max(highest, std::abs(samples.at(i)));
    return highest;
}

/// The largest jump from one sample to the next: a click shows as one that the tone itself does not have.
float steepestStep(const Samples& samples) {
    float steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    return steepest;
}

/// A 16-bit stereo WAV file with `samples` on both sides, whose data ends in half a frame.
std::string stereoWithHalfAFrameMore(const Samples& samples) {
    std::string bytes;
    const auto add = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 4 + 2);
    bytes += "RIFF";
    add(dataBytes + 36, 4);
    bytes += "WAVEfmt ";
    for (const auto& [value, size] : {std::pair{16, 4},
                                      {1, 2},
                                      {2, 2},
                                      {Mixer::loopbackRate, 4},
                                      {Mixer::loopbackRate * 4, 4},
                                      {4, 2},
                                      {16, 2}}) {
        add(value, size);
    }
    bytes += "data";
    add(dataBytes, 4);
    for (const float sample : samples) {
        const auto level = static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767));
        add(level, 2);
        add(level, 2);
    }
    add(0, 2);
    return bytes;
}

class MixedSamples : public MixerFixture {
protected:
    MixedSamples() { writeSound("hum.wav", tone(200, 0.5, 1s)); }

    /// Lets time pass, and adds what is heard to the recording.
    void record(Duration span) {
        const Samples heard = mixer.render(span);
        recording.insert(recording.end(), heard.begin(), heard.end());
        wait(span);
    }

    /// The steepest step of a clean 200 Hz tone at that level, and a little more.
    static float smoothStep(float level) { return 1.1F * steepestStep(tone(200, level, 10ms)); }

    Samples recording;
};

TEST_F(MixedSamples, AFadeIsEvenAndSmoothAndTheSoundRunsOnBeneathIt) {
    mixer.play("hum.wav", 1, Repeat::Forever);
    record(101ms);  // Puts the ticks that follow on the wave's slopes and crests.
    const float full = peak(recording, 0ms, 100ms);
    ASSERT_GT(full, 0.25);

    mixer.fade(1, 0, 400ms);
    record(500ms);
    mixer.setVolume(1, 1);
    record(100ms);

    EXPECT_NEAR(peak(recording, 215ms, 220ms) / full, 0.75, 0.03);
    EXPECT_NEAR(peak(recording, 415ms, 420ms) / full, 0.25, 0.03);
    EXPECT_EQ(peak(recording, 550ms, 600ms), 0);
    EXPECT_NEAR(peak(recording, 650ms, 700ms), full, 0.001);
    EXPECT_LT(steepestStep(recording), smoothStep(full));
}

TEST_F(MixedSamples, ASoundThatIsCutOnACrestDoesNotClick) {
    mixer.play("hum.wav", 1);
    record(101ms);
    mixer.stop(1);
    record(400ms);

    EXPECT_LT(steepestStep(recording), smoothStep(peak(recording, 0ms, 100ms)));
    EXPECT_EQ(peak(recording, 125ms, 500ms), 0);
}

TEST_F(MixedSamples, AnMp3LoopsWithoutAGap) {
    writeSound("loop.mp3", tone(200, 0.5, 250ms));
    mixer.play("loop.mp3", 1, Repeat::Forever);
    record(1s);

    const float full = peak(recording, 100ms, 150ms);
    for (Duration time = 5ms; time < 1s; time += 5ms) {
        ASSERT_NEAR(peak(recording, time, time + 5ms) / full, 1, 0.1) << inMilliseconds(time) << " ms";
    }
    for (std::size_t i = framesIn(5ms); i + framesIn(250ms) < recording.size(); ++i) {
        ASSERT_NEAR(recording[i], recording[i + framesIn(250ms)], 0.001) << "sample " << i;
    }
}

TEST_F(MixedSamples, FourLayersStartedWithinATickStayInStepToTheSample) {
    // The layers add up to silence only while none is even one sample ahead of the others.
    writeSound("up.wav", tone(3000, 0.2, 100ms));
    writeSound("down.wav", tone(3000, -0.6, 100ms));
    mixer.render(tickLength);
    for (const int channel : {2, 3, 4, 6}) {
        mixer.play(channel == 6 ? "down.wav" : "up.wav", channel, Repeat::Forever);
        wait(4ms);
    }
    record(1s);
    mixer.setVolume(3, 0);
    record(1s);
    mixer.setVolume(3, 1);
    record(1s);

    EXPECT_LT(peak(recording, 0s, 1s), 0.001);
    EXPECT_GT(peak(recording, 1s, 2s), 0.1);
    EXPECT_LT(peak(recording, 2100ms, 3s), 0.001);
}

TEST_F(MixedSamples, FortyLoudSoundsAreLimitedAndNotClipped) {
    for (int channel = 1; channel <= Mixer::channelCount; ++channel) mixer.play("hum.wav", channel);
    record(1s);

    EXPECT_LE(peak(recording, 0s, 1s), 1);
    EXPECT_GT(peak(recording, 500ms, 1s), 0.5);
    // A wave that was clipped this hard would be all but square.
    const Samples settled(recording.begin() + framesIn(500ms), recording.end());
    EXPECT_LT(steepestStep(settled), 2 * smoothStep(1));
}

TEST_F(MixedSamples, ListeningLateJoinsEachSoundWhereItIs) {
    mixer.play("hum.wav", 1);
    wait(2s);
    mixer.play("hum.wav", 2);
    wait(900ms);
    record(300ms);

    EXPECT_GT(peak(recording, 90ms, 100ms), 0.25);
    EXPECT_EQ(peak(recording, 105ms, 300ms), 0);
}

TEST_F(MixedSamples, ThousandsOfCutsUseNothingUp) {
    writeSound("quiet.wav", Samples(framesIn(1s)));
    for (int tick = 0; tick < 200; ++tick) {
        for (int channel = 1; channel <= 10; ++channel) mixer.play("quiet.wav", channel, Repeat::Forever);
        record(tickLength);
    }
    mixer.play("hum.wav", 1);
    EXPECT_GT(peak(mixer.render(20ms), 0ms, 20ms), 0.25);
}

TEST_F(MixedSamples, AFileThatBreaksOffPlaysAsFarAsItGoes) {
    writeSound("whole.mp3", tone(200, 0.5, 2s));
    const std::string whole = folder.read("whole.mp3");
    folder.write("half.mp3", whole.substr(0, whole.size() / 2));
    mixer.play("half.mp3", 1);
    record(2s);

    EXPECT_GT(peak(recording, 200ms, 300ms), 0.25);
    EXPECT_EQ(peak(recording, 1500ms, 2s), 0);
}

TEST_F(MixedSamples, AStereoFileThatEndsInHalfAFrameIsHeard) {
    folder.write("stereo.wav", stereoWithHalfAFrameMore(tone(200, 0.5, 100ms)));
    mixer.play("stereo.wav", 1);
    record(100ms);
    EXPECT_GT(peak(recording, 0ms, 100ms), 0.25);
}

}  // namespace
}  // namespace plumora
