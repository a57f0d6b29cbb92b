/*
 * Draws the top bar from the role manager's record and turns its buttons into page changes. Init
 * attaches the buttons, the role notifications and the event handlers; OnDestroy detaches them.
 * Refresh redraws everything and picks the visible parts by page and battle state, while
 * RefreshMoney only rolls the amounts that changed. Both share the last shown gold and diamond
 * amounts, which are the starting points of the next roll. The helpers at the end format amounts
 * as text.
 */
#include "ui/widgets/TopMenu.h"

#include <cstdlib>
#include <vector>

#include "battle/interface/PVEUIManager.h"
#include "battle/stage/SectionManager.h"
#include "common/StaticVoidCtrl.h"
#include "common/UpdateTime.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/DataEventDef.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/device/Input.h"
#include "progression/online/OnlineRewardManager.h"
#include "services/ServiceUtil.h"
#include "store/ATMManager.h"
#include "store/PriceType.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {
const bool registered_TopMenu = engine::ComponentRegistry::Register<TopMenu>("TopMenu");

const std::string kMainPage = "GameMainPage";
const std::string kHolidayPage = "NationalDayActivitiesPage";

// The role as the role manager holds it; an empty record before sign-in.
UserRoleSrvData CurrentRole() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    return role ? role->srvData : UserRoleSrvData();
}

void SetShown_TopMenu(const engine::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// An option carried as any integer type.
bool AsInt64(const std::any& value, int64_t& out) {
    if (auto* v = std::any_cast<int64_t>(&value)) return out = *v, true;
    if (auto* v = std::any_cast<int32_t>(&value)) return out = *v, true;
    // Fractions are cut toward zero, so 9.8 arrives as 9.
    if (auto* v = std::any_cast<float>(&value)) return out = static_cast<int64_t>(*v), true;
    if (auto* v = std::any_cast<double>(&value)) return out = static_cast<int64_t>(*v), true;
    return false;
}
}  // namespace

TopMenu::TopMenu() {
    // Bound on the templates of the gold pig and the lose page's back button.
    RegisterMethod("OnClickGoldPig", [this] { OnClickGoldPig(); });
    RegisterMethod("LosePageBackBtnClick", [this] { LosePageBackBtnClick(); });
}

// --- set-up ---

void TopMenu::Init() {
    UserRoleManager::Instance().InitEp();
    BindButtons(true);
    Subscribe();
    EventDispatcher::RegEvent(UIEventKeyDef::UI_Online_Time, engine::Handler::Of(this, &TopMenu::OnlineTime));
    EventDispatcher::RegEvent(UIEventKeyDef::UI_TopMenu_ShowCertificate,
                              engine::Handler::Of(this, &TopMenu::ShowCertificate));
    EventDispatcher::RegEvent(UIEventKeyDef::UI_WinPage_GoldJumpAnim,
                              engine::Handler::Of(this, &TopMenu::PlayGoldJumpAnim));
    // The notice starts hidden whatever state the template saved, until ShowMoneyNotEnough is
    // called.
    HideMoneyNotEnough();
}

void TopMenu::Subscribe() {
    // Removing first keeps each handler attached once, however often this runs. It relies on two
    // handlers built from the same object and method comparing equal.
    Unsubscribe();
    auto& roles = UserRoleManager::Instance();
    roles.OnPlayerDataChanged += engine::Handler::Of(this, &TopMenu::OnPlayerDataChanged);
    roles.onMoneyChanged += engine::Handler::Of(this, &TopMenu::OnMoneyChanged);
    roles.OnPlayerModuleStatus += engine::Handler::Of(this, &TopMenu::OnPlayerModuleStatus);
}

void TopMenu::Unsubscribe() {
    auto& roles = UserRoleManager::Instance();
    roles.OnPlayerDataChanged -= engine::Handler::Of(this, &TopMenu::OnPlayerDataChanged);
    roles.onMoneyChanged -= engine::Handler::Of(this, &TopMenu::OnMoneyChanged);
    roles.OnPlayerModuleStatus -= engine::Handler::Of(this, &TopMenu::OnPlayerModuleStatus);
}

