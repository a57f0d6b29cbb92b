/*
 * Turns a list of loosely typed options into award widgets in a grid. Init runs the steps in a
 * fixed order: ApplyOptions either stores a record or adds widgets directly, RefreshUI adds the
 * widgets of a stored record, and AdjustSize then shrinks the grid if it has become crowded. Both
 * ways of adding end in Add. While shown in a battle, the page also takes over PageManager's
 * current page name and listens for a close event; OnDisable uses inBattle_ to know whether it has
 * to unregister that event and choose a new name.
 */
#include "progression/achievements/AchievementsPopPage.h"

#include <array>
#include <cctype>

#include "battle/interface/PVEUIManager.h"
#include "common/StaticVoidCtrl.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/WeaponRecords.h"
#include "data/rows/ProgressRows.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/ui/GridLayoutGroup.h"
#include "progression/achievements/VipRewardsItemWidget.h"
#include "resources/ResUtil.h"
#include "services/ServiceUtil.h"
#include "store/Currency.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

const bool registered_AchievementsPopPage =
    engine::ComponentRegistry::Register<AchievementsPopPage>("AchievementsPopPage");

constexpr int kGold_AchievementsPopPage = 900001, kDiamond = 900002, kHolidayCoin = 900003;
constexpr int kProps_AchievementsPopPage[] = {200001, 200002, 200003, 200004};

// Amounts arrive as int or as 64-bit counts.
std::optional<int64_t> AsInt(const std::any& value) {
    // any_cast matches the stored type exactly and converts nothing, so a bool or a double ends up
    // as nullopt.
    if (const int* i = std::any_cast<int>(&value)) return *i;
    if (const int64_t* l = std::any_cast<int64_t>(&value)) return *l;
    return std::nullopt;
}
int IntAt_AchievementsPopPage(const Options& options, size_t i) {
    return i < options.size() ? static_cast<int>(AsInt(options[i]).value_or(0)) : 0;
}

// A record option given by pointer or by value.
template <class T>
const T* RecordOf(const std::any& value) {
    // A stored null pointer comes back as null, which callers cannot tell from another type. For a
    // record held by value the result points into the any itself and is valid only as long as that
    // any.
    if (const auto* p = std::any_cast<const T*>(&value)) return *p;
    if (const auto* p = std::any_cast<T*>(&value)) return *p;
    if (const auto* v = std::any_cast<T>(&value)) return v;
    return nullptr;
}

// Every run of digits of the text is one weapon id ("101021,103024").
std::vector<int> WeaponIds(const std::string& text) {
    std::vector<int> ids;
    std::string digits;
    // The added space ends the last run: in "101021,103024" the comma stores 101021 and the space
    // stores 103024.
    for (char c : text + " ") {
        // isdigit is undefined for most negative values, which a plain char can hold in non-ASCII
        // text, hence the cast.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
        } else if (!digits.empty()) {
            // Nine digits, at most 999999999, fit an int; a longer run is dropped, so stoi cannot
            // go out of range and throw.
            if (digits.size() < 10) ids.push_back(std::stoi(digits));
            digits.clear();
        }
    }
    return ids;
}

bool SiblingActive(engine::Transform* parent, const std::string& name) {
    if (!parent) return false;
    engine::Transform* sibling = parent->Find(name);
    return sibling && sibling->gameObject()->activeSelf();
}

}  // namespace

AchievementsPopPage::AchievementsPopPage() {
    RegisterMethod("OnClickOk", [this] { OnClickOk(); });
    // The older button binding of the templates.
    RegisterMethod("CloseBtnClicked", [this] { OnClickOk(); });
}

// --- showing ---

void AchievementsPopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    engine::Trace::Line("popup", "NewAchievementsPopPage award " + Describe(options));
    if (options && !options->empty()) ApplyOptions(*options);
    // Needs the record stored by ApplyOptions, and must come before AdjustSize, which counts the
    // widgets present.
    RefreshUI();
    AdjustSize();
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::Ef_Task_Receive, 1, false);
}

