#pragma once
// One row of a weapon's attribute panel: the value with its unit and one or two bars. Rows 0 to 8
// are computed properties, row 9 the power. `init` shows one weapon; `changepro` compares a
// current value with a new one and colours the bars by whether the change is good.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ProgressBar.h"

class WeaponData;
namespace Wexlo {
class Attribute;
}

class WeaponSystemPro : public engine::Behaviour {
public:
    // --- filling ---
    // Weapon `id` from `wd`, else the owned record, else the display record; no record: unchanged.
    void init(int id, std::shared_ptr<WeaponData> wd);
    // Current value v1 against new value v2; Max the bar's full scale (rows 0 to 8 use their
    // attribute row's instead), color > 0 when higher is better, ab the attribute row (may be
    // null), num the power bar's zero point.
    void changepro(float v1, float v2, float Max, int color, const Wexlo::Attribute* ab, int num);
    void textclose();

    // --- the rows and their properties ---
    static constexpr int PowerRow = 9;
    // The computed property of rows 0 to 8; 0 for other rows.
    static int PropertyOfRow(int number);

    void Awake() override;
    void Serialize(engine::Fields& f) override;

    // --- set on the template ---
    engine::Ref<Wexlo::ProgressBar> MHWeapon;  // the (current) value
    engine::Ref<Wexlo::ProgressBar> weapon;    // the compared (new) value
    int Number = 0;                            // row 0 ... 9
    engine::Ref<engine::Text> NumberText;
    engine::Ref<engine::SceneObject> Trans;  // brought to the front when a comparison changes
    engine::Ref<engine::Image> PrimaryPro, SecondaryPro;
    engine::Color Yellow{1, 0.8f, 0, 1}, Red{1, 0, 0, 1}, Green{0, 1, 0, 1};
    engine::Ref<engine::Text> ChangeText;  // optional
    bool IsShowChangeValue = true;
    engine::Color hui{0.5f, 0.5f, 0.5f, 1};
    bool IsDiff = false;  // init's bars: plain share (true) or over the base power

private:
    // Without growth above the zero point (a weapon without parts) the value is the maximum: full.
    static float Bar(float value, float zero, float max) {
        return max == zero ? 1.0f : (value - zero) / (max - zero) * 0.8f + 0.2f;
    }
    void ShowNumberText();
    // Puts `top` right after `other` among their siblings.
    static void DrawOnTop(Wexlo::ProgressBar* top, Wexlo::ProgressBar* other);
    void SetText(const std::string& text, const engine::Color* color);
};