void TopMenu::BindButtons(bool bind) {
    struct Binding {
        engine::Button* button;
        void (TopMenu::*handler)();
    };
    // One table serves both binding and unbinding, so the two cannot drift apart. The gold pig and
    // the lose page's back button are not in it: they reach their methods by the names registered
    // in the constructor, and adding them here as well would run a tap twice.
    const Binding bindings[] = {
        {config.get(), &TopMenu::OnConfig},         {back.get(), &TopMenu::OnBack},
        {diamondAdd.get(), &TopMenu::OnAddDiamond}, {OnlineTimeBtn.get(), &TopMenu::OnClickOnline},
        {goldBtn.get(), &TopMenu::GoldBtnClick},    {diamondBtn.get(), &TopMenu::DiamondBtnClick}};
    for (const Binding& b : bindings) {
        if (!b.button) continue;
        auto listener = engine::Handler::Of(this, b.handler);
        if (bind)
            b.button->onClick().AddListener(listener);
        else
            b.button->onClick().RemoveListener(listener);
    }
}

void TopMenu::OnDisable() {
    // Taken again only by a new bar: until then a shown bar updates its money through Refresh.
    UserRoleManager::Instance().onMoneyChanged -= engine::Handler::Of(this, &TopMenu::OnMoneyChanged);
}

void TopMenu::OnDestroy() {
    // Mirrors Init: each event registered there needs its line here, or the dispatcher would keep
    // a handler that points at a destroyed bar.
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_Online_Time,
                                engine::Handler::Of(this, &TopMenu::OnlineTime));
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_TopMenu_ShowCertificate,
                                engine::Handler::Of(this, &TopMenu::ShowCertificate));
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_WinPage_GoldJumpAnim,
                                engine::Handler::Of(this, &TopMenu::PlayGoldJumpAnim));
    Unsubscribe();
    BindButtons(false);
}

// --- player-state notifications ---

void TopMenu::OnPlayerDataChanged(const UserRoleSrvData& record) {
    // The passed record feeds the level and the energy; Refresh then redraws everything, those two
    // included, from the role manager's own record.
    PlayDataChanged(record);
    Refresh();
}

void TopMenu::OnMoneyChanged(int64_t, int64_t) {
    // The amounts in the notification are ignored, because RefreshMoney compares the current
    // record with what the bar last showed.
    RefreshMoney();
}

void TopMenu::OnPlayerModuleStatus(const PlayerModuleStatus&) {
    Refresh();
}

// --- redraw ---

void TopMenu::Refresh() {
    const UserRoleSrvData role = CurrentRole();
    // A battle is recognized by its UI manager existing.
    const bool inBattle = PVEUIManager::Instance() != nullptr;
    const std::string page = PageManager::Instance().GetCurPageName();

    // The second energy widget takes the place of the first, but both are refreshed, so the hidden
    // one does not fall behind.
    if (tiliMgr) tiliMgr->gameObject()->SetActive(false);
    if (vipTiliMgr) vipTiliMgr->gameObject()->SetActive(true);
    for (TiliMag* energy : {tiliMgr.get(), vipTiliMgr.get()})
        if (energy) energy->Refresh();

    // Settings show on the main page and the back button on the other pages; in battle Refresh
    // hides both.
    SetShown_TopMenu(config.get(), !inBattle && page == kMainPage);
    SetShown_TopMenu(back.get(), !inBattle && page != kMainPage);

    if (GoldNumJump) GoldNumJump->ShowNumWitoutJump(role.gold);
    if (DiamNumJump) DiamNumJump->ShowNumWitoutJump(role.diamond);
    // Remembered as already shown, so a money notification that brings the same amounts rolls
    // nothing.
    goldBefore = role.gold;
    diamBefore = role.diamond;

    SetShown_TopMenu(OnlineTimeBtn.get(), !inBattle);
    // In battle the button is hidden, so its picture and text are left alone.
    if (!inBattle) {
        if (OnlineTimeImage) OnlineTimeImage->setSprite(OnlineRewardManager::Instance().GetOnlineImage());
        if (OnlineRewardManager::Instance().ISReward()) {
            if (OnlineTimeBtn) OnlineTimeBtn->setInteractable(true);
            // Binds the text to a key again, after OnlineTime has been writing literal times into
            // it.
            if (OnlineTimeText) OnlineTimeText->Key("everyday2");
        }
    }

    PlayDataChanged(role);

    const bool holiday = page == kHolidayPage;
    if (Certificate) Certificate->SetActive(holiday);
    SetShown_TopMenu(goldBtn.get(), !holiday);
    if (CertificateNum) CertificateNum->setText(std::to_string(role.clggold));

    // A holiday battle pays the holiday currency, so the bar shows that in place of the gold.
    const Wexlo::StageLevel* stage = SectionManager::Instance().stageLevel;
    if (inBattle && stage && stage->cre_bace == 2) {
        // Has to come after the lines above, which would otherwise hide the certificate and show
        // the gold button again.
        ShowCertificate(false, std::nullopt);
        SetShown_TopMenu(LosePageBackBtn.get(), false);
        SetShown_TopMenu(back.get(), false);
    }
    // Traced last, because the line includes the certificates only if they ended up visible.
    TraceShown(role);
}

