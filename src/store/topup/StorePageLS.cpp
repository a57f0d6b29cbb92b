/*
 * Fills the store page from the Recharge table and switches between its tabs. OnEnter reads the
 * rows and Init sorts them into gold, diamond and offer cells, so OnEnter has to come first. Init
 * then reads the fund package, picks a tab from the options and adds the video cells last. From
 * there buttons and bus events change the tab, refresh the video cells or the fund mark, or open
 * the reward pop-up. Handlers are registered only while the page is enabled, and several static
 * helpers here also serve StorePopPage.
 */
#include "store/topup/StorePageLS.h"

#include <any>
#include <set>

#include "armory/StorageManager.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/records/ProgressRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "platform/AdvertisementType.h"
#include "platform/AdvertisingManager.h"
#include "platform/AnalyticsManagerSDK.h"
#include "platform/FalcrestSDKMgr.h"
#include "store/PackageManager.h"
#include "store/PackageMonetaryFund.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "progression/achievements/AchievementsPopPage.h"
#include "ui/widgets/buttons/btngroup.h"

namespace {
const bool registered_StorePageLS = engine::ComponentRegistry::Register<StorePageLS>("StorePageLS");

// Numbers 0 to 3 are gold, diamonds, offers and videos. Show has no tab 4 and treats it as the
// offers.
constexpr int kFundTab_StorePageLS = 5;
constexpr int kOwnedWeapon = 104024;  // its owner never sees offer row 304
constexpr int kOwnedWeaponRow = 304;

void Note_StorePageLS(const std::string& text) {
    engine::Trace::Line("page", text);
}

void Active_StorePageLS(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

bool Available(AdvertisementType placement) {
    return AdvertisingManager::Instance().IsRefreshVideoAdvertisiment(static_cast<int>(placement));
}

void ReportVideoButton(AdvertisementType placement) {
    if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics) analytics->OnRewardBtnEnable(placement);
}
}  // namespace

StorePageLS::StorePageLS() {
    // The tab arrives as an int inside std::any; an argument of another type is dropped and the
    // tab stays.
    RegisterMethod("Show", [this](const std::any& arg) {
        if (const auto* tab = std::any_cast<int>(&arg)) Show(*tab);
    });
    RegisterMethod("ChangeRewardPage", [this] { ChangeRewardPage(); });
    RegisterMethod("PlayAudio", [this] { PlayAudio(); });
    RegisterMethod("Close", [this] { Close(); });
}

// --- the rules ---

std::vector<const Wexlo::Recharge*> StorePageLS::AllRows() {
    std::vector<const Wexlo::Recharge*> rows;
    // insert().second is false for an id already in the set, so ids 5, 7, 5 give two rows. Only
    // pointers are collected; the rows themselves are not copied.
    std::set<int> seen;
    if (auto all = Wexlo::DAO<Wexlo::Recharge>::GetAllInfos(std::string(Wexlo::Recharge::ClassName)))
        for (const Wexlo::Recharge* row : *all)
            if (row && seen.insert(row->id).second) rows.push_back(row);
    return rows;
}

// Returns null when the template, the parent or the StoreItemCell component is missing, so callers
// may pass an unset container. Without a row the caller fills the cell itself, as BuildVideoCells
// does with RefashVideo.
StoreItemCell* StorePageLS::MakeCell(const engine::TemplatePtr& tpl, engine::SceneObject* parent,
                                     const Wexlo::Recharge* row) {
    if (!tpl || !parent) return nullptr;
    engine::SceneObject* obj = engine::Instantiate(tpl, parent, false);
    if (!obj) return nullptr;
    obj->transform().setLocalScale({1, 1, 1});
    obj->transform().setLocalPosition({0, 0, 0});
    auto* cell = obj->GetComponent<StoreItemCell>();
    if (!cell) {
        Note_StorePageLS("StorePageLS: the cell template " + tpl->path + " carries no StoreItemCell");
        return nullptr;
    }
    if (row) {
        // Named by their row, so a script or a person reading the screen can tell the packs apart.
        obj->setName(tpl->name + "_" + std::to_string(row->id));
        cell->Init(Options{std::any(row)});
    }
    return cell;
}

// [3] gives tab 3 and a std::string gives tab 1, whatever the fund. No options, an empty first one
// or a value of another type give tab 5 while the fund button is shown, else tab 1. The int is
// returned unchecked; Show deals with unknown numbers.
int StorePageLS::ChooseTab(const MaybeOptions& options, bool fundShown) {
    const int fallback = fundShown ? kFundTab_StorePageLS : 1;
    if (!options || options->empty() || !options->front().has_value()) return fallback;
    const std::any& first = options->front();
    if (const auto* tab = std::any_cast<int>(&first)) return *tab;
    if (std::any_cast<std::string>(&first)) return 1;
    return fallback;
}

