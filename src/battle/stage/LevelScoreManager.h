#pragma once
// The stage score: counts the player's kills by kind, held breaths and kill chains from the
// objective manager's events, and turns them with the stage's row into the report's score.
// Class-level state only; every stage start resets the counters.
#include <string>
#include <vector>

#include "battle/stage/Task.h"
#include "data/records/StageRecords.h"

class TaskManager;

class LevelScoreManager {
public:
    // Takes the stage's row and registers every counter afresh, so no handler is ever there twice.
    static void Init(int levelID);
    // Unregisters and registers every counter again: the objective manager's clear at a phase change
    // drops most of them.
    static void RegisterCounters();

    // --- counts ---
    static int killNum() { return killcount.currentKillCount; }
    static int HeadShootCount() { return headShoot.currentCount; }
    static int LimbaKillCount() { return limbakill.currentCount; }
    static int ChestkillCount() { return chestkill.currentCount; }
    static int HoldBreath() { return holdBreathCount.currentCount; }
    static std::string CombosCountStringForSrv() { return std::to_string(comboKill.maxCombo); }
    static std::string GemKillStringForSrv() { return std::to_string(gemkill.currentCount); }
    // "1=<head shots>,2=0,...,10=0": only kind 1 carries a count.
    static std::string GoldAwardData();

    // --- scores ---
    static int BaseScore() { return stageLevel.score_base; }
    static int HeadShootScore() { return stageLevel.score_hs * HeadShootCount(); }
    static int ComboScore();
    // Of the battle time of the running level manager.
    static int TimeScore();
    // The whole score_time at time_min or less, 0 at time_max or more, straight in between.
    static int TimeScoreAt(float seconds);
    static int TaskScore();
    static int TotalScore();

    // A counter of the objective manager's events; it starts from zero at every game start.
    class Counter {
    public:
        virtual ~Counter() = default;
        void Register2Manager();
        void UnRegister();

    protected:
        virtual void Hook(TaskManager& tm, bool add) = 0;
        virtual void Reset() = 0;

    private:
        void OnGameStart(TaskEventData*) { Reset(); }
    };

    // One event, one more for each record that passes the test.
    class EventCount : public Counter {
    public:
        using Test = bool (*)(TaskEventData*);
        EventCount(Task::EventHandler TaskManager::*event, Test test) : _event(event), _test(test) {}
        int currentCount = 0;

    protected:
        void Hook(TaskManager& tm, bool add) override;
        void Reset() override { currentCount = 0; }
        virtual void OnEvent(TaskEventData* e);

    private:
        Task::EventHandler TaskManager::*_event;
        Test _test;
    };

    class KillCount : public Counter {
    public:
        int currentKillCount = 0;

    protected:
        void Hook(TaskManager& tm, bool add) override;
        void Reset() override { currentKillCount = 0; }

    private:
        void OnKill(TaskEventData* e);
    };
    class HeadShoot : public EventCount {
    public:
        HeadShoot();
    };
    class LimbaKill : public EventCount {
    public:
        LimbaKill();
    };
    class ChestKill : public EventCount {
    public:
        ChestKill();
    };
    class Gemkill : public EventCount {
    public:
        Gemkill();
    };
    class HoldBreathCount : public EventCount {
    public:
        HoldBreathCount();
    };

    class ComboKill : public Counter {
    public:
        std::vector<int> combos;  // closed chains, in closing order
        int maxCombo = 0;
        int currentCombo = 0;  // the open chain; 0 = none

    protected:
        void Hook(TaskManager& tm, bool add) override;
        void Reset() override;

    private:
        void OnComboKill(TaskEventData* e);
        void OnMissKill(TaskEventData*) { currentCombo = 0; }
        void OnGameEnd(TaskEventData*);
    };

    static Wexlo::StageLevel stageLevel;
    static KillCount killcount;
    static HeadShoot headShoot;
    static LimbaKill limbakill;
    static ChestKill chestkill;
    static Gemkill gemkill;
    static HoldBreathCount holdBreathCount;
    static ComboKill comboKill;
};
