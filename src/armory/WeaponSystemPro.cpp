/*
 * Fills the panel row chosen by Number along two paths: init reads a weapon record, changepro
 * takes two finished values. In both, rows below PowerRow get their scale from the attribute
 * table, while the power row measures its bars from a zero point with Bar. SetText writes the
 * number, and ShowNumberText applies IsShowChangeValue, except in init's power branch. References
 * left unset on the template are skipped, so a row may lack a bar or a label.
 */
#include "armory/WeaponSystemPro.h"

#include <cmath>
#include <cstdio>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "data/DAO.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_WeaponSystemPro =
    engine::ComponentRegistry::Register<WeaponSystemPro>("WeaponSystemPro");
const engine::Color kWhite_WeaponSystemPro{1, 1, 1, 1};

// An attribute row without a unit holds "0", which gives the empty string, as does a null row.
std::string Units(const Wexlo::Attribute* ab) {
    return ab && ab->units != "0" ? ab->units : std::string();
}
}  // namespace

int WeaponSystemPro::PropertyOfRow(int number) {
    // Row order and property numbers differ: row 2 reads property 7 and row 8 property 5. The list
    // needs PowerRow entries, because the bounds check uses that constant and not the list's
    // length.
    static constexpr int kProperties[] = {1, 2, 7, 3, 4, 8, 9, 6, 5};
    return number >= 0 && number < PowerRow ? kProperties[number] : 0;
}

void WeaponSystemPro::Awake() {
    // Values given to these two before Awake are lost; Yellow and hui stay as set.
    Red = {1, 0, 0, 1};
    Green = {0, 1, 0, 1};
}

void WeaponSystemPro::ShowNumberText() {
    if (NumberText) NumberText->gameObject()->SetActive(IsShowChangeValue);
}

void WeaponSystemPro::textclose() {
    if (NumberText) NumberText->gameObject()->SetActive(false);
}

void WeaponSystemPro::init(int id, std::shared_ptr<WeaponData> wd) {
    auto& storage = StorageManager::Instance();
    if (!wd) wd = storage.GetWeaponData(id);
    if (!wd) wd = storage.GetLocalWeaponData(id);
    if (!wd || !wd->weaponInfo) return;
    const Wexlo::WeaponInfo* info = wd->weaponInfo;
    const float fire = static_cast<float>(info->fire);
    if (PrimaryPro) PrimaryPro->setColor(Yellow);
    if (Number < PowerRow) {
        const float v = wd->CalcWeaponProperty(info, PropertyOfRow(Number));
        // Attribute rows count from 1 and panel rows from 0, so Number 3 reads attribute 4.
        const Wexlo::Attribute* ab = Wexlo::DAO<Wexlo::Attribute>::GetById(Number + 1);
        const float max = ab ? ab->max_num : 0;
        SetText(engine::Format::General(v) + Units(ab), nullptr);
        // Without an attribute row max is 0, and the bar keeps its last progress instead of
        // dividing by zero.
        if (max != 0 && MHWeapon) MHWeapon->SetInitProgress(IsDiff ? v / max : Bar(v, fire, max));
        ShowNumberText();
    } else if (Number == PowerRow) {
        const float p = static_cast<float>(wd->power.Value());
        const float m = wd->GetWeaponMaxPower(info);
        SetText((IsDiff ? engine::Format::General(p) : std::string()) + " / " + engine::Format::General(m), nullptr);
        if (MHWeapon) MHWeapon->SetInitProgress(Bar(p, fire, m));
    } else {
        SetText("0", nullptr);
        ShowNumberText();
    }
}

void WeaponSystemPro::SetText(const std::string& text, const engine::Color* color) {
    if (!NumberText) return;
    NumberText->setText(text);
    if (color) NumberText->setColor(*color);
}

