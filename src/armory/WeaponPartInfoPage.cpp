/*
 * Runs the page where a player picks one of a weapon's five parts and upgrades it with gold or
 * gems. Init resolves the weapon, part and optional stage from the page options, then RefreshUI
 * redraws through FlushInfo, which sets the shared id, partinfo and needjewelvalue that the price
 * checks and upgrade calls read later. OnUpgradeBtn sends the purchase to the upgrade service, and
 * its reply either shows a countdown or plays the level-up through LevelIpReafashInfo and
 * AnimatorUP. When the weapon's content is not on the device, a downloader feeds the progress bar
 * and the model is placed once it finishes. Event handlers are registered in OnEnable and removed
 * in OnDisable, which the exit paths also call directly.
 */
#include "armory/WeaponPartInfoPage.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "armory/ItemAutoRotate.h"
#include "armory/PartUpgradeItem.h"
#include "armory/Player3DShow.h"
#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponPartUpgradeManager.h"
#include "armory/WeaponSystemPro.h"
#include "armory/parts/TimeLevelUp.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "core/Assert.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/ProgressRecords.h"
#include "data/records/StageRecords.h"
#include "data/records/StoreRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/animation/Sequence.h"
#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "platform/AdvertisementType.h"
#include "platform/AdvertisingManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/SubTutorialManager.h"
#include "progression/UserRoleManager.h"
#include "resources/DownloadMgr.h"
#include "resources/MultiDownloader.h"
#include "resources/ResUtil.h"
#include "services/ServiceUtil.h"
#include "services/WeaponComponentUpgradeService.h"
#include "store/PriceType.h"
#include "store/PushgitManager.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"
#include "ui/popups/SimplePopPage.h"
#include "ui/widgets/TextPower.h"