// [row] becomes [row, false] and [row, true] stays as it is; a second option that is not a bool
// also counts as false. The first one is passed on without a look at its type.
std::optional<Options> StorePageLS::RewardOptions(const MaybeOptions& options) {
    if (!options || options->empty()) return std::nullopt;
    bool doubled = false;
    if (options->size() > 1)
        if (const auto* d = std::any_cast<bool>(&options->at(1))) doubled = *d;
    return Options{options->front(), std::any(doubled)};
}

bool StorePageLS::InsideLosePage(const engine::Behaviour& screen) {
    engine::Transform* parent = screen.gameObject()->transform().parent();
    return parent && parent->gameObject()->name() == "LosePage(Clone)";
}

// The template is stored as its path. When reading, the path is turned back into a template and an
// empty one clears the field; when writing, tpl keeps its value.
void StorePageLS::TemplateField(engine::Fields& fields, const std::string& name, engine::TemplatePtr& tpl) {
    std::string path = tpl ? tpl->path : "";
    fields.Asset(name, path);
    if (fields.reading()) tpl = path.empty() ? nullptr : engine::Templates::Load(path);
}

// --- life cycle ---

void StorePageLS::OnEnter(const MaybeOptions& options) {
    PageBase::OnEnter(options);
    // BuildCells works from this list and makes no pack cells while it is empty.
    _Recharge = AllRows();
}

// The order matters. ReadFund sets whether the fund button is active, which ChooseTab needs for
// its fallback. Show picks the fund view from the purchases, so the bool in [5, true] is applied
// after it to have the last word. The video cells are built before RefreshVideoCells decides which
// of them to show.
void StorePageLS::Init(const MaybeOptions& options) {
    PageBase::Init(options);
    BuildCells();
    ReadFund();
    engine::SceneObject* fundButton = FundTabButton();
    const int tab = ChooseTab(options, fundButton && fundButton->activeSelf());
    Show(tab);
    if (tab == kFundTab_StorePageLS && options && options->size() > 1)
        if (const auto* reward = std::any_cast<bool>(&options->at(1))) SetFundView(*reward);
    BuildVideoCells();
    RefreshVideoCells();
}

void StorePageLS::BuildCells() {
    std::vector<const Wexlo::Recharge*> gold, diamond, offers;
    const bool ownsWeapon = StorageManager::Instance().GetWeaponData(kOwnedWeapon) != nullptr;
    for (const Wexlo::Recharge* row : _Recharge) {
        if (row->type == 1) gold.push_back(row);
        else if (row->type == 2) diamond.push_back(row);
        else if (IsOfferRow(*row) && !(ownsWeapon && row->id == kOwnedWeaponRow)) offers.push_back(row);
    }
    // The gold and diamond cells are made once per page object; the offers on every showing.
    if (COIN && COIN->transform().childCount() <= 1)
        for (const auto* row : gold) MakeCell(_goldcell, COIN.get(), row);
    // At most one child counts as not yet filled: a single object placed there beforehand does not
    // stop the cells from being made, two or more do. COIN is tested the same way.
    if (Domin && Domin->transform().childCount() <= 1)
        for (const auto* row : diamond) MakeCell(_dimondcell, Domin.get(), row);
    if (!Libao) return;
    // The list is copied first, so destroying children cannot disturb the loop. Clearing the cells
    // of the last showing keeps the offers from doubling; GoldPigItem alone survives.
    const std::vector<engine::SceneObject*> children = Libao->transform().children();
    for (engine::SceneObject* child : children)
        if (child->name() != "GoldPigItem") engine::SceneObject::Destroy(child);
    for (const auto* row : offers) MakeCell(_libaocell, Libao.get(), row);
}

// Videos are added only to an empty container, so a further Init adds no second pair. A placement
// gets its cell only if a video is available at this moment.
void StorePageLS::BuildVideoCells() {
    // A copy placed under the bare template name inside another screen offers no videos.
    if (!_Video || _Video->transform().childCount() > 0 || gameObject()->name() == "StorePageLS") return;
    // The entries hold references, so assigning v.cell below sets goldVideo_ or gemVideo_ itself,
    // which RefreshVideoCells reads.
    const struct {
        AdvertisementType placement;
        const engine::TemplatePtr& tpl;
        engine::Ref<StoreItemCell>& cell;
        bool gem;
    } videos[] = {{AdvertisementType::StoreExcitationGold, _goldcell, goldVideo_, false},
                  {AdvertisementType::StoreExcitationGem, _dimondcell, gemVideo_, true}};
    for (const auto& v : videos) {
        if (!Available(v.placement)) continue;
        StoreItemCell* cell = MakeCell(v.tpl, _Video.get(), nullptr);
        if (!cell) continue;
        // The reward comes from the Advertising row whose id equals the placement number; without
        // one the cell is given 0.
        const auto* advert = Wexlo::DAO<Wexlo::Advertising>::GetById(static_cast<int>(v.placement));
        cell->RefashVideo(advert ? (v.gem ? advert->gem : advert->gold) : 0, v.gem);
        v.cell = cell;
        VideoObj.push_back(cell);
    }
}

