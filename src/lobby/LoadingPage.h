#pragma once
// The page of the loading scenes: shows a tip and a gift or tip panel, cleans up after a battle,
// preloads what the destination needs (the lobby's chapter bundles, or the stage's enemy and
// vehicle templates and its light map), then loads the page manager's destination scene; when the
// loading scene goes, it lets the page manager change scenes again.
#include <set>
#include <string>
#include <vector>

#include "battle/stage/TaskLevel.h"
#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "engine/media/AudioSource.h"
#include "lobby/GiftType.h"
#include "ui/navigation/PageBase.h"
#include "ui/widgets/Label.h"

class LoadingPage : public PageBase {
public:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    // "tips0" and one digit.
    std::string GetRandomBgTips();
    void InitImgAndTips();
    void InitCanShowGift();
    GiftType RandomShowGift();
    void RandomShowTips();
    // Collects the stage's template paths and starts their preload.
    void GetAllAIInThisStage();
    engine::Routine PreLoadBots();
    engine::Routine PreLoadLightMap(E_LightMapType lightMapType);
    void OnAiLoadComplete(const engine::AssetPtr& asset, const MaybeOptions& args);

    static inline const std::string KeyLoadingStart = "NewbieLoadingstart";
    static inline const std::string KeyLoadingFinish = "NewbieLoadingfinish";

    engine::Ref<Label> BgTips;                               // may be absent
    std::vector<engine::Ref<engine::SceneObject>> AllGifts;  // one per GiftType value
    std::vector<engine::Ref<engine::SceneObject>> AllTips;
    std::vector<GiftType> CanShowImgs;
    bool isLeavingGameScene = false;  // the page used when leaving a battle
    std::string loadingSceneName;     // the destination, taken from the page manager
    bool _onLoading = false;
    engine::Ref<engine::AudioSource> _audio;
    std::vector<std::string> paths;  // distinct template paths of the stage
    int botsCount = 0;
    int currentBotCount = 0;
    bool flag = true;  // a template load is pending

private:
    engine::Routine Loading();
    void OnSceneLoaded(const std::string& sceneName, bool loaded);
    // The destination replaced the loading scene: the completion runs while the page is still here.
    void OnDestinationLoaded(std::string sceneName);
    // The load's completion: the page's sound and the first-finished mark.
    void FinishLoading();
    void GiveBackStartEnergy();
};
