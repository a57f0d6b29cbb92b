#pragma once
// An award icon meant to float its description when touched; the touch does nothing yet.
#include "core/Options.h"
#include "data/records/ItemRecords.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/WidgetBase.h"

class AwardFloatInfoWidget;
class WeaponData;

class AwardWidget_Touchable : public WidgetBase {
public:
    // options: item id, count [, variant id], as integers.
    void Init(const MaybeOptions& options) override;
    void RefreshData();
    // Nothing without a "Props" record.
    void RefreshUI();
    void SetFloatRoot(engine::SceneObject* parent);
    bool TouchAble() const { return _touchAble; }
    void TouchAble(bool on) { _touchAble = on; }
    void OnPointerDown() {}
    void OnPointerUp() {}
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> icon, propBg;
    engine::Ref<engine::Text> countLabel;
    engine::Ref<AwardFloatInfoWidget> floatInfo;
    engine::Ref<engine::Image> frag;
    int _propId = 0;
    const Wexlo::Props* _propInfo = nullptr;
    int _count = 0;
    int _proprevId = 0;
    engine::Ref<engine::SceneObject> _parent;  // root of the floating description
    engine::Vector2 _position{};
    const WeaponData* _weapondata = nullptr;  // not read yet

private:
    bool _touchAble = true;
};
