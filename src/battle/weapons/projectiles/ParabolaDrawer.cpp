/*
 * Draws the predicted arc of a throw on a pooled line object and gives the object back when the
 * time is up. DrawLine spawns the object and hands over to Draw, which works out how long the arc
 * lasts, samples it and stamps the start time. Update then compares game time with that stamp,
 * starts the fader and finally despawns. Draw relies on the references that Awake caches, so Awake
 * has to run first.
 */
#include "battle/weapons/projectiles/ParabolaDrawer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "battle/weapons/feedback/LineRenderUtil.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/LineRenderer.h"
#include "engine/physics/Physics.h"
#include "resources/PoolUtils.h"

namespace {
const bool registered_ParabolaDrawer = engine::ComponentRegistry::Register<ParabolaDrawer>("ParabolaDrawer");

constexpr float kStep_ParabolaDrawer = 0.05f;  // seconds between two points of the path
constexpr float kLongest = 5;      // seconds of path at most
constexpr float kAfterLanding = 1;  // seconds shown past the flight

// Horizontal length only: height is dropped, so a steep throw is timed by its sideways travel.
float Flat(const engine::Vector3& v) { return glm::length(engine::Vector3(v.x, 0, v.z)); }
}  // namespace

ParabolaDrawer* ParabolaDrawer::DrawLine(const engine::Vector3& start, const engine::Vector3& end,
                                         const engine::Vector3& velocity) {
    engine::SceneObject* obj = PoolUtils::Spawn("Prefabs/line", EPoolType::Effect);
    ParabolaDrawer* drawer = obj ? obj->GetComponent<ParabolaDrawer>() : nullptr;
    if (drawer) drawer->Draw(start, end, velocity);
    return drawer;
}

void ParabolaDrawer::Awake() {
    _line = gameObject()->GetComponent<engine::LineRenderer>();
    _fader = gameObject()->GetComponent<LineRenderUtil>();
    if (engine::LineRenderer* line = _line.get()) line->useWorldSpace = true;
    if (LineRenderUtil* fader = _fader.get()) fader->setEnabled(false);
}

void ParabolaDrawer::Draw(const engine::Vector3& start, const engine::Vector3& end, const engine::Vector3& velocity) {
    engine::LineRenderer* line = _line.get();
    if (line) line->setEnabled(true);
    // The stamp is set before the early return for a missing renderer, so Update still returns the
    // object to the pool.
    drawTime = engine::Time::time();
    _start = start;
    _velocity = velocity;
    const float h = Flat(velocity);
    // A throw with no sideways speed keeps the last length.
    if (h > 0.01f) drawDur = std::min(Flat(end - start) / h + kAfterLanding, kLongest);
    // With 10 units to cover at a flat speed of 5, the duration is 2 + 1 = 3 s, giving 60 points
    // from t = 0 to 2.95. At 30 units, 7 s would be cut to 5.
    const int count = static_cast<int>(drawDur / kStep_ParabolaDrawer);
    _changeColor = engine::Color{1, 1, 1, 1};
    if (!line) return;
    line->startColor = line->endColor = _changeColor;
    std::vector<engine::Vector3> points(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        const float t = kStep_ParabolaDrawer * static_cast<float>(i);
        // Position under constant acceleration, so the arc ignores collisions and may run on below
        // the end point.
        points[i] = start + velocity * t + 0.5f * engine::Physics::gravity * t * t;
    }
    line->SetPositions(points);
}

void ParabolaDrawer::Update() {
    if (drawTime <= 0) return;
    if (engine::Time::time() > drawTime + drawDur) {
        // Zero marks the drawer idle, so a later Update cannot despawn the same object a second
        // time.
        drawTime = 0;
        if (engine::LineRenderer* line = _line.get()) line->setEnabled(false);
        PoolUtils::Despawn(gameObject(), EPoolType::Effect);
        return;
    }
    LineRenderUtil* fader = _fader.get();
    if (fader && !fader->enabled()) {
        // The duration is set before enabling, so the fader already has it when it starts.
        fader->_changeDuration = 1;
        fader->setEnabled(true);
    }
}