namespace {
// Initialising this constant is what registers the page, so it has to stay even though nothing
// reads it. The string is the name the component is registered under.
const bool registered_WeaponPartInfoPage =
    engine::ComponentRegistry::Register<WeaponPartInfoPage>("WeaponPartInfoPage");

const std::string kPage_WeaponPartInfoPage = "WeaponPartInfoPage";
constexpr engine::Color kRed_WeaponPartInfoPage{1, 0, 0, 1};
constexpr engine::Color kGreen_WeaponPartInfoPage{0, 1, 0, 1};
// Values of cost_type in the part rows. They are not the cost type passed to OnUpgradeBtn, where 0
// is gold, 1 is gems and 2 is gems in place of a gold price.
constexpr int kGoldPriced = 1;
constexpr int kGemPriced = 2;
constexpr int kSubTutorialDelayUpgrade = 3;

using Handler_WeaponPartInfoPage = MaybeOptions (WeaponPartInfoPage::*)(bool, const MaybeOptions&);

// These small helpers accept an unset reference and do nothing, so a layout that leaves out a
// widget still works with the same page code.
void SetActive_WeaponPartInfoPage(const engine::Ref<engine::SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
template <class T>
void ShowOf(const engine::Ref<T>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
// A price text sits in its own group (its button with the currency icon).
void ShowGroup(const engine::Ref<engine::Text>& text, bool on) {
    // With no parent object the text itself is switched, so the call still has an effect on a text
    // that stands alone.
    if (!text) return;
    auto* parent = text->gameObject()->transform().parent();
    (parent ? parent->gameObject() : text->gameObject())->SetActive(on);
}
void SetText_WeaponPartInfoPage(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}
void SetColor_WeaponPartInfoPage(const engine::Ref<engine::Text>& text, const engine::Color& color) {
    if (text) text->setColor(color);
}
int64_t Money_WeaponPartInfoPage(PriceType type) {
    return UserRoleManager::Instance().GetMoneyWithType(type);
}
const Wexlo::WeaponPartInfo* Row_WeaponPartInfoPage(int rowId) {
    return Wexlo::DAO<Wexlo::WeaponPartInfo>::GetById(rowId);
}

// The running upgrade shown for a part: the first item of that weapon and part.
std::shared_ptr<PartUpgradeItem> RunningItem(int partId) {
    // Item part ids are the weapon id times 10 plus the part, so part 3 of weapon 102522 is
    // 1025223. Callers holding a level row id must drop its last digit first.
    for (const auto& item : WeaponPartUpgradeManager::Instance().PartUpgradeItemList)
        if (item && item->PartID == partId) return item;
    return nullptr;
}

template <class T>
const T* OptionAt_WeaponPartInfoPage(const MaybeOptions& options, size_t at) {
    // Gives null for absent options, for a list that is too short and for a value of another type,
    // so one test covers all three. The pointer refers into the options themselves and is valid
    // only as long as they are.
    return options && options->size() > at ? std::any_cast<T>(&(*options)[at]) : nullptr;
}
// A stage travels as a record pointer; an empty value or a null pointer means none.
const Wexlo::StageLevel* StageOption(const MaybeOptions& options, size_t at) {
    // any_cast matches the exact stored type, so a const and a non-const record pointer need
    // separate attempts.
    if (const auto* const* stage = OptionAt_WeaponPartInfoPage<const Wexlo::StageLevel*>(options, at))
        return *stage;
    if (auto* const* stage = OptionAt_WeaponPartInfoPage<Wexlo::StageLevel*>(options, at)) return *stage;
    return nullptr;
}

// Builds the text used in trace and error lines. Integers print as numbers, a non-null stage
// pointer as "stage" and everything else as "none", so a weapon with a stage reads [102522,
// stage].
std::string Listed(const MaybeOptions& options) {
    if (!options) return "none";
    std::string text = "[";
    for (size_t i = 0; i < options->size(); ++i) {
        if (i) text += ", ";
        const int* value = std::any_cast<int>(&(*options)[i]);
        text += value ? std::to_string(*value) : std::string(StageOption(options, i) ? "stage" : "none");
    }
    return text + "]";
}

// Rows 0 to 8 of the attribute panel: the property and its position (from 1) in the attribute table.
struct AttributeRow {
    int property;
    int position;
};
// The index is the row's Number, and the order of the table is not the order of the properties.
// Row 5 shows property 8 with the attribute at position 5, which is li[4], while row 8 shows
// property 5 with li[7].
constexpr AttributeRow kRows[] = {{1, 1}, {2, 2}, {7, 7}, {3, 3}, {4, 4}, {8, 5}, {9, 9}, {6, 6}, {5, 8}};
}  // namespace

// Makes the actions callable by name. An argument that is not an int falls back to a default: part
// 1 for ChangePartInfo, gold for OnUpgradeBtn and no level offset for partinfobtn.
WeaponPartInfoPage::WeaponPartInfoPage() {
    RegisterMethod("ChangePartInfo", [this](const std::any& arg) {
        const int* part = std::any_cast<int>(&arg);
        ChangePartInfo(part ? *part : 1);
    });
    RegisterMethod("OnUpgradeBtn", [this](const std::any& arg) {
        const int* costType = std::any_cast<int>(&arg);
        OnUpgradeBtn(costType ? *costType : 0);
    });
    RegisterMethod("partinfobtn", [this](const std::any& arg) {
        const int* lv = std::any_cast<int>(&arg);
        partinfobtn(lv ? *lv : 0);
    });
    RegisterMethod("NowLevelUp", [this] { NowLevelUp(); });
    RegisterMethod("ShopPage", [this] { ShopPage(); });
    RegisterMethod("ShopJewelPage", [this] { ShopJewelPage(); });
    RegisterMethod("Close", [this] { Close(); });
    RegisterMethod("backbtn", [this] { backbtn(); });
    // LevelIpReafashInfo stops and starts this routine by its name, so the string here and the
    // ones there must stay equal.
    RegisterRoutine("AnimatorUP", [this] { return AnimatorUP(); });
}

// --- opening ---

void WeaponPartInfoPage::Init(const MaybeOptions& options) {
    // Accepts [weapon], [weapon, stage] or [part, weapon, third value]. Whatever the form, the
    // weapon must be found in storage before anything is drawn, because the model and attribute
    // code below reads weaponData without testing it.
    openedWith = options;
    engine::Trace::Line("page", "Weaponpartinfopage opened with " + Listed(options));
    if (playershow) playershow->wpnow = static_cast<int>(WeaponPart::None);
    // A missing attribute table becomes an empty list, and ShowAttributeRows then skips the rows
    // that need an attribute instead of failing.
    li = Wexlo::DAO<Wexlo::Attribute>::GetAllInfos("Attribute").value_or(std::vector<const Wexlo::Attribute*>{});

    const size_t count = options ? options->size() : 0;
    const int* first = OptionAt_WeaponPartInfoPage<int>(options, 0);
    const int* second = OptionAt_WeaponPartInfoPage<int>(options, 1);
    bool stopFlag = false;
    if ((count == 1 || count == 2) && first) {
        // [weapon id] alone (the map's shortcut, a task's go-to) is the two-value form without a stage.
        WeaponDateID = *first;
        weaponData = StorageManager::Instance().GetWeaponData(WeaponDateID);
        sl = StageOption(options, 1);
        if (weaponData) {
            // With a stage, the part that best closes the power gap is opened. Without one, or
            // when CalcMoney has no answer, CalcPartid picks a part whose upgrade time has run
            // out, or part 1.
            std::optional<int> recommended = sl ? CalcMoney(*weaponData, *sl) : std::nullopt;
            PartId = recommended.value_or(CalcPartid(WeaponDateID));
        }
        stopFlag = WeaponDateID == 102522;
    } else if (count == 3 && first && second) {
        // In this form the part comes first and the weapon second, the reverse of what the shorter
        // forms might suggest. No stage is kept, so OnUpgradeBtn will not move on to another part
        // by itself.
        PartId = *first;
        WeaponDateID = *second;
        weaponData = StorageManager::Instance().GetWeaponData(WeaponDateID);
        sl = nullptr;
        stopFlag = WeaponDateID == 103522 || WeaponDateID == 102522;
    } else {
        // Any other shape of options counts as having no weapon and takes the error path below.
        weaponData = nullptr;
    }
    // The base page is initialised even when no weapon was found, since the page is still on
    // screen until BackLater leaves it.
    PageBase::Init(options);
    if (!weaponData) {
        engine::Log::Error(kPage_WeaponPartInfoPage + ": opened with " + Listed(options) +
                           ", no owned weapon to show");
        StartCoroutine(BackLater());
        return;
    }
    // The part can come straight from the options or from a table row, and later code indexes
    // HightLight with PartId - 1, so the range 1 to 5 is enforced before the first redraw.
    if (PartId < 1 || PartId > 5) {
        engine::Log::Error(kPage_WeaponPartInfoPage + ": part " + std::to_string(PartId) +
                           " cannot be chosen here, part 1 instead");
        PartId = 1;
    }
    _3dShow(WeaponDateID);
    if (count == 3)
        for (auto& row : WeaponPro)
            if (row) row->init(WeaponDateID, nullptr);
    if (playershow) playershow->StopRote(stopFlag);
    RefreshUI();
    PlayShowAni();
    if (playershow) playershow->ChangeCameraFov(65, -0.3f);
    const bool firstChapter = StageManager::Instance().GetNewestChapterUnLocked() <= 1;
    for (auto& tip : LeveupTilp) SetActive_WeaponPartInfoPage(tip, firstChapter);
}

// Leaving waits one frame so that Init can return first. The current page name is compared after
// the wait, so a different page that has come to the front by then is not closed instead.
engine::Routine WeaponPartInfoPage::BackLater() {
    co_await engine::NextFrame();
    if (PageManager::Instance().GetCurPageName() == "Weaponpartinfopage") PageManager::Instance().Back();
}

// Looks for the first upgrade item of this weapon with no time left, so the page opens on a part
// that is ready to be finished. Items still counting down are passed over, and part 1 is the
// answer when none is ready.
int WeaponPartInfoPage::CalcPartid(int weaponId) {
    for (const auto& item : WeaponPartUpgradeManager::Instance().PartUpgradeItemList)
        if (item && item->weaponPartInfo && Wexlo::WeaponPartInfo::WeaponOf(item->weaponPartInfo->id) == weaponId &&
            item->CureentTime() <= 0)
            return item->weaponPartInfo->type;
    return 1;
}

// Recommends the part to upgrade for a stage. If some next levels lift the power to the stage's
// fire value, the smallest sufficient gain wins, otherwise the largest gain. With power 100, a
// stage at 120 and gains of 10, 25 and 30, the gain of 25 is chosen; with the stage at 200 it
// would be 30. Equal gains are settled by price.
std::optional<int> WeaponPartInfoPage::CalcMoney(const WeaponData& weapon, const Wexlo::StageLevel& stage) {
    // Adding 1 to a part's current row id gives the row of its next level. A part without such a
    // row has nothing left to buy and does not become a candidate.
    std::vector<const Wexlo::WeaponPartInfo*> candidates;
    for (int t = 1; t <= 5; ++t)
        if (const auto* next =
                Row_WeaponPartInfoPage(weapon.GetCurrentPartId(static_cast<E_PartType>(t)) + 1))
            candidates.push_back(next);
    if (candidates.empty()) return std::nullopt;
    const float P = static_cast<float>(weapon.power.Value());
    const float F = stage.fire;
    std::vector<const Wexlo::WeaponPartInfo*> kept;
    bool anyReaches = false;
    for (const auto* row : candidates) anyReaches |= P + static_cast<float>(row->fire_growth) >= F;
    if (anyReaches) {
        // The flag is needed because smallest has no meaningful value until a first sufficient row
        // has been seen.
        int smallest = 0;
        bool have = false;
        for (const auto* row : candidates)
            if (P + static_cast<float>(row->fire_growth) >= F && (!have || row->fire_growth < smallest))
                smallest = row->fire_growth, have = true;
        for (const auto* row : candidates)
            if (P + static_cast<float>(row->fire_growth) >= F && row->fire_growth == smallest) kept.push_back(row);
    } else {
        int largest = candidates.front()->fire_growth;
        for (const auto* row : candidates) largest = std::max(largest, row->fire_growth);
        for (const auto* row : candidates)
            if (row->fire_growth == largest) kept.push_back(row);
    }
    const Wexlo::WeaponPartInfo* taken = nullptr;
    // A single row left is taken whatever its currency. The price comparison below matters only
    // between rows with the same gain.
    if (kept.size() == 1) {
        taken = kept.front();
    } else {
        // Candidates come in ascending part order, so the first of equals is the lowest part.
        for (const auto* row : kept)
            if (row->cost_type == kGoldPriced && (!taken || row->cost_gold < taken->cost_gold)) taken = row;
        // Gem prices are looked at only when no gold-priced row was among the equals, so gold wins
        // over gems regardless of the amounts.
        if (!taken)
            for (const auto* row : kept)
                if (row->cost_type == kGemPriced && (!taken || row->cost_gem < taken->cost_gem)) taken = row;
    }
    // Reached when several rows tie and none carries either known cost type. Callers then fall
    // back to their own choice or stay on the current part.
    if (!taken) return std::nullopt;
    // The last digit of a row id belongs to the level and the one before it to the part, so
    // 10252234 gives 34 and then part 3.
    return taken->id % 100 / 10;
}

// --- choosing and redrawing ---

void WeaponPartInfoPage::ChangePartInfo(int partType) {
    // The highlights go out even for a part outside 1 to 5, but PartId and the rest of the panel
    // then stay as they were.
    for (auto& light : HightLight) SetActive_WeaponPartInfoPage(light, false);
    if (partType < 1 || partType > 5) return;
    PartId = partType;
    RefreshUI();
    PlayShowAni();
}

void WeaponPartInfoPage::PlayShowAni() {
    if (playershow) playershow->WeaponShowPart(PartId);
}

// Redraws the whole panel for PartId. FlushInfo has to come first because it reloads weaponData
// and chooses partinfo, which the following steps read. If either is missing afterwards, the rest
// is skipped.
void WeaponPartInfoPage::RefreshUI() {
    FlushInfo();
    if (!weaponData || !partinfo) return;
    for (auto& light : HightLight) SetActive_WeaponPartInfoPage(light, false);
    if (PartId - 1 < static_cast<int>(HightLight.size()))
        SetActive_WeaponPartInfoPage(HightLight[PartId - 1], true);
    IsHaveMsLevelupPart();
    // The cast drops the remainder, so a time of 150 is shown as 2 minutes.
    const std::string minutes = Assert::Format(Wexlo::Localization::GetText("Weapon038"),
                                               {std::to_string(static_cast<int>(partinfo->time / 60))});
    for (auto& text : NextLeveTime) SetText_WeaponPartInfoPage(text, minutes);
    RefreshPartLabels();
}

// Shows the countdown panel when the selected part has an upgrade item. It needs a non-null
// partinfo, which RefreshUI has checked. Dividing the row id by 10 removes the level digit, so
// 10252234 looks up item 1025223.
void WeaponPartInfoPage::IsHaveMsLevelupPart() {
    ShowOf(TimeLevelUp_, false);
    auto item = RunningItem(partinfo->id / 10);
    if (!item) return;
    ShowOf(TimeLevelUp_, true);
    if (TimeLevelUp_) TimeLevelUp_->Reafash(item);
    const float left = item->CureentTime();
    const UpgradeState state = item->CureentState();
    // The objects in objs are hidden while time is still running, and also once it has run out but
    // the upgrade has not been completed yet.
    if ((left > 0 && state != UpgradeState::CompletedUpgrade) || (left <= 0 && state == UpgradeState::TimeEnd))
        for (auto& obj : objs) SetActive_WeaponPartInfoPage(obj, false);
    if (state == UpgradeState::Processing)
        engine::Trace::Line("page", kPage_WeaponPartInfoPage + ": part " + std::to_string(PartId) + " " +
                                        Wexlo::Localization::GetText("Member30") + ", " +
                                        TimeLevelUp::TimeText_(left) + " left, finish now for " +
                                        std::to_string(item->CureentConsumGem()) + " gems");
}

void WeaponPartInfoPage::RefreshPartLabels() {
    auto& parts = WeaponPartUpgradeManager::Instance();
    // Covers all five parts, not just the selected one. A part without an item gets state None,
    // which clears its label and its marker, so leftovers from an earlier state disappear.
    // NowLevelUp later reads the markers to find the next ready part.
    for (int t = 1; t <= 5; ++t) {
        const PartUpgradeItem* item = parts.GetInfo(WeaponDateID * 10 + t);
        const UpgradeState state = item ? item->CureentState() : UpgradeState::None;
        const size_t at = static_cast<size_t>(t - 1);
        std::string label;
        if (state == UpgradeState::Processing) label = Wexlo::Localization::GetText("Member30");
        if (state == UpgradeState::TimeEnd) label = Wexlo::Localization::GetText("Weapon037");
        if (at < Leveluptext.size()) SetText_WeaponPartInfoPage(Leveluptext[at], label);
        if (at < partred.size()) SetActive_WeaponPartInfoPage(partred[at], state == UpgradeState::TimeEnd);
    }
}

void WeaponPartInfoPage::FlushInfo() {
    // The weapon is fetched again on each redraw, so the level and prices shown follow what
    // storage holds now.
    weaponData = StorageManager::Instance().GetWeaponData(WeaponDateID);
    if (!weaponData) return;
    id = weaponData->GetCurrentPartId(static_cast<E_PartType>(PartId));
    std::string priceTrace;
    if (Wexlo::WeaponPartInfo::LevelOf(id) < MaxLv && Row_WeaponPartInfoPage(id + 1)) {
        // Below the top level partinfo is the row of the next level, since that row carries the
        // price, time and gain of the step being bought. The label therefore subtracts 1: a next
        // row of level 4 reads LV3.
        partinfo = Row_WeaponPartInfoPage(id + 1);
        SetActive_WeaponPartInfoPage(NoTopLevel, true);
        SetText_WeaponPartInfoPage(ChangePower,
                                   "+" + std::to_string(weaponData->CalcPartUpPower(*weaponData, PartId)));
        SetColor_WeaponPartInfoPage(ChangePower, kGreen_WeaponPartInfoPage);
        SetText_WeaponPartInfoPage(LvNum, "LV" + std::to_string(partinfo->Level - 1));
        if (partinfo->cost_type == kGoldPriced) {
            ShowGroup(MoneyText, true);
            ShowGroup(JewelText, false);
            SetActive_WeaponPartInfoPage(CoinAndDim, false);
            SetText_WeaponPartInfoPage(MoneyText, std::to_string(partinfo->cost_gold));
            SetColor_WeaponPartInfoPage(MoneyText, textcolor);
            priceTrace = std::to_string(partinfo->cost_gold) + " gold";
            // The gem alternative replaces the plain gold price only when the gold is short and a
            // conversion exists. With enough gold the group shown first above simply stays.
            const auto gems = WeaponComponentUpgradeService::GemAlternative(partinfo->cost_gold);
            if (Money_WeaponPartInfoPage(PriceType::Gold) < partinfo->cost_gold && gems) {
                ShowGroup(MoneyText, false);
                SetActive_WeaponPartInfoPage(CoinAndDim, true);
                SetText_WeaponPartInfoPage(NewCoin, std::to_string(partinfo->cost_gold));
                // Cost type 2 in OnUpgradeBtn charges this stored amount, so the number must be
                // the one just shown on the button.
                needjewelvalue = static_cast<int>(*gems);
                SetText_WeaponPartInfoPage(NewDim, std::to_string(needjewelvalue));
                priceTrace += " or " + std::to_string(needjewelvalue) + " gems";
            } else if (Money_WeaponPartInfoPage(PriceType::Gold) < partinfo->cost_gold) {
                SetColor_WeaponPartInfoPage(
                    MoneyText, kRed_WeaponPartInfoPage);  // no gem rate: the gold price stays, in red
            }
        } else {
            // Any cost type other than gold is treated as a gem price here. The text turns red
            // when the player holds fewer gems than it costs.
            SetActive_WeaponPartInfoPage(CoinAndDim, false);
            ShowGroup(MoneyText, false);
            ShowGroup(JewelText, true);
            SetText_WeaponPartInfoPage(JewelText, std::to_string(partinfo->cost_gem));
            SetColor_WeaponPartInfoPage(JewelText,
                                        Money_WeaponPartInfoPage(PriceType::Diamond) < partinfo->cost_gem
                                            ? kRed_WeaponPartInfoPage
                                            : textcolor);
            priceTrace = std::to_string(partinfo->cost_gem) + " gems";
        }
        SetActive_WeaponPartInfoPage(MoneyImage, true);
        SetActive_WeaponPartInfoPage(JewelImage, true);
        // The texts about waiting appear only for steps that take time. A time of 0 means the
        // upgrade is applied at once.
        for (auto& text : leveuptexts) SetActive_WeaponPartInfoPage(text, partinfo->time != 0);
    } else {
        // At the top level, or when there is no next row, partinfo is the row of the current
        // level, so code that reads a price from it must check the level first. ChangePower is
        // emptied, which LevelIpReafashInfo reads as a gain of 0.
        partinfo = Row_WeaponPartInfoPage(id);
        SetText_WeaponPartInfoPage(LvNum, "MAX");
        SetActive_WeaponPartInfoPage(NoTopLevel, false);
        SetText_WeaponPartInfoPage(ChangePower, "");
        for (auto& row : WeaponPro)
            if (row) row->textclose();
        SetActive_WeaponPartInfoPage(CoinAndDim, false);
        SetActive_WeaponPartInfoPage(MoneyImage, false);
        SetActive_WeaponPartInfoPage(JewelImage, false);
        priceTrace = "no price";
    }
    if (const auto* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(WeaponDateID))
        SetText_WeaponPartInfoPage(WeaponName, Wexlo::Localization::GetText(goods->name));
    ShowAttributeRows();
    engine::Trace::Line("page", kPage_WeaponPartInfoPage + ": part " + std::to_string(PartId) +
                                    " of weapon " + std::to_string(WeaponDateID) + " " +
                                    (LvNum ? LvNum->text() : std::string()) + ", " + priceTrace);
}

// Feeds each attribute row its present value, its value after the upgrade and its maximum. Called
// from FlushInfo once weaponData is known to be set, so it does not test that again.
void WeaponPartInfoPage::ShowAttributeRows() {
    const Wexlo::WeaponInfo* info = weaponData->weaponInfo;
    if (!info) return;
    const int gain = weaponData->CalcPartUpPower(*weaponData, PartId);
    for (auto& row : WeaponPro) {
        if (!row) continue;
        const int base = static_cast<int>(info->fire);
        // The power row does not come from the attribute table. Its second value is the present
        // power plus the gain, so 1200 with a gain of 80 is passed as 1200 and 1280.
        if (row->Number == WeaponSystemPro::PowerRow) {
            const auto power = static_cast<float>(weaponData->power.Value());
            row->changepro(power, power + static_cast<float>(gain), weaponData->GetWeaponMaxPower(info), 1, nullptr,
                           base);
            continue;
        }
        // Rejects numbers outside kRows before indexing. The check below does the same for an
        // attribute table shorter than the position asked for.
        if (row->Number < 0 || row->Number >= static_cast<int>(std::size(kRows))) continue;
        const AttributeRow& spec = kRows[row->Number];
        const Wexlo::Attribute* A = spec.position <= static_cast<int>(li.size()) ? li[spec.position - 1] : nullptr;
        if (!A) continue;
        row->changepro(weaponData->CalcWeaponProperty(info, spec.property),
                       weaponData->CalcWeaponUpGradePor(info, spec.property, static_cast<E_PartType>(PartId)),
                       A->max_num, A->color, A, base);
    }
}

MaybeOptions WeaponPartInfoPage::RefreshRed(bool, const MaybeOptions&) {
    SetColor_WeaponPartInfoPage(MoneyText, textcolor);
    // At the top level there is no next price, so the text keeps its normal colour.
    if (!partinfo || Wexlo::WeaponPartInfo::LevelOf(id) >= MaxLv) return std::nullopt;
    if (partinfo->cost_type == kGoldPriced && Money_WeaponPartInfoPage(PriceType::Gold) < partinfo->cost_gold)
        SetColor_WeaponPartInfoPage(MoneyText, kRed_WeaponPartInfoPage);
    if (partinfo->cost_type == kGemPriced &&
        Money_WeaponPartInfoPage(PriceType::Diamond) < partinfo->cost_gem)
        SetColor_WeaponPartInfoPage(MoneyText, kRed_WeaponPartInfoPage);
    return std::nullopt;
}

// Both sizes are shown in whole mebibytes, so 5242880 of 12582912 bytes reads 5.0/12.0M.
std::string WeaponPartInfoPage::DownloadText(int64_t current, int64_t total) {
    constexpr int64_t kMiB = 1048576;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f/%.1fM", static_cast<double>(current / kMiB),
                  static_cast<double>(total / kMiB));
    return text;
}

// --- the model and its content ---

void WeaponPartInfoPage::_3dShow(int weaponId) {
    // Places the model at once if the content is present, otherwise queues a download and swaps
    // the model for the progress display. A downloader that has not finished is kept, so opening
    // another view of the page does not queue a second one.
    if (!downloader || downloader->isAllDownloadComplete) {
        if (weaponData->IsWeaponDownloaded()) {
            PlaceModel(weaponId);
            return;
        }
        SetActive_WeaponPartInfoPage(weaponDown, true);
        SetActive_WeaponPartInfoPage(weapon3dShow, false);
        const std::string model = weaponData->weaponInfo ? weaponData->weaponInfo->prefab_name : std::string();
        downloader = std::make_shared<FrameWork::HotUpdate::MultiDownloader>(model, FrameWork::HotUpdate::DownLoadType::Weapon);
        FrameWork::HotUpdate::DownloadMgr::Instance().DownloadQueue.push_back(downloader);
        engine::Trace::Line("download", kPage_WeaponPartInfoPage + ": content of " + model + " queued");
    }
    // Removing the handler before adding it keeps a single subscription when this runs again for
    // the same downloader. Without it DownloadEnd could be called twice for one download.
    downloader->OnDownloadSuccess -= engine::Handler::Of(this, &WeaponPartInfoPage::DownloadEnd);
    downloader->OnDownloadSuccess += engine::Handler::Of(this, &WeaponPartInfoPage::DownloadEnd);
}

void WeaponPartInfoPage::PlaceModel(int weaponId) {
    if (!playershow) return;
    playershow->RefeshWeaponModel(0, 0, -0.23f, 0, 0, 0);
    playershow->RefreshWeapon(
        weaponId,
        [] {
            // Turns off the automatic rotation of the displayed weapon. The lookup goes by object
            // names, so renaming Player3D or the path below it in the scene makes this silently do
            // nothing.
            if (auto* root = engine::SceneObject::Find("Player3D"))
                if (auto* rotate = root->transform().Find("WeaponModel/RotateRoot"))
                    if (auto* auto_ = rotate->gameObject()->GetComponent<ItemAutoRotate>()) auto_->_beRotate = false;
        },
        0);
}

// Puts the model in place before the progress display is swapped for it. Clearing downloader stops
// Update and lets a later _3dShow start afresh. The part is shown again because the call in Init
// ran before there was a model.
void WeaponPartInfoPage::DownloadEnd(const std::string&) {
    if (downloader) downloader->OnDownloadSuccess -= engine::Handler::Of(this, &WeaponPartInfoPage::DownloadEnd);
    PlaceModel(WeaponDateID);
    SetActive_WeaponPartInfoPage(weaponDown, false);
    SetActive_WeaponPartInfoPage(weapon3dShow, true);
    downloader = nullptr;
    PlayShowAni();
}

void WeaponPartInfoPage::Update() {
    // Nothing is drawn while the download is only waiting in the queue or after it has ended.
    if (!downloader || !downloader->isDownloading) return;
    if (weaponDownSlider) weaponDownSlider->setValue(downloader->TotalProgress);
    SetText_WeaponPartInfoPage(weaponDownText,
                               DownloadText(downloader->CurrentSize(), downloader->TotalSize()));
}

// --- leaving ---

bool WeaponPartInfoPage::CanPayNext(int64_t& missing, bool& gold) const {
    missing = 0;
    gold = true;
    if (!weaponData || !partinfo || Wexlo::WeaponPartInfo::LevelOf(id) >= MaxLv) return true;
    gold = partinfo->cost_type == kGoldPriced;
    const int64_t price = gold ? partinfo->cost_gold : partinfo->cost_gem;
    const int64_t held = Money_WeaponPartInfoPage(gold ? PriceType::Gold : PriceType::Diamond);
    missing = price - held;
    return held >= price;
}

// Leaving with too little money first gives the offer manager a chance. If it shows an offer, the
// page stays open behind it; backbtn leaves without that step.
void WeaponPartInfoPage::Close() {
    int64_t missing = 0;
    bool gold = true;
    if (!CanPayNext(missing, gold)) {
        auto& offers = PushgitManager::Instance();
        const bool shown = gold ? offers.OnQuitpartUpGradeMoney(static_cast<int>(missing))
                                : offers.OnQuitpartUpGradeDimond(static_cast<int>(missing));
        if (shown) return;
    }
    PageManager::Instance().Back();
}

void WeaponPartInfoPage::backbtn() {
    PageManager::Instance().Back();
}

// The store pop-up over the page, on its gold or gem tab.
void WeaponPartInfoPage::ShopPage() {
    PageManager::Instance().PopPage("StorePageLS", Options{std::any(0)});
}

void WeaponPartInfoPage::ShopJewelPage() {
    PageManager::Instance().PopPage("StorePageLS", Options{std::any(1)});
}

// lv is an offset from the part's current level, so 0 describes the present level and 1 the next
// one.
void WeaponPartInfoPage::partinfobtn(int lv) {
    if (!weaponData) return;
    PageManager::Instance().PopPage(
        "PartInfoPage", Options{std::any(weaponData), std::any(PartId),
                                std::any(weaponData->GetPartLevel(static_cast<E_PartType>(PartId)) + lv)});
}

// --- life cycle ---

namespace {
// OnEnable and OnDisable both walk this table, so an event added here is registered and removed
// together. The two events that lead to OnRefreshEvent are written out in both methods and must be
// changed in both.
const std::vector<std::pair<std::string, Handler_WeaponPartInfoPage>>& PageEvents_WeaponPartInfoPage() {
    static const std::vector<std::pair<std::string, Handler_WeaponPartInfoPage>> events = {
        {UIEventKeyDef::WeaponPartInfo_PlayParticle, &WeaponPartInfoPage::PlayParticle},
        {UIEventKeyDef::WeaponPartInfo_RefreshRed, &WeaponPartInfoPage::RefreshRed},
    };
    return events;
}
}  // namespace

void WeaponPartInfoPage::OnEnable() {
    // The normal colour has to be read before FlushInfo can paint the price red, because later
    // redraws restore the text from this value.
    if (MoneyText) textcolor = MoneyText->color();
    for (const auto& [name, handler] : PageEvents_WeaponPartInfoPage())
        EventDispatcher::RegEvent(name, engine::Handler::Of(this, handler));
    EventDispatcher::RegEvent(UIEventKeyDef::WeaponPartInfo_Refresh, engine::Handler::Of(this, &WeaponPartInfoPage::OnRefreshEvent));
    EventDispatcher::RegEvent(UIEventKeyDef::UI_Upgrade_TimeComplete_Show,
                              engine::Handler::Of(this, &WeaponPartInfoPage::OnRefreshEvent));
}

// Can run more than once for one page, as TweenExit and OnPageDestroy call it too. The download
// handler is removed as well, so a download that ends later does not call into this page; the
// download itself stays queued.
void WeaponPartInfoPage::OnDisable() {
    for (const auto& [name, handler] : PageEvents_WeaponPartInfoPage())
        EventDispatcher::UnRegEvent(name, engine::Handler::Of(this, handler));
    EventDispatcher::UnRegEvent(UIEventKeyDef::WeaponPartInfo_Refresh,
                                engine::Handler::Of(this, &WeaponPartInfoPage::OnRefreshEvent));
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_Upgrade_TimeComplete_Show,
                                engine::Handler::Of(this, &WeaponPartInfoPage::OnRefreshEvent));
    if (downloader) downloader->OnDownloadSuccess -= engine::Handler::Of(this, &WeaponPartInfoPage::DownloadEnd);
}

