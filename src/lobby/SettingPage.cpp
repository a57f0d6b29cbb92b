/*
 * Shows the player's settings and applies changes to the running game and to the stored values.
 * Start and RefreshUI read what is stored into the controls without firing their handlers; a
 * touched control then saves and applies its new value. Listen ties the page to module status,
 * sign-in, language and slider events while it is enabled. The sign-in part hands its work to
 * CloudSaveService and redraws its buttons from the login and auto-save state. Inside the pause
 * page the object is hidden on close instead of going through Close.
 */
#include "lobby/SettingPage.h"

#include <algorithm>
#include <cmath>

#include "app/GameRoot.h"
#include "armory/SpriteFields.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/PVELevelManager.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "platform/CloudSaveService.h"
#include "data/DataEventDef.h"
#include "data/LocalDataManager.h"
#include "data/Localization.h"
#include "engine/animation/Movie.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/device/Host.h"
#include "engine/device/Settings.h"
#include "platform/FalcrestSDKMgr.h"
#include "platform/RedeemService.h"
#include "progression/UserRoleManager.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"
#include "ui/widgets/selection/OptionWidget.h"

namespace {
const bool registered_SettingPage = engine::ComponentRegistry::Register<SettingPage>("SettingPage");

constexpr const char* kIntroMovie_SettingPage = "gameStart.mp4";
constexpr float kCloudWaitSeconds = 30;
// Type of the module status record behind the _opSp switch, used both to look it up and to filter
// change events.
constexpr int kSpRecord = 5;

void SetShown_SettingPage(engine::SceneObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}
void SetShown_SettingPage(engine::Behaviour* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

// A host call the device may lack: the settings page goes on without it.
void CallHost(const char* method) {
    try {
        engine::Host::CallBool(engine::Host::kActivity, method);
    } catch (const engine::HostError& e) {
        engine::Log::Error(std::string("SettingPage: ") + method + ": " + e.what());
    }
}
}  // namespace

const std::vector<std::string>& SettingPage::LanguageFiles() {
    // The position is the language index that ChangeLanguge stores on the device, so entries may
    // be appended but not reordered: index 3 loads content_fr, and a stored 3 must go on meaning
    // the same file.
    static const std::vector<std::string> files = {"content_en", "content_ch_s", "content_ch_t", "content_fr",
                                                   "content_de", "content_jp",   "content_es",   "content_pt",
                                                   "content_be", "content_kr"};
    return files;
}

SettingPage::SettingPage() {
    const std::pair<const char*, void (SettingPage::*)()> methods[] = {
        {"AddValue", &SettingPage::AddValue},
        {"DeleValue", &SettingPage::DeleValue},
        {"OnClickMusic", &SettingPage::OnClickMusic},
        {"ChangeYinXiao", &SettingPage::ChangeYinXiao},
        {"OnFpsValueChange", &SettingPage::OnFpsValueChange},
        {"OnQualityTriggerChange", &SettingPage::OnQualityTriggerChange},
        {"OpenLangurege", &SettingPage::OpenLangurege},
        {"TextClose", &SettingPage::TextClose},
        {"OnClickAbout", &SettingPage::OnClickAbout},
        {"PopYinsi", &SettingPage::PopYinsi},
        {"PopCdkExchangePage", &SettingPage::PopCdkExchangePage},
        {"GotoEmail", &SettingPage::GotoEmail},
        {"RecommendGame", &SettingPage::RecommendGame},
        {"OnClickMovie", &SettingPage::OnClickMovie},
        {"OnClickSwitchServer", &SettingPage::OnClickSwitchServer},
        {"Login", &SettingPage::Login},
        {"SyncData", &SettingPage::SyncData},
        {"LoadData", &SettingPage::LoadData},
        {"SaveData", &SettingPage::SaveData},
        {"UpLoadCurrData", &SettingPage::UpLoadCurrData},
        {"OnClickClose", &SettingPage::OnClickClose},
        {"OnClickLogout", &SettingPage::OnClickLogout},
    };
    // The init capture copies the member pointer, since C++17 cannot capture a structured binding
    // by name and the table is gone once the constructor ends.
    for (const auto& [name, method] : methods) RegisterMethod(name, [this, method = method] { (this->*method)(); });
    RegisterMethod("ChangeLanguge", [this](const std::any& arg) {
        if (const int* index = std::any_cast<int>(&arg)) ChangeLanguge(*index);
    });
    // GotoEmail and RecommendGame reach these two by name through Invoke, so the strings here and
    // there must match.
    RegisterMethod("Email", [] { CallHost("OpenEmail"); });
    RegisterMethod("Evaluation", [] { CallHost("OpenAPPMarket"); });
}

// --- life cycle ---

void SettingPage::OnEnable() {
    Listen(true);
}

void SettingPage::OnDisable() {
    Listen(false);
}

void SettingPage::OnPageDestroy() {
    // OnDisable may already have done this; the listening_ test turns a second call into nothing.
    Listen(false);
    PopPageBase::OnPageDestroy();
}

void SettingPage::Listen(bool on) {
    // Keeps registration and removal paired, so a repeated OnEnable cannot add the handlers twice.
    if (on == listening_) return;
    listening_ = on;
    // Handlers are built afresh on each call, so removal relies on two handlers for the same
    // object and method being treated as equal.
    const auto status = engine::Handler::Of(this, &SettingPage::OnModuleStatusChange);
    const auto login = engine::Handler::Of(this, &SettingPage::OnSettingLogin);
    const auto language = engine::Handler::Of(this, &SettingPage::RefreshUI);
    auto& texts = Wexlo::Localization::Instance();
    if (on) {
        EventDispatcher::RegEvent(DataEventDef::Data_PlayerModuleStatus_Change, status);
        EventDispatcher::RegEvent(UIEventKeyDef::UI_Setting_Login, login);
        texts.ChangeLanguageCallBack += language;
        if (_sensitivit) _sensitivit->onValueChanged().AddListener(engine::Handler::Of(this, &SettingPage::OnSensitivitChange));
    } else {
        EventDispatcher::UnRegEvent(DataEventDef::Data_PlayerModuleStatus_Change, status);
        EventDispatcher::UnRegEvent(UIEventKeyDef::UI_Setting_Login, login);
        texts.ChangeLanguageCallBack -= language;
        if (_sensitivit)
            _sensitivit->onValueChanged().RemoveListener(engine::Handler::Of(this, &SettingPage::OnSensitivitChange));
    }
}

void SettingPage::Start() {
    // Settings are shown as they stand: a programmatic set must not store a choice of its own.
    if (UI_YinXiao) UI_YinXiao->SetIsOnWithoutNotify(true);
    SetShown_SettingPage(CDKBtn.get(), Service::RedeemService::Instance().CanShowCDK);
    GameRoot* root = GameRoot::Instance();
    const int fps = root ? root->LockFps : 0;
    const std::string quality = root ? root->LockQuality : std::string();
    // 60 turns the toggle on; 30, or the 0 used without a GameRoot, turns it off.
    if (mLockFPS) mLockFPS->SetIsOnWithoutNotify(fps > 59);
    // Names other than "High" and "VeryLow" land on the middle toggle, including the "Low" that
    // ChosenQuality returns for it.
    engine::Toggle* chosen = quality == "High" ? mQualityHigh.get() : quality == "VeryLow" ? mQualityLow.get() : mQualityMid.get();
    for (engine::Toggle* t : {mQualityHigh.get(), mQualityMid.get(), mQualityLow.get()})
        if (t) t->SetIsOnWithoutNotify(t == chosen);
    SetShown_SettingPage(GooglePlayIcon.get(), true);
    SetShown_SettingPage(mBtnSync.get(), true);
    SetShown_SettingPage(mBtnSyncIOS.get(), false);
    // RefreshLogin switches btnSync, so it has to be set before RefreshUI runs below.
    btnSync = mBtnSync;
    // The answer may come after the page is gone, so the callback holds a Ref and tests it instead
    // of capturing a bare this.
    if (auto& host = SDK::FalcrestSDKMgr::GetInstance().MyCommonClass)
        host->IsEU([ref = engine::Ref<SettingPage>(this)](bool isEU) {
            if (ref) ref->OnIsEU(isEU);
        });
    RefreshUI();
    engine::Trace::Line("popup", std::string("SettingPage: ") + (fps > 59 ? "60" : "30") + " frames, quality toggle " +
                                     (chosen == mQualityHigh.get() ? "high" : chosen == mQualityLow.get() ? "low" : "middle") +
                                     ", slider " +
                                     std::to_string(_sensitivit ? _sensitivit->value() : 0).substr(0, 4) + ", music " +
                                     (LocalDataManager::Instance().GetSettingMusicState() == 1 ? "on" : "off"));
}

void SettingPage::RefreshUI() {
    if (_lbServer) _lbServer->setText("");
    // 0 stands for nothing stored and is replaced by DefaultSensitivity.
    float stored = engine::Settings::GetFloat(SensitivityKey, 0);
    if (stored == 0) stored = DefaultSensitivity;
    if (_sensitivit) {
        _sensitivit->SetValueWithoutNotify(stored);
        // Read back so that the game and the percentage use the value the slider really took, in
        // case it limits it to its own range.
        stored = _sensitivit->value();
    }
    GlobalMiscData::Instance().Sensitivity(stored);
    ShowPercent(stored);
    RefreshOpSp();
    RefreshMusic();
    const bool sound = LocalDataManager::Instance().GetSettingSoundState() == 1;
    if (UI_YinXiao) UI_YinXiao->SetIsOnWithoutNotify(sound);
    UIAudioManager::Instance().BeEnabled(sound);
    RefreshLogin();
    // Language_int can lie outside the list, because ChangeLanguge keeps even an index without a
    // file, so the bounds are tested before an entry is marked.
    const int current = Wexlo::Localization::Instance().Language_int;
    if (current >= 0 && current < static_cast<int>(_yuyan.size()) && _yuyan[current]) {
        engine::Transform& entry = _yuyan[current]->transform();
        if (entry.childCount() > 0)
            if (auto* label = entry.GetChild(0)->gameObject()->GetComponent<engine::Text>()) label->setColor(_CurColor);
        if (entry.childCount() > 1) entry.GetChild(1)->gameObject()->SetActive(true);
    }
}

// --- sensitivity ---

void SettingPage::WriteSensitivity(float value) {
    // The one path by which a new sensitivity reaches the running game, the device store and the
    // label; the slider and both step buttons go through it.
    GlobalMiscData::Instance().Sensitivity(value);
    engine::Settings::SetFloat(SensitivityKey, value);
    ShowPercent(value);
}

void SettingPage::ShowPercent(float value) {
    if (!sensitivittext || !_sensitivit) return;
    const float range = _sensitivit->maxValue() - _sensitivit->minValue();
    // Position within the slider's range, rounded down: with a range of 0 to 2, the value 0.75
    // gives 37.5 and shows 37%. An empty range shows 0% instead of dividing by zero.
    const int percent = range > 0 ? static_cast<int>(std::floor((value - _sensitivit->minValue()) / range * 100)) : 0;
    sensitivittext->setText(std::to_string(percent) + "%");
}

void SettingPage::OnSensitivitChange(float value) {
    WriteSensitivity(value);
}

void SettingPage::AddValue() {
    if (!_sensitivit) return;
    // The sum is cut off at SensitivityTop, as DeleValue cuts its result off at 0, so repeated
    // presses stop at the ends.
    StepSensitivity("plus", std::min(_sensitivit->value() + SensitivityStep, SensitivityTop));
}

void SettingPage::DeleValue() {
    if (!_sensitivit) return;
    StepSensitivity("minus", std::max(_sensitivit->value() - SensitivityStep, 0.0f));
}

void SettingPage::StepSensitivity(const std::string& button, float value) {
    // Set without notice because WriteSensitivity follows at once; otherwise OnSensitivitChange
    // would write the same value a second time.
    _sensitivit->SetValueWithoutNotify(value);
    WriteSensitivity(value);
    ClickSound();
    engine::Trace::Line("popup", "SettingPage: sensitivity " + button + " -> " + engine::Format::General(value) + " (" +
                                     (sensitivittext ? sensitivittext->text() : std::string()) + ")");
}

// --- sound, frame rate, quality ---

void SettingPage::RefreshMusic() {
    const bool on = LocalDataManager::Instance().GetSettingMusicState() == 1;
    if (_opMusic) _opMusic->SetState(on);
    if (UI_Music) UI_Music->SetIsOnWithoutNotify(on);
}

void SettingPage::RefreshOpSp() {
    if (!_opSp) return;
    const PlayerModuleStatus* record = UserRoleManager::Instance().GetPlayerModuleStatus(kSpRecord);
    // No record means on; with a record, only int1 equal to 1 does.
    _opSp->SetState(!record || record->int1 == 1);
}

void SettingPage::OnClickMusic() {
    if (!UI_Music) return;
    auto& local = LocalDataManager::Instance();
    const bool on = UI_Music->isOn();
    // Ends a call in which the toggle already matches the stored state, so the music is not
    // restarted without a change.
    if (on == (local.GetSettingMusicState() == 1)) return;
    auto& audio = UIAudioManager::Instance();
    if (!on) {
        local.SaveSettingMusic(0);
        audio.StopBgMusic();
        if (PVELevelManager* level = PVELevelManager::Instance()) level->StopBgMusic();
        engine::Trace::Line("popup", "SettingPage: music off (key 0), music stopped");
    } else {
        local.SaveSettingMusic(1);
        // Without the battle UI the UI audio starts its background track. With it, the running
        // level is asked to play instead, and nothing starts if there is no level.
        if (!PVEUIManager::Instance())
            audio.PlayBgMusic(UIAudioDefs::Bg_Game, 1, true);
        else if (PVELevelManager* level = PVELevelManager::Instance())
            level->PlayFailedMusic();
        engine::Trace::Line("popup", "SettingPage: music on (key 1)");
    }
    // Brings _opMusic in line with the state just saved.
    RefreshMusic();
}

void SettingPage::ChangeYinXiao() {
    if (!UI_YinXiao) return;
    auto& local = LocalDataManager::Instance();
    const int stored = local.GetSettingSoundState();
    // Past this test the toggle and the store disagree, so flipping the stored value equals saving
    // the toggle: stored 1 with the toggle off saves 0 and disables the effects.
    if (UI_YinXiao->isOn() == (stored == 1)) return;
    local.SaveSettingSound(stored == 1 ? 0 : 1);
    UIAudioManager::Instance().BeEnabled(UI_YinXiao->isOn());
    engine::Trace::Line("popup", std::string("SettingPage: sound effects ") + (stored == 1 ? "off (key 0)" : "on (key 1)"));
}

void SettingPage::OnFpsValueChange() {
    if (GameRoot* root = GameRoot::Instance()) root->SetFps(mLockFPS && mLockFPS->isOn() ? 60 : 30);
}

std::string SettingPage::ChosenQuality() const {
    // High wins over the others, and "VeryLow" needs the middle toggle to be present and off. The
    // remaining cases give "Low", the name of the middle setting, which Start maps back to the
    // same toggle.
    if (mQualityHigh && mQualityHigh->isOn()) return "High";
    if (mQualityMid && !mQualityMid->isOn() && mQualityLow && mQualityLow->isOn()) return "VeryLow";
    return "Low";
}

void SettingPage::OnQualityTriggerChange() {
    if (GameRoot* root = GameRoot::Instance()) root->SetSavedQaulity(ChosenQuality());
}

// --- languages ---

void SettingPage::OpenLangurege() {
    if (!_LangugeObj) return;
    if (_LangugeObj->activeSelf()) {
        // Puts the panel back at x 162 without animation, so the next opening again slides from
        // there to 0 in 0.3 seconds.
        if (_LangugeObjBg) _LangugeObjBg->transform().setLocalPosition({162, 0, 0});
        _LangugeObj->SetActive(false);
        return;
    }
    _LangugeObj->SetActive(true);
    if (_LangugeObjBg) engine::Tweens::LocalMove(_LangugeObjBg->transform(), {0, 0, 0}, 0.3f)->SetAutoKill(false);
}

void SettingPage::TextClose() {
    for (const auto& image : _btn) {
        if (!image) continue;
        if (!_btnicon.empty()) image->setSprite(_btnicon.front());
        if (!_btncolor.empty()) image->setColor(_btncolor.front());
    }
    SetShown_SettingPage(_LangugeObj.get(), false);
}

void SettingPage::ChangeLanguge(int index) {
    // The whole list is repainted, not just the old and the new entry, so at most one stays
    // marked. An index outside the list clears the marks.
    for (size_t i = 0; i < _yuyan.size(); ++i) {
        if (!_yuyan[i]) continue;
        engine::Transform& entry = _yuyan[i]->transform();
        const bool chosen = static_cast<int>(i) == index;
        if (entry.childCount() > 0)
            if (auto* label = entry.GetChild(0)->gameObject()->GetComponent<engine::Text>())
                label->setColor(chosen ? _CurColor : _color);
        if (entry.childCount() > 1) entry.GetChild(1)->gameObject()->SetActive(chosen);
    }
    auto& texts = Wexlo::Localization::Instance();
    // The choice is kept before a file is looked up. The files cover indexes 0 to 9, so an index
    // of 10 is still stored, but the texts stay as they are.
    texts.Language_int = index;
    engine::Settings::SetInt("ChangeLanguage", index);
    const auto& files = LanguageFiles();
    if (index < 0 || index >= static_cast<int>(files.size())) {
        engine::Trace::Line("popup", "SettingPage: language " + std::to_string(index) + " kept, no file to load");
        return;
    }
    texts.ChangeLanguage(files[index]);
    // Sent after the new file has been requested, so that pages redrawing on this event come after
    // the language change.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_GameMianPage_RefreshUI, std::nullopt);
    engine::Trace::Line("popup", "SettingPage: language " + std::to_string(index) + " (" + files[index] + "), " +
                                     UIEventKeyDef::UI_GameMianPage_RefreshUI + " sent");
}

// --- other pages and the host ---

void SettingPage::OnClickAbout() {
    PageManager::Instance().GoPage("AboutPage", std::nullopt);
}

void SettingPage::PopYinsi() {
    ClickSound();
    PageManager::Instance().PopPage("PrivacyPolicyPopPage", std::nullopt);
}

void SettingPage::PopCdkExchangePage() {
    PageManager::Instance().PopPage("CDKExchangePopPage", std::nullopt);
}

void SettingPage::GotoEmail() {
    Invoke("Email", 1);
}

void SettingPage::RecommendGame() {
    Invoke("Evaluation", 1);
}

void SettingPage::OnClickMovie() {
    engine::Movie::Play(kIntroMovie_SettingPage, true);
}

void SettingPage::OnClickSwitchServer() {
    PageManager::Instance().GoPage("EnterPage", Options{std::any(true)});
}

// --- sign-in and cloud save ---

void SettingPage::RefreshLogin() {
    if (PVEUIManager::Instance()) return;
    if (engine::Device::InternetReachability() == engine::NetworkReachability::NotReachable) {
        SetShown_SettingPage(DownObj.get(), false);
        SetShown_SettingPage(SginBtn.get(), true);
    }
    // When signed in, DownObj takes the place of the sign-in button, and auto-save decides between
    // the two cloud buttons: btnSync without it, UploadData with it. A missing role shows level 0.
    if (SDK::FalcrestSDKMgr::GetInstance().IsLogin()) {
        SetShown_SettingPage(DownObj.get(), true);
        SetShown_SettingPage(SginBtn.get(), false);
        const auto& role = UserRoleManager::Instance().userRoleInfo;
        if (SginText) SginText->setText("Lv." + std::to_string(role ? role->srvData.lv : 0));
        const bool autoSave = CloudSaveService::Instance()._IsAutoSave();
        SetShown_SettingPage(btnSync.get(), !autoSave);
        SetShown_SettingPage(UploadData.get(), autoSave);
        return;
    }
    // Signed out, the login button is made usable again and its material cleared, which undoes an
    // earlier disabling.
    if (LoginBtn) {
        LoginBtn->setInteractable(true);
        if (auto* image = LoginBtn->gameObject()->GetComponent<engine::Image>()) image->setMaterial(nullptr);
    }
    SetShown_SettingPage(DownObj.get(), false);
    SetShown_SettingPage(SginBtn.get(), true);
}

void SettingPage::Login() {
    // Asks the service to sign in and changes no control here; the buttons are redrawn when
    // UI_Setting_Login arrives.
    CloudSaveService::Instance().Login();
}

void SettingPage::LoadData() {
    CloudSaveService::Instance().LoadDate();
    HudManager::Instance().HideWaitViewDelay(kCloudWaitSeconds);
}

void SettingPage::SaveData() {
    // Nothing is saved until the player confirms: the save sits in the first callback and the
    // second is null. The lambda captures nothing, so it does not depend on the page still being
    // there.
    HudManager::Instance().PopTwoBtnCustom(
        [] {
            CloudSaveService::Instance().ManualSaveDate();
            HudManager::Instance().HideWaitViewDelay(kCloudWaitSeconds);
        },
        nullptr, "warn001", "set022", "energy4", "Equip014", true);
}

void SettingPage::UpLoadCurrData() {
    auto& hud = HudManager::Instance();
    // The wait view goes up before the save starts and comes down in the callback on success and
    // failure alike, with set035 or set030 as the notice.
    hud.PopWaitView();
    CloudSaveService::Instance().ManualSaveDate([](bool success) {
        auto& notices = HudManager::Instance();
        notices.PopOneBtnCuStom(nullptr, "warn001", success ? "set035" : "set030", "Equip014", false);
        notices.HideWaitView();
    });
}

void SettingPage::OnIsEU(bool isEU) {
    SetShown_SettingPage(mBtnCancleAgree.get(), isEU);
    // With the additional button shown, the cells are 100 by 110 instead of 120 by 120.
    if (mGridButtom) mGridButtom->setCellSize(isEU ? engine::Vector2{100, 110} : engine::Vector2{120, 120});
    if (!mBtnCancleAgree) return;
    // A second answer must not stack a second withdrawal on the button.
    mBtnCancleAgree->onClick().RemoveAllListeners();
    if (isEU)
        mBtnCancleAgree->onClick().AddListener([] {
            if (auto& host = SDK::FalcrestSDKMgr::GetInstance().MyCommonClass) host->RevocationUMP();
        });
}

void SettingPage::OnClickClose() {
    // Here the settings are a child of another page, so only this object is switched off and it
    // can be shown again later.
    if (InsidePausePage()) {
        gameObject()->SetActive(false);
        return;
    }
    Close();
}

bool SettingPage::InsidePausePage() const {
    engine::Transform* parent = gameObject()->transform().parent();
    if (!parent) return false;
    // Both spellings are accepted, since an instance made from a template can carry the added
    // "(Clone)".
    const std::string& name = parent->gameObject()->name();
    return name == "PausePage" || name == "PausePage(Clone)";
}

// --- bus handlers ---

MaybeOptions SettingPage::OnModuleStatusChange(bool, const MaybeOptions& options) {
    // The first option is the record type; an empty list, another C++ type or a number other than
    // 5 is ignored.
    if (options && !options->empty())
        if (const int* type = std::any_cast<int>(&options->front()); type && *type == kSpRecord) RefreshOpSp();
    return std::nullopt;
}

MaybeOptions SettingPage::OnSettingLogin(bool, const MaybeOptions&) {
    RefreshLogin();
    return std::nullopt;
}

void SettingPage::ClickSound() {
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Click, true, 1, false);
}

