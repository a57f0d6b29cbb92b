/*
 * Shows the result of a lottery draw and lets the player draw again or leave. Init unpacks the
 * options, decides whether the result is a single weapon, and either looks up that weapon's
 * records or has MakeAwards build the list. Draw then fills the view from those fields, and
 * ShowSpecialWeapons queues the weapons found among several awards. Start picks its sound from the
 * same fields, so Init has to run first. Both buttons switch the background music and close the
 * page through PopPageBase.
 */
#include "store/StoreGetAwardPopPage.h"

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "resources/ResUtil.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_StoreGetAwardPopPage =
    engine::ComponentRegistry::Register<StoreGetAwardPopPage>("StoreGetAwardPopPage");

// Type 1 is the weapon type here. Null props, as for an id with no record, count as not a weapon.
bool IsWeaponProps(const Wexlo::Props* props) {
    return props && props->type == 1;
}
}  // namespace

StoreGetAwardPopPage::StoreGetAwardPopPage() {
    RegisterMethod("BuyBtnClicked", [this] { BuyBtnClicked(); });
    RegisterMethod("OkBtnClicked", [this] { OkBtnClicked(); });
}

void StoreGetAwardPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    _cardType = OptionAt(options, 0, CardType::None);
    _buyType = OptionAt(options, 1, BuyType::None);
    _awardList = OptionAt(options, 2, std::vector<AwardData>{});

    _purchaseItem = GetPurchaseItemByCardAndBuyType(_cardType, _buyType);
    _isWeapon = IsWeaponAward(_awardList);
    if (_isWeapon) {
        // IsWeaponAward has already proved that the list holds exactly one entry with props, so
        // front() is valid here.
        _awardInfo = StorageManager::Instance().GetProps(_awardList.front().id);
        _awardRev = Wexlo::DAO<Wexlo::PropsRev>::GetById(_awardList.front().rev);
    } else {
        MakeAwards(normalAwardObj.get(), _awardList);
    }
    Draw();
    ShowSpecialWeapons();
    engine::Trace::Line("popup", "StoreGetAwardPopPage card " + std::to_string(static_cast<int>(_cardType)) +
                                     " buy " + std::to_string(static_cast<int>(_buyType)) + ": " +
                                     std::to_string(_awardList.size()) + " awards" + (_isWeapon ? ", a weapon" : ""));
}

// Any card other than Small takes the "shop040" name, and any buy type other than One is labelled
// X10. Small with One gives the "shop039" text followed by "X1", which is then put into the
// "shop014" pattern.
std::string StoreGetAwardPopPage::GetTitle(CardType cardType, BuyType buyType) {
    const std::string card = Wexlo::Localization::GetText(cardType == CardType::Small ? "shop039" : "shop040");
    return Assert::Format(Wexlo::Localization::GetText("shop014"), {card + (buyType == BuyType::One ? "X1" : "X10")});
}

bool StoreGetAwardPopPage::IsWeaponAward(const std::vector<AwardData>& awards) {
    // The size test comes first because front() on an empty list is undefined.
    return awards.size() == 1 && IsWeaponProps(StorageManager::Instance().GetProps(awards.front().id));
}

void StoreGetAwardPopPage::Draw() {
    if (title) title->setText(GetTitle(_cardType, _buyType));
    if (buyTip) buyTip->Key(_buyType == BuyType::One ? "button060" : "button061");
    DrawPrice(_purchaseItem);
    if (normalAwardObj) normalAwardObj->SetActive(!_isWeapon);
    if (weaponAwardObj) weaponAwardObj->SetActive(_isWeapon);
    // The rest belongs to the large weapon view. A list result stops here, since its widgets were
    // built in Init.
    if (!_isWeapon || !_awardInfo) return;
    if (weaponIcon) weaponIcon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(_awardInfo->icon, true, false));
    if (weaponType) weaponType->Key(_awardInfo->stname);
    // A weapon without a revision record is drawn with appraise 0 and star level 0.
    const int appraise = _awardRev ? _awardRev->appraise : 0;
    if (weaponName) {
        weaponName->Key(_awardInfo->name);
        if (engine::Text* text = weaponName->OriginalText())
            text->setColor(Wexlo::ResUtil::GetColorByPropColor(WeaponData::GetWeaponColorWithStarLv(appraise)));
    }
    if (starLvWidget) starLvWidget->SetShowLv(_awardRev ? _awardRev->star : 0);
}

void StoreGetAwardPopPage::ShowSpecialWeapons() {
    // A single weapon is already shown large by Draw, so the queue is used from two awards up.
    if (_awardList.size() < 2) return;
    StorageManager::GotWeapons pairs;
    for (const AwardData& award : _awardList)
        if (IsWeaponProps(StorageManager::Instance().GetProps(award.id))) pairs.emplace_back(award.id, award.rev);
    if (!pairs.empty()) StorageManager::Instance().ShowAllGotWeapons(std::move(pairs));
}

void StoreGetAwardPopPage::PlayGotAwardMusic() {
    // Several awards, or none, play no sound here.
    if (_awardList.size() != 1) return;
    UIAudioManager::Instance().PlayEffect(_isWeapon ? UIAudioDefs::Ef_Obtain_Gun : UIAudioDefs::Ef_Got_DaoJu, 1.0f,
                                          false);
}

void StoreGetAwardPopPage::BuyBtnClicked() {
    UIAudioManager::Instance().PlayBgMusic(UIAudioDefs::Bg_Game, 1.0f, true);
    engine::Trace::Line("popup", "StoreGetAwardPopPage buys again");
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SP_FineWeapon_Buy_OneOrTen,
                               Options{std::any(_cardType), std::any(_buyType)});
    // Close is overridden to do nothing on this page, so the base version is named explicitly. A
    // plain Close() would leave the page open.
    PopPageBase::Close();
}

void StoreGetAwardPopPage::OkBtnClicked() {
    UIAudioManager::Instance().PlayBgMusic(UIAudioDefs::Bg_Game, 1.0f, true);
    PopPageBase::Close();
}

void StoreGetAwardPopPage::Serialize(engine::Fields& fields) {
    StoreResultPopBase::Serialize(fields);
    fields.Ref("title", title);
    fields.Ref("buyTip", buyTip);
    fields.Ref("normalAwardObj", normalAwardObj);
    fields.Ref("weaponAwardObj", weaponAwardObj);
    fields.Ref("weaponIcon", weaponIcon);
    fields.Ref("weaponType", weaponType);
    fields.Ref("weaponName", weaponName);
    fields.Ref("starLvWidget", starLvWidget);
}