MaybeOptions WeaponPartInfoPage::OnRefreshEvent(bool, const MaybeOptions&) {
    // A refresh can arrive when no weapon was resolved, for instance in the frame before BackLater
    // leaves the page.
    if (weaponData) RefreshUI();
    return std::nullopt;
}

void WeaponPartInfoPage::OnShowAnimEnd() {
    PageBase::OnShowAnimEnd();
    EventDispatcher::SendEvent(UIEventKeyDef::UI_RegBang, Options{std::any(true), std::any(RightInfo.get())});
}

// Resets the camera while the model display still holds its model, then drops the handlers before
// the model is deleted.
void WeaponPartInfoPage::TweenExit() {
    if (playershow) playershow->ChangeCameraFov(50, 0);
    OnDisable();
    if (playershow) playershow->Deletemodel();
    // This list is shared by TextPower as a whole and holds texts created under this page, so it
    // is emptied on exit. Otherwise the next visit could pick up texts of a closed page.
    TextPower::_text.clear();
    PageBase::TweenExit();
}

void WeaponPartInfoPage::OnPageDestroy() {
    OnDisable();
    PageBase::OnPageDestroy();
}

// --- upgrade actions ---

void WeaponPartInfoPage::OnUpgradeBtn(int i) {
    if (!weaponData || Wexlo::WeaponPartInfo::LevelOf(id) >= MaxLv) return;
    const Wexlo::WeaponPartInfo* next = Row_WeaponPartInfoPage(id + 1);
    if (!next) return;
    auto& hud = HudManager::Instance();
    hud.PopWaitView();
    hud.HideWaitViewDelayFull(0.2f);
    const int64_t gold = Money_WeaponPartInfoPage(PriceType::Gold);
    const int64_t gems = Money_WeaponPartInfoPage(PriceType::Diamond);
    if (i == 0 && gold < next->cost_gold) {
        const int64_t needcoin = next->cost_gold - gold;
        auto& adverts = AdvertisingManager::Instance();
        const int coinNotEnough = static_cast<int>(AdvertisementType::CoinNotEnough);
        // The advert is offered only for a gap of up to 1500 gold per unlocked chapter. A price of
        // 10000 with 7000 held leaves 3000, which qualifies from chapter 2 on but not in chapter
        // 1. An advert must also be loaded and within its limits, otherwise the lack-of-money page
        // opens.
        if (needcoin <= static_cast<int64_t>(StageManager::Instance().GetNewestChapterUnLocked()) * 1500 &&
            adverts.IsLoadedAdvertisiment() && adverts.IsLimitAndRefreshCD(coinNotEnough)) {
            SimplePopPage::Options pop;
            pop.style = SimplePopPage::Style::HaveIcon;
            pop.title = "";
            pop.content = Wexlo::Localization::GetText("Equip009");
            pop.tipLBtn = Wexlo::Localization::GetText("Equip008");
            pop.actionLBtn = [] { PageManager::Instance().GoPage("StorePageLS", Options{std::any(0)}); };
            pop.Icon = Wexlo::ResUtil::GetEquipIcon("icon_gold");
            pop.AddCoinNum = "+" + std::to_string(needcoin);
            // The pop-up's button may be pressed after this page is gone, so the callback holds a
            // Ref and tests it instead of capturing this.
            engine::Ref<WeaponPartInfoPage> self(this);
            pop.actionVideoBtn = [self, needcoin] {
                if (self) self->PlayVideo(needcoin);
            };
            hud.PopSimplePopView(pop);
            if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics)
                analytics->OnRewardBtnEnable(AdvertisementType::CoinNotEnough);
            return;
        }
        PageManager::Instance().PopPage("StorePopupLackMoney",
                                        Options{std::any(next->cost_gold), std::any(PriceType::Gold), std::any(1)});
        return;
    }
    if (i == 1 && gems < next->cost_gem) {
        hud.PopOneBtnNotice({Wexlo::Localization::GetText("Equip010"), Wexlo::Localization::GetText("Equip008"),
                             [] { PageManager::Instance().GoPage("StorePageLS", Options{std::any(1)}); }});
        return;
    }
    if (i == 2 && gems < needjewelvalue) {
        PageManager::Instance().PopPage("StorePopupLackMoney",
                                        Options{std::any(needjewelvalue), std::any(PriceType::Diamond), std::any(1)});
        return;
    }
    for (auto& button : BuyBtn)
        if (button) button->setInteractable(true);
    // Kept for PlayParticle, which arrives as a separate event without the cost type and must
    // still choose the matching effect.
    type = i;
    // The price is fixed before the request and copied into the callback, because the refresh
    // after the reply moves on to another level's row and may change needjewelvalue.
    const Currency price = i == 0   ? Currency(PriceType::Gold, next->cost_gold)
                           : i == 1 ? Currency(PriceType::Diamond, next->cost_gem)
                                    : Currency(PriceType::Diamond, needjewelvalue);
    const bool timed = partinfo && partinfo->time != 0;
    // A timed upgrade is counted with GunUp here, when it starts. One that applies at once is
    // counted in OnUpgradeReply, so each kind is counted in one place.
    if (timed) {
        if (!SubTutorialManager::Instance().IsEndSubTutorial(kSubTutorialDelayUpgrade) &&
            GlobalMiscData::TutorialPhase() > 7)
            SubTutorialManager::Instance().InitSubTutorial(kSubTutorialDelayUpgrade, nullptr);
        SDK::FalcrestSDKMgr::GetInstance().gaManager.GunUp(WeaponDateID);
    }
    engine::Trace::Line("page", kPage_WeaponPartInfoPage + ": part " + std::to_string(PartId) +
                                    " upgrade, cost type " + std::to_string(i) +
                                    (timed ? ", timed" : ", at once"));
    engine::Ref<WeaponPartInfoPage> self(this);
    WeaponComponentUpgradeService::Instance().WeaponComponentUpgrade(
        {{"pid", std::to_string(ServiceUtil::CurrentPlayerId())},
         {"id", std::to_string(weaponData->props.id)},
         {"part", std::to_string(PartId)},
         {"CostType", std::to_string(i)},
         {"NeedJewel", std::to_string(needjewelvalue)}},
        [self, i, timed, price](const nlohmann::json&) {
            if (self) self->OnUpgradeReply(i, timed, price);
        });
    // Still short of the stage with this part's next level: move on to the part the stage needs.
    if (sl && weaponData && weaponData->weaponInfo &&
        weaponData->weaponInfo->fire + static_cast<float>(next->fire_growth) < static_cast<float>(static_cast<int>(sl->fire)))
        if (auto recommended = CalcMoney(*weaponData, *sl)) ChangePartInfo(*recommended);
}