void AchievementsPopPage::ApplyOptions(const Options& options) {
    // Init has checked that the list is not empty. The tests go by the type of this first option
    // and a match returns at once, so plain integers fall through to the size checks at the end.
    const std::any& first = options.front();
    if (const auto* record = RecordOf<Wexlo::Achivement>(first)) {
        _data = record;
        return;
    }
    if (const auto* record = RecordOf<Wexlo::DailyTask>(first)) {
        _DailyData = record;
        return;
    }
    if (const auto* record = RecordOf<Wexlo::Recharge>(first)) {
        // Kept as a copy, while the other record branches store pointers; the doubling flag counts
        // only when there are exactly two options.
        _Recharge = *record;
        if (options.size() == 2)
            if (const bool* doubled = std::any_cast<bool>(&options[1])) IsDouble = *doubled;
        return;
    }
    if (const auto* record = RecordOf<Wexlo::MainTask>(first)) {
        _MainTask = record;
        return;
    }
    if (const bool* money = std::any_cast<bool>(&first)) {
        if (*money) {
            // From (true, 300, 5000) come 300 diamonds, then 5000 gold; a fourth option adds a
            // weapon only if its id has a WeaponInfo record.
            const int diamonds = IntAt_AchievementsPopPage(options, 1),
                      gold = IntAt_AchievementsPopPage(options, 2);
            if (diamonds > 0) Add(kDiamond, 0, diamonds, true);
            if (gold > 0) Add(kGold_AchievementsPopPage, 0, gold, true);
            if (options.size() > 3) {
                const int weapon = IntAt_AchievementsPopPage(options, 3);
                if (Wexlo::DAO<Wexlo::WeaponInfo>::GetById(weapon)) Add(weapon, 0, 1, true);
            }
        } else {
            // Option i + 1 belongs to prop i: (false, 0, 2) gives two of 200002, and the absent
            // options read as 0.
            for (size_t i = 0; i < 4; ++i)
                if (IntAt_AchievementsPopPage(options, i + 1) > 0)
                    Add(kProps_AchievementsPopPage[i], 0, IntAt_AchievementsPopPage(options, i + 1), true);
        }
        return;
    }
    if (const auto* currency = std::any_cast<Currency>(&first)) {
        // Price types other than Diamond and Clg_Gold are shown as gold.
        const int id = currency->PriceType == PriceType::Diamond    ? kDiamond
                       : currency->PriceType == PriceType::Clg_Gold ? kHolidayCoin
                                                                    : kGold_AchievementsPopPage;
        Add(id, 0, static_cast<int>(currency->Price), true);
        return;
    }
    if (options.size() > 7) {
        // Array order follows option order, so option 4 is the count of 200002 and option 7 is
        // left for the weapons.
        const int money[] = {kGold_AchievementsPopPage,
                             kDiamond,
                             kHolidayCoin,
                             kProps_AchievementsPopPage[0],
                             kProps_AchievementsPopPage[1],
                             kProps_AchievementsPopPage[2],
                             kProps_AchievementsPopPage[3]};
        for (size_t i = 0; i < 7; ++i)
            if (IntAt_AchievementsPopPage(options, i) > 0)
                Add(money[i], 0, IntAt_AchievementsPopPage(options, i), true);
        // The weapon ids come as one text or as a list of texts (the redeem page's).
        std::vector<int> weapons;
        if (const auto* text = std::any_cast<std::string>(&options[7])) weapons = WeaponIds(*text);
        if (const auto* texts = std::any_cast<std::vector<std::string>>(&options[7]))
            for (const auto& one : *texts)
                for (int id : WeaponIds(one)) weapons.push_back(id);
        // Ids without a weapon record are passed over. The flag is false here, so a batch of
        // weapons does not open a string of weapon-got pop-ups.
        for (int weapon : weapons)
            if (Wexlo::DAO<Wexlo::WeaponInfo>::GetById(weapon)) Add(weapon, 0, 1, false);
        return;
    }
    // The number of options gives the integers their meaning: (500) is 500 diamonds, but (500, 20)
    // is 500 gold and 20 diamonds. The one-option case calls Add even for 0.
    switch (options.size()) {
        case 3:
            if (IntAt_AchievementsPopPage(options, 0) != 0)
                Add(kGold_AchievementsPopPage, 0, IntAt_AchievementsPopPage(options, 0), true);
            if (IntAt_AchievementsPopPage(options, 1) != 0)
                Add(kDiamond, 0, IntAt_AchievementsPopPage(options, 1), true);
            if (IntAt_AchievementsPopPage(options, 2) != 0)
                Add(kHolidayCoin, 0, IntAt_AchievementsPopPage(options, 2), true);
            break;
        case 2:
            if (IntAt_AchievementsPopPage(options, 0) != 0)
                Add(kGold_AchievementsPopPage, 0, IntAt_AchievementsPopPage(options, 0), true);
            if (IntAt_AchievementsPopPage(options, 1) != 0)
                Add(kDiamond, 0, IntAt_AchievementsPopPage(options, 1), true);
            break;
        case 1:
            Add(kDiamond, 0, IntAt_AchievementsPopPage(options, 0), true);
            break;
        default: break;  // four to seven plain options show nothing
    }
}