void TopMenu::TraceShown(const UserRoleSrvData& role) const {
    engine::Trace::Line("page", "TopMenu LV." + std::to_string(role.lv) + " energy " +
                                    std::to_string(role.ep) + " gold " + ConvertInt(role.gold) +
                                    " diamonds " + ConvertInt(role.diamond) +
                                    (Certificate && Certificate->activeSelf()
                                         ? " certificates " + ConvertInt(role.clggold)
                                         : std::string()));
}

void TopMenu::PlayDataChanged(const UserRoleSrvData& record) {
    if (level) level->setText("LV." + std::to_string(record.lv));
    if (levelProgress) {
        // The bar measures progress toward the next level: at level 4 with 30 experience and 120
        // needed for level 5, it shows 0.25.
        const int need = UserRoleInfo::GetNeedExpByLv(record.lv + 1);
        // The last level has nothing left to earn: its bar stays full rather than dividing by zero.
        levelProgress->SetProgress(need > 0 ? static_cast<float>(record.exp) / static_cast<float>(need)
                                            : 1.0f);
    }
    for (TiliMag* energy : {tiliMgr.get(), vipTiliMgr.get()})
        if (energy) energy->ChangeTili(record.ep);
}

void TopMenu::RefreshMoney() {
    const UserRoleSrvData role = CurrentRole();
    // Traced as it changes: the full line comes only with the next redraw.
    if (role.gold != goldBefore) {
        // Rolls from the amount last shown, so several changes between two notifications become
        // one roll: 500 shown and 650 held runs from 500 to 650.
        if (GoldNumJump) GoldNumJump->Change(goldBefore, role.gold);
        engine::Trace::Line(
            "page", "TopMenu gold rolls from " + ConvertInt(goldBefore) + " to " + ConvertInt(role.gold));
        // Updated even when the template has no gold number, so the same change is not traced
        // again.
        goldBefore = role.gold;
    }
    if (role.diamond != diamBefore) {
        if (DiamNumJump) DiamNumJump->Change(diamBefore, role.diamond);
        engine::Trace::Line("page", "TopMenu diamonds roll from " + ConvertInt(diamBefore) + " to " +
                                        ConvertInt(role.diamond));
        diamBefore = role.diamond;
    }
}

// --- banners and variants ---

void TopMenu::ShowMoneyNotEnough(const std::string& text) {
    if (mNotEnoughMoney) mNotEnoughMoney->SetActive(true);
    if (mTextNotEnoughMoney) mTextNotEnoughMoney->setText(text);
}

void TopMenu::HideMoneyNotEnough() {
    if (mNotEnoughMoney) mNotEnoughMoney->SetActive(false);
}

void TopMenu::BattleHide() {
    SetShown_TopMenu(config.get(), false);
    // Refresh does not touch this button, so it stays hidden through later redraws.
    SetShown_TopMenu(diamondAdd.get(), false);
    for (TiliMag* energy : {tiliMgr.get(), vipTiliMgr.get()})
        if (energy) energy->BattleHide(false);
}

void TopMenu::LosePageTopMenu() {
    SetShown_TopMenu(LosePageBackBtn.get(), true);
}

void TopMenu::LosePageBackBtnClick() {
    // The bar only reports the tap; leaving the page is up to whoever listens to the event. The
    // button then hides until LosePageTopMenu shows it again.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_TopMenu_LosePageBackBtnClick, Options{});
    SetShown_TopMenu(LosePageBackBtn.get(), false);
}

engine::SceneObject* TopMenu::upTransform() {
    // Looked up on first use and then kept. A failed lookup is not remembered, so the next call
    // tries again, and Slide does nothing while either end is missing.
    if (!_upTransform) _upTransform = engine::SceneObject::FindIncludingInactive("MainUIRoot/TopMenu/Up");
    return _upTransform.get();
}

