/*
 * Lets content trigger animators by method name, by list index or by state name. The constructors
 * bind the names to methods, the Serialize methods expose the settings, and Start looks up an
 * animator on the same object where one is needed. Children shown by AniCtrl stay visible until
 * its OnDisable hides them all again.
 */
#include "battle/weapons/utilities/AnimationUtilities.h"

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace {
// The && chain stops at the first registration that returns false, so the order here matters if
// one fails.
const bool registered_AnimationUtilities =
    engine::ComponentRegistry::Register<AniCtrl>("AniCtrl") &&
    engine::ComponentRegistry::Register<AnimationManager>("AnimationManager") &&
    engine::ComponentRegistry::Register<AnimatorTest>("AnimatorTest");
}  // namespace

AniCtrl::AniCtrl() {
    RegisterMethod("AniFunction", [this] { AniFunction(); });
    RegisterMethod("RandomChild", [this] { RandomChild(); });
}

void AniCtrl::Start() {
    animator = gameObject()->GetComponent<engine::Animator>();
    // Unscaled time keeps the animation running while the game's time scale is 0.
    if (animator) animator->setUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
}

void AniCtrl::AniFunction() { gameObject()->SetActive(false); }

void AniCtrl::RandomChild() {
    const int count = transform().childCount();
    if (count == 0) return;
    // The upper bound is the child count, so the pick relies on Range leaving that bound out.
    engine::SceneObject* child = transform().GetChild(engine::Random::Range(0, count))->gameObject();
    // The child is activated before its animator is asked to play; children shown earlier are left
    // as they are.
    child->SetActive(true);
    if (auto* a = child->GetComponent<engine::Animator>()) a->Play("killguangban");
}

void AniCtrl::OnDisable() {
    // The list is rebuilt each time, so children added or removed since the last disabling are
    // accounted for. Hiding them all means the next showing begins with none until RandomChild
    // picks one.
    Killobj.clear();
    for (int i = 0; i < transform().childCount(); ++i) Killobj.emplace_back(transform().GetChild(i)->gameObject());
    for (auto& obj : Killobj)
        if (obj) obj->SetActive(false);
}

AnimationManager::AnimationManager() {
    RegisterMethod("PlayerAniForNum", [this](const std::any& arg) {
        // The pointer form of any_cast gives null on a type mismatch, so an argument that is not
        // exactly an int is ignored instead of throwing.
        if (const auto* n = std::any_cast<int>(&arg)) PlayerAniForNum(*n);
    });
    RegisterMethod("PlayerAniForName", [this](const std::any& arg) {
        if (const auto* s = std::any_cast<std::string>(&arg)) PlayerAniForName(*s);
    });
}

void AnimationManager::Serialize(engine::Fields& f) {
    f.RefList("_animatorArray", _animatorArray);
    f.Ref("_animator", _animator);
}

void AnimationManager::PlayerAniForNum(int index) {
    if (index < 0 || index >= static_cast<int>(_animatorArray.size()) || !_animatorArray[index]) return;
    _animatorArray[index]->Play(0);
}

void AnimationManager::PlayerAniForName(const std::string& name) {
    // Blends over 0.1 seconds instead of switching at once.
    if (_animator) _animator->CrossFadeInFixedTime(name, 0.1f);
}

void AnimatorTest::Serialize(engine::Fields& f) {
    f.Field("name", name);
    f.Field("layer", layer);
}

void AnimatorTest::Start() { ani = gameObject()->GetComponent<engine::Animator>(); }

void AnimatorTest::Update() {
    // The state is requested every frame, so a change to name or layer takes effect on the next
    // Update.
    if (ani) ani->Play(name, layer);
}
