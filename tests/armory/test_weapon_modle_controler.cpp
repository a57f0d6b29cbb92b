// Weapon model assembly: part copies made once and parked under the app root, the lobby's level
// changes, bundles before built-in templates.
#include <gtest/gtest.h>

#include "armory/ArmoryFixture.h"
#include "armory/StorageManager.h"
#include "armory/WeaponModleControler.h"
#include "armory/WeponPartSelect.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/media/Renderer.h"
#include "resources/ResMgr.h"
#include "resources/ResourcesFixture.h"

namespace {

using engine::SceneObject;

// Weapon 500 ("Gun"): scope levels 1 to 3, stock level 1, a clip row without templates, and a
// muzzle only in the downloaded bundle.
const char* kConfig_WeaponModleControler = R"(
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, prefab_name TEXT);
INSERT INTO WeaponInfo VALUES (500, 2, 'Gun');
CREATE TABLE WeaponPartInfo (id INTEGER, weapon_id INTEGER, type INTEGER, Level INTEGER);
INSERT INTO WeaponPartInfo VALUES (50011, 500, 1, 1), (50012, 500, 1, 2), (50013, 500, 1, 3), (50021, 500, 2, 1),
                                  (50031, 500, 3, 1), (50041, 500, 4, 1);
)";

// Builds a part template as JSON: a root with the given name and one child that carries a
// MeshRenderer. The renderer sits on the child and not on the root, which is why a test has to
// look for it through GetComponentInChildren.
nlohmann::json Part_WeaponModleControler(const std::string& name) {
    // In a brace list nlohmann::json turns string-keyed pairs into an object and other lists into
    // an array, so the extra pair of braces around the child is what makes "children" an array of
    // one object. Dropping a pair still compiles but changes the shape.
    return {
        {"name", name},
        {"children",
         {{{"name", "mesh"},
           {"components", {{{"type", "MeshRenderer"}, {"fields", {{"materials", {"Materials/gun"}}}}}}}}}}};
}

// Republishes the fixture's static WriteZip with public access, so tests that derive from
// ArmoryTest can write a bundle without inheriting ResourcesFixture.
struct Zip : ResourcesFixture {
    using ResourcesFixture::WriteZip;
};

// Gives each test weapon 500 with lobby and battle templates for four of its six part rows, and a
// scaled root standing as the weapon's current lobby model.
class ModelAssemblyTest : public armorytest::ArmoryTest {
protected:
    void SetUp() override {
        ArmoryTest::SetUp();
        Open(kConfig_WeaponModleControler, "CREATE TABLE p (id INTEGER);");
        // The lobby copy's material is later compared with this shared instance, so it has to be
        // registered under the same path the templates name.
        engine::Resources::Register("Materials/gun", std::make_shared<engine::Material>("gun"));
        // Rows 50031 and 50041 are left out on purpose: they have no built-in template, so nothing
        // can be made for them unless a bundle supplies it.
        for (int id : {50011, 50012, 50013, 50021}) {
            // The tens digit of a row id is the part type: 50021 / 10 = 5002, and 5002 % 10 = 2,
            // giving "weapon/Gun/UI/2/50021".
            const std::string type = std::to_string(id / 10 % 10);
            engine::Templates::Register("weapon/Gun/UI/" + type + "/" + std::to_string(id),
                                        Part_WeaponModleControler("ui"));
            engine::Templates::Register("weapon/Gun/Fight/" + type + "/" + std::to_string(id),
                                        Part_WeaponModleControler("fight"));
        }
        StorageManager::Instance().Init();
        // Borrowed pointer: StorageManager keeps ownership of the controller.
        models = StorageManager::Instance().weaponModleController.get();
        root = SceneObject::Create("weapon_Gun_UI");
        root->AddComponent<WeponPartSelect>();
        // A root scale other than 1 makes it visible whether attaching keeps a part's world scale:
        // under this root a part needs local scale 0.5 to stay at 1.
        root->transform().setLocalScale(engine::Vector3(2));
        models->CurentweaponPoolModel[500] = root;
    }
    // Throws when the row has no copy, so tests assert the count first wherever that is in doubt.
    SceneObject* Lobby(int id) { return models->WeaponPartModleDic.at(id).get(); }
    SceneObject* Pool() { return GameRoot::Instance()->gameObject(); }

    WeaponModleControler* models = nullptr;
    SceneObject* root = nullptr;
};

