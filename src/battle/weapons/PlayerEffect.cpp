#include "battle/weapons/PlayerEffect.h"

#include "battle/actors/player/AIPlayerBase.h"
#include "engine/core/SceneObject.h"
#include "engine/media/AudioSource.h"

void PlayerEffect::Init(AIPlayerBase* player) {
    _player = player;
    _source = player ? player->gameObject()->GetComponentInChildren<engine::AudioSource>() : nullptr;
}
