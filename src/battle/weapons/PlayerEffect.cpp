/*
 * Plays a random clip from the serialized list through the audio source that Init finds on the
 * player's object or its children.
 */
#include "battle/weapons/PlayerEffect.h"

#include "battle/actors/companions/ClipFields.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/media/AudioSource.h"

void PlayerEffect::Init(AIPlayerBase* player) {
    _player = player;
    _source = player ? player->gameObject()->GetComponentInChildren<engine::AudioSource>() : nullptr;
}

void PlayerEffect::Serialize(engine::Fields& f) { actorsound::ClipListField(f, "_zipSounds", _zipSounds); }

void PlayerEffect::PlayZipSound() {
    // Before Init, or with no source or clips, the call is silently dropped.
    if (_zipSounds.empty() || !_source) return;
    auto clip = actorsound::RandomClip(_zipSounds);
    // A list entry may be null, and name() below needs a clip.
    if (!clip) return;
    _source->PlayOneShot(clip, 1);
    engine::Trace::Line("battle", "sound " + clip->name());
}
