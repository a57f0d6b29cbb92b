// The small item widgets: the quality background's caps, the award icon's fragment mark and detail
// panel, the rank flag, the equipment slot icon number, the flying skill pick and the prop tile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "armory/AccoutreWidget.h"
#include "armory/ArmoryFixture.h"
#include "armory/ItemIconController.h"
#include "armory/ItemRankFlag.h"
#include "armory/PickSkillItemAni.h"
#include "armory/PropColorBgWidget.h"
#include "armory/Propshow.h"
#include "armory/StorageManager.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "resources/ResUtil.h"

namespace {

using engine::SceneObject;

// The ids pick the cases: 4001 is type 4 and 200001 is type 3, which decides whether the award
// icon shows its fragment mark. 200003 is on sale in PurchaseItem but is in no Props row and in no
// storage, so the tile test can show goods of which none are held.
const char* kConfig_ItemWidgets = R"(
CREATE TABLE Props (id INTEGER, name TEXT, type INTEGER, tname TEXT, icon TEXT, icon_special TEXT, color INTEGER,
  desc TEXT);
INSERT INTO Props VALUES (4001, 'frag_name', 4, 'frag_kind', 'f4001', 's4001', 6, 'frag_desc'),
  (200001, 'medkit', 3, 'kit_kind', 'i1', 's1', 2, 'kit_desc');
CREATE TABLE PurchaseItem (id INTEGER, store_type INTEGER, shop_type INTEGER, icon TEXT, item1_id INTEGER);
INSERT INTO PurchaseItem VALUES (200001, 1, 2, 'goods_kit', 200001), (200003, 1, 2, 'goods_nade', 200003);
)";

// Registers the sprite under its path and also returns it. The tests compare sprite pointers, so a
// widget that loads by path passes only if it gets this very object, not another one with the same
// path.
std::shared_ptr<engine::Sprite> Sprite(const std::string& path) {
    auto sprite = std::make_shared<engine::Sprite>(path);
    sprite->setPath(path);
    engine::Resources::Register(path, sprite);
    return sprite;
}

// Gives each component a scene object of its own, so hiding one through its gameObject leaves its
// siblings alone. Tests that need two components on one object, or the object itself, create it by
// hand instead.
template <class T>
T* Add(const char* name, SceneObject* parent = nullptr) {
    return SceneObject::Create(name, parent)->AddComponent<T>();
}

class ItemWidgetsTest : public armorytest::ArmoryTest {
protected:
    // The second script holds just an unused table, because these tests read no player rows. The
    // one that needs a held item puts it straight into StorageManager.
    void SetUp() override {
        ArmoryTest::SetUp();
        Open(kConfig_ItemWidgets, "CREATE TABLE p (id INTEGER);");
    }
};

// The right cap is left unset at first, so SetColor and the corner choice both run with one cap
// missing and must not touch it.
TEST_F(ItemWidgetsTest, TheQualityBackgroundTintsTheCapsOfItsCornerKindAndSkipsAMissingOne) {
    auto* widget = Add<PropColorBgWidget>("bg");
    widget->left = Add<engine::Image>("left");
    widget->roundLeft = Sprite("round_l"), widget->roundRight = Sprite("round_r");
    widget->SquareLeft = Sprite("square_l"), widget->SquareRight = Sprite("square_r");
    // Corner type 1 picks the square sprites and 0 the round ones. It is set as a field before
    // SetColor, which has to apply the sprite along with the tint.
    widget->cornerType = 1;
    widget->SetColor(PropColor::Purple);
    EXPECT_EQ(widget->left->overrideSprite(), widget->SquareLeft);
    EXPECT_EQ(widget->left->color(), Wexlo::ResUtil::GetColorByPropColor(6));

    // The right cap joins only after SetColor has run. Finding purple on it below shows that the
    // widget keeps its colour and that SetCorner applies sprite and tint again to both caps.
    widget->right = Add<engine::Image>("right");
    widget->SetCorner(0);
    EXPECT_EQ(widget->left->overrideSprite(), widget->roundLeft);
    EXPECT_EQ(widget->right->overrideSprite(), widget->roundRight);
    EXPECT_EQ(widget->right->color(), Wexlo::ResUtil::GetColorByPropColor(6));
}