void WeaponSystemPro::DrawOnTop(Wexlo::ProgressBar* top, Wexlo::ProgressBar* other) {
    if (!top || !other) return;
    auto& t = top->transform();
    // With top at 1 and other at 3, taking top out moves other to 2, so index 3 lies right behind
    // it. With top at 3 and other at 1, other stays put and the index is 2.
    const int topIndex = t.GetSiblingIndex();
    const int otherIndex = other->transform().GetSiblingIndex();
    // The index counts after `top` leaves its place.
    t.SetSiblingIndex(topIndex < otherIndex ? otherIndex : otherIndex + 1);
}

void WeaponSystemPro::changepro(float v1, float v2, float Max, int color, const Wexlo::Attribute* ab, int num) {
    if (Number < PowerRow) {
        const Wexlo::Attribute* row = Wexlo::DAO<Wexlo::Attribute>::GetById(Number + 1);
        Max = row ? row->max_num : 0;
    }
    const std::string u = Units(ab);
    const float d = v2 - v1;
    const float r1 = std::floor(v1 * 100) / 100;
    const float r2 = std::floor(v2 * 100) / 100;
    if (PrimaryPro) {
        // A rise is good when color is above 0, a fall otherwise: color 0 with d = -2 compares
        // false with false and gives true.
        const bool better = (color > 0) == (d > 0);
        if (d != 0) {
            PrimaryPro->setColor(d > 0 ? Yellow : (better ? Green : Red));
            if (SecondaryPro) SecondaryPro->setColor(d > 0 ? (better ? Green : Red) : Yellow);
            // The bar with the smaller value goes on top, or the longer one would cover it; the
            // stretch beyond it shows the change.
            if (d > 0)
                DrawOnTop(MHWeapon.get(), weapon.get());
            else
                DrawOnTop(weapon.get(), MHWeapon.get());
            if (Trans) Trans->transform().SetAsFirstSibling();
        } else {
            PrimaryPro->setColor(hui);
            if (SecondaryPro) SecondaryPro->setColor(hui);
            if (NumberText) NumberText->setColor(kWhite_WeaponSystemPro);
        }
    }
    ShowNumberText();
    if (Number == PowerRow) {
        const std::string value = engine::Format::General(r1 + d);
        SetText(d != 0 ? "<color=#00FF00FF>" + value + "</color>" : engine::Format::General(r1), nullptr);
    } else {
        SetText(engine::Format::General(r1 + d) + u, d != 0 ? &Green : &kWhite_WeaponSystemPro);
        if (NumberText)
            if (auto* animator = NumberText->gameObject()->GetComponent<engine::Animator>())
                animator->setEnabled(d != 0);
    }
    if (Max != 0 && MHWeapon && weapon) {
        if (Number == PowerRow) {
            // With num 100, r1 150 and Max 200, Bar gives 50 / 100 * 0.8 + 0.2 = 0.6.
            MHWeapon->SetInitProgress(Bar(r1, static_cast<float>(num), Max));
            weapon->SetInitProgress(Bar(r2, static_cast<float>(num), Max));
        } else {
            MHWeapon->SetInitProgress(r1 / Max);
            weapon->SetInitProgress(r2 / Max);
        }
    }
    if (ChangeText) {
        char text[32] = "";
        // Only a rise needs the plus sign in the format; a negative d prints its own minus, so
        // -1.5 becomes "-1.50".
        if (d != 0) std::snprintf(text, sizeof text, d > 0 ? "+%.2f" : "%.2f", static_cast<double>(d));
        ChangeText->setText(d != 0 ? text + u : std::string());
    }
}

void WeaponSystemPro::Serialize(engine::Fields& f) {
    f.Ref("MHWeapon", MHWeapon);
    f.Ref("weapon", weapon);
    f.Field("Number", Number);
    f.Ref("NumberText", NumberText);
    f.Ref("Trans", Trans);
    f.Ref("PrimaryPro", PrimaryPro);
    f.Ref("SecondaryPro", SecondaryPro);
    f.Field("Yellow", Yellow);
    f.Field("Red", Red);
    f.Field("Green", Green);
    f.Ref("ChangeText", ChangeText);
    f.Field("IsShowChangeValue", IsShowChangeValue);
    f.Field("hui", hui);
    f.Field("IsDiff", IsDiff);
}
