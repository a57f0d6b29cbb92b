/*
 * Runs the spawning of a stage. Waves become due by time, level event or phase change and wait in
 * one queue, whose head alone is updated until it is finished. Spawn turns a wave item into a
 * configured and registered unit; its death comes back through OnAIDead, which may fire an event
 * that queues further waves. The queue holds pointers into _waves, so that vector must not grow or
 * be reordered while the stage runs. Events can change the queue in the middle of a step, so code
 * that fires one must not rely on the queue being as it was.
 */
#include "battle/stage/TaskLevel.h"

#include <algorithm>
#include <cstdio>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/AITypes.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/actors/player/Bunker.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/scripting/objects/BombActionController.h"
#include "battle/scripting/objects/TargetController.h"
#include "battle/scripting/objects/SceneObjects.h"
#include "battle/stage/GameRoutineAnimation.h"
#include "battle/stage/ambient/SceneCarRun.h"
#include "battle/interface/TaskShowPage.h"
#include "battle/scripting/waypoints/Route.h"
#include "battle/scripting/vehicles/VehicleController.h"
#include "battle/scripting/waypoints/SpawnPoint.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/FieldRecords.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/TaskEventData.h"
#include "battle/stage/TaskManager.h"
#include "common/GlobalMiscData.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "resources/ChangeLightmap.h"
#include "resources/ResManager.h"

