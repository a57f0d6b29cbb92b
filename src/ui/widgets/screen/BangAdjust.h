#pragma once
// Keeps side elements clear of the screen notch in landscape. Screens register their edge
// elements ("UI_RegBang"); once the host has reported the notch ("UI_SetBang") each element is
// moved off the notch side by the notch's share of the screen width, and moved again when the
// phone turns round. One adjuster lives across scene changes.
#include <vector>

#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/device/Device.h"

namespace engine {
class RectTransform;
}

class BangAdjust : public engine::Behaviour {
public:
    static BangAdjust* Instance() { return mInstance.get(); }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // --- bus handlers ([has notch, width in pixels] and [is left, element]) ---
    MaybeOptions SetIsBang(bool hasCallback, const MaybeOptions& options);
    MaybeOptions OnRegist(bool hasCallback, const MaybeOptions& options);

    void SetIsBang(bool isBang, float bangWidth);
    void AdjustBang(bool isLeft, engine::ScreenOrientation orientationPre, engine::RectTransform* element,
                    bool isFirst);
    void OnScreenRotate();

    std::vector<engine::Ref<engine::RectTransform>> mObjLeft, mObjRight;
    bool mIsBang = false;
    float mBangWidth = 20;  // pixels
    engine::ScreenOrientation mOrientationPre = engine::ScreenOrientation::Portrait;
    float mBangPrecent = 0;  // notch width / screen width
    static constexpr float mTimeCheckInterval = 1;  // seconds between orientation checks
    float mTimeCheck = 0;                           // seconds toward the next check

private:
    static inline engine::Ref<BangAdjust> mInstance;
};
