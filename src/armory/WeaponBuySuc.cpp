/*
 * Runs the pop-up for a newly gained weapon: Init takes the weapon row, DownloadWeapon shows
 * either the 3D viewer or a download offer, and Enter leads on to the weapon's part page.
 * isEnterDownload records that the offer was accepted, after which DownloadWeapon takes the viewer
 * path even without the content. Enter has three ways forward, for battle, an open armory or
 * another page, and each hands over to GoWeaponpartinfopage. In battle the pop-up also puts its
 * own name in PageManager when enabled and works out a new one when disabled.
 */
#include "armory/WeaponBuySuc.h"

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponDownloadOffer.h"
#include "armory/WeaponPosType.h"
#include "battle/interface/PVEUIManager.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/StoreRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"

namespace {
const bool registered_WeaponBuySuc = engine::ComponentRegistry::Register<WeaponBuySuc>("WeaponBuySuc");

const std::string kArmory = "WeaponSystemPage";

bool InBattle_WeaponBuySuc() {
    return PVEUIManager::Instance() != nullptr;
}

// A pop-up beside this one, by name, that is shown.
bool SiblingShown(engine::SceneObject* self, const std::string& name) {
    engine::Transform* parent = self->transform().parent();
    if (!parent) return false;
    engine::Transform* sibling = parent->Find(name);
    return sibling && sibling->gameObject()->activeSelf();
}
}  // namespace

WeaponBuySuc::WeaponBuySuc() {
    RegisterMethod("EnterDownloadBtnClick", [this] { EnterDownloadBtnClick(); });
    RegisterMethod("Enter", [this] { Enter(); });
    RegisterMethod("OnCloseClick", [this] { OnCloseClick(); });
}

// --- opening ---

void WeaponBuySuc::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    if (options && !options->empty()) {
        const std::any& first = options->front();
        // any_cast matches the exact type only, so const and plain pointers need a test each.
        if (const auto* info = std::any_cast<const Wexlo::WeaponInfo*>(&first)) weaponInfo = *info;
        if (const auto* info = std::any_cast<Wexlo::WeaponInfo*>(&first)) weaponInfo = *info;
        if (weaponInfo) {
            DownloadWeapon();
        } else {
            engine::Log::Error("WeaponBuySuc: opened without a weapon row");
        }
    }
    auto& pages = PageManager::Instance();
    if (pages._weaponGetWay == WeaponGetWay::cdkExchange) {
        if (title) title->Text(Wexlo::Localization::GetText("redeemcode006"));
        // The exchange title is for one opening; resetting the way keeps it off the next one.
        pages._weaponGetWay = WeaponGetWay::buy;
    }
    if (weaponInfo && SurText) {
        // A weapon without a purchase row leaves the name in the sentence empty.
        const Wexlo::PurchaseItem* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(weaponInfo->id);
        const std::string name = goods ? Wexlo::Localization::GetText(goods->name) : std::string();
        SurText->Text(Assert::Format(Wexlo::Localization::GetText("Weapon053"), {name}));
    }
    if (Player3DShow) Player3DShow->IsShowWeaponBG(false);
    if (weaponInfo)
        engine::Trace::Line("popup", "WeaponBuySuc shows weapon " + std::to_string(weaponInfo->id));
}

void WeaponBuySuc::DownloadWeapon() {
    if (!weaponInfo) return;
    auto record = StorageManager::Instance().GetLocalWeaponData(weaponInfo->id);
    if ((record && record->IsWeaponDownloaded()) || isEnterDownload) {
        if (EnterDownloadBtn) EnterDownloadBtn->gameObject()->SetActive(false);
        ShowViewer(true);
        if (!Player3DShow) return;
        // The callback may run after this pop-up is gone, so it holds a Ref and tests it instead
        // of capturing this.
        engine::Ref<WeaponBuySuc> self(this);
        Player3DShow->ShowWeaponWichCheck(
            weaponInfo->id,
            [self] {
                if (self && self->EnterBtn) self->EnterBtn->setInteractable(true);
            },
            false, false, true, true, false);
        return;
    }
    if (DownloadParent) DownloadParent->SetActive(false);
    if (EnterDownloadText) EnterDownloadText->setText(WeaponDownloadOffer::Text(weaponInfo));
    ShowViewer(false);
    // Enter stays disabled until the viewer's callback enables it again.
    if (EnterBtn) EnterBtn->setInteractable(false);
}

void WeaponBuySuc::ShowViewer(bool on) {
    if (Player3DShow) Player3DShow->gameObject()->SetActive(on);
}

// --- buttons ---

