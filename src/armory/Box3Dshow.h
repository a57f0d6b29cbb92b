#pragma once
// The 3D preview of a loot box in the box result pop-up: the box model under "Box3D" drops, the open
// button shows once the drop has played, and opening plays the open animation before the pop-up
// shows the awards (through its completion list).
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class Box3Dshow : public engine::Behaviour {
public:
    static inline const std::string BoxRoot = "Box3D";
    static inline const std::string BoxPathFormat = "PVE/BoxPreview/";

    Box3Dshow();

    // Binds the preview to "Box3D" and loads the named box, standing still until PlayDown.
    void Init(const std::string& name);
    // An empty path means the box template of BoxName. A missing template places nothing.
    void RefreshBox(const std::string& strPath, const std::string& BoxName);
    void PlayDown();
    // Bound to the open button.
    void PlayOpen();
    // --- the delayed steps, called by name ---
    void showOpenBtn();
    void showAward();

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Animator> _animator;     // the box's
    engine::Ref<engine::Animator> _boxLighting;  // the box light's
    // "Box3D" while a box loads, afterwards the box object.
    engine::Ref<engine::SceneObject> _playerModel;
    engine::Ref<engine::SceneObject> _ShowAwardBtn;
    engine::AnimatorStateInfo stateinfo;  // recorded when bound and when opened

private:
    // The "Box3D" below the preview, else the scene's.
    engine::SceneObject* FindBoxRoot() const;
    // The animators of "Box3D"/"box" and its "boxLight"; none when there is no box.
    void FindAnimators();
    // Plays a state and calls the step named `step` after the state's length; `now` at once
    // without a box.
    void PlayThen(const std::string& state, const std::string& step, void (Box3Dshow::*now)());
};
