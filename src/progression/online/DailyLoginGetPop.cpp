#include "progression/online/DailyLoginGetPop.h"

#include <any>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<DailyLoginGetPop>("DailyLoginGetPop");
}  // namespace

DailyLoginGetPop::DailyLoginGetPop() {
    RegisterMethod("CloseBtnClick", [this] { CloseBtnClick(); });
}

void DailyLoginGetPop::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    int values[3] = {0, 0, 0};  // video placement, gold, diamonds
    for (size_t i = 0; options && i < options->size() && i < 3; ++i)
        if (auto* n = std::any_cast<int>(&(*options)[i])) values[i] = *n;
    const int placement = values[0], gold = values[1], gems = values[2];
    if (GoldNum) GoldNum->setText(std::to_string(gold));
    if (GemNum) GemNum->setText(std::to_string(gems));
    engine::Trace::Line("popup", "DailyLoginGetPop [" + std::to_string(placement) + ", " + std::to_string(gold) +
                                     ", " + std::to_string(gems) + "]");
}

void DailyLoginGetPop::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("GoldNum", GoldNum);
    fields.Ref("GemNum", GemNum);
}
