/*
 * Shows one promotion as a pop-up, with an optional countdown that ends in closing it. Init picks
 * the panel, marks the offer as open in PushgitManager and starts two coroutines, one for the text
 * and one for the fill image. CloseBtn and ClickInfo switch between the expanded and the collapsed
 * state through IsClose. Buttons, bus events and the end of the countdown all finish in Close,
 * which stops the coroutines and clears the mark.
 */
#include "store/PackagePopPage.h"

#include "armory/StorageManager.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/records/StoreRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "store/Packagelweight.h"
#include "store/PromotionOffer.h"
#include "store/PushgitManager.h"

namespace {

// Registers the component under its name during static initialisation, before any code asks for
// it.
const bool registered_PackagePopPage = engine::ComponentRegistry::Register<PackagePopPage>("PackagePopPage");

const std::string kOpenInfo_PackagePopPage = "PackagePopPage_OpenInfo";
const std::string kClosePage_PackagePopPage = "PackagePopPage_ClosePageFunction";

void Note_PackagePopPage(const std::string& text) {
    engine::Trace::Line("popup", "PackagePopPage: " + text);
}

}  // namespace

PackagePopPage::PackagePopPage() {
    // The strings are the names the buttons are bound by, so renaming one here alone would leave
    // its button without a handler.
    RegisterMethod("OnCancleClick", [this] { OnCancleClick(); });
    RegisterMethod("NotSure", [this] { NotSure(); });
    RegisterMethod("CloseBtn", [this] { CloseBtn(); });
    RegisterMethod("ClickInfo", [this] { ClickInfo(); });
}

// --- opening ---

void PackagePopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so a bad first
    // option leads to the empty frame below.
    const int* id = options && !options->empty() ? std::any_cast<int>(&(*options)[0]) : nullptr;
    if (!id) {
        Note_PackagePopPage("no promotion, only the frame");
        return;
    }
    pt = Wexlo::DAO<Wexlo::promotion>::GetById(*id);
    if (!pt) {
        engine::Trace::Line("error", "PackagePopPage: promotion " + std::to_string(*id) + " is missing");
        return;
    }
    CloseTime = static_cast<float>(pt->countdown);
    const int weapon = PromotionOffer::ChooseWeapon(*pt);
    // The weapon tested is the one ChooseWeapon picked, not the row's own value; a row with weapon
    // 0 skips the test.
    if (pt->weapon != 0 && StorageManager::Instance().GetWeaponData(weapon)) {
        // An offer of an owned weapon never shows, and the trigger may push another at once.
        Note_PackagePopPage("promotion " + std::to_string(pt->id) + ": weapon " + std::to_string(weapon) +
                            " owned, closed");
        closedAtOnce = true;
        // Calls the base Close directly, because the mark and the coroutines that this class's
        // Close cleans up have not been set yet.
        PopPageBase::Close();
        PushgitManager::Instance().CleverCD();
        return;
    }
    wi = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(weapon);
    const engine::Ref<engine::SceneObject> panel = PanelOf(pt->id);
    // Hides the other panels as well as showing the right one. If the wanted panel is absent, all
    // present ones end up hidden.
    for (const auto* each : {&One, &five, &two_4, &Six, &Seven}) Show(*each, *each == panel);
    if (panel)
        if (auto* widget = panel->GetComponent<Packagelweight>()) widget->Init(Options{std::any(pt->id), std::any(weapon)});
    auto& trigger = PushgitManager::Instance();
    if (pt->countdown != 0) {
        trigger.IsHaveLibao = true;
        trigger.LibaoId = pt->id;
    }
    if (CloseTime > 0) {
        changeTime_ = StartCoroutine(ChangeTime());
        changePro_ = StartCoroutine(ChangePro());
    }
    // Only an option list of exactly three entries can change TwiceSure; otherwise it stays true
    // and closing asks first.
    if (options->size() == 3)
        if (const bool* twice = std::any_cast<bool>(&(*options)[2])) TwiceSure = *twice;
    Note_PackagePopPage("promotion " + std::to_string(pt->id) + " weapon " + std::to_string(weapon) +
                        (CloseTime > 0 ? " countdown " + engine::Format::General(CloseTime) + " s" : ""));
}

// Promotions without a case of their own share two_4. The result may be null, which Show and Init
// both tolerate.
engine::Ref<engine::SceneObject> PackagePopPage::PanelOf(int promotionId) const {
    switch (promotionId) {
        case 1: return One;
        case 5: return five;
        case 6: return Six;  // none in a template without it
        case 8: return Seven;
        default: return two_4;
    }
}

void PackagePopPage::Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// --- buttons ---

void PackagePopPage::OnCancleClick() {
    if (!TwiceSure) return CloseBtn();
    Show(GiftPop, false);
    Show(twicetip, true);
    Note_PackagePopPage("are you sure?");
}

void PackagePopPage::NotSure() {
    Show(twicetip, false);
    Show(GiftPop, true);
    Note_PackagePopPage("not sure, the offer again");
}