// Hides all video cells and then shows the available ones, so a video that has run out disappears
// at the next call. Gantanhao ends up active only if at least one cell is shown.
void StorePageLS::RefreshVideoCells() {
    for (auto& cell : VideoObj)
        if (cell) cell->gameObject()->SetActive(false);
    Active_StorePageLS(Gantanhao, false);
    bool shown = false;
    for (auto [placement, cell] : {std::pair{AdvertisementType::StoreExcitationGold, goldVideo_},
                                   std::pair{AdvertisementType::StoreExcitationGem, gemVideo_}}) {
        if (!Available(placement)) continue;
        if (cell) {
            cell->gameObject()->SetActive(true);
            shown = true;
        }
        ReportVideoButton(placement);
    }
    Active_StorePageLS(Gantanhao, shown);
}

// Without the fund package the tab button is hidden and FundNewTips keeps its state. A button
// hidden here also moves ChooseTab's fallback from 5 to 1.
void StorePageLS::ReadFund() {
    auto* fund = Package::PackageManager::Instance().GetPackage<Package::PackageMonetaryFund>(
        Package::E_Package::MonetaryFund);
    engine::SceneObject* button = FundTabButton();
    if (!fund) {
        if (button) button->SetActive(false);
        return;
    }
    Active_StorePageLS(FundNewTips, fund->CanGetReward());
    if (button) button->SetActive(fund->CanShowIcon());
}

// The button is the parent of FundImage. FundImage itself cannot tell whether the tab is on offer,
// because Show switches it on and off with the selected tab.
engine::SceneObject* StorePageLS::FundTabButton() const {
    engine::Transform* parent = FundImage ? FundImage->transform().parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

// --- tabs ---

void StorePageLS::Show(int tab) {
    // Numbers without a container lead to the offers. Only containers and images use the mapped
    // number; FirstText, the fund view and the button frames go by the one passed in, so Show(4)
    // opens the offers but frames button 4, if there is one.
    const int shown = tab == 0 || tab == 1 || tab == 3 || tab == kFundTab_StorePageLS ? tab : 2;
    const struct {
        int tab;
        engine::Ref<engine::SceneObject>& container;
        engine::Ref<engine::SceneObject>& image;
    } tabs[] = {{0, COIN, CoinImage},
                {1, Domin, DominImage},
                {2, Libao, LibaoImage},
                {3, _Video, FreeImage},
                {kFundTab_StorePageLS, Fund, FundImage}};
    for (const auto& t : tabs) {
        Active_StorePageLS(t.container, t.tab == shown);
        Active_StorePageLS(t.image, t.tab == shown);
    }
    Active_StorePageLS(FirstText, tab == 0 || tab == 1);
    // Without the fund package the fund views stay as they are.
    if (tab == kFundTab_StorePageLS)
        if (auto* fund = Package::PackageManager::Instance().GetPackage<Package::PackageMonetaryFund>(
                Package::E_Package::MonetaryFund))
            SetFundView(fund->IsBuyGold() && fund->IsBuyDiamond());
    for (size_t i = 0; i < _btngroup.size(); ++i) {
        if (!_btngroup[i]) continue;
        static_cast<int>(i) == tab ? _btngroup[i]->Showfram() : _btngroup[i]->Hidefram();
    }
    Note_StorePageLS("StorePageLS shows tab " + std::to_string(tab));
}

// Keeps the two views exclusive. Show asks for the reward view only when IsBuyGold and
// IsBuyDiamond both hold; having one of the two still leads to the buying view.
void StorePageLS::SetFundView(bool reward) {
    Active_StorePageLS(FundReward, reward);
    Active_StorePageLS(FundBuy, !reward);
}

void StorePageLS::PlayAudio() {
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Click, 1.0f, false);
}

void StorePageLS::Close() {
    if (InsideLosePage(*this)) return gameObject()->SetActive(false);
    PageBase::Close();
}

void StorePageLS::OnShowAnimEnd() {
    PageBase::OnShowAnimEnd();
    for (auto* scroll : {&GoldScoll, &DimondScroll, &LibaoScroll, &VideoScroll})
        EventDispatcher::SendEvent(UIEventKeyDef::UI_RegBang, Options{std::any(true), std::any(scroll->get())});
}

// --- bus handlers ---

MaybeOptions StorePageLS::OnPlayJewel(bool, const MaybeOptions&) {
    Show(1);
    return std::nullopt;
}