// Covers both halves of the icon: Init fills the tile and the detail panel from the Props row, and
// the pointer handlers merely switch the panel on and off.
TEST_F(ItemWidgetsTest, AFragmentAwardShowsItsMarkAndItsDetailOnlyWhileHeld) {
    auto* icon = Add<ItemIconController>("award");
    icon->_bg = Add<engine::Image>("bg"), icon->_icon = Add<engine::Image>("icon");
    icon->_fragment = Add<engine::Image>("fragment");
    icon->_count = Add<engine::Text>("count");
    icon->_detail = SceneObject::Create("detail");
    // The panel and the mark both start hidden, so finding either one active later can only be the
    // work of Init or of a press.
    icon->_detail->SetActive(false);
    icon->_detail_item_bg = Add<engine::Image>("dbg"), icon->_detail_item_icon = Add<engine::Image>("dicon");
    icon->_detail_name = Add<engine::Text>("dname"), icon->_detail_type = Add<engine::Text>("dtype");
    icon->_detail_desc = Add<engine::Text>("ddesc");
    icon->_fragment->gameObject()->SetActive(false);

    icon->Init(4001, 7);
    // Colour 6 comes from the row of 4001. The tile background and the name in the panel must
    // agree on it.
    const engine::Color purple = Wexlo::ResUtil::GetColorByPropColor(6);
    EXPECT_TRUE(icon->_fragment->gameObject()->activeSelf());
    EXPECT_EQ(icon->_count->text(), "7");
    EXPECT_EQ(icon->_bg->color(), purple);
    EXPECT_EQ(icon->_detail_name->color(), purple);
    EXPECT_EQ(icon->_detail_name->text(), Wexlo::Localization::GetText("frag_name"));
    EXPECT_EQ(icon->_detail_type->text(), Wexlo::Localization::GetText("frag_kind"));
    EXPECT_EQ(icon->_detail_desc->text(), Wexlo::Localization::GetText("frag_desc"));

    engine::PointerEventData data;
    icon->OnPointerDown(data);
    EXPECT_TRUE(icon->_detail->activeSelf());
    icon->OnPointerUp(data);
    EXPECT_FALSE(icon->_detail->activeSelf());
    // The panel is already hidden after the release, so it has to be opened again; otherwise the
    // check on leaving the icon would pass without OnPointerExit doing anything.
    icon->OnPointerDown(data);
    icon->OnPointerExit(data);
    EXPECT_FALSE(icon->_detail->activeSelf());

    // A consumable hides the mark; an id without a row leaves everything as it was.
    icon->Init(200001, 2);
    EXPECT_FALSE(icon->_fragment->gameObject()->activeSelf());
    icon->Init(999, 5);
    // The count is still the 2 of the medkit and not the 5 just passed, so Init must look the row
    // up before it writes anything.
    EXPECT_EQ(icon->_count->text(), "2");
    // The type name follows from the numeric type 4. It is not the row's tname, which is
    // 'frag_kind'.
    EXPECT_EQ(ItemIconController::GetTypeName(*Wexlo::DAO<Wexlo::Props>::GetById(4001)), "Fragment");
}

