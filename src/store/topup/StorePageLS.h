#pragma once
// The top-up store page: gold, diamond and offer packs, the two free videos and the monetary fund on
// five tabs. The cells do the buying; the page picks the rows, lays out the tabs and opens the
// reward pop-up once a pack was granted.
#include <optional>
#include <string>
#include <vector>

#include "core/Options.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "store/topup/StoreItemCell.h"
#include "ui/navigation/PageBase.h"

class AchievementsPopPage;
class btngroup;

class StorePageLS : public PageBase {
public:
    StorePageLS();

    // --- life cycle ---
    void OnEnter(const MaybeOptions& options) override;
    // [] / [tab] / [5, reward view?] / [text]; see ChooseTab.
    void Init(const MaybeOptions& options) override;
    // Only hides a copy placed inside the lose page.
    void Close() override;
    void OnShowAnimEnd() override;

    // --- buttons ---
    void Show(int tab);
    void ChangeRewardPage() { SetFundView(true); }
    void PlayAudio();

    // --- the rules, shared with the pop-up form ---
    // Every "Recharge" row in table order, a later row of an id already seen skipped.
    static std::vector<const Wexlo::Recharge*> AllRows();
    static bool IsOfferRow(const Wexlo::Recharge& row) { return row.type == 3 && row.promotion != 0; }
    // A cell of `tpl` under `parent` (scale 1, position zero); with a row it is initialised with it.
    static StoreItemCell* MakeCell(const engine::TemplatePtr& tpl, engine::SceneObject* parent,
                                   const Wexlo::Recharge* row);
    // The tab the options ask for; `fundShown` is whether the fund tab button is shown.
    static int ChooseTab(const MaybeOptions& options, bool fundShown);
    // The reward pop-up's [row, doubled] from the event's options; false when doubled is missing.
    static std::optional<Options> RewardOptions(const MaybeOptions& options);
    // A copy placed inside the lose page is only hidden when closed.
    static bool InsideLosePage(const engine::Behaviour& screen);
    // A cell template by its resource path.
    static void TemplateField(engine::Fields& fields, const std::string& name, engine::TemplatePtr& tpl);

    static inline const std::string kPlayJewel = "StorePageLS_PlayJewel";
    static inline const std::string kPlayCoin = "StorePageLS_PlayCoin";
    static inline const std::string kOpenPopPage = "StorePageLS_OpenPopPage";

    // --- bus handlers ---
    MaybeOptions OnPlayJewel(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnPlayCoin(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnOpenPopPage(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnFalseVideo(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnFundNewTips(bool hasCallBack, const MaybeOptions& options);

    // --- engine callbacks ---
    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    std::vector<const Wexlo::Recharge*> _Recharge;  // by id, in table order
    std::vector<engine::Ref<StoreItemCell>> VideoObj;
    engine::Ref<engine::SceneObject> COIN, Domin, Libao, _Video, Fund;
    engine::Ref<engine::SceneObject> CoinImage, DominImage, LibaoImage, FreeImage, FundImage;
    engine::TemplatePtr _goldcell, _dimondcell, _libaocell;
    engine::Ref<engine::SceneObject> Gantanhao, FirstText, FundBuy, FundReward, FundNewTips;
    engine::Ref<AchievementsPopPage> newachi;  // optional: takes the reward pop-up's place
    engine::Ref<engine::SceneObject> GoldScoll, DimondScroll, LibaoScroll, VideoScroll;
    std::vector<engine::Ref<btngroup>> _btngroup;  // by tab number

private:
    void BuildCells();
    void BuildVideoCells();
    void RefreshVideoCells();
    // Reads the fund package: its tab button and attention mark.
    void ReadFund();
    void SetFundView(bool reward);
    engine::SceneObject* FundTabButton() const;

    engine::Ref<StoreItemCell> goldVideo_, gemVideo_;
};