MaybeOptions StorePageLS::OnPlayCoin(bool, const MaybeOptions&) {
    Show(0);
    return std::nullopt;
}

MaybeOptions StorePageLS::OnOpenPopPage(bool, const MaybeOptions& options) {
    const std::optional<Options> reward = RewardOptions(options);
    if (!reward) return std::nullopt;
    // The row is read only for the log line: content other than a Recharge value is logged as "?"
    // and still passed on. The cast of the second option cannot throw, since RewardOptions puts a
    // bool there in each case.
    const auto* row = std::any_cast<Wexlo::Recharge>(&reward->front());
    Note_StorePageLS("StorePageLS: reward pop-up for pack " +
                     (row ? std::to_string(row->id) : std::string("?")) +
                     (std::any_cast<bool>(reward->at(1)) ? ", doubled" : ""));
    if (newachi) {
        newachi->gameObject()->SetActive(true);
        newachi->Init(*reward);
    } else {
        PageManager::Instance().PopPage("NewAchievementsPopPage", *reward);
    }
    return std::nullopt;
}

MaybeOptions StorePageLS::OnFalseVideo(bool, const MaybeOptions&) {
    RefreshVideoCells();
    return std::nullopt;
}

MaybeOptions StorePageLS::OnFundNewTips(bool, const MaybeOptions&) {
    if (auto* fund = Package::PackageManager::Instance().GetPackage<Package::PackageMonetaryFund>(
            Package::E_Package::MonetaryFund))
        Active_StorePageLS(FundNewTips, fund->CanGetReward());
    return std::nullopt;
}

// --- engine callbacks ---

void StorePageLS::OnEnable() {
    // OnDisable has to name the same event and method pairs, because its handlers are built afresh
    // from object and method. A pair left out there would stay registered for a disabled page.
    EventDispatcher::RegEvent(kPlayJewel, engine::Handler::Of(this, &StorePageLS::OnPlayJewel));
    EventDispatcher::RegEvent(kPlayCoin, engine::Handler::Of(this, &StorePageLS::OnPlayCoin));
    EventDispatcher::RegEvent(kOpenPopPage, engine::Handler::Of(this, &StorePageLS::OnOpenPopPage));
    EventDispatcher::RegEvent(UIEventKeyDef::StorePageLS_FalseVideo, engine::Handler::Of(this, &StorePageLS::OnFalseVideo));
    EventDispatcher::RegEvent(UIEventKeyDef::FundNewTipsRefresh, engine::Handler::Of(this, &StorePageLS::OnFundNewTips));
}

void StorePageLS::OnDisable() {
    EventDispatcher::UnRegEvent(kPlayJewel, engine::Handler::Of(this, &StorePageLS::OnPlayJewel));
    EventDispatcher::UnRegEvent(kPlayCoin, engine::Handler::Of(this, &StorePageLS::OnPlayCoin));
    EventDispatcher::UnRegEvent(kOpenPopPage, engine::Handler::Of(this, &StorePageLS::OnOpenPopPage));
    EventDispatcher::UnRegEvent(UIEventKeyDef::StorePageLS_FalseVideo,
                                engine::Handler::Of(this, &StorePageLS::OnFalseVideo));
    EventDispatcher::UnRegEvent(UIEventKeyDef::FundNewTipsRefresh,
                                engine::Handler::Of(this, &StorePageLS::OnFundNewTips));
}

// Covers what the template supplies. The rows and the video cells are left out, since OnEnter and
// BuildVideoCells set them at run time.
void StorePageLS::Serialize(engine::Fields& fields) {
    PageBase::Serialize(fields);
    fields.Ref("COIN", COIN), fields.Ref("Domin", Domin), fields.Ref("Libao", Libao);
    fields.Ref("_Video", _Video), fields.Ref("Fund", Fund);
    fields.Ref("CoinImage", CoinImage), fields.Ref("DominImage", DominImage), fields.Ref("LibaoImage", LibaoImage);
    fields.Ref("FreeImage", FreeImage), fields.Ref("FundImage", FundImage);
    TemplateField(fields, "_goldcell", _goldcell);
    TemplateField(fields, "_dimondcell", _dimondcell);
    TemplateField(fields, "_libaocell", _libaocell);
    fields.Ref("Gantanhao", Gantanhao), fields.Ref("FirstText", FirstText);
    fields.Ref("FundBuy", FundBuy), fields.Ref("FundReward", FundReward), fields.Ref("FundNewTips", FundNewTips);
    fields.Ref("newachi", newachi);
    fields.Ref("GoldScoll", GoldScoll), fields.Ref("DimondScroll", DimondScroll);
    fields.Ref("LibaoScroll", LibaoScroll), fields.Ref("VideoScroll", VideoScroll);
    fields.RefList("_btngroup", _btngroup);
}
