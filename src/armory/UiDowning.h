#pragma once
// The small download panel of a 3D viewer: before a weapon is shown it checks the weapon's content,
// starts or joins its download, shows the progress in megabytes, a network notice while the
// connection fails, and calls the viewer back once the content is complete.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "resources/MultiDownloader.h"

class WeaponData;

class UiDowning : public engine::Behaviour {
public:
    // --- following a download ---
    // True when the content is there (onDownSuc has run); false when its download is now followed.
    bool CheckWeaponDownLoad(int weaponId, std::function<void()> onDownSuc);
    // Removes this panel's handlers from the followed record.
    void UnRegister();

    // --- the record's notices ---
    void NetNormal(const std::string& name);
    void NetFail(const std::string& name);
    void AddlistenWeaponDownComplete(const std::string& name);
    // Writes a 0-1 progress as a whole percentage; nothing raises it.
    void AddlistenWeaponDownLoading(float progress);

    void Update() override;
    void OnDisable() override;
    void Serialize(engine::Fields& f) override;

    // --- set on the template ---
    engine::Ref<engine::Slider> weaponDownSlider;  // 0-1
    engine::Ref<engine::Text> weaponDownText;
    engine::Ref<engine::SceneObject> NetworkAnomaly;

    // --- state ---
    std::string mNameDownload;  // the content waited for: the weapon's model name
    std::shared_ptr<WeaponData> mObjectDownload;
    std::shared_ptr<FrameWork::HotUpdate::MultiDownloader> mMultiDownloader;
    bool mIsDownLoadWeapon = false;
    std::function<void()> mSucCallBack;

private:
    void UnRegisterFrom(WeaponData* record);
    void ShowText(bool on);
    bool NoticeShown() const { return NetworkAnomaly && NetworkAnomaly->activeSelf(); }
};