void WeaponBuySuc::EnterDownloadBtnClick() {
    // Set before DownloadWeapon runs, or that call would show the offer again and disable
    // EnterBtn.
    isEnterDownload = true;
    if (DownloadParent) DownloadParent->SetActive(true);
    if (EnterDownloadBtn) EnterDownloadBtn->gameObject()->SetActive(false);
    DownloadWeapon();
    ShowViewer(true);
}

void WeaponBuySuc::Enter() {
    auto& hud = HudManager::Instance();
    hud.PopWaitView();
    // The 0.4 s delay is a little shorter than the 0.5 s wait in GoWeaponpartinfopage.
    hud.HideWaitViewDelay(0.4f);
    auto& pages = PageManager::Instance();
    const bool battle = InBattle_WeaponBuySuc();
    if (battle) {
        pages.GoScene("UIScene", Options{std::any(std::string(kArmory)), std::any(weaponInfo)});
        StartCoroutine(GoWeaponpartinfopage());
    }
    if (pages.GetCurPageName() == kArmory) {
        engine::Ref<WeaponBuySuc> self(this);
        // Only the first callback moves on; the second does nothing, so the pop-up then stays
        // open.
        StorageManager::Instance().ReqEquipWeaponChange(
            0, static_cast<int>(WeaponPosType::Primary), WeaponId(),
            [self] {
                if (engine::SceneObject* armory = engine::SceneObject::Find(kArmory + "(Clone)"))
                    if (auto* page = armory->GetComponent<PageBase>()) page->CallMethod("RefreshUi");
                if (self) self->StartCoroutine(self->GoWeaponpartinfopage());
            },
            [](int) {});
    } else if (!battle) {
        // In battle the scene change already carries the armory: a page cannot open there.
        pages.GoPage(kArmory, Options{std::any(weaponInfo)});
        StartCoroutine(GoWeaponpartinfopage());
    }
    // Both events go out on every path; with the armory open they do not depend on the equip
    // reply.
    EventDispatcher::SendEvent(UIEventKeyDef::ItemAutoRotate);
    EventDispatcher::SendEvent("Sign7PopPage_ClosePage");
}

engine::Routine WeaponBuySuc::GoWeaponpartinfopage() {
    co_await engine::WaitSeconds(0.5f);
    // Read before Close, so the page change below needs nothing more from this pop-up.
    const int id = WeaponId();
    Close();
    PageManager::Instance().GoPage("Weaponpartinfopage", Options{std::any(1), std::any(id), std::any(7)});
}

void WeaponBuySuc::OnCloseClick() {
    EventDispatcher::SendEvent("Sign7PopPage_ClosePage");
    Close();
}

// --- in battle ---

void WeaponBuySuc::OnEnable() {
    if (!InBattle_WeaponBuySuc()) return;
    // The name is taken over in battle only, and RestoreBattlePageName chooses the next one on
    // disable.
    PageManager::Instance()._curPageName = "WeaponBuySuc";
    EventDispatcher::RegEvent(UIEventKeyDef::UI_WeaponBuySuc_Close,
                              engine::Handler::Of(this, &WeaponBuySuc::OnCloseEvent));
    listening_ = true;
}

void WeaponBuySuc::OnDisable() {
    // listening_ decides this rather than a new battle check, so the handler comes off even if
    // PVEUIManager has gone by then.
    if (!listening_) return;
    listening_ = false;
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_WeaponBuySuc_Close,
                                engine::Handler::Of(this, &WeaponBuySuc::OnCloseEvent));
    RestoreBattlePageName();
}

MaybeOptions WeaponBuySuc::OnCloseEvent(bool, const MaybeOptions&) {
    Close();
    return std::nullopt;
}

// Chooses the page name from the pop-ups that share this one's parent, tested in order, the first
// match winning. A shown NewAchievementsPopPage leaves the name untouched, and so does finding no
// match. The win page counts only while OneTimeDiscount is shown too.
void WeaponBuySuc::RestoreBattlePageName() {
    auto& pages = PageManager::Instance();
    engine::SceneObject* self = gameObject();
    if (SiblingShown(self, "NewAchievementsPopPage")) return;
    if (SiblingShown(self, "LoseWeaponSystemPage")) {
        pages._curPageName = "LoseWeaponSystemPage";
    } else if (SiblingShown(self, "OneTimeDiscount") &&
               engine::SceneObject::Find("BattleUI/OtherUI/winPage(Clone)")) {
        pages._curPageName = "WinPage";
    }
}

void WeaponBuySuc::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("Player3DShow", Player3DShow);
    fields.Ref("SurText", SurText);
    fields.Ref("title", title);
    fields.Ref("EnterDownloadBtn", EnterDownloadBtn);
    fields.Ref("EnterDownloadText", EnterDownloadText);
    fields.Ref("DownloadParent", DownloadParent);
    fields.Ref("EnterBtn", EnterBtn);
}