void WeaponPartInfoPage::OnUpgradeReply(int costType, bool timed, const Currency& price) {
    // A timed upgrade has only begun, so the redraw brings up the countdown and no level-up is
    // presented. One that applies at once goes straight to the level-up effects.
    if (timed) {
        HudManager::Instance().HideWaitView();
        RefreshUI();
    } else {
        LevelIpReafashInfo();
    }
    CurrencyEffect(costType);
    if (!timed) SDK::FalcrestSDKMgr::GetInstance().gaManager.GunUp(WeaponDateID);
    if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics)
        if (weaponData) analytics->OnWeaponUp(*weaponData, PartId, price);
}

void WeaponPartInfoPage::CurrencyEffect(int costType) {
    const bool gems = costType == 1;
    const engine::Ref<engine::ParticleSystem>& effect = gems ? Jewel : Gold;
    const engine::Ref<engine::ParticleSystem>& particles = gems ? JewelParticleSystem : GoldParticleSystem;
    if (effect) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
    if (particles) particles->Play();
}

void WeaponPartInfoPage::NowLevelUp() {
    if (!weaponData) return;
    engine::Ref<WeaponPartInfoPage> self(this);
    WeaponComponentUpgradeService::Instance().WeaponComponentUpgradeCompletet(
        {{"pid", std::to_string(ServiceUtil::CurrentPlayerId())},
         {"id", std::to_string(weaponData->props.id)},
         {"part", std::to_string(PartId)}},
        [self](const nlohmann::json&) {
            if (!self) return;
            // This must come before the search below, since its redraw updates the markers and
            // removes the one of the part just finished. The lowest part still marked as ready is
            // then selected.
            self->LevelIpReafashInfo();
            ShowOf(self->TimeLevelUp_, false);
            if (WeaponPartUpgradeManager::Instance().PartUpgradeItemList.empty()) return;
            // On to the next ready part, while this one's presentation runs.
            for (int k = 1; k <= 5; ++k)
                if (static_cast<size_t>(k - 1) < self->partred.size() && self->partred[k - 1] &&
                    self->partred[k - 1]->activeSelf()) {
                    self->ChangePartInfo(k);
                    break;
                }
        });
}

