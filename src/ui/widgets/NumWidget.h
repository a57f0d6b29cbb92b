#pragma once
// A number drawn with digit sprites: one copy of the template digit per decimal digit, laid out
// by the widget's own layout.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class NumWidget : public engine::Behaviour {
public:
    void SetNum(int32_t num);
    void RefreshUI();
    // Every child but the template digit.
    void DestoryAllChild();

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> _baseImg;                      // the template digit, a child
    std::vector<std::shared_ptr<engine::Sprite>> _srcImages;  // by digit value

private:
    int32_t _num = 0;
    std::vector<engine::SceneObject*> _tmpList;  // working list while clearing, never kept across frames
};