TEST_F(ModelAssemblyTest, ALevelRiseParksTheCopyBelowAndAttachesTheNewOne) {
    // The level below is the id minus one: 50012 leads to 50011, while 50021 would lead to 50020,
    // which is not a row.
    models->GetWeaponModlebyPartLevel({50012, 50021}, root);
    // The level below 50012 was made on the way and parked; level 1 of the stock has nothing below.
    ASSERT_TRUE(models->WeaponPartModleDic.count(50011));
    EXPECT_EQ(Lobby(50011)->transform().parent(), &Pool()->transform());
    EXPECT_FALSE(Lobby(50011)->activeSelf());
    EXPECT_EQ(models->WeaponPartModleDic.count(50020), 0u);
    EXPECT_EQ(Lobby(50012)->transform().parent(), &root->transform());
    EXPECT_EQ(Lobby(50021)->transform().parent(), &root->transform());
    // The lobby copy has its own material; the battle copy was made with it and waits parked.
    auto* renderer = Lobby(50012)->GetComponentInChildren<engine::MeshRenderer>(true);
    EXPECT_NE(renderer->sharedMaterial(), engine::Resources::Load<engine::Material>("Materials/gun"));
    EXPECT_EQ(models->WeaponPartInGameModleDic.at(50012)->transform().parent(), &Pool()->transform());

    // Kept before the next change, so that the same object can be checked as parked and not
    // replaced.
    SceneObject* level2 = Lobby(50012);
    models->GetWeaponModlebyPartLevel({50013, 50021}, root);
    int scopesAttached = 0;
    for (SceneObject* child : root->transform().children())
        scopesAttached += child == level2 || child == Lobby(50013);
    // Counts the old and the new scope together: 2 would mean the old one was left on the gun, 0
    // that the new one was never attached.
    EXPECT_EQ(scopesAttached, 1);
    EXPECT_EQ(level2->transform().parent(), &Pool()->transform());
    SceneObject* level3 = Lobby(50013);
    EXPECT_TRUE(level3->activeSelf());
    EXPECT_EQ(level3->transform().localPosition(), engine::Vector3(0, 0, -0.35f));
    // 270 is the same turn as -90, since Euler angles read back in the range 0 to 360.
    EXPECT_NEAR(level3->transform().localEulerAngles().x, 270.0f, 1e-3f);
    EXPECT_NEAR(level3->transform().lossyScale().x, 1.0f, 1e-5f);  // world scale kept under the scaled root
    EXPECT_EQ(root->GetComponent<WeponPartSelect>()->Scoper.get(), level3);
    EXPECT_EQ(root->GetComponent<WeponPartSelect>()->Stock.get(), Lobby(50021));

    // The one-part change of the same row finds it cached: still one copy per row.
    models->UpdateWeaponPartChangModel({50013, 50021}, 1, root);
    EXPECT_EQ(Lobby(50013), level3);
    // The four are 50011, 50012, 50013 and 50021. Going to level 3 needed only one new copy, as
    // the level below it was already there.
    EXPECT_EQ(models->WeaponPartModleDic.size(), 4u);
}

TEST_F(ModelAssemblyTest, RowsWithoutTemplatesAreSkippedAndABundleServesBeforeBuiltIns) {
    const std::string bundle = WeaponModleControler::BundlePath("Gun");
    // The weapon name is lower-cased in the bundle's file path, while the entries inside the
    // bundle keep "Gun" as written.
    EXPECT_EQ(bundle, FrameWork::HotUpdate::HUtils::DataPath() + "weapon/gun");
    const std::string ui = R"({"name": "bundled"})";
    // Row 50041 gets both its lobby and its battle prefab, row 50031 only the lobby one.
    Zip::WriteZip(bundle, {{"Assets/ABRes/weapon/Gun/UI/4/50041.prefab.json", ui},
                           {"Assets/ABRes/weapon/Gun/Fight/4/50041.prefab.json", ui},
                           {"Assets/ABRes/weapon/Gun/UI/3/50031.prefab.json", ui}});  // no battle copy
    models->GetWeaponModlebyPartLevel({50031, 50041}, root);
    EXPECT_EQ(models->WeaponPartModleDic.count(50031), 0u);  // half a row in the bundle makes nothing
    ASSERT_TRUE(models->WeaponPartModleDic.count(50041));
    EXPECT_EQ(Lobby(50041)->name(), "bundled(Clone)");
    // The opened bundle is cached under its full path, which is what lets the battle assembly
    // below work without the file.
    EXPECT_TRUE(engine::AssetBundle::AsOpenBundle(FrameWork::ResMgr::Instance().GetCache(bundle)));

    // A bundle in the cache is used although the file is gone.
    std::filesystem::remove(bundle);
    // A named vector is needed because InGameModleInit takes the list by reference and may reorder
    // it.
    std::vector<int> battle = {50041};
    SceneObject* gun = SceneObject::Create("gun");
    EXPECT_EQ(models->InGameModleInit(battle, gun).size(), 1u);
}

