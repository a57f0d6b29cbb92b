// Audio sources as state: how long a play sounds, delays, pauses, one-shots, the record of every
// call, and sources read from templates.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"

using namespace engine;

namespace {

// Runs the engine in fixed steps of 0.1 s, so a duration can be checked as a number of frames: the
// clip of 1 second is 10 frames. The clock, the resource table and the audio records are shared by
// the whole process, which is why some of them are put back afterwards and tests note where their
// records begin.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Time::setFrameStep(0.1f);
        clip = std::make_shared<AudioClip>("UI_Num");
        clip->length = 1;
        Resources::Register("Audio/UIAudioRes/NewUI/UI_Num", clip);
        source = SceneObject::Create("Root")->AddComponent<AudioSource>();
        source->clip = clip;
    }
    // Undoes the global settings for later tests. The time scale matters most: the last case of
    // the first test leaves it at 0, which would stop game time.
    void TearDown() override {
        Resources::Unregister("Audio/UIAudioRes/NewUI/UI_Num");
        Time::setFrameStep(1.0f / 60);
        Time::setTimeScale(1);
    }

    // Frames until the source falls silent (at most 100).
    int FramesPlaying() {
        int frames = 0;
        // The cap turns a source that never falls silent into a wrong count of 100 instead of an
        // endless loop.
        while (source->isPlaying() && frames < 100) {
            Engine::Frame();
            ++frames;
        }
        return frames;
    }

    // Joins action and clip name, as in "play UI_Num", for the records from the given index on.
    // The list can hold entries from earlier calls, so a test takes its size first and passes that
    // in.
    std::vector<std::string> Actions(size_t from = 0) const {
        std::vector<std::string> out;
        const auto& all = AudioSource::Records();
        for (size_t i = from; i < all.size(); ++i) out.push_back(all[i].action + " " + all[i].clip);
        return out;
    }

    // Shared with the resource table, so a template that names the path gets this same object.
    std::shared_ptr<AudioClip> clip;
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(AudioTest, APlayLastsItsLengthOverPitchInRealTimeWhateverTheTimeScale) {
    struct Case {
        float pitch;
        float timeScale;
        int frames;  // of 0.1 s
    };
    // Frames are length / pitch / 0.1: pitch 2 gives 1 / 2 / 0.1 = 5 and pitch 0.5 gives 20. With
    // a time scale of 0 the count is still 10.
    for (const Case& c : {Case{1, 1, 10}, Case{2, 1, 5}, Case{0.5f, 1, 20}, Case{1, 0, 10}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " scale " << c.timeScale);
        Time::setTimeScale(c.timeScale);
        source->pitch = c.pitch;
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        // Counting runs the clip to its end, so the next case starts from a silent source.
        EXPECT_EQ(FramesPlaying(), c.frames);
    }
}

TEST_F(AudioTest, LoopingDelayedAndPausedPlays) {
    source->loop = true;
    source->Play();
    // 50 frames are 5 seconds, five times the clip's length, so only looping can keep it playing.
    Engine::RunFrames(50);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    // The delay is part of the play: the clip ends a second after it starts sounding.
    source->loop = false;
    source->PlayDelayed(0.5f);
    // The source counts as playing during the delay too: 5 frames of waiting and 10 of sound.
    EXPECT_EQ(FramesPlaying(), 15);

    // A pause holds the clip where it stands.
    source->Play();
    Engine::RunFrames(4);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // The pause lasts 3 seconds, longer than the whole clip. Since 4 frames had sounded before it,
    // 6 remain afterwards.
    Engine::RunFrames(30);
    source->UnPause();
    EXPECT_EQ(FramesPlaying(), 6);

    // A source without a clip never sounds.
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, AOneShotLeavesTheClipAloneAndEveryCallIsRecorded) {
    auto shot = std::make_shared<AudioClip>("Click");
    shot->length = 0.2f;
    const size_t from = AudioSource::Records().size();
    // Setting the volume makes a record as well, so it is the first action in the list below.
    source->setVolume(1.5f);
    source->Play();
    source->PlayOneShot(shot, 0.5f);
    source->Pause();
    source->UnPause();
    source->Stop();
    EXPECT_EQ(source->clip, clip);
    // The one-shot is recorded under its own clip's name, while the pause, resume and stop around
    // it name the source's clip.
    EXPECT_EQ(Actions(from), (std::vector<std::string>{"volume UI_Num", "play UI_Num", "oneshot Click",
                                                       "pause UI_Num", "resume UI_Num", "stop UI_Num"}));
    const auto& records = AudioSource::Records();
    EXPECT_EQ(records[from].object, "Root");
    EXPECT_FLOAT_EQ(records[from].volume, 1);  // clamped
    // Two entries after the start is the one-shot, with its own 0.5 while the source's volume
    // stands at 1.
    EXPECT_FLOAT_EQ(records[from + 2].volume, 0.5f);
}

// A run asks for no record: however long it fights, its sounds and effects leave nothing behind.
// Off, the lists are empty, and what the calls do is the same.
TEST_F(AudioTest, WithoutATestAskingSoundsAndParticlePlaysKeepNoRecord) {
    auto* effect = SceneObject::Create("Effect")->AddComponent<ParticleSystem>();
    AudioSource::KeepRecords(false);
    ParticleSystem::RecordPlays(false);
    for (int i = 0; i < 1000; ++i) {
        source->Play();
        source->PlayOneShot(clip);
        effect->Play();
    }
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(effect->isPlaying());
    // The answer is stored first and checked only after recording is back on, because the switches
    // are static and affect every later test.
    const bool nothingKept = AudioSource::Records().empty() && ParticleSystem::Plays().empty();
    AudioSource::KeepRecords(true);
    ParticleSystem::RecordPlays(true);
    EXPECT_TRUE(nothingKept);
    source->Stop();
    effect->Play();
    // The list is compared from its very first entry, which works because it was empty when
    // recording came back on. The 1000 plays are not added afterwards.
    EXPECT_EQ(Actions(), std::vector<std::string>{"stop UI_Num"});
    EXPECT_EQ(ParticleSystem::Plays(), std::vector<std::string>{"Effect"});
}

TEST_F(AudioTest, ATemplateSourceFindsItsClipByPathAndPlaysOnAwake) {
    Templates::Register("Prefabs/Speaker", nlohmann::json::parse(R"({
        "name": "Speaker",
        "components": [{"type": "AudioSource", "fields": {
            "clip": "Audio/UIAudioRes/NewUI/UI_Num", "volume": 0.25, "loop": true, "pitch": 1.5,
            "spatialBlend": 1, "playOnAwake": true}}]})"));
    SceneObject* speaker = Instantiate(Templates::Load("Prefabs/Speaker"));
    auto* s = speaker->GetComponent<AudioSource>();
    ASSERT_TRUE(s);
    // The path in the template resolves to the clip registered in SetUp, so the pointers are
    // equal.
    EXPECT_EQ(s->clip, clip);
    EXPECT_FLOAT_EQ(s->volume(), 0.25f);
    EXPECT_FLOAT_EQ(s->pitch, 1.5f);
    EXPECT_FLOAT_EQ(s->spatialBlend, 1);
    // Nothing called Play and no frame has run: instantiating the template was enough to start it.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(AudioSource::Records().back().action, "play");
    // Instantiate adds "(Clone)" to the template's name, and the record shows the name with it.
    EXPECT_EQ(AudioSource::Records().back().object, "Speaker(Clone)");
}
