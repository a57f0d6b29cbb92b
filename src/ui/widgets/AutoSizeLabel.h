#pragma once
// A text whose rectangle follows its content: its width or its height is refitted after the
// frame's updates whenever the text changed.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

enum class AutoSizeType { AutoWidth = 0, AutoHeight = 1 };

class AutoSizeLabel : public engine::Behaviour {
public:
    // --- text ---
    // The element's text; empty without an element.
    std::string Text() const { return _text ? _text->text() : std::string(); }
    void Text(const std::string& text);

    // --- size ---
    // The side that follows becomes the preferred size + 10, at least minWidthOrHeight.
    void ResetSize();

    void Awake() override;
    void LateUpdate() override;
    void Serialize(engine::Fields& fields) override;

    AutoSizeType autoType = AutoSizeType::AutoHeight;
    float minWidthOrHeight = 1;  // lower bound of the side that follows

private:
    engine::Ref<engine::RectTransform> _rectTrans;
    engine::Ref<engine::Text> _text;
    bool _isDirty = false;  // a refit is due after this frame's updates
};
