/*
 * Turns part rows into placed 3D models for the lobby and for battle. A row is looked up in the
 * list read at construction, its templates come from the weapon's bundle or else the built-in
 * resources, and one lobby copy and one battle copy are instantiated inactive and kept by row id.
 * Lobby calls hang the lobby copies on a weapon root, while battle calls hang the battle copies on
 * a gun, partly on bones found in the stock. Later calls move the same copies instead of making
 * new ones, so a copy sits in one place at a time. Parking puts them back under the pool object
 * with scale 1 and inactive.
 */
#include "armory/WeaponModleControler.h"

#include <algorithm>
#include <cctype>

#include "app/GameRoot.h"
#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeponPartSelect.h"
#include "core/Constant.h"
#include "core/Debug.h"
#include "data/DAO.h"
#include "engine/media/Renderer.h"
#include "resources/CacheType.h"
#include "resources/HUtils.h"
#include "resources/ResManager.h"
#include "resources/ResMgr.h"

namespace {

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char can hold for bytes outside ASCII.
std::string Lower_WeaponModleControler(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

const Wexlo::WeaponInfo* WeaponOf(const Wexlo::WeaponPartInfo& row) {
    return Wexlo::DAO<Wexlo::WeaponInfo>::GetById(row.weapon_id);
}

// The live copy of a row, else null (a lookup adds no entry).
engine::SceneObject* CopyOf(const WeaponModleControler::PartModels& models, int id) {
    auto it = models.find(id);
    return it == models.end() ? nullptr : it->second.get();
}

// AttachToRoot uses this rotation in battle too, so changing it turns both views; the offset below
// is for the lobby only.
const engine::Vector3 kLobbyEuler{270, 0, 0};
const engine::Vector3 kLobbyOffset{0, 0, -0.35f};

}  // namespace

WeaponModleControler::WeaponModleControler() {
    // The pool is fixed here. Without an app root at this moment it stays null, new copies get no
    // parent and ReturnObj does nothing.
    pool = GameRoot::Instance() ? GameRoot::Instance()->gameObject() : nullptr;
    if (auto rows = Wexlo::DAO<Wexlo::WeaponPartInfo>::GetAllInfos("WeaponPartInfo"))
        weaponpartinfolist = *rows;
}

// --- asset names ---

std::string WeaponModleControler::BundlePath(const std::string& prefabName) {
    // Only the prefab name is lowercased. ResolveBundle uses the result both as file path and as
    // cache key, so the two have to stay the same string.
    return FrameWork::HotUpdate::HUtils::DataPath() + Constant::Path_Weapon +
           Lower_WeaponModleControler(prefabName);
}

// The prefab name keeps its case here: "Rifle", lobby, part type 2 and id 37 give
// "Assets/ABRes/weapon/Rifle/UI/2/37.prefab".
std::string WeaponModleControler::BundleAssetName(const std::string& prefabName, bool lobby, int partType,
                                                  int id) {
    return "Assets/ABRes/weapon/" + prefabName + (lobby ? "/UI/" : "/Fight/") + std::to_string(partType) +
           "/" + std::to_string(id) + ".prefab";
}

std::string WeaponModleControler::ResourcePath(const std::string& prefabName, bool lobby, int partType,
                                               int id) {
    return Constant::Path_Weapon + prefabName + (lobby ? "/UI/" : "/Fight/") + std::to_string(partType) +
           "/" + std::to_string(id);
}

// --- loading ---

const Wexlo::WeaponPartInfo* WeaponModleControler::FindPart(int id) const {
    for (const auto* row : weaponpartinfolist)
        if (row->id == id) return row;
    return nullptr;
}

// Tries the cache first, then the file, and caches what it opened. Null is a normal answer: it
// makes LoadWeapon use the built-in resources.
WeaponModleControler::BundlePtr WeaponModleControler::ResolveBundle(const Wexlo::WeaponPartInfo& row) {
    const Wexlo::WeaponInfo* weapon = WeaponOf(row);
    if (!weapon) return nullptr;
    const std::string path = BundlePath(weapon->prefab_name);
    auto& resources = FrameWork::ResMgr::Instance();
    if (auto cached = engine::AssetBundle::AsOpenBundle(resources.GetCache(path))) return cached;
    if (!FrameWork::HotUpdate::HUtils::HasFile(path)) return nullptr;
    auto opened = engine::AssetBundle::LoadFromFile(path);
    if (opened) resources.AddCache(path, FrameWork::HotUpdate::CacheType::Temp, opened);
    return opened;
}

void WeaponModleControler::LoadWeapon(const Wexlo::WeaponPartInfo& info, const BundlePtr& assetBundle) {
    const Wexlo::WeaponInfo* weapon = WeaponOf(info);
    if (!weapon) return;
    engine::TemplatePtr ui, fight;
    if (assetBundle) {
        ui = engine::AsTemplate(
            assetBundle->LoadAsset(BundleAssetName(weapon->prefab_name, true, info.type, info.id)));
        fight = engine::AsTemplate(
            assetBundle->LoadAsset(BundleAssetName(weapon->prefab_name, false, info.type, info.id)));
        // With a bundle it is both or neither: one missing template creates no copy, and the
        // built-in resources are not tried instead.
        if (!ui || !fight) return;
    } else {
        auto& resources = ResManager::GetInstance();
        ui = engine::AsTemplate(
            resources.Load(ResourcePath(weapon->prefab_name, true, info.type, info.id), false));
        fight = engine::AsTemplate(
            resources.Load(ResourcePath(weapon->prefab_name, false, info.type, info.id), false));
    }
    SetObject(ui, fight, info.id);
}

void WeaponModleControler::SetObject(const engine::TemplatePtr& modelUI,
                                     const engine::TemplatePtr& modelFight, int id) {
    const engine::Quaternion none{1, 0, 0, 0};
    // The two halves are independent, and a copy that exists is kept, so calling again with the
    // same id only fills in what is missing.
    if (modelUI && !CopyOf(WeaponPartModleDic, id)) {
        engine::SceneObject* copy = engine::Instantiate(modelUI, engine::Vector3(0), none);
        // Each lobby copy glows on its own when highlighted, so it needs its own material.
        if (auto* renderer = copy->GetComponentInChildren<engine::MeshRenderer>(true)) {
            auto own = renderer->material();
            renderer->setMaterial(nullptr);
            renderer->setMaterial(own);
        }
        if (pool) copy->transform().SetParent(&pool->transform());
        copy->SetActive(false);
        WeaponPartModleDic[id] = copy;
    }
    if (modelFight && !CopyOf(WeaponPartInGameModleDic, id)) {
        engine::SceneObject* copy = engine::Instantiate(modelFight, engine::Vector3(0), none);
        if (pool) copy->transform().SetParent(&pool->transform());
        copy->SetActive(false);
        WeaponPartInGameModleDic[id] = copy;
    }
}

// The bundle is resolved from the first row that needs loading and then reused, so the rows
// sharing one `bundle` must belong to the same weapon. While it is null, as with built-in
// resources, the next row to load tries again.
void WeaponModleControler::LoadRow(int id, BundlePtr& bundle) {
    if (CopyOf(WeaponPartModleDic, id)) return;
    const Wexlo::WeaponPartInfo* row = FindPart(id);
    if (!row) return;
    if (!bundle) bundle = ResolveBundle(*row);
    LoadWeapon(*row, bundle);
}

// --- lobby ---

void WeaponModleControler::ReleaseLevelBelow(int id, BundlePtr& bundle) {
    // Row ids of one part rise by one per level, so for id 57 this parks 56, which may still hang
    // on the root after an upgrade. Where id - 1 has no row and no copy, nothing happens.
    const int below = id - 1;
    if (!CopyOf(WeaponPartModleDic, below) && FindPart(below)) LoadRow(below, bundle);
    if (auto* copy = CopyOf(WeaponPartModleDic, below)) ReturnObj(copy);
}

void WeaponModleControler::PlaceInLobby(int id, int partType, engine::SceneObject* pos) {
    engine::SceneObject* copy = CopyOf(WeaponPartModleDic, id);
    if (!copy || !pos) return;
    copy->SetActive(true);
    copy->transform().SetParent(&pos->transform(), true);
    // Rotation and position are local, so they are set after the new parent is in place.
    copy->transform().setLocalEulerAngles(kLobbyEuler);
    copy->transform().setLocalPosition(kLobbyOffset);
    if (auto* highlighter = pos->GetComponent<WeponPartSelect>())
        highlighter->InitPartGameObj(partType, copy);
}

void WeaponModleControler::GetWeaponModlebyPartLevel(const std::vector<int>& Levels,
                                                     engine::SceneObject* pos) {
    BundlePtr bundle;
    for (int id : Levels) {
        ReleaseLevelBelow(id, bundle);
        LoadRow(id, bundle);
        // The part type is worked out from the id, not from the place in the list, so this path
        // does not depend on the order of `Levels`.
        PlaceInLobby(id, Wexlo::WeaponPartInfo::PartTypeOf(id), pos);
    }
}

void WeaponModleControler::UpdateWeaponPartChangModel(const std::vector<int>& Levels, int type,
                                                      engine::SceneObject* pos) {
    // Part types count from 1: type 3 takes Levels[2]. Type 0 or one past the end would index
    // outside the list, so it does nothing.
    if (type < 1 || type > static_cast<int>(Levels.size())) return;
    const int id = Levels[type - 1];
    BundlePtr bundle;
    ReleaseLevelBelow(id, bundle);
    LoadRow(id, bundle);
    PlaceInLobby(id, type, pos);
}

std::vector<int> WeaponModleControler::CurrentRows(const WeaponData& weapon) {
    std::vector<int> rows;
    const auto& current = weapon.weaponDataPartInfo.CurrentWeaponDataPartInfoDict;
    // Keys are expected to run from 0 without gaps. With keys 0, 1 and 3 the size is 3, so k stops
    // at 2 and key 3 is not reached.
    for (int k = 0; k < static_cast<int>(current.size()); ++k) {
        auto it = current.find(k);
        if (it != current.end() && it->second) rows.push_back(it->second->id);
    }
    return rows;
}

void WeaponModleControler::LoadWaponPartModel(int id, engine::SceneObject* pos, int type) {
    std::vector<int> rows;
    if (auto owned = StorageManager::Instance().GetWeaponData(id)) {
        rows = CurrentRows(*owned);
    } else {
        for (int part = 1; part <= 5; ++part) rows.push_back(Wexlo::WeaponPartInfo::PartId(id, part, 1));
    }
    if (type == 0)
        GetWeaponModlebyPartLevel(rows, pos);
    else
        UpdateWeaponPartChangModel(rows, type, pos);
}

void WeaponModleControler::GameMainPageModel(int id, engine::SceneObject* go, int wtype) {
    auto it = CurentweaponPoolModel.find(id);
    // A live root stays registered even when `go` is another object, yet the parts are attached to
    // `go` in either case. An empty reference is replaced.
    if (it == CurentweaponPoolModel.end() || !it->second) CurentweaponPoolModel[id] = go;
    LoadWaponPartModel(id, go, wtype);
}

// --- battle ---

std::optional<WeaponModleControler::PartModels> WeaponModleControler::LoadBattleWaponPartModel(
    int, engine::SceneObject* pos, const WeaponData* wd) {
    if (!wd) return std::nullopt;
    // A fresh list on each call, because InGameModleInit reorders the one it is given.
    std::vector<int> rows = CurrentRows(*wd);
    WeaponCurrentPart = InGameModleInit(rows, pos);
    return WeaponCurrentPart;
}

void WeaponModleControler::AttachToRoot(int id, engine::SceneObject* copy, engine::SceneObject* pos,
                                        PartModels& result) {
    copy->SetActive(true);
    copy->transform().SetParent(&pos->transform(), true);
    copy->transform().setLocalEulerAngles(kLobbyEuler);
    copy->transform().setLocalPosition(engine::Vector3(0));
    result[id] = copy;
}

void WeaponModleControler::AttachToBone(int id, engine::SceneObject* copy, engine::Transform* bone,
                                        PartModels& result) {
    copy->SetActive(true);
    copy->transform().SetParent(bone, true);
    // The position is zeroed by the routine at the end of the frame, the rotation right away
    // below. Without an app root the position is left as SetParent made it.
    if (auto* root = GameRoot::Instance()) root->StartCoroutine(AddClip(copy));
    copy->transform().setLocalEulerAngles(engine::Vector3(0));
    result[id] = copy;
}

WeaponModleControler::PartModels WeaponModleControler::InGameModleInit(std::vector<int>& Levels,
                                                                       engine::SceneObject* pos) {
    // Rows 10, 20, 30, 40, 50 become 20, 30, 40, 50, 10. The caller's vector itself changes, so
    // passing it in twice rotates it twice. The check keeps begin() + 1 from stepping past the end
    // of an empty list.
    if (!Levels.empty()) std::rotate(Levels.begin(), Levels.begin() + 1, Levels.end());
    PartModels result;
    if (!pos) return result;
    // These stay null until the stock's turn in the loop, so a part that hangs on a bone has to
    // come after the stock.
    engine::Transform *clipBone = nullptr, *barrelBone = nullptr, *sightBone = nullptr;
    auto findBone = [](engine::SceneObject* stock,
                       std::initializer_list<const char*> paths) -> engine::Transform* {
        for (const char* path : paths)
            if (auto* bone = stock->transform().Find(path)) return bone;
        return nullptr;
    };
    BundlePtr bundle;
    for (int id : Levels) {
        const Wexlo::WeaponPartInfo* row = FindPart(id);
        if (!row) continue;
        // Tests the battle copy, unlike LoadRow, which tests the lobby copy: a row that has only
        // its lobby copy is still loaded here.
        if (!CopyOf(WeaponPartInGameModleDic, id)) {
            if (!bundle) bundle = ResolveBundle(*row);
            LoadWeapon(*row, bundle);
        }
        engine::SceneObject* copy = CopyOf(WeaponPartInGameModleDic, id);
        if (!copy) continue;
        const Wexlo::WeaponInfo* weapon = WeaponOf(*row);
        const bool pistol = weapon && weapon->type == static_cast<int>(WeaponType::Pistol);
        switch (static_cast<WeaponPart>(row->type)) {
            case WeaponPart::Stock:
                AttachToRoot(id, copy, pos, result);
                // The first path that exists wins, which allows for two names of the stock's top
                // node.
                clipBone = findBone(copy, {"Dummy_gun001/Bone003", "Dummy_gun/Bone003"});
                if (pistol) {
                    barrelBone = findBone(copy, {"Dummy_gun/Bone002"});
                    // The first path lies under the barrel's bone, so a sight found there moves
                    // along with the barrel.
                    sightBone = findBone(copy, {"Dummy_gun/Bone002/sight", "Dummy_gun/sight"});
                    // Only logged: the assembly goes on, and a part whose bone is missing is left
                    // out of the result.
                    if (!clipBone || !barrelBone || !sightBone) Debug::LogError("枪的节点出问题了");
                }
                break;
            case WeaponPart::Clip:
                if (clipBone) AttachToBone(id, copy, clipBone, result);
                break;
            case WeaponPart::Barrel:
                if (!pistol)
                    AttachToRoot(id, copy, pos, result);
                else if (barrelBone)
                    AttachToBone(id, copy, barrelBone, result);
                break;
            case WeaponPart::Scoper:
                if (!pistol)
                    AttachToRoot(id, copy, pos, result);
                else if (sightBone)
                    AttachToBone(id, copy, sightBone, result);
                break;
            default:  // the muzzle, and anything else, hangs on the gun
                AttachToRoot(id, copy, pos, result);
                break;
        }
    }
    return result;
}

// The reference is held by value across the wait and tested again afterwards, since the object may
// be destroyed before the frame ends.
engine::Routine WeaponModleControler::AddClip(engine::Ref<engine::SceneObject> obj) {
    co_await engine::WaitEndOfFrame{};
    if (obj) obj->transform().setLocalPosition(engine::Vector3(0));
}

// --- parking ---

void WeaponModleControler::ReturnObj(engine::SceneObject* obj) {
    // An object without a parent is left alone, and one directly under the pool returns early, so
    // parking twice is harmless.
    if (!obj || !obj->transform().parent() || !pool) return;
    if (obj->transform().parent() == &pool->transform()) return;
    obj->transform().SetParent(&pool->transform(), true);
    obj->transform().setLocalScale(engine::Vector3(1));
    obj->SetActive(false);
}

void WeaponModleControler::ReleaseWeaponPartDict() {
    // Parts are parked one by one, so a clip on a stock's bone is taken off it and put directly
    // under the pool.
    for (auto& [id, copy] : WeaponCurrentPart) ReturnObj(copy.get());
    WeaponCurrentPart.clear();
    // The roots stay registered after parking, with the lobby parts still attached to them, so
    // GameMainPageModel finds them live next time.
    for (auto& [id, root] : CurentweaponPoolModel) ReturnObj(root.get());
}

void WeaponModleControler::DeletModel() {
    // Works on the inventory's controller, which need not be this object, and does nothing when
    // there is none. Battle parts are not touched.
    if (auto* controller = StorageManager::Instance().weaponModleController.get()) {
        for (auto& [id, root] : controller->CurentweaponPoolModel) controller->ReturnObj(root.get());
    }
}