void AchievementsPopPage::Add(int id, int revId, int num, bool isPopWeaponBuy) {
    VipRewardsItemWidget::AddTo(_objItem.get(), _rtItems.get(), id, revId, num, isPopWeaponBuy);
}

void AchievementsPopPage::AddSlots(const std::array<AwardTriple, 3>& slots, int multiplier) {
    // An id of 0 or less marks an unused slot; the multiplier changes the count alone.
    for (const AwardTriple& slot : slots)
        if (slot.id > 0) Add(slot.id, slot.rev, slot.count * multiplier, true);
}

void AchievementsPopPage::RefreshUI() {
    // Nothing here removes earlier widgets, so a second call would add the stored record's awards
    // again.
    if (_data) {
        if (_imgIcon) _imgIcon->setSprite(Wexlo::ResUtil::GetAchievementIcon(_data->icon));
        AddSlots(AwardSlotsOf(*_data), 1);
        SetText("task3");
    }
    if (_DailyData) {
        if (_imgIcon) _imgIcon->setSprite(Wexlo::ResUtil::GetAchievementIcon(_DailyData->icon));
        // The player's own row for this task tells whether the award is doubled: a nonzero Param3
        // turns a count of 50 into 100, and with no row the count stays 50.
        const auto row = Wexlo::DAO<T_PlayerDailyTask>::GetInfoWithCondition(
            Constant::tbl_player_daily_task, {std::string("task_id"), _DailyData->id});
        AddSlots(AwardSlotsOf(*_DailyData), row && row->Param3() != 0 ? 2 : 1);
        SetText("task3");
    }
    if (_MainTask) {
        if (_imgIcon) _imgIcon->setSprite(Wexlo::ResUtil::GetAchievementIcon(_MainTask->icon));
        AddSlots(AwardSlotsOf(*_MainTask), 1);
        SetText("task3");
    }
    if (_Recharge) {
        const int m = IsDouble ? 2 : 1;
        // Diamonds win over gold: a pack with both shows just the diamonds. Gold goes through
        // MaxChapterAwardInt first and is doubled afterwards.
        if (_Recharge->diamond >= 1)
            Add(kDiamond, 0, m * _Recharge->diamond, true);
        else if (_Recharge->gold > 0)
            Add(kGold_AchievementsPopPage, 0,
                StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(_Recharge->gold)) * m, true);
        SetText("float041");
    }
}

void AchievementsPopPage::SetText(const std::string& key) {
    if (lb_Text) lb_Text->setText(Wexlo::Localization::GetText(key));
}

int AchievementsPopPage::ItemCount() const {
    int count = 0;
    // Inactive children, such as a hidden template, and children without the widget component are
    // left out.
    if (_rtItems)
        for (engine::SceneObject* child : _rtItems->transform().children())
            if (child->activeSelf() && child->GetComponent<VipRewardsItemWidget>()) ++count;
    return count;
}

void AchievementsPopPage::AdjustSize() {
    if (!_rtItems || ItemCount() < 6) return;
    // Halves the current size, so a second call would halve it again, 200 to 100 to 50; the 0.6
    // scale below is absolute and does not build up.
    if (auto* grid = _rtItems->GetComponent<engine::GridLayoutGroup>()) grid->setCellSize(grid->cellSize() * 0.5f);
    for (engine::SceneObject* child : _rtItems->transform().children())
        if (child->GetComponent<VipRewardsItemWidget>()) child->transform().setLocalScale({0.6f, 0.6f, 0.6f});
}

// --- showing and hiding ---

bool AchievementsPopPage::InBattle() {
    return PVEUIManager::Instance() != nullptr;
}

void AchievementsPopPage::OnEnable() {
    PopPageBase::OnEnable();
    EventDispatcher::RegEvent(UIEventKeyDef::AchievementsPopPage_ShowDeleteVideoAward,
                              engine::Handler::Of(this, &AchievementsPopPage::ShowDeleteVideoAward));
    // Remembered, so hiding undoes what showing did even if the battle ended in between.
    inBattle_ = InBattle();
    if (inBattle_) {
        // The old name is not saved; RestoreBattlePageName works out a fitting one from the scene
        // when the page is hidden.
        PageManager::Instance()._curPageName = "AchievementsPopPage";
        EventDispatcher::RegEvent(UIEventKeyDef::UI_AchievementsPopPage_Close,
                                  engine::Handler::Of(this, &AchievementsPopPage::AchievementsPopPageClose));
    }
}

