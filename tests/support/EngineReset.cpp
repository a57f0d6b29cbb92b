// The listener behind TestReset.h, linked into every test program.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Movie.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/camera/ImageEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/device/Device.h"
#include "engine/device/Host.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"
#include "engine/device/Script.h"
#include "engine/device/Settings.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Lighting.h"
#include "engine/media/ParticleSystem.h"
#include "support/TestReset.h"

namespace testsupport {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

// Tests read what was logged, called on the host, played and heard; a run keeps no such record.
void RecordForTests() {
    engine::Log::KeepLines(true);
    engine::Host::KeepRecords(true);
    engine::AudioSource::KeepRecords(true);
    engine::ParticleSystem::RecordPlays(true);
}

// What the engine keeps beside its objects and clocks. The folders and program settings go first:
// the device values are read again from the settings.
void ResetEngineState() {
    engine::AssetBundle::Reset();
    engine::Resources::Reset();
    engine::Templates::Reset();
    engine::Paths::Reset();
    engine::ProgramSettings::Reset();
    engine::Settings::Reset();
    engine::Device::Reset();
    engine::Random::Reset();
    engine::Host::Reset();
    engine::Script::Reset();
    engine::AnimatorController::Reset();
    engine::Movie::Reset();
    engine::RenderSettings::Reset();
    engine::Graphics::ClearRecords();
    engine::AudioSource::ClearRecords();
    engine::ParticleSystem::ClearPlays();
    engine::Log::Reset();
    engine::Trace::Reset();
    RecordForTests();
}

// Resets at the start of each test after the first rather than at each end, so a test run alone (as
// ctest runs them) sees exactly the process it always did.
class ResetBetweenTests : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        if (!ran_) {
            ran_ = true;
            return;
        }
        engine::Tweens::KillAll();  // a tween without a target outlives the objects
        engine::Engine::Reset();
        for (auto& reset : Resets()) reset();
        // Last, so what the game's managers write as they go lands in state that is then cleared.
        ResetEngineState();
    }
    bool ran_ = false;
};

const bool kListening = [] {
    RecordForTests();
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBetweenTests);
    return true;
}();

}  // namespace

void AddReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

}  // namespace testsupport
