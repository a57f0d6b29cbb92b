#pragma once
// The settings pop-up of the lobby (also laid inside the battle's pause page): aim sensitivity,
// music and sound, frame rate and graphics quality, the language list, the platform sign-in and
// cloud save, and the buttons to the about page, the privacy policy, redeem codes, support mail,
// the store page, the intro movie and the consent withdrawal. Every change takes effect at once
// and is kept by the device settings or the manager that owns it; the page keeps nothing itself.
#include <memory>
#include <string>
#include <vector>

#include "core/Options.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/navigation/PopPageBase.h"

class OptionWidget;

class SettingPage : public PopPageBase {
public:
    // Language files by selection index.
    static const std::vector<std::string>& LanguageFiles();
    // Device keys of the page's own values.
    static inline const std::string SensitivityKey = "_sensitivit.value";
    static constexpr float DefaultSensitivity = 0.02f;
    static constexpr float SensitivityStep = 0.0003f;
    static constexpr float SensitivityTop = 0.03f;

    SettingPage();

    // --- life cycle ---
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPageDestroy() override;
    void RefreshUI();

    // --- sensitivity ---
    void OnSensitivitChange(float value);
    void AddValue();
    void DeleValue();

    // --- sound, frame rate, quality ---
    void OnClickMusic();
    void ChangeYinXiao();
    void OnFpsValueChange();
    void OnQualityTriggerChange();
    // The quality name the toggles stand for.
    std::string ChosenQuality() const;

    // --- languages ---
    void OpenLangurege();
    void TextClose();
    void ChangeLanguge(int index);

    // --- other pages and the host ---
    void OnClickAbout();
    void PopYinsi();
    void PopCdkExchangePage();
    void GotoEmail();
    void RecommendGame();
    void OnClickMovie();
    void OnClickSwitchServer();
    void OnClickLogout() {}

    // --- sign-in and cloud save ---
    void RefreshLogin();
    void Login();
    void SyncData() { LoadData(); }
    void LoadData();
    void SaveData();
    void UpLoadCurrData();
    void OnIsEU(bool isEU);

    // Closes the pop-up, or only hides it inside the pause page.
    void OnClickClose();
    // The page sits inside the battle's pause page.
    bool InsidePausePage() const;

    // --- bus handlers ---
    MaybeOptions OnModuleStatusChange(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnSettingLogin(bool hasCallBack, const MaybeOptions& options);

    void Serialize(engine::Fields& fields) override;

    // --- set on the template ---
    engine::Ref<engine::Slider> _sensitivit;
    engine::Ref<engine::Text> sensitivittext;
    engine::Ref<engine::Toggle> UI_Music, UI_YinXiao, mLockFPS;
    engine::Ref<OptionWidget> _opMusic, _opSp;
    engine::Ref<engine::Toggle> mQualityHigh, mQualityMid, mQualityLow;
    engine::Ref<engine::SceneObject> _LangugeObj, _LangugeObjBg;
    std::vector<engine::Ref<engine::SceneObject>> _yuyan;  // by language index: label, then mark
    engine::Color _color{1, 1, 1, 1}, _CurColor{1, 0.8f, 0.2f, 1};
    std::vector<engine::Ref<engine::Image>> _btn;
    std::vector<std::shared_ptr<engine::Sprite>> _btnicon;  // TextClose puts back the first
    std::vector<engine::Color> _btncolor;                   // TextClose puts back the first
    engine::Ref<engine::SceneObject> SginBtn, DownObj;
    engine::Ref<engine::Text> SginText;
    engine::Ref<engine::Button> LoginBtn, mBtnSync, UploadData;
    engine::Ref<engine::Button> btnSync;  // the sync button of this platform
    engine::Ref<engine::SceneObject> GooglePlayIcon, mBtnSyncIOS, CDKBtn;
    engine::Ref<engine::Button> mBtnCancleAgree;
    engine::Ref<engine::GridLayoutGroup> mGridButtom;
    engine::Ref<engine::Text> _lbServer;

private:
    void WriteSensitivity(float value);
    // Minus and Plus: the slider and the stored value take `value`, and the tap is traced.
    void StepSensitivity(const std::string& button, float value);
    void ShowPercent(float value);
    void RefreshMusic();
    void RefreshOpSp();
    void Listen(bool on);
    static void ClickSound();

    bool listening_ = false;
};
