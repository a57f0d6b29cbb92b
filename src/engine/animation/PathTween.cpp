/*
 * Moves a transform along straight segments, paced by distance and not by the number of points.
 * Startup takes the current position as point 0 and sums the segment lengths; Apply turns the
 * eased fraction into a distance, places the transform and reports the points reached through the
 * waypoint callback.
 */
#include "engine/animation/PathTween.h"

#include <algorithm>

#include "engine/animation/Tweens.h"
#include "engine/core/SceneObject.h"

namespace engine {

std::shared_ptr<PathTween> PathTween::Path(Transform& t, std::vector<Vector3> points, float duration) {
    auto tween = std::make_shared<PathTween>(t, std::move(points), duration);
    tween->SetTarget(t.gameObject());
    Tweens::Add(tween);
    return tween;
}

TweenPtr PathTween::Move(Transform& t, const Vector3& end, float duration) {
    Transform* tr = &t;
    return Tweens::Vector([tr] { return tr->position(); }, [tr](const Vector3& v) { tr->setPosition(v); }, end,
                          duration)
        ->SetTarget(t.gameObject());
}

PathTween::PathTween(Transform& t, std::vector<Vector3> points, float duration)
    : Tween(duration), transform_(&t), given_(std::move(points)) {}

std::shared_ptr<PathTween> PathTween::OnWaypointChange(std::function<void(int)> fn) {
    onWaypoint_ = std::move(fn);
    return std::static_pointer_cast<PathTween>(shared_from_this());
}

void PathTween::Startup() {
    points_.clear();
    points_.push_back(transform_->position());
    points_.insert(points_.end(), given_.begin(), given_.end());
    cumulative_.assign(points_.size(), 0);
    // Points at x = 0, 3 and 7 give 0, 3 and 7.
    for (size_t i = 1; i < points_.size(); ++i)
        cumulative_[i] = cumulative_[i - 1] + glm::distance(points_[i - 1], points_[i]);
}

// Gives the last point at or before the distance, so coinciding points yield the highest index.
// The tolerance keeps rounding from missing a point just reached.
int PathTween::PointAt(double distance) const {
    int idx = 0;
    for (size_t i = 1; i < cumulative_.size(); ++i)
        if (cumulative_[i] <= distance + 1e-6) idx = static_cast<int>(i);
    return idx;
}

void PathTween::Apply(float eased) {
    if (points_.empty()) return;
    const double total = cumulative_.back();
    // Clamped, so an eased value below 0 or above 1 stays on the path.
    const double d = std::clamp(static_cast<double>(eased), 0.0, 1.0) * total;
    const int idx = PointAt(d);
    if (idx + 1 < static_cast<int>(points_.size())) {
        const double seg = cumulative_[idx + 1] - cumulative_[idx];
        // With lengths 0, 3, 7 and d = 5: idx is 1, seg 4 and f 0.5, halfway along the second
        // segment.
        const float f = seg > 0 ? static_cast<float>((d - cumulative_[idx]) / seg) : 0.0f;
        transform_->setPosition(points_[idx] + (points_[idx + 1] - points_[idx]) * f);
    } else {
        transform_->setPosition(points_.back());
    }
    // Going back is quiet until the start, which counts as reaching point 0 again.
    if (idx < reached_) reached_ = idx;
    // Only a return from further along resets this, so staying at the start does not report point
    // 0 again on each step.
    if (d <= 1e-6 && lastDistance_ > 1e-6) reached_ = -1;
    lastDistance_ = d;
    // A callback may kill the tween; the points still reached in this step are reported.
    for (int i = reached_ + 1; i <= idx; ++i) {
        reached_ = i;
        if (onWaypoint_) onWaypoint_(i);
    }
}

}  // namespace engine
