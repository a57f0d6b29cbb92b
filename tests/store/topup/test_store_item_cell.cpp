// The currency pack cell: the amount shown, the first purchase doubled once and reported to the
// page, an offer's prop counts, and the video face.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "store/topup/TopUpFixture.h"
#include "store/topup/CurrencyPack.h"
#include "store/topup/StoreItemCell.h"
#include "ui/popups/HudManager.h"

namespace {


// Stands in for the store page: it listens to the event the cell sends after a confirmed purchase
// and keeps what it was told in opened.
class StoreItemCellTest : public topuptest::TopUpTest {
protected:
    void SetUp() override {
        TopUpTest::SetUp();
        EventDispatcher::RegEvent("StorePageLS_OpenPopPage", engine::Handler::Of(this, &StoreItemCellTest::Opened));
    }
    // The handler holds this object, so it is removed before the fixture goes away; an event sent
    // later would otherwise call into a destroyed test.
    void TearDown() override {
        EventDispatcher::UnRegEvent("StorePageLS_OpenPopPage", engine::Handler::Of(this, &StoreItemCellTest::Opened));
        TopUpTest::TearDown();
    }
    // Packs the row and the doubled flag into one number: row 111 gives 1111 when doubled and 1110
    // when not.
    MaybeOptions Opened(bool, const MaybeOptions& options) {
        opened.push_back(std::any_cast<Wexlo::Recharge>(options->at(0)).id * 10 + std::any_cast<bool>(options->at(1)));
        return std::nullopt;
    }
    engine::Text* Label(const std::string& name) {
        return engine::SceneObject::Create(name, root)->AddComponent<engine::Text>();
    }
    // Builds the cell by hand. The root comes first because Label attaches to it, and the kind and
    // labels are set before Init, which fills them. Both marker fields share one object, so hiding
    // it through either shows in the other.
    StoreItemCell* Cell(StoreItemTypeNew kind, int row) {
        root = engine::SceneObject::Create("cell");
        auto* cell = root->AddComponent<StoreItemCell>();
        cell->_thistype = kind;
        cell->_Reward = Label("_Reward");
        cell->Name = Label("Name");
        cell->_VideoMoneyText = Label("_VideoMoneyText");
        auto* marker = engine::SceneObject::Create("DoubleRewardObj", root);
        cell->_Double = marker;
        cell->DoubleRewardObj = marker;
        cell->Init(Options{std::any(Wexlo::DAO<Wexlo::Recharge>::GetById(row))});
        return cell;
    }
    engine::SceneObject* root = nullptr;
    std::vector<int> opened;  // row * 10 + doubled
};

TEST_F(StoreItemCellTest, APackIsDoubledOnItsFirstPurchaseOnlyAndTheMarkerGoes) {
    // Both packs run in one test against the same balances, so the diamond case still shows the
    // 4000 gold left by the first.
    for (auto [kind, row, money] : {std::tuple{StoreItemTypeNew::Gold, 111, std::string("39|4000|50|0|0")},
                                    {StoreItemTypeNew::Dimond, 201, std::string("39|4000|230|0|0")}}) {
        SCOPED_TRACE(row);
        opened.clear();
        auto* cell = Cell(kind, row);
        // The label shows the plain amount, 1000 or 60, even while the first purchase would grant
        // double.
        EXPECT_EQ(cell->_Reward->text(), row == 111 ? "1000" : "60");
        EXPECT_TRUE(cell->DoubleRewardObj->activeSelf());
        const std::string product = cell->r->google_play;
        for (int round = 0; round < 2; ++round) {
            cell->OnClick();
            // The round number gives each purchase its own order id, such as gold.1110 and
            // gold.1111, so the second is not a repeat of the first.
            store->Answer(product, 0, product + std::to_string(round));
        }
        EXPECT_EQ(opened, (std::vector<int>{row * 10 + 1, row * 10}));
        EXPECT_FALSE(cell->DoubleRewardObj->activeSelf());
        EXPECT_EQ(Money(), money);  // gold 1000 + 2000 + 1000; diamonds 50 + 120 + 60
        EXPECT_EQ(Record(10000 + row).size(), 1u);
    }
}

TEST_F(StoreItemCellTest, AnUnconfirmedPurchaseGrantsNothingAndKeepsTheMarker) {
    auto* cell = Cell(StoreItemTypeNew::Gold, 111);
    // Remembered rather than assumed, since the point is that a purchase answered with 1 instead
    // of 0 changes nothing.
    const bool marked = cell->DoubleRewardObj->activeSelf();
    cell->OnClick();
    store->Answer("gold.111", 1, "order-x");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(cell->DoubleRewardObj->activeSelf(), marked);
    EXPECT_EQ(Money(), "39|1000|50|0|0");
}

// The cases leave a random draw just one outcome: from 0 up to but not including 1 is 0, and equal
// bounds give that bound.
TEST_F(StoreItemCellTest, PropCountsDrawFromMinUpToMaxExcluded) {
    for (auto [min, max, count] : {std::tuple{1, 1, 1}, {0, 1, 0}, {3, 3, 3}})
        EXPECT_EQ(StoreItemCell::DrawCount(min, max), count) << min << " " << max;
}

// 9999 is still written in full, while 12345678 becomes millions with one decimal, 12.3M.
TEST_F(StoreItemCellTest, TheVideoFaceHidesTheMarkerAndUsesTheShortFormAboveNineThousandNineHundredNinetyNine) {
    auto* cell = Cell(StoreItemTypeNew::Gold, 111);
    cell->RefashVideo(9999, true);
    EXPECT_EQ(cell->_VideoMoneyText->text(), "9999");
    EXPECT_FALSE(cell->_Double->activeSelf());
    cell->RefashVideo(12345678, false);
    EXPECT_EQ(cell->_VideoMoneyText->text(), "12.3M");
}

// Without a video to play the cell says so plainly: no text of a notice with arguments, no blanks.
TEST_F(StoreItemCellTest, AVideoThatCannotPlayShowsAPlainNotice) {
    for (bool gem : {false, true}) {
        auto* cell = Cell(gem ? StoreItemTypeNew::Dimond : StoreItemTypeNew::Gold, gem ? 21 : 11);
        cell->RefashVideo(100, gem);
        // Notices from the first pass stay counted in the second, so the check is for one more
        // than before and not for a fixed number.
        const size_t before = HudManager::Instance().Shown().size();
        gem ? cell->PlayDimVideo() : cell->PlayCoinVideo();
        ASSERT_EQ(HudManager::Instance().Shown().size(), before + 1) << gem;
        const SimplePopPage::Options& notice = HudManager::Instance().lastSimplePop;
        EXPECT_EQ(notice.content, Wexlo::Localization::GetText("warn002_unavailable")) << gem;
        // A brace would mean that a placeholder was left unfilled in the text.
        EXPECT_EQ(notice.content.find('{'), std::string::npos) << gem;
        EXPECT_EQ(notice.tipMBtn, Wexlo::Localization::GetText("Equip014")) << gem;
    }
}

}  // namespace
