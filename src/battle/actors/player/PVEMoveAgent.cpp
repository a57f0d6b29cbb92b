/*
 * Picks the mover for a requested move, forwards each frame to it and passes the movers' reports
 * on to the owning agent. StartMove keeps a pointer to the caller's MoveInfo, so that object must
 * outlive the move; its IsMoving flag is raised here and lowered by OnMoveEnd or StopMove. Init
 * must come first, since GetMover finds nothing in an empty cache.
 */
#include "battle/actors/player/PVEMoveAgent.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/player/Bunker.h"
#include "battle/actors/player/BunkerMover.h"
#include "battle/actors/player/BunkerPathMover.h"
#include "battle/actors/player/BunkerRouteMover.h"
#include "battle/actors/player/NavMeshMover.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_PVEMoveAgent = engine::ComponentRegistry::Register<PVEMoveAgent>("PVEMoveAgent");
}  // namespace

// Only the speeds and durations are bound; destination, bunker and way points belong to a single
// move and are set by its caller.
void PVEMoveAgent::MoveInfo::SerializeAs(engine::Fields& holder, const std::string& name) {
    holder.Group(name, [this](engine::Fields& f) {
        f.Field("MoveSpeed", MoveSpeed);
        f.Field("PreMoveRotateSpeed", PreMoveRotateSpeed);
        f.Field("PostMoveRotateSpeed", PostMoveRotateSpeed);
        f.Field("SlideDuration", SlideDuration);
        f.Field("SlideWalkDuration", SlideWalkDuration);
    });
}

// --- set-up ---

void PVEMoveAgent::Init(Wexlo::AIAgent* player) {
    // Set before the movers are initialised, because they ask for Owner() in their own Init. A
    // repeated Init keeps the movers and only binds them again.
    _player = player;
    if (cache.empty()) {
        cache[MoveType::NAVMESH] = std::make_unique<NavMeshMover>();
        cache[MoveType::BUNKER] = std::make_unique<BunkerMover>();
        cache[MoveType::BUNKER_PATH] = std::make_unique<BunkerPathMover>();
        cache[MoveType::BUNKER_ROUTE] = std::make_unique<BunkerRouteMover>();
    }
    for (auto& [type, mover] : cache) mover->Init(this);
}

// --- moves ---

void PVEMoveAgent::StartMove(MoveInfo& info) {
    _info = &info;
    _moveType = info.type;
    _mover = GetMover(info.type);
    info.IsMoving = true;
    if (_mover) _mover->Start(info);
}

// The movers' own Stop functions report nothing, so the owner hears of a stopped move only through
// this optional callback.
void PVEMoveAgent::StopMove(bool needCallBack) {
    if (_info) {
        if (_mover) _mover->Stop();
        _info->IsMoving = false;
    }
    if (needCallBack)
        if (Wexlo::AIAgent* agent = _player.get()) agent->OnMoveEnd();
}

void PVEMoveAgent::OnMoveEnd() {
    // Lowered before the owner is told, so that a move started inside its handler keeps the flag
    // raised.
    if (_info) _info->IsMoving = false;
    if (Wexlo::AIAgent* agent = _player.get()) agent->OnMoveEnd();
}

void PVEMoveAgent::OnGoEnd() {
    if (Wexlo::AIAgent* agent = _player.get()) agent->OnGoEnd();
}

void PVEMoveAgent::OnRateEnd() {
    if (Wexlo::AIAgent* agent = _player.get()) agent->OnRtateEnd();
}

void PVEMoveAgent::StartMoveAni() {
    if (Wexlo::AIAgent* agent = _player.get()) agent->OnStartMoveAni();
}

void PVEMoveAgent::RotateTo(const engine::Vector3& direction, bool /*now*/) {
    // Dropping the height keeps the body upright: (3, 5, 4) becomes (0.6, 0, 0.8). A purely
    // vertical direction leaves the rotation unchanged.
    _rotateDirection = engine::Normalize({direction.x, 0, direction.z});
    if (engine::Transform* t = CacheTransform())
        if (engine::SqrMagnitude(_rotateDirection) > 0) t->setRotation(engine::LookRotation(_rotateDirection));
}

// --- readers ---

engine::Transform* PVEMoveAgent::CacheTransform() const {
    Wexlo::AIAgent* agent = _player.get();
    return agent ? agent->cachedTr() : nullptr;
}

// The bunker mover and its slideType outlive a move, so the type of the current description is
// checked too.
bool PVEMoveAgent::IsSliding() const {
    const BunkerMover* m = GetBunkerMover();
    return _info && _info->type == MoveType::BUNKER && m && m->slideType >= 0;
}

bool PVEMoveAgent::IsBunkerMoveTurning() const {
    const BunkerMover* m = GetBunkerMover();
    return _info && _info->type == MoveType::BUNKER && m && m->IsPreMove();
}

Mover* PVEMoveAgent::GetMover(MoveType type) const {
    auto it = cache.find(type);
    return it == cache.end() ? nullptr : it->second.get();
}

// The cast holds because Init stores a BunkerMover under this key; before Init the result is null.
BunkerMover* PVEMoveAgent::GetBunkerMover() const { return static_cast<BunkerMover*>(GetMover(MoveType::BUNKER)); }

void PVEMoveAgent::Update() {
    if (_mover) _mover->Update();
}