TEST_F(ModelAssemblyTest, ParkingKeepsParkedObjectsWhereTheyAre) {
    models->GetWeaponModlebyPartLevel({50011}, root);
    SceneObject* top = SceneObject::Create("top");
    models->ReturnObj(top);  // a top-level object is left alone
    EXPECT_TRUE(top->activeSelf());
    EXPECT_EQ(top->transform().parent(), nullptr);

    SceneObject* holder = SceneObject::Create("holder");
    // The root gets a parent first, because a top-level object is left where it is, as just shown
    // with ReturnObj.
    root->transform().SetParent(&holder->transform());
    models->DeletModel();
    EXPECT_EQ(root->transform().parent(), &Pool()->transform());
    EXPECT_FALSE(root->activeSelf());
    // Parking resets the scale of 2 given in SetUp.
    EXPECT_EQ(root->transform().localScale(), engine::Vector3(1));
    EXPECT_EQ(Lobby(50011)->transform().parent(), &root->transform());  // the parts travel with their root
    // The 3 is a marker: parking the root a second time would set it back to 1.
    root->transform().setLocalScale(engine::Vector3(3));
    models->ReleaseWeaponPartDict();
    EXPECT_EQ(root->transform().localScale(), engine::Vector3(3));  // already parked: not touched
}

}  // namespace

namespace {

class SampleBattleModelTest : public armorytest::ArmoryTest {};

TEST_F(SampleBattleModelTest, TheM24IsAssembledFromItsPartsParkedForTheSceneChangeAndReused) {
    OpenSample();
    auto& storage = StorageManager::Instance();
    storage.Init();
    storage.InitWeaponData();
    auto m24 = storage.GetWeaponData(1001);
    ASSERT_TRUE(m24);
    WeaponModleControler& models = *storage.weaponModleController;
    // Without a gun and weapon data the call returns an empty result.
    EXPECT_FALSE(models.LoadBattleWaponPartModel(1001, nullptr, nullptr));

    SceneObject* gun = engine::Instantiate(engine::Templates::Load("weapon/M24/weapon_M24"));
    ASSERT_NE(gun, nullptr);
    // Away from the origin, a local position of zero can't be confused with a world position of
    // zero.
    gun->transform().setPosition(engine::Vector3(1, 2, 3));
    auto parts = models.LoadBattleWaponPartModel(1001, gun, m24.get());
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->size(), 5u);
    EXPECT_EQ(models.WeaponCurrentPart.size(), 5u);
    SceneObject* stock = parts->at(100121).get();
    SceneObject* clip = parts->at(100131).get();
    SceneObject* scope = parts->at(100111).get();
    // The clip hangs from a bone inside the stock, not from the gun, so the stock has to exist
    // before the clip can be placed.
    EXPECT_EQ(clip->transform().parent(), stock->transform().Find("Dummy_gun/Bone003"));
    EXPECT_EQ(scope->transform().parent(), &gun->transform());
    EXPECT_EQ(scope->transform().localPosition(), engine::Vector3(0));
    EXPECT_NEAR(scope->transform().localEulerAngles().x, 270.0f, 1e-3f);
    EXPECT_NEAR(clip->transform().localEulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NE(clip->transform().localPosition(), engine::Vector3(0));  // settles at the end of the frame
    engine::Engine::Frame();
    EXPECT_EQ(clip->transform().localPosition(), engine::Vector3(0));

    // The scope is placed last even though the list starts with it.
    std::vector<int> rows = {100111, 100121, 100131, 100141, 100151};
    models.InGameModleInit(rows, gun);
    EXPECT_EQ(rows, (std::vector<int>{100121, 100131, 100141, 100151, 100111}));

    // The scene change parks the parts under the app root; the gun goes with its scene.
    models.ReleaseWeaponPartDict();
    // Only the list of parts in use is emptied. The copies stay in WeaponPartInGameModleDic, which
    // still counts 5 at the end.
    EXPECT_TRUE(models.WeaponCurrentPart.empty());
    for (SceneObject* part : {stock, clip, scope}) {
        EXPECT_EQ(part->transform().parent(), &GameRoot::Instance()->transform());
        EXPECT_FALSE(part->activeSelf());
    }
    engine::SceneManager::Register("NextBattle", nlohmann::json::parse(R"({"objects": []})"));
    // The pointers to stock and clip stay valid across this load because the parts now belong to
    // the app root and not to the old scene.
    engine::SceneManager::LoadScene("NextBattle");
    engine::Engine::Frame();
    SceneObject* next = engine::Instantiate(engine::Templates::Load("weapon/M24/weapon_M24"));
    auto again = models.LoadBattleWaponPartModel(1001, next, m24.get());
    ASSERT_TRUE(again);
    // Equal pointers prove that the parked copies were attached again and no new ones were made.
    EXPECT_EQ(again->at(100121).get(), stock);
    EXPECT_EQ(again->at(100131).get(), clip);
    EXPECT_TRUE(clip->activeInHierarchy());
    EXPECT_EQ(models.WeaponPartInGameModleDic.size(), 5u);
}

}  // namespace