// Presents a level-up: a floating gain, refreshed rows and the model animation. The gain is taken
// from the ChangePower label, so it has to be read before RefreshUI writes the gain of the
// following level there. "+120" loses its sign and becomes 120, and an empty label gives 0.
void WeaponPartInfoPage::LevelIpReafashInfo() {
    std::string gain = ChangePower ? ChangePower->text() : std::string();
    if (!gain.empty() && gain.front() == '+') gain.erase(0, 1);
    const float g = gain.empty() ? 0.0f : std::strtof(gain.c_str(), nullptr);
    engine::Trace::Line("page", kPage_WeaponPartInfoPage + ": level-up of part " + std::to_string(PartId) +
                                    ", +" + std::to_string(static_cast<int>(g)) + " power");

    // An inactive text has finished its display and is opened again; a new one is created only
    // when all are in use. New ones join the shared list so that later level-ups can reuse them.
    engine::Ref<TextPower> idle;
    for (auto& text : TextPower::_text)
        if (text && !text->gameObject()->activeSelf()) {
            idle = text;
            break;
        }
    if (idle) {
        idle->Open(g);
    } else if (AddPower && TextParent) {
        if (auto* made = engine::Instantiate(AddPower.get(), TextParent.get(), false)) {
            made->transform().setLocalPosition({300, 0, 0});
            made->transform().setLocalScale({0, 0, 0});
            if (auto* text = made->GetComponent<TextPower>()) {
                TextPower::_text.emplace_back(text);
                text->Init(g);
            }
        }
    }

    for (auto& row : WeaponPro)
        if (row) row->init(WeaponDateID, nullptr);
    RefreshUI();
    // Switched off here so that AnimatorUP switching it on again starts the effect from its
    // beginning, even when two level-ups follow closely.
    SetActive_WeaponPartInfoPage(GunUpAni, false);
    if (!playershow) return;
    engine::Ref<WeaponPartInfoPage> self(this);
    playershow->RefreshWeapon(
        WeaponDateID,
        [self] {
            if (!self) return;
            // An earlier run may still be waiting, and two runs side by side would each replay the
            // camera and part steps, so the old one is stopped first.
            self->StopCoroutine("AnimatorUP");
            self->StartCoroutine("AnimatorUP");
            UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Weapon_Upgrade, 1.0f, false);
        },
        PartId);
}