namespace {
const bool registered_TaskLevel = engine::ComponentRegistry::Register<TaskLevel>("TaskLevel");

constexpr int kAdvanceStage = 100001;  // the one stage whose units are all created before spawning

// The coloured outline of a spawned unit stays for the early stages and goes after 8 s later on.
engine::Routine Wait4Second(engine::Ref<ActionController> controller, int color) {
    // Both parameters are taken by value because the coroutine goes on after its caller has
    // returned.
    const Wexlo::StageLevel* row = SectionManager::Instance().stageLevel;
    // Both limits must hold, and a missing row counts as early: stage 20 of chapter 1 is early,
    // while stage 21 of chapter 1 and stage 5 of chapter 2 get the 8 s.
    const bool early = !row || (row->stage_no <= 20 && row->chapter_id < 2);
    co_await engine::WaitSeconds(early ? 9999.0f : 8.0f);
    // The unit may be gone after the wait, so the reference is asked again here.
    if (ActionController* c = controller.get()) c->WaitScendLater(color);
}

// Text made only of blanks and line ends becomes empty, which lets callers treat such a prefab
// path as missing.
std::string Trim_TaskLevel(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::string SceneName(const engine::SceneObject* obj) { return obj ? obj->name() : std::string("?"); }

}  // namespace

// --- engine ---

void TaskLevel::Awake() {
    // The first level to wake keeps the role; a later one removes itself before it touches the
    // shared pointers.
    if (_instance && _instance.get() != this) {
        engine::SceneObject::Destroy(this);
        return;
    }
    _instance = this;
    PVEGameManager::Instance().gameLevel = this;
    _waveQueue.clear();
    // Invoke refers to these two steps by name, so the strings must match those used in
    // ProceedToNextStage and ProceedToNextStage_Transmit.
    RegisterMethod("ProceedToNextStage_Transmit", [this] { ProceedToNextStage_Transmit(); });
    RegisterMethod("ProceedToNextStage_Finish", [this] { ProceedToNextStage_Finish(); });
}

void TaskLevel::Start() {
    // A component that lost the role in Awake sets up nothing.
    if (_instance.get() != this) return;
    if (LightMap != E_LightMapType::Default) SetLightMap(static_cast<int>(LightMap));
    // TIMER waves measure their delay from this moment.
    _startTime = engine::Time::time();
    for (auto& wave : _waves) wave.Init();
    _botweapon.clear();
    if (auto rows = Wexlo::DAO<Wexlo::BotWeapon>::GetAllInfos("BotWeapon"))
        for (const auto* row : *rows) _botweapon[row->id] = row;
    // FixedUpdate does nothing until isStartProduceBot is set, so the units made ahead are in
    // place before the first wave can ask for one.
    if (SectionManager::Instance().subLevelId == kAdvanceStage) {
        InitBotAddDicV();
        isStartProduceBot = true;
    } else {
        // Every other stage creates its units on demand: the walk over the items creates nothing.
        isStartProduceBot = true;
    }
}

void TaskLevel::OnDestroy() {
    // Only the active level clears the pointer; the end of a duplicate must not take the running
    // level away.
    if (_instance.get() == this) _instance = nullptr;
    _eventListeners.clear();
}

void TaskLevel::Serialize(engine::Fields& f) {
    FieldRecords(f, "_waves", _waves);
    FieldRecords(f, "randomSpawnWaveTemplate", randomSpawnWaveTemplate);
    FieldRecords(f, "vehicles", vehicles);
    f.Field("_sceneCarConfig", _sceneCarConfig);
    f.Field("LightMap", LightMap);
    f.Field("bossMode", bossMode);
    f.Field("IsEnemyFriendlyFire", IsEnemyFriendlyFire);
    f.Field("ShowTrain", ShowTrain);
    f.Field("moveSpeed", moveSpeed);
    f.Field("_levelId", _levelId);
}

int TaskLevel::AlivedBots() const { return static_cast<int>(Pawn::AlivedPawns().size()); }

// --- the physics step ---

bool TaskLevel::PlayerHoldsSpawning() const {
    ActionController* player = Wexlo::ActorManager::Instance().LocalPlayer();
    // Without a local player spawning waits, but a player that has no agent does not hold it up.
    if (!player) return true;
    Wexlo::AIAgent* agent = player->AIAgent();
    if (!agent) return false;
    switch (agent->StateMech().CurrentState()) {
        case AI_STATE::RiotAttck:
        case AI_STATE::RiotAttckHead:
        case AI_STATE::StartGrab:
        case AI_STATE::StartFloat: return true;
        default: return false;
    }
}

void TaskLevel::StartAutoCar() {
    // The objects are looked up on the first call only, and later calls restart the runs found
    // then. A name without an object or a SceneCarRun leaves an empty entry, which the loop below
    // passes over.
    if (!_sceneCarRunsFound) {
        _sceneCarRunsFound = true;
        _sceneCarRuns.clear();
        for (const std::string& name : _sceneCarConfig) {
            engine::SceneObject* obj = engine::SceneObject::Find(name);
            _sceneCarRuns.emplace_back(obj ? obj->GetComponent<SceneCarRun>() : nullptr);
        }
    }
    for (auto& route : _sceneCarRuns) {
        if (!route) continue;
        route->Init();
        route->StartRun();
    }
}

void TaskLevel::StartSpawnVehicle() {
    for (auto& car : vehicles) {
        // Only cars that were really created enter the map where Spawn looks up an item's
        // VehicleID.
        if (!car.Create()) continue;
        // The map points into vehicles, so that list must not be resized from here on. With a
        // repeated ID the first car stays.
        sceneVehicles.emplace(car.ID, &car);
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", car.moveSpeed);
        engine::Trace::Line("battle", "cable car " + std::to_string(car.ID) + " shuttles " +
                                          std::to_string(car.Route.size()) + " points in " + seconds + " s");
    }
}

void TaskLevel::FixedUpdate() {
    // A hold stops the queue and the activation alike, but TIMER delays are compared with game
    // time, so waves that came due meanwhile are queued at the next free step.
    if (!_isStart || _pauseSpawn || !isStartProduceBot || PlayerHoldsSpawning()) return;
    // A wave enqueued in this step is first looked at in the next one.
    QueueStep();
    ActivateStep();
}

void TaskLevel::QueueStep() {
    if (_waveQueue.empty()) return;
    SpawnWaveConfig* head = _waveQueue.front();
    // A head that is not active yet holds back the waves behind it, even those that could start.
    if (!head->CheckIsActive(*this)) return;
    // Spawning can fire events that alter the queue, which is why the head is kept in a local
    // pointer.
    head->UpdateSpawn(*this);
    if (!head->IsFinished()) return;
    // Each finished wave overwrites the flag, so one without isCheckFinish sets it back to false.
    _isAllWaveFinish = head->isCheckFinish;
    // The head may have been replaced by a phase change inside the step's events.
    if (!_waveQueue.empty() && _waveQueue.front() == head) _waveQueue.erase(_waveQueue.begin());
}

void TaskLevel::ActivateStep() {
    const float elapsed = engine::Time::time() - _startTime;
    for (auto& wave : _waves) {
        // An AUTO wave is due at every step; this mark keeps it from being added again each time.
        if (wave.IsQueued()) continue;
        // The delay must be exceeded: with waveDelay 5 a wave is not due at 5.0 but is at 5.02.
        // Event waves never become due here; they enter through OnEventFire or
        // OnTaskPhaseEventFire.
        const bool due = wave.activeType == SpawnWaveActiveType::AUTO ||
                         (wave.activeType == SpawnWaveActiveType::TIMER && wave.waveDelay < elapsed);
        if (!due) continue;
        wave.IsQueued(true);
        _waveQueue.push_back(&wave);
    }
}

// --- spawning ---

engine::TemplatePtr TaskLevel::LoadTemplate(const std::string& path) {
    if (auto it = mResCache.find(path); it != mResCache.end()) return it->second;
    auto tpl = engine::AsTemplate(ResManager::GetInstance().Load(path, false));
    // Only successful loads are kept, so a path that failed is tried again at the next request.
    if (tpl) mResCache[path] = tpl;
    return tpl;
}

void TaskLevel::InitBotAddDicV() {
    for (auto& wave : _waves) {
        for (auto& item : wave._spawnItems) {
            const auto* bb = Wexlo::DAO<Wexlo::BotBase>::GetById(item._dbId);
            if (!bb || Trim_TaskLevel(bb->szPrefabPath).empty())
                break;  // the rest of this wave comes on demand
            auto tpl = LoadTemplate("ai/" + bb->szPrefabPath);
            engine::SceneObject* obj = tpl ? engine::Instantiate(tpl) : nullptr;
            // A failure ends the walk over this wave only; Spawn creates on demand whatever is
            // missing.
            if (!obj) break;
            // Kept inactive until Spawn has placed it.
            obj->SetActive(false);
            const int id = obj->GetInstanceID();
            if (_advanceObjects.count(id)) continue;
            _advanceObjects[id] = obj;
            // Units are grouped by record id: two items with _dbId 7 leave two entries under 7,
            // which Spawn hands out in this order.
            BotIdDic[item._dbId].push_back(id);
        }
    }
}

// Brings one unit to life in a fixed order: place, activate, fill the data, set up the agent,
// register, spawn, then tell the listeners. Later steps use what earlier ones set, so moving one
// can leave a unit half configured. The result is null when the record, its prefab path, the
// template, the object or its Pawn is missing.
engine::SceneObject* TaskLevel::Spawn(SpawnItem& item) {
    engine::SceneObject* point = item._spawnPoint.get();
    const engine::Vector3 position = point ? point->transform().position() : engine::Vector3{0, 0, 0};
    const engine::Quaternion rotation = point ? point->transform().rotation() : engine::Quaternion{1, 0, 0, 0};
    const auto* bb = Wexlo::DAO<Wexlo::BotBase>::GetById(item._dbId);
    if (!bb || Trim_TaskLevel(bb->szPrefabPath).empty()) return nullptr;
    auto tpl = LoadTemplate("ai/" + bb->szPrefabPath);
    if (!tpl) return nullptr;

    engine::SceneObject* obj = nullptr;
    // A unit made ahead is taken first, and its id is removed so that it is handed out once. With
    // none left, or its object gone, a new one is created below.
    if (auto it = BotIdDic.find(item._dbId); it != BotIdDic.end() && !it->second.empty()) {
        const int id = it->second.front();
        it->second.erase(it->second.begin());
        obj = _advanceObjects[id].get();
    }
    if (!obj) obj = engine::Instantiate(tpl, position, rotation);
    if (!obj) return nullptr;
    SceneVehicle* car = nullptr;
    if (item.VehicleID != 0)
        if (auto it = sceneVehicles.find(item.VehicleID); it != sceneVehicles.end()) car = it->second;
    // A rider needs a created car with a rider point; if either is missing the unit is placed at
    // the spawn point like any other.
    engine::SceneObject* riderPoint = car && car->sceneVehicleMono ? car->sceneVehicleMono->aiPoint.get() : nullptr;
    if (riderPoint) {
        // Switched off because a navigation agent moves the unit by itself, which would work
        // against the car carrying it.
        if (auto* nav = obj->GetComponent<engine::NavMeshAgent>()) nav->setEnabled(false);
        obj->transform().SetParent(&riderPoint->transform());
        // Zero relative to the new parent puts the unit exactly on the rider point, so this must
        // follow SetParent.
        obj->transform().setLocalPosition({0, 0, 0});
    } else {
        // Needed for units made ahead, which were created without a position.
        obj->transform().setPosition(position);
    }
    obj->transform().setRotation(rotation);
    obj->SetActive(true);

    auto* pawn = obj->GetComponent<Pawn>();
    if (!pawn) return nullptr;
    pawn->Type(item._spawnType);

    const auto* bp = Wexlo::DAO<Wexlo::BotProp>::GetById(bb->iAttrType);
    const Wexlo::BotProp noProp;  // a missing growth row counts as all zero
    auto data = std::make_shared<ActorData>();
    const int level = ActorData::EnemyLevel(item._incLevel, bb->iLevel);
    data->FillFromBot(*bb, bp ? *bp : noProp, level);
    // The item's own values are written after the fill from the record, so they are the ones that
    // stand, and before InitWithData hands the data to the pawn.
    data->dbid = item._dbId;
    data->atkLansChance = item._atkLansChance;
    data->WaveEventIDs = item.WaveEventIDs;
    data->spawnPoint = point;
    EquipStrickForBot(*data, *bb);
    pawn->InitWithData(data);

    if (auto* agent = obj->GetComponent<Wexlo::AIBehaviorAgent>()) {
        agent->spawnPos = point ? point->GetComponent<SpawnPoint>() : nullptr;
        obj->transform().setRotation(rotation);
        // Skills and AI configuration are put in place before InitBot starts the agent.
        EquipSkillForBot(*data, *bb);
        agent->_botAIConfig = Wexlo::DAO<Wexlo::BotAIConfig>::GetById(bb->iAIID);
        agent->InitBot();
        pawn->faction(item._faction);
    }
    auto* controller = dynamic_cast<ActionController*>(pawn);
    if (controller) {
        Wexlo::ActorManager::Instance().RegisterActor(controller, Wexlo::GROUP_ID::Enemy);
        // A text such as "suit|1" asks for the fixed material "suit", the part before the bar.
        // Other text goes to RandomMaterial whole, and "0" or an empty text leaves the unit as it
        // is.
        if (data->clothes.find("|1") != std::string::npos)
            controller->SetMaterial(data->clothes.substr(0, data->clothes.find('|')), data->number);
        else if (data->clothes != "0" && !data->clothes.empty())
            controller->RandomMaterial(data->clothes, data->number);
    }
    pawn->Spawn();
    // Unit type 10 is announced as a boss; the trace is written even when no indicator is there to
    // show it.
    if (bb->iUnitType == 10) {
        engine::Trace::Line("battle", "boss warning " + obj->name());
        if (BattleIndicator* indicator = BattleIndicator::Current()) indicator->ShowBossWarning();
    }
    // Listeners get the unit after its data, agent and registration are complete, but before the
    // outline and InCustody are set below, so a hook cannot rely on those two.
    TriggerEvent_OnUnitSpawn(obj);
    if (controller) {
        controller->SelfXray(true);
        controller->SelfBlurEffect(data->Color);
        // Units of colour 2, bombs and targets get no delayed outline change.
        if (data->Color != 2 && !dynamic_cast<BombActionController*>(controller) &&
            !dynamic_cast<TargetActionController*>(controller))
            StartCoroutine(Wait4Second(controller, data->Color));
        if (auto* cage = dynamic_cast<CageActionController*>(controller)) cage->InCageAiId = item.InCageAiId;
        controller->InCustody = item.InCustody;
    }
    // AllAiList is what OnWaveSpawnEnd sends out in co-op; units with another female value stay
    // off it.
    if (data->female == 0) AllAiList.push_back(obj);
    engine::Trace::Line("battle", "spawn " + obj->name() + " BotBase " + std::to_string(item._dbId) +
                                      " hp " + std::to_string(data->hp()));
    return obj;
}

engine::SceneObject* TaskLevel::SpawnVehicle(VehicleItem& item) {
    const auto* info = Wexlo::DAO<Wexlo::VehicleInfo>::GetById(item.dbid);
    // The row is read without a further test from here on, so a valid id is a precondition.
    Assert::Be(info != nullptr, "invalid vehicle data id : {0}", item.dbid);
    auto tpl = engine::AsTemplate(ResManager::GetInstance().Load("ai/" + info->szPrefabPath, false));
    if (!tpl) return nullptr;
    engine::SceneObject* point = item.SpawnPoint.get();
    engine::SceneObject* obj =
        point ? engine::Instantiate(tpl, point->transform().position(), point->transform().rotation())
              : engine::Instantiate(tpl);
    auto* controller = obj ? obj->GetComponent<VehicleController>() : nullptr;
    // An object without a controller is returned as created, with no data and no Spawn call.
    if (!controller) return obj;
    controller->Type(item._type);
    controller->TireBombHit(item.TireBombHit);
    controller->isMannedVhicle = item.isMannedVhicle;
    // isPlayer chooses which seat values are copied: 1 the player's position, 0 the AI's id and
    // position, any other value neither.
    if (item.isPlayer == 1) {
        controller->isPlayer = 1;
        controller->PlayerPos = item.PlayerPos;
    } else if (item.isPlayer == 0) {
        controller->AIid = item.AIid;
        controller->AIPos = item.AIpos;
    }
    auto data = std::make_shared<ActorData>();
    // The data object is handed over empty; the level and hit points traced below are read back
    // from it.
    controller->InitWithData(data, *info, item.incLevel);
    controller->Spawn();
    engine::Trace::Line("battle", "vehicle " + info->szPrefabPath + " level " + std::to_string(data->level) + " hp " +
                                      std::to_string(data->hp()));
    return obj;
}

int TaskLevel::RandomWeaponwithType(int type) const {
    // 0 means no weapon: it is returned for type 0 and also when no row fits.
    if (type == 0) return 0;
    std::vector<int> candidates;
    // Rows without power are left out. A weapon named by two fitting rows is listed twice and so
    // is drawn more often.
    for (const auto& [id, row] : _botweapon)
        if (row->type == type && row->power != 0) candidates.push_back(row->weaponid);
    if (candidates.empty()) return 0;
    // The size serves as an exclusive upper bound: three candidates give an index from 0 to 2. The
    // empty list had to be dealt with first, since it has no valid index.
    return candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
}

void TaskLevel::EquipSkillForBot(ActorData& data, const Wexlo::BotBase& bb) {
    const int triples[4][3] = {{bb.iSkillType, bb.iSkillID, bb.iSkillWeight},
                               {bb.iSkillType1, bb.iSkillID1, bb.iSkillWeight1},
                               {bb.iSkillType2, bb.iSkillID2, bb.iSkillWeight2},
                               {bb.iSkillType3, bb.iSkillID3, bb.iSkillWeight3}};
    // An existing list is extended, not replaced.
    if (!data.skills) data.skills = std::make_shared<EquipSkillList>();
    // All four slots are added, unused ones included, so the entries keep the order of the
    // record's slots.
    for (const auto& t : triples) {
        auto skill = std::make_shared<EquipSkill>(t[0], t[1], 99, 0);
        skill->SkillWeight = t[2];
        data.skills->push_back(skill);
    }
}

void TaskLevel::EquipStrickForBot(ActorData& data, const Wexlo::BotBase& bb) { data.SetStrickFromBot(bb); }

// --- events ---

void TaskLevel::FireEvent(int eventID) {
    // Listeners hear every id, also 0 and negative ones, and hear it before any wave is queued;
    // only ids above 0 go on to the waves.
    TriggerEvent_OnWaveDead(eventID);
    if (eventID > 0) OnEventFire(eventID);
}

namespace {
bool EventMayQueue(const SpawnWaveConfig& wave) {
    // EVENT_AUTO answers every matching event, EVENT only while repeats remain, and a
    // maxRepeatCount below 1 sets no limit. AUTO and TIMER waves never answer an event.
    if (wave.activeType == SpawnWaveActiveType::EVENT_AUTO) return true;
    return wave.activeType == SpawnWaveActiveType::EVENT && (wave.maxRepeatCount < 1 || wave.CanRepeat());
}
}  // namespace

void TaskLevel::OnEventFire(int eventID) {
    TaskEventData empty;
    // Raised before the phase is read, so a phase changed by a handler is the one the waves are
    // compared with. The record lives only for this call, and handlers must not keep its pointer.
    TaskManager::Instance().OnUpdateTaskPhase(&empty);
    CurEventID = eventID;
    const int phase = TaskManager::Instance().CurTaskPhase();
    for (auto& wave : _waves) {
        // TaskPhaseID 0 fits any phase: in phase 2 waves with 0 or 2 are queued and one with 3 is
        // not. The queue is extended here, and several waves may join on one event.
        if (wave.eventID == eventID && (wave.TaskPhaseID == 0 || wave.TaskPhaseID == phase) &&
            EventMayQueue(wave)) {
            _waveQueue.push_back(&wave);
            engine::Trace::Line("battle", "wave queued on event " + std::to_string(eventID));
        }
        // Asked apart from the queue test, so the talk also shows for a wave that was not queued.
        if (wave.TalkFarmId == eventID)
            if (PVEUIManager* ui = PVEUIManager::Instance())
                ui->ShowTalkFarm(wave._upColor, wave.keyup, wave._downColor, wave.keydown);
    }
}

void TaskLevel::OnTaskPhaseEventFire() {
    TaskEventData empty;
    TaskManager::Instance().OnUpdateTaskPhase(&empty);
    // The flag belonged to the phase just left; the new phase has to earn it again.
    _isAllWaveFinish = false;
    const int phase = TaskManager::Instance().CurTaskPhase();
    for (auto& wave : _waves) {
        if (wave.TaskPhaseID != phase) continue;
        // A matching AUTO or TIMER wave leaves the queue untouched, yet still ends the search.
        if (wave.activeType == SpawnWaveActiveType::EVENT_AUTO) {
            // Whatever the old phase left waiting is dropped, including a wave that is still
            // spawning.
            _waveQueue.clear();
            _waveQueue.push_back(&wave);
        } else if (wave.activeType == SpawnWaveActiveType::EVENT) {
            // The queue is emptied even when the wave has used up its repeats, for example 2 of 2,
            // and then stays empty.
            _waveQueue.clear();
            if (!(wave.maxRepeatCount >= 1 && wave.RepeatCount() >= wave.maxRepeatCount)) _waveQueue.push_back(&wave);
        }
        return;  // the first matching wave decides alone
    }
}

void TaskLevel::StartAllDeadCheck(int eventID) {
    // Arms a check that is made at the next death, not now; a second call before that replaces the
    // event.
    _eventIDOnAllDead = eventID;
    _checkAllDead = true;
}

void TaskLevel::OnAIDead(engine::SceneObject* unit) {
    engine::Trace::Line("battle", "dead " + SceneName(unit));
    for (auto& wave : _waves) {
        if (!wave.OnUnitDead(unit)) continue;
        // Both tests are needed: a wave with units still to come can have nobody alive for a
        // moment.
        if (wave.IsFinished() && wave.GetAlivedBotsCount() == 0) {
            const int eventID = wave.eventIDOnWaveAllDead;
            // The callback may run after an animation, when the level can be gone, so it holds a
            // reference that it tests and a copy of the event id instead of the wave.
            engine::Ref<TaskLevel> self(this);
            auto fire = [self, eventID] {
                if (!self || eventID <= 0) return;
                engine::Trace::Line("battle", "wave all dead, event " + std::to_string(eventID));
                self->FireEvent(eventID);
            };
            if (wave.AfAnimatorID != 0) GameRoutineAnimation::PlayOrEnd(wave.AfAnimatorID, fire);
            else fire();
        }
        break;
    }
    if (_checkAllDead && AlivedBots() == 0) {
        // Disarmed before the event is fired, so that a handler can arm the check again without
        // having it wiped out here.
        _checkAllDead = false;
        if (_eventIDOnAllDead > 0) FireEvent(_eventIDOnAllDead);
    }
    // Sent last, after the waves and their events are dealt with, and also for a unit that no wave
    // claimed.
    UnitDeadEventArgs args{gameObject(), unit};
    NotifyListeners(&LevelEventListener::OnUnitDead, args);
}

void TaskLevel::OnPlayerEvent(AIPlayerBase* player, PlayerEvent evtType) {
    for (auto& wave : _waves) wave.OnPlayerEvent(player, evtType);
}

void TaskLevel::OnWaveSpawnStart(SpawnWaveConfig& wave) {
    wave.RandomSpawnGroupItem(*this, randomSpawnWaveTemplate);
    // The number comes from the distance to the first element, so wave must be an element of
    // _waves; the one at index 2 is reported as 3.
    engine::Trace::Line("battle", "wave " + std::to_string(&wave - _waves.data() + 1) + " started, " +
                                      std::to_string(wave._spawnItems.size()) + " units");
    const int eventID = wave.eventIDOnWaveStart;
    // Guarded as in OnAIDead, because the opening animation can outlast the level.
    engine::Ref<TaskLevel> self(this);
    auto fire = [self, eventID] {
        if (self && eventID > 0) self->FireEvent(eventID);
    };
    if (wave.BeAnimatorID != 0) GameRoutineAnimation::PlayOrEnd(wave.BeAnimatorID, fire);
    else fire();
    // The page is given the first wave of the level, whichever wave has just started.
    TaskShowPage::OpenAtWaveStart(_waves.empty() ? nullptr : &_waves.front());
}

void TaskLevel::OnWaveSpawnEnd(SpawnWaveConfig& wave) {
    if (wave.eventIDOnWaveFinish > 0) FireEvent(wave.eventIDOnWaveFinish);
    if (GlobalMiscData::Instance()._gameMode == GlobalMiscData::GameMode::GVE) {
        Options list;
        // Holds the units listed so far, not only those of this wave.
        for (const auto& unit : AllAiList) list.push_back(unit.get());
        Options options;
        // The list is wrapped as a single argument: with five units options has one entry that
        // holds all five, not five entries.
        options.push_back(std::any(list));
        EventDispatcher::SendEvent("AiLoadEnd", options);
    }
}

// Raised before use: a counter at 4 fires event 5.
void TaskLevel::NotifySpawnNextTutorialWave() { FireEvent(++_tutorialWaveEventID); }

void TaskLevel::ProceedToNextStage(Route* enterRoute, int /*stageType*/) {
    // Spawning stays paused through both delayed steps, the move of the player and the finish,
    // until ProceedToNextStage_Finish lifts it.
    _pauseSpawn = true;
    nextStageEnterRoute = enterRoute;
    Invoke("ProceedToNextStage_Transmit", 1);
}

void TaskLevel::ProceedToNextStage_Transmit() {
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    if (auto* player = local ? dynamic_cast<AIPlayer*>(local->AIAgent()) : nullptr) {
        // Stopped before the position is set, so the old walk does not go on from the new place;
        // the way to the bunker is then searched from there.
        player->StopMove();
        if (Route* route = nextStageEnterRoute.get()) local->transform().setPosition(route->GetStartPosition());
        if (Bunker* bunker = player->CurrentBunker()) player->FindPathToPos(bunker->transform().position(), bunker);
    }
    // Scheduled even when there was no player to move; otherwise spawning would remain paused.
    Invoke("ProceedToNextStage_Finish", 1);
}

void TaskLevel::ProceedToNextStage_Finish() { _pauseSpawn = false; }

void TaskLevel::SetLightMap(int lightMapType) {
    engine::Trace::Line("battle", "lightmap " + std::to_string(lightMapType));
    // The loading page has opened the set's bundle; without it the scene keeps its own lighting.
    LightMaps::ChangeLightmap::LoadByName(engine::SceneManager::ActiveSceneName(),
                                          static_cast<LightMaps::E_LightMapType>(lightMapType),
                                          LightMaps::ChangeLightmap::LoadFromAb);
}

// --- listeners ---

void TaskLevel::RemoveEventListener(LevelEventListener* l) {
    // Removes every entry of this listener, so one call is enough even if it was registered twice.
    std::erase(_eventListeners, l);
}

// In registration order over the list as it stood; one removed meanwhile hears nothing more.
void TaskLevel::NotifyListeners(void (LevelEventListener::*hook)(const Wexlo::EventArgs*), const Wexlo::EventArgs& args) {
    // A copy is walked because a hook may add or remove listeners, which would invalidate
    // iterators into the live list. One added meanwhile first hears the next event.
    for (auto* l : std::vector<LevelEventListener*>(_eventListeners))
        if (std::find(_eventListeners.begin(), _eventListeners.end(), l) != _eventListeners.end()) (l->*hook)(&args);
}

void TaskLevel::TriggerEvent_OnUnitSpawn(engine::SceneObject* spawn) {
    // The arguments live only for the duration of the call, so a listener must copy what it wants
    // to keep.
    SpawnEventArgs args{gameObject(), spawn};
    NotifyListeners(&LevelEventListener::OnUnitSpawn, args);
}

// Reached through FireEvent, so listeners are also told of wave starts, wave ends and tutorial
// steps, not only of waves that died out.
void TaskLevel::TriggerEvent_OnWaveDead(int eventID) {
    WaveAllDeadEventArgs args{gameObject(), eventID};
    NotifyListeners(&LevelEventListener::OnWaveAllDead, args);
}