void SettingPage::Serialize(engine::Fields& f) {
    PopPageBase::Serialize(f);
    f.Ref("_sensitivit", _sensitivit);
    f.Ref("sensitivittext", sensitivittext);
    f.Ref("UI_Music", UI_Music);
    f.Ref("_opMusic", _opMusic);
    f.Ref("UI_YinXiao", UI_YinXiao);
    f.Ref("_opSp", _opSp);
    f.Ref("mLockFPS", mLockFPS);
    f.Ref("mQualityHigh", mQualityHigh);
    f.Ref("mQualityMid", mQualityMid);
    f.Ref("mQualityLow", mQualityLow);
    f.Ref("_LangugeObj", _LangugeObj);
    f.Ref("_LangugeObjBg", _LangugeObjBg);
    f.RefList("_yuyan", _yuyan);
    f.Field("_color", _color);
    f.Field("_CurColor", _CurColor);
    f.RefList("_btn", _btn);
    armory::SpriteListField(f, "_btnicon", _btnicon);
    f.Field("_btncolor", _btncolor);
    f.Ref("SginBtn", SginBtn);
    f.Ref("DownObj", DownObj);
    f.Ref("SginText", SginText);
    f.Ref("LoginBtn", LoginBtn);
    // btnSync has no entry of its own, as Start points it at mBtnSync.
    f.Ref("mBtnSync", mBtnSync);
    f.Ref("UploadData", UploadData);
    f.Ref("GooglePlayIcon", GooglePlayIcon);
    f.Ref("mBtnSyncIOS", mBtnSyncIOS);
    f.Ref("CDKBtn", CDKBtn);
    f.Ref("mBtnCancleAgree", mBtnCancleAgree);
    f.Ref("mGridButtom", mGridButtom);
    f.Ref("_lbServer", _lbServer);
}
