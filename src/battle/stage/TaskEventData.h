#pragma once
// The records carried by the objective events: what happened, to whom, and by which shot.
class ActionController;
namespace engine {
class Object;
}

class TaskEventData {
public:
    virtual ~TaskEventData() = default;
    engine::Object* victim = nullptr;  // the pawn the event is about (the player's agent for fire)
    int ShotPart = 0;                  // of a kill by the player: 4 head, 2 limb, 3 chest, else 0
};

// One per kill, from the kill hub.
class TaskEventComboData : public TaskEventData {
public:
    bool isHeadShot = false;
    int comboLevel = 0;  // the player's kill combo at the kill
    ActionController* killer = nullptr;
};

class TaskEventCombeHeadShoot : public TaskEventData {
public:
    int headshootcomboLevel = 0;
    ActionController* killer = nullptr;
};

class TaskEventSkillData : public TaskEventData {
public:
    int skillType = 0;  // a SkillType value
};

class TaskEventDoubleHeadShootData : public TaskEventData {
public:
    int DeadNum = 0;
};

class TaskEventTribleHeadShootData : public TaskEventData {
public:
    int deadnum = 0;
};

class TaskEventRankLevel : public TaskEventData {
public:
    int Ranklevel = 0;
};

class TaskEventBarrelData : public TaskEventData {};