engine::SceneObject* TopMenu::downTransform() {
    if (!_downTransform)
        _downTransform = engine::SceneObject::FindIncludingInactive("MainUIRoot/TopMenu/Down");
    return _downTransform.get();
}

void TopMenu::Slide(engine::SceneObject* from, engine::SceneObject* to) {
    if (!from || !to) return;
    engine::Transform& t = transform();
    // The bar jumps to the starting marker first, so a slide begins there even if an earlier one
    // was cut short.
    t.setPosition(from->transform().position());
    // The two functions hold the bar's own transform by reference and run after this method has
    // returned, so they need the bar to exist for the whole slide.
    engine::Tweens::Vector([&t] { return t.position(); },
                           [&t](const engine::Vector3& p) { t.setPosition(p); }, to->transform().position(),
                           0.2f)
        ->SetTarget(gameObject())
        ->SetUpdate(true);
}

void TopMenu::Down() {
    Slide(upTransform(), downTransform());
}

void TopMenu::Up() {
    Slide(downTransform(), upTransform());
}

// --- bus handlers ---

MaybeOptions TopMenu::ShowCertificate(bool, const MaybeOptions&) {
    // Both arguments are ignored, which lets Refresh call this directly as well as the event bus.
    // The certificate takes the place of the gold button until a Refresh outside the holiday page
    // and holiday battles swaps them back.
    if (Certificate) Certificate->SetActive(true);
    if (CertificateNum) CertificateNum->setText(std::to_string(CurrentRole().clggold));
    SetShown_TopMenu(goldBtn.get(), false);
    return std::nullopt;
}

MaybeOptions TopMenu::PlayGoldJumpAnim(bool, const MaybeOptions& options) {
    // Expects the amount first and the currency second; a message that is shorter or holds other
    // types is dropped without a roll.
    if (!options || options->size() < 2) return std::nullopt;
    int64_t amount = 0;
    if (!AsInt64((*options)[0], amount)) return std::nullopt;
    int64_t kind = 0;
    // std::any_cast matches the exact type, so a currency sent as the enum has to be tried apart
    // from one sent as a number.
    if (auto* type = std::any_cast<PriceType>(&(*options)[1]))
        kind = static_cast<int64_t>(*type);
    else if (!AsInt64((*options)[1], kind))
        return std::nullopt;
    const UserRoleSrvData role = CurrentRole();
    if (kind == static_cast<int64_t>(PriceType::Gold)) {
        // The record is taken to include the amount already, so the roll ends at the current
        // total: a gain of 50 with 1050 held runs from 1000 to 1050. The remembered amounts stay
        // as they are.
        if (GoldNumJump) GoldNumJump->Change(role.gold - amount, role.gold);
    } else if (kind == static_cast<int64_t>(PriceType::Diamond)) {
        if (DiamNumJump) DiamNumJump->Change(role.diamond - amount, role.diamond);
    }
    return std::nullopt;
}

MaybeOptions TopMenu::OnlineTime(bool, const MaybeOptions& options) {
    if (!options || options->size() < 3) return std::nullopt;
    int64_t id = 0, seconds = 0;
    // The event carries an id, the seconds left and the countdown object; messages with another id
    // are ignored.
    if (!AsInt64((*options)[0], id) || id != Constant::OnlineRewardTimeID) return std::nullopt;
    // Seconds of an unexpected type leave the 0 set above.
    AsInt64((*options)[1], seconds);
    auto* countdown = std::any_cast<std::shared_ptr<UpdateTime>>(&(*options)[2]);
    const bool running = countdown && *countdown && (*countdown)->timeState == TimeState::Update;
    // Written as a literal text, so a label refresh does not replace the time with a localized
    // word.
    if (running && OnlineTimeText) OnlineTimeText->Text(StaticVoidCtrl::ConvertTimeNotH(seconds));
    // The button can be tapped only when no countdown runs; a missing countdown object counts as
    // not running.
    if (OnlineTimeBtn) OnlineTimeBtn->setInteractable(!running);
    return std::nullopt;
}

// --- buttons ---

void TopMenu::GoldBtnClick() {
    // Sends a single 0 as the page's option, where the diamond buttons send an empty list.
    OpenStore(Options{0});
}

void TopMenu::DiamondBtnClick() {
    OpenStore(Options{});
}

void TopMenu::OnAddDiamond() {
    OpenStore(Options{});
}

