/*
 * Plays or selects sound clips when content calls a registered method with a clip number or a
 * clip. Serialize fills the clip lists and Start obtains the audio source, which the play methods
 * test before use, so calls made before Start have no effect. One component creates its own
 * source, while the other uses the one already on its object.
 */
#include "battle/weapons/utilities/AudioUtilities.h"

#include "battle/actors/companions/ClipFields.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/media/AudioSource.h"

namespace {
const bool registered_AudioUtilities =
    engine::ComponentRegistry::Register<AduioEventManger>("AduioEventManger") &&
    engine::ComponentRegistry::Register<ShowAudio>("ShowAudio") &&
    engine::ComponentRegistry::Register<AudioUtils>("AudioUtils");

// The index is checked for being negative before the size is compared, and an empty list rejects
// every index.
template <class T>
bool Inside(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size());
}
}  // namespace

AduioEventManger::AduioEventManger() {
    RegisterMethod("PlayEventAudio", [this](const std::any& arg) {
        // Only an argument holding exactly an int gets through; any_cast on a pointer yields null
        // for other types.
        if (const auto* n = std::any_cast<int>(&arg)) PlayEventAudio(*n);
    });
}

void AduioEventManger::Serialize(engine::Fields& f) { actorsound::ClipListField(f, "EventAudio", EventAudio); }

void AduioEventManger::Start() {
    // A source of its own keeps these settings apart from any other source on the object.
    audioPlay = gameObject()->AddComponent<engine::AudioSource>();
    audioPlay->playOnAwake = false;
    audioPlay->loop = false;
    audioPlay->Play();
}

void AduioEventManger::PlayEventAudio(int num) {
    // Besides the range, an empty slot in the list is skipped, so gaps in the content are allowed.
    if (!Inside(EventAudio, num) || !EventAudio[num] || !audioPlay) return;
    audioPlay->PlayOneShot(EventAudio[num]);
}

ShowAudio::ShowAudio() {
    RegisterMethod("AudioShow", [this](const std::any& arg) {
        if (const auto* n = std::any_cast<int>(&arg)) AudioShow(*n);
    });
    RegisterMethod("AudioShowSecond", [this](const std::any& arg) {
        if (const auto* c = std::any_cast<std::shared_ptr<engine::AudioClip>>(&arg)) AudioShowSecond(*c);
    });
}

void ShowAudio::Serialize(engine::Fields& f) { actorsound::ClipListField(f, "ShowAD", ShowAD); }

void ShowAudio::Start() { ShowADS = gameObject()->GetComponent<engine::AudioSource>(); }

void ShowAudio::AudioShow(int i) {
    if (!Inside(ShowAD, i) || !ShowADS) return;
    // Only the range is checked, so an empty slot inside the list clears the source's clip.
    ShowADS->clip = ShowAD[i];
}

void ShowAudio::AudioShowSecond(const std::shared_ptr<engine::AudioClip>& clip) {
    if (ShowADS && clip) ShowADS->PlayOneShot(clip);
}
