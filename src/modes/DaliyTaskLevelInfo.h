#pragma once
// The target-range panel: a stage shot with a lent weapon, once a day. It makes sure the lent
// weapon's content is on the device first (download entry, progress bar, sizes in MB), and a
// successful start arms the day's countdown that keeps the start button off.
#include <memory>
#include <string>

#include "core/Options.h"
#include "data/records/StageRecords.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "resources/MultiDownloader.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetBase.h"

class WeaponData;

class DaliyTaskLevelInfo : public WidgetBase {
public:
    DaliyTaskLevelInfo();

    // --- showing ---
    // The part-upgrade shortcut, then RefreshUI.
    void Init(const MaybeOptions& options) override;
    void ShowUI();
    void RefreshUI();
    // Binds the start button and the spare download button; once, when the map is created.
    void Register();
    void ReafashPart();

    // --- the lent weapon's download ---
    void EnterDownloadBtnClick();
    void DownLoadLevel() {}
    // A reported progress text ("0" to "1").
    void Downloading(const std::string& progress);
    void DownloadEnd(const std::string& assetName);

    // --- the start ---
    void AttackBtnClicked();
    void EnterBattle();

    // --- engine callbacks ---
    void Update() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    const Wexlo::StageLevel* DaliyTextInfo = nullptr;  // the stage on offer
    const Wexlo::Stage* Slid = nullptr;
    int stageId = 0;  // of the last start request
    std::shared_ptr<WeaponData> wd;  // the lent weapon
    std::shared_ptr<FrameWork::HotUpdate::MultiDownloader> downloader;
    engine::Ref<Label> TitleText;
    engine::Ref<Label> TaskDesText;
    engine::Ref<engine::Text> EticPower;
    engine::Ref<engine::Text> Award;
    engine::Ref<engine::Button> StartButton;
    engine::Ref<engine::Button> fightBtn;
    engine::Ref<engine::Button> EnterDownloadBtn;
    engine::Ref<engine::Text> EnterDownloadText;
    engine::Ref<engine::Text> EnterDownloadBtnText;
    engine::Ref<engine::Button> downloadBtn;
    engine::Ref<engine::Slider> curSlider;
    engine::Ref<engine::Text> CurSize;
    engine::Ref<engine::Button> DownLoad;
    engine::Ref<engine::Button> GoPart;
    engine::Ref<engine::Text> LeveupPartNum;
    bool _entering = false;  // one charge per press

private:
    void ShowProgress(float progress);
    void OnDownloadEnd(const std::string& assetName) { DownloadEnd(assetName); }
    void OnDownloading(const std::string& progress) { Downloading(progress); }
};
