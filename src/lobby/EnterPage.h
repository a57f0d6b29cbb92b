#pragma once
// The first lobby page of a run: fixes the download settings, loads the player table schema and, on
// the start signal, builds the player's caches and sends a returning player to the main page and a
// new player into the first tutorial stage.
#include <string>

#include "core/Options.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PageBase.h"

class EnterPage : public PageBase {
public:
    // [bool], not read.
    void Init(const MaybeOptions& options) override;
    void OnPageDestroy() override;
    void Serialize(engine::Fields& fields) override;

    // Handler of "UI_EnterPage_EnterGame"; only the first signal counts.
    MaybeOptions EnterGame(bool hasCallback, const MaybeOptions& options);
    // Builds the player's caches, then chooses the road.
    void OnNewPlayerSelected();
    // A returning player (record 300 with a phase other than 1) gets the main page, anyone else the
    // first tutorial stage.
    void NewLoginProcessCompleted();

    static constexpr int FirstTutorialStage = 100001;
    static constexpr int TutorialRecord = 300;
    static constexpr int ReminderDelay = 64800;  // 18 hours

    engine::Ref<engine::Text> versionText;  // may be absent
    bool mIsEnterGame = false;
    // The start-text pulse (never run).
    float MoveTime = 0.5f;
    float MaxText = 1.5f;
    float MinText = 1.0f;

private:
    void StartNewPlayer();
    void Unregister();
    bool _listening = false;  // registered for "UI_EnterPage_EnterGame"
};