// The store is a lobby page: in battle the page manager refuses to go there, and a tap on the
// battle's bar is told so instead of failing in the button.
void TopMenu::OpenStore(const Options& options) {
    if (!PageManager::Instance().IsInUIScene()) {
        engine::Trace::Line("page", "TopMenu: the store opens only in the lobby");
        return;
    }
    PageManager::Instance().GoPage("StorePageLS", options);
}

void TopMenu::OnConfig() {
    PageManager::Instance().PopPage("SettingPage", Options{});
}

void TopMenu::OnBack() {
    // Ignored while two or more fingers are down, so a multi-touch does not leave the page.
    if (engine::Input::touchCount() < 2) PageManager::Instance().Back();
}

void TopMenu::OnClickGoldPig() {
    ATMManager::Instance().PopATM(false, E_AtmState::None);
}

void TopMenu::OnClickOnline() {
    HudManager::Instance().PopWaitView();
    HudManager::Instance().HideWaitViewDelay(1);
    if (OnlineTimeBtn && OnlineTimeBtn->interactable()) {
        // Switched off before the reward is requested, so a second tap cannot request it again.
        // Refresh or the next OnlineTime event may switch it back on.
        OnlineTimeBtn->setInteractable(false);
        OnlineRewardManager::Instance().GetReward();
    }
}

// --- money texts ---

std::string TopMenu::ConvertInt(int64_t n) {
    const std::string digits = std::to_string(n);
    if (n > -1000 && n < 1000) return digits;
    // Each call splits off the last three digits and recurses on the rest: 1234567 becomes
    // 1,234,567. They are cut from the text rather than computed, which keeps leading zeros (1005
    // gives 1,005) and leaves the minus sign to the first group.
    return ConvertInt(n / 1000) + "," + digits.substr(digits.size() - 3);
}

// Shortens a comma-grouped amount by its number of characters without commas. Up to six, it
// returns the text without its commas: 123,456 gives 123456. Digits are cut off, not rounded.
std::string TopMenu::ConverInfo(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // For the last piece the count wraps to a huge number, and substr stops at the end of the
        // text.
        pieces.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    std::string joined;
    for (const auto& p : pieces) joined += p;
    const size_t length = joined.size();
    auto joinFirst = [&pieces](size_t count) {
        std::string out;
        for (size_t i = 0; i < count; ++i) out += pieces[i];
        return out;
    };
    // A text that is not grouped in threes has no last groups to shorten: it stays as it is.
    if (length < 7 || (length == 7 && pieces.size() < 2) || (length > 7 && pieces.size() < 3)) return joined;
    // 1,234,567 gives 1234.5K: the groups before the last are joined, and one digit of the last
    // follows the point.
    if (length == 7) return joinFirst(pieces.size() - 1) + "." + pieces.back().substr(0, 1) + "K";
    // 12,345,678 gives 12.3M: the last group is dropped and the one before it supplies the decimal
    // digit.
    return joinFirst(pieces.size() - 2) + "." + pieces[pieces.size() - 2].substr(0, 1) + "M";
}

// --- template fields ---

void TopMenu::Serialize(engine::Fields& f) {
    // The strings are the keys of the stored references, so renaming a member must leave its
    // string unchanged. A reference may be empty, which is why the methods above check theirs
    // before use.
    f.Ref("tiliMgr", tiliMgr);
    f.Ref("vipTiliMgr", vipTiliMgr);
    f.Ref("config", config);
    f.Ref("back", back);
    f.Ref("diamondAdd", diamondAdd);
    f.Ref("goldPig", goldPig);
    f.Ref("OnlineTimeBtn", OnlineTimeBtn);
    f.Ref("level", level);
    f.Ref("levelProgress", levelProgress);
    f.Ref("OnlineTimeText", OnlineTimeText);
    f.Ref("OnlineTimeImage", OnlineTimeImage);
    f.Ref("goldBtn", goldBtn);
    f.Ref("diamondBtn", diamondBtn);
    f.Ref("LosePageBackBtn", LosePageBackBtn);
    f.Ref("Certificate", Certificate);
    f.Ref("CertificateNum", CertificateNum);
    f.Ref("mNotEnoughMoney", mNotEnoughMoney);
    f.Ref("mTextNotEnoughMoney", mTextNotEnoughMoney);
    f.Ref("GoldNumJump", GoldNumJump);
    f.Ref("DiamNumJump", DiamNumJump);
}
