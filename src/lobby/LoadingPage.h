#pragma once
// The page of the loading scenes: cleans up after a battle, then loads the page manager's target
// scene; when the loading scene goes, it lets the page manager change scenes again.
#include <string>

#include "engine/core/Routine.h"
#include "ui/navigation/PageBase.h"

// placeholder: the tips, the gift panels and the preloading of the destination come with the lobby
// shell.
class LoadingPage : public PageBase {
public:
    void Start() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    bool isLeavingGameScene = false;  // the page used when leaving a battle
    std::string loadingSceneName;     // the destination, taken from the page manager

private:
    engine::Routine Loading();
};