TEST_F(ItemWidgetsTest, TheRankFlagShowsAStarForRankZeroAndAMoonAboveEachPossiblyShadowed) {
    auto* flag = SceneObject::Create("flag");
    // The test never assigns _image, so the flag has to find this Image itself. Keep both
    // components on the same object.
    flag->AddComponent<engine::Image>();
    auto* rank = flag->AddComponent<ItemRankFlag>();
    rank->_star = Sprite("star"), rank->_starShadow = Sprite("star_s");
    rank->_moon = Sprite("moon"), rank->_moonShadow = Sprite("moon_s");
    // One flag goes through all the cases, and each expects a different sprite from the one
    // before, so a call to Init that changed nothing would fail. Ranks 1 and 2 share the moon:
    // only zero against above zero matters.
    const struct {
        int rank;
        bool shadow;
        std::shared_ptr<engine::Sprite> shown;
    } cases[] = {{0, true, rank->_starShadow}, {0, false, rank->_star}, {2, false, rank->_moon}, {1, true, rank->_moonShadow}};
    for (const auto& c : cases) {
        rank->Init(c.rank, c.shadow);
        EXPECT_EQ(rank->_image->sprite(), c.shown) << c.rank << " " << c.shadow;
    }
}

// The icon number is the slot index plus one, and five more for a mercenary. Index 2 gives
// equip_03 for the player and equip_08 for a Lansquenet.
TEST_F(ItemWidgetsTest, AnEquipmentSlotIsNumberedAfterThePlayersFiveForAMercenary) {
    const auto player = Sprite("Textures/Item/equip_03");
    const auto mercenary = Sprite("Textures/Item/equip_08");
    // The empty list is the default case: without an attached role type the slot counts as the
    // player's.
    const struct {
        std::vector<int> attach;
        std::shared_ptr<engine::Sprite> icon;
    } cases[] = {{{static_cast<int>(Wexlo::RoleType::Lansquenet)}, mercenary},
                 {{static_cast<int>(Wexlo::RoleType::Player)}, player},
                 {{}, player}};
    for (const auto& c : cases) {
        auto* slot = Add<AccoutreWidget>("slot");
        slot->_iconImg = Add<engine::Image>("icon");
        // The callback holds this vector by reference and the slot outlives the loop pass, so the
        // slot may be clicked only inside the pass that made it.
        std::vector<int> clicked;
        slot->Init(2, [&](int idx) { clicked.push_back(idx); }, c.attach);
        EXPECT_EQ(slot->_iconImg->sprite(), c.icon);
        slot->OnClick();
        EXPECT_EQ(clicked, std::vector<int>{2});
    }
    // The material count: red while short, orange once enough is held.
    auto* slot = Add<AccoutreWidget>("slot");
    slot->_txt = Add<engine::Text>("txt");
    // The counts are written directly and Init is not called, so RefreshText depends on nothing
    // but these two fields and the label.
    slot->_materialCnt = 1, slot->_needCnt = 3;
    slot->RefreshText();
    EXPECT_EQ(slot->_txt->text(), "1/3");
    EXPECT_EQ(slot->_txt->color(), (engine::Color{1, 0, 0, 1}));
    // Three of three is the boundary: an equal count is already enough. The orange is 122/255
    // green and 2/255 blue, written as fractions.
    slot->_materialCnt = 3;
    slot->RefreshText();
    EXPECT_EQ(slot->_txt->color(), (engine::Color{1, 0.47843137f, 0.007843138f, 1}));
}