void AchievementsPopPage::OnDisable() {
    EventDispatcher::UnRegEvent(UIEventKeyDef::AchievementsPopPage_ShowDeleteVideoAward,
                                engine::Handler::Of(this, &AchievementsPopPage::ShowDeleteVideoAward));
    if (inBattle_) {
        inBattle_ = false;
        EventDispatcher::UnRegEvent(UIEventKeyDef::UI_AchievementsPopPage_Close,
                                    engine::Handler::Of(this, &AchievementsPopPage::AchievementsPopPageClose));
        RestoreBattlePageName();
    }
    PopPageBase::OnDisable();
}

// Picks the name of the page left in front by looking at the siblings, the grandparent and the
// battle's OtherUI node. The first match wins, so the order sets the priority; with no match
// _curPageName keeps its value.
void AchievementsPopPage::RestoreBattlePageName() {
    engine::Transform* parent = transform().parent();
    engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    auto& pages = PageManager::Instance();
    engine::SceneObject* otherUI = engine::SceneObject::Find("BattleUI/OtherUI");
    if (SiblingActive(parent, "WeaponDescountPopPage")) {
        pages._curPageName = "WeaponDescountPopPage";
    } else if (grandparent && grandparent->gameObject()->name() == "UserLevelUpView(Clone)") {
        pages._curPageName = "UserLevelUpView";
    } else if (SiblingActive(parent, "LoseWeaponSystemPage")) {
        pages._curPageName = "LoseWeaponSystemPage";
    } else if ((SiblingActive(parent, "OneTimeDiscount") && engine::SceneObject::Find("BattleUI/OtherUI/winPage(Clone)")) ||
               (otherUI && otherUI->transform().childCount() == 1)) {
        // Reached when an active OneTimeDiscount sits beside this page and the win page exists, or
        // when OtherUI has exactly one child.
        pages._curPageName = "WinPage";
    }
}

// Registered while the page is enabled, but it answers with no value and changes nothing.
MaybeOptions AchievementsPopPage::ShowDeleteVideoAward(bool, const MaybeOptions&) {
    return std::nullopt;
}

MaybeOptions AchievementsPopPage::AchievementsPopPageClose(bool, const MaybeOptions&) {
    Close();
    return std::nullopt;
}

void AchievementsPopPage::OnClickOk() {
    engine::Transform* parent = transform().parent();
    // Without a parent the name is empty, matches none of the hosts, and the page is closed.
    const std::string name = parent ? parent->gameObject()->name() : "";
    if (name == "StorePageLS" || name == "winPage(Clone)" || name == "BattleUI") {
        gameObject()->SetActive(false);
        return;
    }
    Close();
}

void AchievementsPopPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("_imgIcon", _imgIcon);
    fields.Ref("_rtItems", _rtItems);
    fields.Ref("_objItem", _objItem);
    fields.Ref("lb_Text", lb_Text);
    fields.Ref("Deletevideo", Deletevideo);
}

// --- trace ---

std::string AchievementsPopPage::Describe(const MaybeOptions& options) {
    if (!options) return "none";
    std::string text;
    for (const std::any& value : *options) {
        if (!text.empty()) text += " ";
        // The value is tried against one type after another; what fits none, such as a list of
        // weapon id texts or a null record pointer, is written as "?".
        if (const bool* b = std::any_cast<bool>(&value))
            text += *b ? "true" : "false";
        else if (auto i = AsInt(value))
            text += std::to_string(*i);
        else if (const auto* s = std::any_cast<std::string>(&value))
            text += *s;
        else if (const auto* r = RecordOf<Wexlo::Achivement>(value))
            text += "Achivement " + std::to_string(r->id);
        else if (const auto* r = RecordOf<Wexlo::DailyTask>(value))
            text += "DailyTask " + std::to_string(r->id);
        else if (const auto* r = RecordOf<Wexlo::MainTask>(value))
            text += "MainTask " + std::to_string(r->id);
        else if (const auto* r = RecordOf<Wexlo::Recharge>(value))
            text += "Recharge " + std::to_string(r->id);
        else if (const auto* c = std::any_cast<Currency>(&value))
            text += "Currency " + std::to_string(static_cast<int>(c->PriceType)) + " " + std::to_string(c->Price);
        else
            text += "?";
    }
    return text;
}