engine::Routine WeaponPartInfoPage::AnimatorUP() {
    co_await engine::WaitSeconds(0.01f);
    SetActive_WeaponPartInfoPage(GunUpAni, true);
    if (playershow) playershow->ModelDoudong();
    co_await engine::WaitSeconds(WaitTime);
    // The weapon is tested after the wait because a redraw during it may have reloaded weaponData.
    // The part data is then recalculated and the view returns to the selected part at the page's
    // own camera setting.
    if (weaponData) {
        weaponData->weaponDataPartInfo.GetWeaponPartInfo(*weaponData);
        PlayShowAni();
        if (playershow) playershow->ChangeCameraFov(65, -0.3f);
    }
    for (auto& button : BuyBtn)
        if (button) button->setInteractable(true);
}

void WeaponPartInfoPage::PlayVideo(int64_t needcoin) {
    auto& adverts = AdvertisingManager::Instance();
    if (adverts.IsPlayVideo(AdvertisementType::CoinNotEnough)) {
        engine::Ref<WeaponPartInfoPage> self(this);
        // After the video the gold purchase is tried again from the start, with all its checks, so
        // it goes through only if the gold now suffices.
        adverts.CoinNotEnoughVideoAdvertisiment(needcoin, [self](const auto&) {
            if (self) self->OnUpgradeBtn(0);
        });
        return;
    }
    const PlayerModuleStatus* views = UserRoleManager::Instance().GetPlayerModuleStatus(Constant::Advertisement);
    const Wexlo::Advertising* row = adverts.GetAdvertisingObj(7);
    // A view count that has reached the row's limit gives "download011". With fewer views, or when
    // either record is missing, the text is "download009": 5 views against a limit of 5 gives the
    // first, 4 the second.
    HudManager::Instance().PopOneBtnNotice(
        {Wexlo::Localization::GetText(views && row && views->int1 >= row->viewnum ? "download011" : "download009"),
         Wexlo::Localization::GetText("Equip014"), [] {}});
}

