// The game's pools over the engine's, and the icon, material and colour lookups.
#include "data/DBListManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "resources/PoolUtils.h"
#include "resources/ResMgr.h"
#include "resources/ResUtil.h"
#include "resources/ResourcesFixture.h"

using FrameWork::ResMgr;
using Wexlo::ResUtil;

TEST_F(ResourcesFixture, PoolTemplatesLoadOncePerPoolAndAreFoundByFileName) {
    WritePackage("Effects/Hit/blood.json", R"({"name": "blood"})");
    auto* a = PoolUtils::Spawn("Effects/Hit/blood", engine::Vector3(1, 0, 0), engine::Quaternion(1, 0, 0, 0),
                               EPoolType::Effect);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name(), "blood(Clone)");
    // Templates are cached as Temp, so the DisposeTempCache call below can drop this one.
    EXPECT_EQ(ResMgr::Instance().gameCaches.at("Effects/Hit/blood").type,
              FrameWork::HotUpdate::CacheType::Temp);
    auto* pool = PoolUtils::GetPool(EPoolType::Effect);
    EXPECT_EQ(pool->poolName(), "_Effect");
    EXPECT_EQ(pool->perPrefabPoolOptions.size(), 1u);

    // Later spawns find the template by its file name, from any path that ends in it.
    std::filesystem::remove(root + "/package/Effects/Hit/blood.json");
    // With the file deleted and the cache emptied, the pool's own template is the only source
    // left. The next spawn can succeed only if the pool finds it by the name "blood".
    ResMgr::Instance().DisposeTempCache();
    auto* b = PoolUtils::Spawn("Other/Place/blood", EPoolType::Effect);
    ASSERT_TRUE(b);
    EXPECT_EQ(pool->perPrefabPoolOptions.size(), 1u);
    EXPECT_EQ(PoolUtils::TryGetPrefabInPool("blood", EPoolType::Effect), pool->GetPrefab("blood"));
    // Templates belong to one pool: "blood" was spawned through Effect, so the Unit pool does not
    // know it.
    EXPECT_FALSE(PoolUtils::TryGetPrefabInPool("blood", EPoolType::Unit));
    // A path with neither a file nor a pooled template gives null, so callers have to check the
    // result.
    EXPECT_FALSE(PoolUtils::Spawn("Effects/none", EPoolType::Effect));

    PoolUtils::Despawn(a, EPoolType::Effect);
    EXPECT_FALSE(a->activeSelf());
    PoolUtils::Despawn(b, 0.5f, EPoolType::Effect);
    // Running 0.6 seconds passes the 0.5 second delay, after which b is back in the pool.
    engine::Engine::RunSeconds(0.6);
    EXPECT_FALSE(pool->IsSpawned(b));
    // Both a and b are idle at this point, and the pool hands out b, the one returned last.
    EXPECT_EQ(PoolUtils::Spawn("Effects/Hit/blood", EPoolType::Effect), b);  // reused, not created
    EXPECT_EQ(PoolUtils::PoolName(static_cast<EPoolType>(7)), "_Default");
}

TEST_F(ResourcesFixture, DespawnAllMakesTheThreePoolsAndEmptiesThem) {
    // Called before anything has been spawned, so the pools checked next exist because this call
    // creates them.
    PoolUtils::DespawnAll();
    for (auto name : {"_Default", "_Effect", "_Unit"}) {
        ASSERT_TRUE(engine::PoolManager::Get(name)) << name;
        EXPECT_EQ(engine::PoolManager::Get(name)->SpawnedCount(), 0);
    }
    WritePackage("Characters/bot.json", R"({"name": "bot"})");
    auto* unit = PoolUtils::Spawn("Characters/bot", EPoolType::Unit);
    // The value 9 is not one of the named pool types, so this object goes to "_Default", which is
    // why that pool counts one despawned object at the end.
    auto* other = PoolUtils::Spawn("Characters/bot", static_cast<EPoolType>(9));
    PoolUtils::DespawnAll();
    // Despawned objects are deactivated and kept, not destroyed, so these pointers can still be
    // read.
    EXPECT_FALSE(unit->activeSelf());
    EXPECT_FALSE(other->activeSelf());
    EXPECT_EQ(engine::PoolManager::Get("_Default")->DespawnedCount(), 1);
}