TEST_F(ItemWidgetsTest, ASkillPickFliesHalfwayInHalfItsTimeThenReportsOnceAndIsGone) {
    // A fixed step keeps the flight repeatable. It is also the tolerance used for _elapse below,
    // since the run can stop up to one step past the wanted time.
    engine::Time::setFixedDeltaTime(0.02f);
    auto* obj = SceneObject::Create("pick");
    auto* pick = obj->AddComponent<PickSkillItemAni>();
    pick->skillIcon = Add<engine::Image>("icon");
    pick->iconSprites = {Sprite("s1"), Sprite("s2"), Sprite("s3"), Sprite("s4")};
    // Skill 1007 takes the last of the four sprites, index 3.
    pick->Init(1007, 3);
    EXPECT_EQ(pick->skillIcon->sprite(), pick->iconSprites[3]);
    // The id still changes although the icon does not: the report at the end carries 1005.
    pick->Init(1005, 3);  // no sprite of its own: the icon stays
    EXPECT_EQ(pick->skillIcon->sprite(), pick->iconSprites[3]);

    std::vector<std::pair<int, int>> reports;
    // The target's z of 9 is there to be ignored. The flight moves in x and y and keeps the 5 it
    // started with.
    pick->PlayAni({0, 0, 5}, {100, 200, 9}, [&](int id, int count) { reports.emplace_back(id, count); });
    // The small slack absorbs rounding from adding up steps, which could leave the sum just under
    // 0.4. The 200 bounds the run if the animation never advances.
    engine::Engine::RunUntil([&] { return pick->_elapse >= 0.4f - 1e-4f; }, 200);
    const engine::Vector3 halfway = obj->transform().position();
    // The whole flight lasts 0.8 s at constant speed, so 0.4 s gives x = 50 and y = 100. Using the
    // real _elapse keeps the check exact even when the run overshoots by a step.
    EXPECT_NEAR(halfway.x, 100 * pick->_elapse / 0.8f, 1e-3);
    EXPECT_NEAR(halfway.y, 200 * pick->_elapse / 0.8f, 1e-3);
    EXPECT_NEAR(pick->_elapse, 0.4f, 0.02f);
    EXPECT_FLOAT_EQ(halfway.z, 5);

    // The reference turns empty once the object is destroyed, which a plain pointer could not
    // tell. The second that follows outlasts the 0.4 s still to fly, so a repeated report would
    // show up as well.
    engine::Ref<SceneObject> alive = obj;
    engine::Engine::RunSeconds(1.0);
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{1005, 3}}));
    EXPECT_FALSE(alive);
}

TEST_F(ItemWidgetsTest, APropTileShowsTheHeldCountOrARedZeroAndAnnouncesItsPlace) {
    StorageManager::Instance().consumableDict.Set(200001, std::make_shared<PropInfo>(200001, 4, 0, 0));
    auto* row = SceneObject::Create("row");
    // This sibling takes index 0 and pushes the tile to index 1, the place the click has to
    // announce. With the tile alone in the row, a place stuck at 0 would go unnoticed.
    SceneObject::Create("first", row);
    auto* obj = SceneObject::Create("tile", row);
    auto* tile = obj->AddComponent<Propshow>();
    tile->numbertext = Add<engine::Text>("num", obj);
    tile->Gray = Add<engine::Image>("gray", obj);
    tile->IsEquip = true;
    const struct {
        int goods;
        const char* count;
        engine::Color colour;
    } cases[] = {{200001, "4", {1, 1, 1, 1}}, {200003, "0", {1, 0, 0, 1}}};
    // The same tile is set up twice, so the second pass must replace the white "4" by a red "0".
    // It ends on 200003, which is therefore what the click sends.
    for (const auto& c : cases) {
        tile->init(Options{c.goods});
        EXPECT_EQ(tile->numbertext->text(), c.count);
        EXPECT_EQ(tile->numbertext->color(), c.colour);
        EXPECT_TRUE(tile->Gray->enabled());
    }
    EXPECT_EQ(tile->a, 1);  // styled once

    MaybeOptions sent;
    // The listener writes into a local variable, so it has to be unregistered with the same object
    // before the test ends; the dispatcher would otherwise call into a dead frame.
    EventDispatcher::OnEvent listener([&](bool, const MaybeOptions& o) {
        sent = o;
        return MaybeOptions();
    });
    EventDispatcher::RegEvent("PropItem", listener);
    tile->click();
    EventDispatcher::UnRegEvent("PropItem", listener);
    ASSERT_TRUE(sent && sent->size() == 3);
    // any_cast throws unless the type matches exactly, so these three casts also fix the types
    // other listeners of "PropItem" must ask for.
    EXPECT_EQ(std::any_cast<const Wexlo::PurchaseItem*>((*sent)[0])->id, 200003);
    EXPECT_EQ(std::any_cast<int>((*sent)[1]), 1);
    // With none held the third option is an empty PropInfo with id 0, not a null pointer.
    EXPECT_EQ(std::any_cast<std::shared_ptr<PropInfo>>((*sent)[2])->id, 0);  // none held
}

}  // namespace
