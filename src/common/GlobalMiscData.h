#pragma once
// State that crosses scenes: the mode of the battle being started, the tutorial phase and the
// player's aim sensitivity.
#include <functional>

class GlobalMiscData {
public:
    enum class GameMode {
        NONE = 0,
        PVP = 1,
        Challenge = 2,
        SinglePVE = 3,
        TeamPVE = 4,
        Tutorial = 5,
        SingleTeamPVE = 6,
        RewardMode = 7,
        BlackList = 8,
        TargetRange = 9,
        MultipleHit = 10,
        FinalMode = 11,
        Activity = 12,
        GVE = 13,
    };

    // Created on first access, kept for the run.
    static GlobalMiscData& Instance();

    // --- tutorial phase ---
    // 19 (the end) before the role data exists, and for any value outside 0 ... 18.
    static int TutorialPhase();
    static void TutorialPhase(int value);
    // Phases before the blacklist-mode step (0 ... 8) are tutorial battles.
    static bool GetIsTutorialBattle();
    // Takes the phase from the tutorial record, advancing it first when the record asks for that
    // at the end of a level; `succcss` runs once the phase is known (not when already at the end,
    // nor when the record write is refused).
    void RefreshTutorialPhaseAtLevelEnd(std::function<void()> succcss);

    // --- game mode ---
    bool isPVPGame() const { return _gameMode == GameMode::PVP; }
    bool isChallengeGame() const { return _gameMode == GameMode::Challenge; }

    // --- aim sensitivity, kept per player on the device ---
    float Sensitivity() const { return _sensitivity; }
    // Clamped to 0.01 ... 0.1; saved under "Sensitivity" + player id once the role data exists.
    void Sensitivity(float value);
    // After sign-in: the saved value, else the configured default.
    void Init();

    static inline int _tutorialPahse = 0;  // values of the tutorials' phase enumeration
    float _sensitivity = 0.75f;
    GameMode _gameMode = GameMode::NONE;  // set by the lobby panel that starts the battle

private:
    GlobalMiscData() = default;
};