TEST_F(ResourcesFixture, IconPathsFallbacksAndColours) {
    // Registers an empty sprite named after the last path segment, so "Textures/Item/gunX_icon"
    // gives "gunX_icon". Without a slash, npos + 1 wraps to 0 and the whole path is used. The
    // checks below compare pointers, so each one proves which path was looked up.
    auto sprite = [](const std::string& path) {
        auto s = std::make_shared<engine::Sprite>(path.substr(path.find_last_of('/') + 1));
        engine::Resources::Register(path, s);
        return s;
    };
    auto def = sprite(ResUtil::DefaultIcon);
    auto propDefault = sprite(ResUtil::DefaultWeaponPropertyIcon);
    auto bolt = sprite("Textures/WeaponSighting/zhandou_miaozhunjing1_06");
    auto other = sprite("Textures/WeaponSighting/zhandou_miaozhunjing1_01");
    auto w32 = sprite("Textures/Common/PropIcons/weapon_icon_32");
    auto w02 = sprite("Textures/Common/PropIcons/weapon_icon_02");
    auto last = sprite("Textures/Item/Last_Props_003");
    auto bigUi = sprite("Textures/Item/gunX_iconUINew");
    auto big = sprite("Textures/Item/gunX_icon");
    auto attr = sprite("Textures/NewUITextures/WeaponProperty/4");

    EXPECT_EQ(ResUtil::GetWeaponSightImg(2, true), bolt);
    EXPECT_EQ(ResUtil::GetWeaponSightImg(3, false), other);
    EXPECT_EQ(ResUtil::GetWeaponWidgetIcon(4, 2), w32);
    EXPECT_EQ(ResUtil::GetWeaponWidgetIcon(7, 2), w02);
    // Id 123 leads to picture 003, so the id is not put into the path whole.
    EXPECT_EQ(ResUtil::GetLastPropsSpriteById(123), last);
    EXPECT_EQ(ResUtil::GetAchievementIcon("none"), def);
    EXPECT_EQ(ResUtil::GetWeaponSmallIconById(99), def);
    // Fallbacks differ by lookup: the achievement and small weapon icons fall back to the default
    // sprite, while the gold and big item icons return null when nothing is registered.
    EXPECT_EQ(ResUtil::GetGoldImg(), nullptr);
    EXPECT_EQ(ResUtil::GetItemBigIconById("gunX_icon"), big);
    EXPECT_EQ(ResUtil::GetItemBigIconById("none"), nullptr);

    // A prop's big icon takes the store item of the same id, with "UINew" for types 1, 4 and 12.
    Wexlo::RowMap purchase{{"id", 501}, {"icon", std::string("gunX_icon")}};
    // The row must be in the table before the lookups. Id 501 leads to the icon "gunX_icon"; type
    // 4 then makes it "gunX_iconUINew", while type 2 uses it unchanged.
    DBListManager::GameDataObjct()["PurchaseItem"].push_back(purchase);
    Wexlo::Props fragment;
    fragment.id = 501;
    fragment.type = 4;
    EXPECT_EQ(ResUtil::GetBigPropIconByProp(&fragment, false), bigUi);
    Wexlo::Props material = fragment;
    material.type = 2;
    EXPECT_EQ(ResUtil::GetBigPropIconByProp(&material, false), big);

    struct SkillBaseLike {
        int skill_attribute;
    };
    // The lookup accepts these test-local types, so it relies on the members skillbase and
    // skill_attribute and not on a particular game class.
    struct SkillWeapon {
        const SkillBaseLike* skillbase;
    };
    SkillBaseLike base{4};
    EXPECT_EQ(ResUtil::GetWeaponPropIconByWeaponSubType(SkillWeapon{&base}, true), attr);
    // The weapon holds a pointer to base, so changing it here affects the next call. No sprite is
    // registered for attribute 8, hence the property default.
    base.skill_attribute = 8;
    EXPECT_EQ(ResUtil::GetWeaponPropIconByWeaponSubType(SkillWeapon{&base}, true), propDefault);

    // Turns float channels into whole 0 to 255 values so they compare exactly. Adding 0.5 before
    // the cast rounds to nearest; otherwise 169 / 255 scaled back could truncate to 168.
    auto rgba = [](const engine::Color& c) {
        return std::vector<int>{int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f),
                                int(c.a * 255 + 0.5f)};
    };
    EXPECT_EQ(rgba(ResUtil::GetColorByPropColor(4)), (std::vector<int>{255, 255, 255, 255}));
    EXPECT_EQ(rgba(ResUtil::GetLineColorByPropColor(4)), (std::vector<int>{169, 169, 169, 200}));
    EXPECT_EQ(rgba(ResUtil::GetLineColorByPropColor(10)), (std::vector<int>{255, 116, 2, 255}));
    EXPECT_EQ(rgba(ResUtil::GetWeaponColorByPropColor("PRECISE")),
              rgba(ResUtil::GetWeaponColorByPropColor(4)));
    // Names are case-sensitive: "PRECISE" gives the colour of number 4, but the lower-case form is
    // not recognised and gets the grey 169, 169, 169 with alpha 200.
    EXPECT_EQ(rgba(ResUtil::GetWeaponColorByPropColor("precise")), (std::vector<int>{169, 169, 169, 200}));
}
