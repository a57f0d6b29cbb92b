/*
 * Multiplies the start size of the particle systems below, inactive ones included, by a factor
 * read once in Start; later changes of the canvas scale are not followed.
 */
#include "ui/widgets/screen/ParticleAdapt.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/media/ParticleSystem.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_ParticleAdapt = engine::ComponentRegistry::Register<ParticleAdapt>("ParticleAdapt");
}

void ParticleAdapt::Start() {
    const float factor = PageManager::Instance().GetScaleFactor();
    for (auto* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        ps->startSizeMultiplier *= factor;
}
