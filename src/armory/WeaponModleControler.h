#pragma once
// Builds 3D weapon models from their part models: one lobby copy and one battle copy of every part
// row ever loaded, attached to a weapon root (lobby) or a gun object and its stock's bones (battle),
// and parked inactive under the app root between uses so they outlive scene changes.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/WeaponRecords.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

class WeaponData;

class WeaponModleControler {
public:
    using PartModels = std::map<int, engine::Ref<engine::SceneObject>>;  // part row id -> copy

    // Parks under the app root's object; reads every "WeaponPartInfo" row.
    WeaponModleControler();

    // --- loading one part row (both copies, created parked) ---
    // From the bundle when one is given (both templates must be in it), else from the built-in
    // resources (either may be missing).
    void LoadWeapon(const Wexlo::WeaponPartInfo& info,
                    const std::shared_ptr<engine::AssetBundle>& assetBundle);
    // Creates the copies of row `id` that are not there yet from the templates given.
    void SetObject(const engine::TemplatePtr& modelUI, const engine::TemplatePtr& modelFight, int id);

    // --- lobby ---
    // Attaches the lobby copies of every row of `Levels` to the weapon root `pos`.
    void GetWeaponModlebyPartLevel(const std::vector<int>& Levels, engine::SceneObject* pos);
    // Attaches the one row Levels[type - 1] (Levels holds the current rows in part type order).
    void UpdateWeaponPartChangModel(const std::vector<int>& Levels, int type, engine::SceneObject* pos);
    // The current rows of weapon `id` (level 1 of each part for a weapon not owned): all of them
    // for type 0, else only part `type`.
    void LoadWaponPartModel(int id, engine::SceneObject* pos, int type);
    // Registers `go` as the lobby root of weapon `id` unless a live one is registered, then loads its
    // parts.
    void GameMainPageModel(int id, engine::SceneObject* go, int wtype);

    // --- battle ---
    // The battle assembly of `wd`'s current rows on the gun `pos` (`id` is not used); kept as
    // WeaponCurrentPart. None, and nothing changed, without a weapon.
    std::optional<PartModels> LoadBattleWaponPartModel(int id, engine::SceneObject* pos,
                                                       const WeaponData* wd);
    // Moves the scope row (first) to the end so the stock, which carries the bones, comes first;
    // `Levels` keeps that order.
    PartModels InGameModleInit(std::vector<int>& Levels, engine::SceneObject* pos);

    // --- parking ---
    // Under the app root, scale 1, inactive; nothing for a null object, a top-level object or one
    // already parked.
    void ReturnObj(engine::SceneObject* obj);
    // Parks the last battle assembly's parts and every registered lobby weapon root (the scene
    // change calls it right before the next scene loads).
    void ReleaseWeaponPartDict();
    // Parks every registered lobby weapon root of the inventory's controller.
    void DeletModel();
    // Zeroes the object's local position at the end of the frame (a bone attachment settles then).
    engine::Routine AddClip(engine::Ref<engine::SceneObject> obj);

    // --- asset names ---
    static std::string BundlePath(const std::string& prefabName);
    static std::string BundleAssetName(const std::string& prefabName, bool lobby, int partType, int id);
    static std::string ResourcePath(const std::string& prefabName, bool lobby, int partType, int id);

    // --- state ---
    PartModels WeaponPartModleDic;                                          // lobby copies; never removed
    PartModels WeaponPartInGameModleDic;                                    // battle copies; never removed
    std::map<int, engine::Ref<engine::SceneObject>> CurentweaponPoolModel;  // weapon id -> lobby root
    std::vector<const Wexlo::WeaponPartInfo*> weaponpartinfolist;
    engine::Ref<engine::SceneObject> pool;  // the app root's object: the parking place
    PartModels WeaponCurrentPart;           // the parts of the last battle assembly

private:
    using BundlePtr = std::shared_ptr<engine::AssetBundle>;

    const Wexlo::WeaponPartInfo* FindPart(int id) const;
    // The weapon's bundle from the resource cache or its file in the content folder, else none.
    static BundlePtr ResolveBundle(const Wexlo::WeaponPartInfo& row);
    // Loads row `id` unless its lobby copy exists; `bundle` is resolved once per assembly.
    void LoadRow(int id, BundlePtr& bundle);
    // The same part one level lower: loaded when missing (parked), else parked again.
    void ReleaseLevelBelow(int id, BundlePtr& bundle);
    void PlaceInLobby(int id, int partType, engine::SceneObject* pos);
    void AttachToRoot(int id, engine::SceneObject* copy, engine::SceneObject* pos, PartModels& result);
    void AttachToBone(int id, engine::SceneObject* copy, engine::Transform* bone, PartModels& result);
    // The row ids of a weapon's current parts, in part type order.
    static std::vector<int> CurrentRows(const WeaponData& weapon);
};