// The first press collapses an offer with a countdown, and a press while it is collapsed closes
// it. Without a countdown the first press closes.
void PackagePopPage::CloseBtn() {
    if (IsClose) return Close();
    // A running expand tween would go on scaling and moving InfoObj after it is reset below, so it
    // is stopped first.
    if (InfoObj) engine::Tweens::KillTarget(InfoObj.get());
    IsClose = true;
    Show(BigBg, false);
    Show(twicetip, false);
    Show(GiftPop, true);
    if (InfoObj) {
        // Shrunk to nothing at the page's own position, which is where ClickInfo starts its tween
        // back to full size.
        InfoObj->transform().setLocalScale({0, 0, 0});
        InfoObj->transform().setPosition(transform().position());
    }
    if (CloseTime == 0) return Close();
    Show(tubiao, true);
    Note_PackagePopPage("collapsed");
}

void PackagePopPage::ClickInfo() {
    // Also makes the OpenInfo event harmless while the offer is already expanded, since nothing is
    // tweened twice.
    if (!IsClose) return;
    Show(BigBg, true);
    Show(tubiao, false);
    if (time_) time_->gameObject()->SetActive(true);
    IsClose = false;
    if (InfoObj) {
        engine::Tweens::Scale(InfoObj->transform(), 1.0f, MoveSpeed);
        engine::Tweens::LocalMove(InfoObj->transform(), {0, 0, 0}, MoveSpeed);
    }
    Note_PackagePopPage("expanded");
}

// Can be reached from a button, the bus and the countdown; closing_ lets only the first call
// through, so the mark is cleared and the base closed once.
void PackagePopPage::Close() {
    if (closing_) return;
    closing_ = true;
    if (changeTime_) StopCoroutine(changeTime_);
    if (changePro_) StopCoroutine(changePro_);
    auto& trigger = PushgitManager::Instance();
    trigger.IsHaveLibao = false;
    trigger.LibaoId = -1;
    Note_PackagePopPage("closed");
    PopPageBase::Close();
}

// --- bus ---

MaybeOptions PackagePopPage::OpenInfo(bool, const MaybeOptions&) {
    ClickInfo();
    return std::nullopt;
}

MaybeOptions PackagePopPage::ClosePageFunction(bool, const MaybeOptions&) {
    Close();
    return std::nullopt;
}

void PackagePopPage::OnEnable() {
    PopPageBase::OnEnable();
    // OnDisable removes these same pairs of object and method, so the two lists must be kept
    // alike; a handler left behind would point to a disabled page.
    EventDispatcher::RegEvent(kOpenInfo_PackagePopPage, engine::Handler::Of(this, &PackagePopPage::OpenInfo));
    EventDispatcher::RegEvent(kClosePage_PackagePopPage,
                              engine::Handler::Of(this, &PackagePopPage::ClosePageFunction));
    transform().SetAsLastSibling();
}

void PackagePopPage::OnDisable() {
    EventDispatcher::UnRegEvent(kOpenInfo_PackagePopPage,
                                engine::Handler::Of(this, &PackagePopPage::OpenInfo));
    EventDispatcher::UnRegEvent(kClosePage_PackagePopPage,
                                engine::Handler::Of(this, &PackagePopPage::ClosePageFunction));
    PopPageBase::OnDisable();
}

// --- countdowns ---

engine::Routine PackagePopPage::ChangeTime() {
    if (time_) time_->gameObject()->SetActive(true);
    for (int pass = 0; pass < CloseTime + 1; ++pass) {
        const float left = CloseTime - PushgitManager::Instance().cdtimer;
        const std::string text = engine::Format::General(left) + "s";
        if (time_) time_->setText(text);
        if (time2) time2->setText(text);
        co_await engine::WaitSeconds(left > 0 ? 1.0f : 0.1f);
    }
    // Dropping the handle first keeps Close from stopping the very coroutine that is calling it.
    changeTime_ = {};
    Close();
}

// Drains the image each frame by the frame time: with CloseTime 60, after 15 seconds the fill is
// 45 / 60 = 0.75. The loop has no end of its own and runs until Close stops it.
engine::Routine PackagePopPage::ChangePro() {
    float a = CloseTime;
    while (true) {
        co_await engine::WaitEndOfFrame();
        if (timeicon && CloseTime > 0) timeicon->setFillAmount(a / CloseTime);
        a -= engine::Time::deltaTime();
    }
}

// The strings are the keys under which the template stores its references, so they must match it
// even where the member is renamed.
void PackagePopPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("InfoObj", InfoObj);
    fields.Ref("BigBg", BigBg);
    fields.Ref("tubiao", tubiao);
    fields.Ref("GiftPop", GiftPop);
    fields.Ref("twicetip", twicetip);
    fields.Ref("time_", time_);
    fields.Ref("time2", time2);
    fields.Ref("timeicon", timeicon);
    fields.Ref("One", One);
    fields.Ref("five", five);
    fields.Ref("two_4", two_4);
    fields.Ref("Six", Six);
    fields.Ref("Seven", Seven);
    fields.Field("MoveSpeed", MoveSpeed);
}
