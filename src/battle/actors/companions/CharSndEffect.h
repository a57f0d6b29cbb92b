#pragma once
// What the player hears close up: kill and head-shot voices, footsteps, heartbeat, breathing, item
// and bullet-time sounds, the win voices and the rain. Nothing plays while the game's sounds are off
// (the rain effect still shows and hides). Channels: 0 voices, one-shots and the footstep loop;
// 1 kill confirmations and crouching; 2 heartbeat loop and tips; 3 bullet-time loop; 4 silent
// (stopped when the rain starts); 5 rain loop.
#include <array>
#include <vector>

#include "battle/actors/companions/ClipFields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {
class AudioSource;
}

class CharSndEffect : public engine::Behaviour {
public:
    using Clip = actorsound::Clip;
    static constexpr int kChannels = 6;

    // --- kills (the index is not used) ---
    void PlayCombo(int comboIndex);
    void PlayHeadShot();
    // --- loops ---
    void PlayFootStep();
    void StopFootStep();
    void PlayHeartBeat();
    void StopHeartBeat();
    void PlayBtContinue();
    void PlayBtEnd();
    // --- once on channel 0 ---
    void PlayWinYes() { Once(0, winYes); }
    void PlayWinGo() { Once(0, winGo); }
    void PlayUseMedic() { Once(0, useMedickit); }
    void PlayUseBullet() { Once(0, useBulletkit); }
    void PlayUseBT() { Once(0, useBTkit); }
    void PlayFocusAttack() { Once(0, focusAttack); }
    void PlayBreath_01() { Once(0, Breath_01); }
    void PlayBreath_02() { Once(0, Breath_02); }
    void PlayHit() { Once(0, Hit); }
    void PlayInjured() { Once(0, Injured); }
    void PlayBtStart() { Once(0, BtStart); }
    void PlayEnterCrounch() { Once(1, enterCrounch); }
    // A one-shot at full volume on channel 2.
    void PlayTipSound(const Clip& clip);
    // --- rain ---
    // Shows the effect, starts the rain and hangs the effect under "LevelConfig" where it stands.
    void RainDay();
    void PlayRain();
    void StopRain();

    engine::AudioSource* Channel(int index) const { return audioSource[index].get(); }

    void Awake() override;
    void Serialize(engine::Fields& f) override;

    std::vector<Clip> comboKill, headKill;
    Clip winGo, winYes, enterCrounch, Run, heartbeat, killOne, headkillOne;
    Clip useMedickit, useBulletkit, useBTkit, focusAttack, Breath_01, Breath_02, Hit, Injured;
    Clip BtStart, BtContinue, BtEnd;
    engine::Ref<engine::SceneObject> Rain;
    Clip RainSound;
    float commboChance = 0.9f;  // chance of a kill voice
    std::array<engine::Ref<engine::AudioSource>, kChannels> audioSource;

private:
    static bool SoundOn();
    // The clip becomes the channel's clip with looping off, and the channel starts.
    void Once(int channel, const Clip& clip);
    void Loop(int channel, const Clip& clip);
    void Kill(const std::vector<Clip>& voices, const Clip& confirmation);
};
