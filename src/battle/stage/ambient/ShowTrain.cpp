/*
 * Spawns a train at one child marker and tweens it to another when the level's configuration has
 * its ShowTrain flag set. The work is a coroutine because the configuration object may appear some
 * frames after this component starts. A missing part ends the routine quietly, and Train then
 * stays empty.
 */
#include "battle/stage/ambient/ShowTrain.h"

#include "battle/stage/TaskLevel.h"
#include "core/Constant.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "resources/ResManager.h"

namespace {
const bool registered_ShowTrain = engine::ComponentRegistry::Register<ShowTrain>("ShowTrain");
}  // namespace

void ShowTrain::Start() { StartCoroutine(Run()); }

engine::Routine ShowTrain::Run() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    engine::SceneObject* config = engine::SceneObject::Find("LevelConfig");
    // Looks again once a frame with no time limit, so without a "LevelConfig" object the routine
    // goes on waiting.
    while (!config) {
        co_await engine::NextFrame();
        config = engine::SceneObject::Find("LevelConfig");
    }
    TaskLevel* level = config->GetComponent<TaskLevel>();
    // Tested before the template is loaded, so stages without a train do not pay for it.
    if (!level || !level->ShowTrain) co_return;
    engine::Transform* start = transform().Find("start");
    engine::Transform* end = transform().Find("end");
    engine::TemplatePtr tpl = engine::AsTemplate(ResManager::GetInstance().Load(Constant::Path_AI + "Train", false));
    if (!tpl || !start || !end) co_return;
    engine::SceneObject* train =
        engine::Instantiate(tpl, start->position(), engine::LookRotation(start->forward()), gameObject());
    if (!train) co_return;
    _train = train;
    // Despite its name, moveSpeed is used as the duration of the tween: 8 means a crossing of 8
    // seconds whatever the distance, and a larger value gives a slower train.
    engine::Trace::Line("battle", "train crosses in " + engine::Format::General(level->moveSpeed) + " s");
    // The tween's callbacks hold this reference and not the raw pointer. If the train is destroyed
    // on the way, the getter returns zero and the setter does nothing.
    engine::Ref<engine::SceneObject> ref(train);
    engine::Tweens::Vector([ref] { return ref ? ref->transform().position() : engine::Vector3(0); },
                           [ref](const engine::Vector3& p) {
                               if (ref) ref->transform().setPosition(p);
                           },
                           end->position(), level->moveSpeed)
        ->OnComplete([] { engine::Trace::Line("battle", "train at the end of its track"); });
}
