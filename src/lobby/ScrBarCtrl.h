#pragma once
// The banner carousel of the main lobby page: one banner at a time, a cross-fade to the next every
// 10 s of real time, swipes to either side, and the banner's destination on a tap.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "ui/widgets/small/CanvasGroupWithBool.h"

namespace Package {
class PackageMonetaryFund;
}  // namespace Package

class ScrBarCtrl : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IDragHandler {
public:
    enum class E_PageType { NewChapter = 0, Fund = 1, Facebook = 2, FirstPay = 3, YouTube = 4, Activity = 5 };
    // state false: left out of the rotation
    using CanvasGroupWithBool = ::CanvasGroupWithBool;

    static constexpr float StepSeconds = 10.0f;
    static constexpr float SwipePixels = 30.0f;

    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    void RefreshFund();
    // Whether the activity banner is shown.
    bool RefreshNoticePic();
    void SetIconObjState(E_PageType pt, bool isShow);
    void SetSlideState(E_PageType pt, bool isShow);
    void AddCurShow();
    void DesCurShow();
    void ChangeShowIcon();
    void OnClick();

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    std::vector<engine::Ref<engine::CanvasGroup>> objs;  // in E_PageType order
    std::vector<CanvasGroupWithBool> IconObj;
    std::vector<engine::Ref<engine::Image>> Icon;  // one dot per banner
    engine::Color color{0.5f, 0.5f, 0.5f, 1.0f};
    int CurShow = 0;
    float WaiteTime = StepSeconds;
    bool IsCanUpdata = true;
    float value = 0;  // screen x where the finger went down
    int cv = 0;       // 0 none, 1 next, 2 previous
    Package::PackageMonetaryFund* fundPackage = nullptr;  // lives for the run once made

private:
    void Step(int direction);
};
