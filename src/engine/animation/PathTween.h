#pragma once
// Tweens that move a transform in world space: along a path of points, or straight to one point.
// A path starts where the transform stands when the tween starts (point 0) and runs through the
// given points at an even speed along its length. Both are driven by the tween pass like every
// other tween (Tweens.h) and are controlled through the same TweenPtr.
//
//   auto t = PathTween::Path(tr, points, 10)->SetEase(Ease::Linear);
//   std::static_pointer_cast<PathTween>(t)->OnWaypointChange([](int i) { ... });
#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Types.h"

namespace engine {

class Transform;

class PathTween : public Tween {
public:
    // --- factories (the transform's object is the target) ---
    static std::shared_ptr<PathTween> Path(Transform& t, std::vector<Vector3> points, float duration);
    // World-space straight move.
    static TweenPtr Move(Transform& t, const Vector3& end, float duration);

    // Told the index of every path point the tween reaches going forward, in order; 0 is the start.
    // Going back (a yoyo's return) reports nothing until the start is reached again, which reports
    // 0; so a restart reports every point afresh.
    std::shared_ptr<PathTween> OnWaypointChange(std::function<void(int)> fn);
    // The path's points, start included (empty before the tween starts).
    const std::vector<Vector3>& PathPoints() const { return points_; }

    PathTween(Transform& t, std::vector<Vector3> points, float duration);

protected:
    void Startup() override;
    void Apply(float eased) override;

private:
    // The last point at or before `distance` along the path.
    int PointAt(double distance) const;

    Transform* transform_;  // alive while the target lives: the target check kills the tween first
    std::vector<Vector3> given_;
    std::vector<Vector3> points_;
    std::vector<double> cumulative_;  // path length up to each point
    std::function<void(int)> onWaypoint_;
    int reached_ = -1;          // last point reported; -1 before the start
    double lastDistance_ = 0;  // along the path at the last placement
};

}  // namespace engine
