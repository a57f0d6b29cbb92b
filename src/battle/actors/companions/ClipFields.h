#pragma once
// Clip fields of the actors' sound holders (a clip, or a list of clips, by resource path) and how
// they start a clip.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Fields.h"
#include "engine/media/AudioSource.h"

namespace actorsound {

using Clip = std::shared_ptr<engine::AudioClip>;

void ClipField(engine::Fields& f, const std::string& name, Clip& clip);
void ClipListField(engine::Fields& f, const std::string& name, std::vector<Clip>& clips);
// A random entry; none for an empty list.
Clip RandomClip(const std::vector<Clip>& clips);
// The clip becomes the source's clip, looping or not, and the source starts; nothing without both.
void PlayOn(engine::AudioSource* source, const Clip& clip, bool loop);

}  // namespace actorsound
