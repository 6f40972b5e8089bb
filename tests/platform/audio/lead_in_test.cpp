/*
 * Plays a short loop through a loopback device, first from a lead-in buffer filled by hand and
 * then from a stream that reads on in the file, and compares each sample with the one a loop
 * later.
 */
#include <AL/al.h>

#include "platform/audio/mixer_fixture.h"
#include "platform/audio/sound_device.h"
#include "platform/audio/sound_file.h"
#include "platform/audio/sound_stream.h"

namespace plumora {
namespace {

/// A loop that starts from its lead-in goes on from its file where the lead-in ends, to the sample, and comes
/// round again with no gap.
TEST_F(MixerFixture, ALoopGoesOnFromItsFileWhereItsLeadInEnds) {
    constexpr Duration loopLength = 250ms;
    // 250ms of 200 Hz is 50 whole waves, so the end of the tone meets its start without a step.
    writeSound("loop.mp3", tone(200, 0.5, loopLength));
    const auto device = SoundDevice::openLoopback(Mixer::loopbackRate);
    ASSERT_NE(device, nullptr);
    // OpenAL calls act on the current context, so this precedes the first of them.
    device->select();
    const std::filesystem::path file = folder.path() / "loop.mp3";
    const auto start = decodeSound(file, SoundStream::framesPerBuffer);
    ASSERT_TRUE(start);
    LeadIn leadIn{AL_NONE, std::ssize(start->samples)};
    alGenBuffers(1, &leadIn.buffer);
    alBufferData(leadIn.buffer, AL_FORMAT_MONO16, start->samples.data(),
                 static_cast<ALsizei>(start->samples.size() * sizeof(std::int16_t)), start->framesPerSecond);
    ALuint source = AL_NONE;
    alGenSources(1, &source);
    auto stream = SoundStream::after(leadIn, file, true);
    // A source started with an empty queue would stop at once.
    stream->queueOn(source);
    alSourcePlay(source);

    Samples heard;
    for (Duration played{}; played < 1s; played += tickLength) {
        device->render(static_cast<int>(framesIn(tickLength)), heard);
        stream->refill(source);
    }
    EXPECT_GT(std::ranges::max(heard), 0.1F);
    for (std::size_t i = framesIn(5ms); i + framesIn(loopLength) < heard.size(); ++i) {
        ASSERT_NEAR(heard[i], heard[i + framesIn(loopLength)], 0.001) << "sample " << i;
    }
    alDeleteSources(1, &source);
}

}  // namespace
}  // namespace plumora
