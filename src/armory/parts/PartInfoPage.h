#pragma once
// The name and description of one part of a weapon at one level, opened from the part upgrade page
// with [owned weapon (std::shared_ptr<WeaponData>), part type (int), level (int)].
#include <memory>

#include "core/Options.h"
#include "engine/core/Object.h"
#include "ui/navigation/PopPageBase.h"
#include "ui/widgets/Label.h"

class WeaponData;

class PartInfoPage : public PopPageBase {
public:
    PartInfoPage();

    // A level without a row (a part at level 0 asked for its own level) shows empty texts.
    void Init(const MaybeOptions& options) override;
    void Closebtn() { PopPageBase::Close(); }

    void Serialize(engine::Fields& fields) override;

    engine::Ref<Label> NameText, InfoText;
    std::shared_ptr<WeaponData> data;
};