MaybeOptions WeaponPartInfoPage::PlayParticle(bool, const MaybeOptions&) {
    if (auto* root = engine::SceneObject::Find("Player3D"))
        if (auto* parent = root->transform().Find("WeaponModel/RotateRoot/Weaponparent")) {
            // Two random nudges of at most 0.1 from the local origin are followed by a move to a
            // fixed position, 0.15 seconds in all. The fixed last step keeps repeated shakes from
            // drifting the weapon away.
            auto shake = engine::Tweens::NewSequence();
            shake->Append(engine::Tweens::LocalMove(*parent, engine::Random::insideUnitSphere() * 0.1f, 0.05f));
            shake->Append(engine::Tweens::LocalMove(*parent, engine::Random::insideUnitSphere() * 0.1f, 0.05f));
            shake->Append(engine::Tweens::LocalMove(*parent, {0, 0, -0.3f}, 0.05f));
        }
    CurrencyEffect(type == 1 ? 1 : 0);
    return std::nullopt;
}

// The string keys connect stored layout data to the members, so a member that is renamed in code
// should keep its key. The base page's fields are handled first.
void WeaponPartInfoPage::Serialize(engine::Fields& f) {
    PageBase::Serialize(f);
    f.Ref("LvNum", LvNum), f.Ref("ChangePower", ChangePower), f.Ref("MoneyText", MoneyText);
    f.Ref("JewelText", JewelText), f.Ref("NewCoin", NewCoin), f.Ref("NewDim", NewDim);
    f.Ref("WeaponName", WeaponName);
    f.Ref("NoTopLevel", NoTopLevel), f.Ref("MoneyImage", MoneyImage), f.Ref("JewelImage", JewelImage);
    f.Ref("CoinAndDim", CoinAndDim);
    f.RefList("leveuptexts", leveuptexts), f.RefList("NextLeveTime", NextLeveTime);
    f.RefList("Leveluptext", Leveluptext), f.RefList("partred", partred), f.RefList("HightLight", HightLight);
    f.RefList("WeaponPro", WeaponPro);
    f.Ref("TimeLevelUp_", TimeLevelUp_);
    f.RefList("objs", objs), f.RefList("LeveupTilp", LeveupTilp);
    f.Ref("weaponDown", weaponDown), f.Ref("weapon3dShow", weapon3dShow), f.Ref("RightInfo", RightInfo);
    f.Ref("weaponDownSlider", weaponDownSlider), f.Ref("weaponDownText", weaponDownText);
    f.Ref("playershow", playershow);
    f.RefList("BuyBtn", BuyBtn);
    f.Ref("GunUpAni", GunUpAni), f.Ref("AddPower", AddPower), f.Ref("TextParent", TextParent);
    f.Ref("Gold", Gold), f.Ref("Jewel", Jewel);
    f.Ref("GoldParticleSystem", GoldParticleSystem), f.Ref("JewelParticleSystem", JewelParticleSystem);
    f.Field("WaitTime", WaitTime);
}
