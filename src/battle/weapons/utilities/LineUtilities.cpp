/*
 * Draws a jagged bolt between two points and clears the children of a transform. initPosition
 * fixes both ends and the middle height and switches the bolt on; Update then counts game time and
 * has Rebuild make a new random shape at intervals. Once the bolt is switched off, Update empties
 * the line instead.
 */
#include "battle/weapons/utilities/LineUtilities.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/LineRenderer.h"

namespace {
const bool registered_LineUtilities = engine::ComponentRegistry::Register<DrawLightning>("DrawLightning") &&
                                      engine::ComponentRegistry::Register<DrawLineUtil>("DrawLineUtil");
}  // namespace

void DrawLightning::Awake() { lr = gameObject()->GetComponent<engine::LineRenderer>(); }

void DrawLightning::initPosition(const engine::Vector3& target) {
    start = true;
    engine::Transform* port = transform().Find("port");
    // Both ends are sampled once here, so the bolt does not follow a moving object until
    // initPosition is called again.
    startPosition = port ? port->position() : transform().position();
    end = target;
    center = (startPosition + end) * 0.5f;
    orginal = center.y;
}

void DrawLightning::Update() {
    if (!start) {
        positions.clear();
        if (lr) lr->setPositionCount(0);
        return;
    }
    timer += engine::Time::deltaTime();
    // With frames of 0.06 s the total passes 0.2 on the fourth frame, at 0.24. The timer then
    // restarts from 0, and the extra 0.04 is dropped.
    if (timer < 0.2f) return;
    Rebuild();
    timer = 0;
}

void DrawLightning::Rebuild() {
    const int n = engine::Random::Range(5, 15);
    positions.assign(n, engine::Vector3(0));
    // At least five points are made, so the two ends are separate entries with points between
    // them.
    positions.front() = startPosition;
    positions.back() = end;
    for (int k = 1; k <= n - 2; ++k) {
        engine::Vector3& p = positions[k];
        // With n = 5 and x running from 0 to 10, the inner points fall at 2.4, 4.8 and 7.2.
        p.x = startPosition.x + (end.x - startPosition.x) / n * k * 1.2f;
        p.z = startPosition.z + (end.z - startPosition.z) / n * k * 1.2f;
        const float jag = engine::Random::Range(0.0f, 0.3f);
        // Inner heights vary around the middle height, not along the slope: ends at 2 and 4 put
        // them between 2.7 and 3.3.
        p.y = engine::Random::Range(1, 3) == 1 ? orginal + jag : orginal - jag;
    }
    if (lr) lr->SetPositions(positions);
}

void DrawLineUtil::DestoryAllChild(engine::Transform* tf) {
    if (!tf) return;
    std::vector<engine::Transform*> children;
    // The children are listed first because detaching them changes the child list being walked.
    // Detaching also leaves the transform with no children on return.
    for (int i = 0; i < tf->childCount(); ++i) children.push_back(tf->GetChild(i));
    for (engine::Transform* child : children) engine::SceneObject::Destroy(child->gameObject());
    for (engine::Transform* child : children) child->SetParent(nullptr);
}
