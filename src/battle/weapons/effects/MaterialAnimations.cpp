/*
 * Animates shader inputs of scene materials through independent behaviours that share no state
 * with each other. The scrolling, flowing and flashing ones fetch their materials once, in Awake
 * or Start, and write to them in Update, so a renderer assigned later is not picked up. SimLight
 * and UpdateMatrix instead pass on a world position and a camera matrix, which they read afresh
 * every frame.
 */
#include "battle/weapons/effects/MaterialAnimations.h"

#include "battle/stage/FieldRecords.h"
#include "battle/interface/BattleLocals.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/Renderer.h"

namespace {
// The && chain stops at the first Register that returns false, which would leave the components
// after it unregistered.
const bool registered_MaterialAnimations =
    engine::ComponentRegistry::Register<ScrollUV>("ScrollUV") &&
    engine::ComponentRegistry::Register<ShaderMoveUV>("ShaderMoveUV") &&
    engine::ComponentRegistry::Register<FlowUV>("FlowUV") &&
    engine::ComponentRegistry::Register<FlashColor>("FlashColor") &&
    engine::ComponentRegistry::Register<SimLight>("SimLight") &&
    engine::ComponentRegistry::Register<UpdateMatrix>("UpdateMatrix");
}  // namespace

void ScrollUV::ScrollSpeed::Serialize(engine::Fields& f) {
    f.Field("scrollSpeed_X", scrollSpeed_X);
    f.Field("scrollSpeed_Y", scrollSpeed_Y);
}

void ScrollUV::Serialize(engine::Fields& f) { FieldRecords(f, "scrollSpeedSet", scrollSpeedSet); }

void ScrollUV::Start() {
    if (auto* r = gameObject()->GetComponent<engine::Renderer>()) m_materialSet = r->materials();
}

// Speeds and materials pair up by index, and the shorter list ends the loop: with three materials
// and two speeds the third material stays still. The offset is computed from the total time rather
// than accumulated, so at t = 4 a speed of 0.5 gives 2.0 whatever was set before.
void ScrollUV::Update() {
    const float t = engine::Time::time();
    for (size_t i = 0; i < m_materialSet.size() && i < scrollSpeedSet.size(); ++i)
        if (m_materialSet[i])
            m_materialSet[i]->SetTextureOffset(
                "_MainTex", {t * scrollSpeedSet[i].scrollSpeed_X, t * scrollSpeedSet[i].scrollSpeed_Y});
}

void ShaderMoveUV::Serialize(engine::Fields& f) { f.Field("mSpeed", mSpeed); }

void ShaderMoveUV::Awake() {
    if (auto* r = gameObject()->GetComponent<engine::Renderer>()) mMaterial = r->material();
}

// Unlike ScrollUV, this adds to the material's current offset, so an offset set elsewhere is kept
// and moved on from.
void ShaderMoveUV::Update() {
    if (!mMaterial) return;
    mMaterial->SetTextureOffset("_MainTex", mMaterial->GetTextureOffset("_MainTex") + mSpeed * engine::Time::deltaTime());
}

void FlowUV::Serialize(engine::Fields& f) {
    f.Field("_flowSpeed", _flowSpeed);
    f.Ref("_render", _render);
}

void FlowUV::Start() {
    if (_render) _mat = _render->material();
}

void FlowUV::Update() {
    _flowValue += engine::Time::deltaTime() * _flowSpeed;
    // Wraps a forward flow while keeping the excess, so 0.99 + 0.02 becomes 0.01 and not 0.
    if (_flowValue > 1 && _flowSpeed > 0) _flowValue -= 1;
    if (_mat) _mat->SetFloat("_flow", _flowValue);
}

void FlashColor::Serialize(engine::Fields& f) { f.Ref("_render", _render); }

void FlashColor::Awake() {
    if (_render) _mat = _render->material();
    _dieTime = engine::Random::Range(0.2f, 3.0f);
}

// Two countdowns take turns: while _dieTime is positive the glow is steady at 1, otherwise
// _liveTime runs and each frame draws a new strength. The frame in which _dieTime runs out still
// shows 1; the flicker starts on the next one.
void FlashColor::Update() {
    const float dt = engine::Time::deltaTime();
    float strength = 1;
    if (_dieTime > 0) {
        _dieTime -= dt;
        if (_dieTime <= 0) {
            _liveTime = engine::Random::Range(0.5f, 1.5f);
            engine::Trace::Line("battle", "sign flickers " + gameObject()->name());
        }
    } else {
        if (_liveTime > 0) {
            _liveTime -= dt;
            if (_liveTime <= 0) _dieTime = engine::Random::Range(0.2f, 3.0f);
        }
        strength = engine::Random::Range(0.0f, 2.0f);
    }
    if (_mat) _mat->SetFloat("_Strength", strength);
}

void SimLight::Serialize(engine::Fields& f) {
    f.RefList("_simLightObjs", _simLightObjs);
    f.Field("_iosSelfColor", _iosSelfColor);
    f.Field("_iosLightColor", _iosLightColor);
}

void SimLight::RegLightObj(engine::Renderer* renderer) { _simLightObjs.emplace_back(renderer); }

// The colours are written only once, so a renderer must be registered before Start to get them;
// one added later receives just the light position.
void SimLight::Start() {
    for (auto& r : _simLightObjs) {
        if (!r) continue;
        for (auto& m : r->sharedMaterials()) {
            if (!m) continue;
            m->SetColor("_Color", _iosSelfColor);
            m->SetColor("_LightColor", _iosLightColor);
        }
    }
}

void SimLight::Update() {
    const engine::Vector3 p = transform().position();
    for (auto& r : _simLightObjs) {
        if (!r) continue;
        for (auto& m : r->sharedMaterials())
            if (m) m->SetVector("_SimLightpos", {p.x, p.y, p.z, 1});
    }
}

void UpdateMatrix::Serialize(engine::Fields& f) {
    battleui::AssetField(f, "_mat", _mat);
    f.Ref("_camera", _camera);
}

void UpdateMatrix::Update() {
    if (_mat && _camera) _mat->SetMatrix("_CameraToWorld", _camera->cameraToWorldMatrix());
}
