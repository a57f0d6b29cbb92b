/*
 * Alternates two phases through the flags ischange and iscomplet: the sweep lowers fooset and the
 * rest counts _timer up, each switching to the other at its end.
 */
#include "ui/widgets/effects/LiuguangEffect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {
const bool registered_LiuguangEffect = engine::ComponentRegistry::Register<LiuguangEffect>("LiuguangEffect");
}

void LiuguangEffect::Awake() {
    _image = GetComponent<engine::Image>();
    if (_image) LiuguangMat = _image->material();
}

void LiuguangEffect::Update() {
    const float dt = engine::Time::deltaTime();
    // At speed 20 the band moves 2 units a second, so the 6.4 units of a sweep take 3.2 seconds.
    if (ischange) fooset -= dt * (speed / 10);
    if (iscomplet) {
        _timer += dt;
        if (_timer >= time) {
            _timer = 0;
            fooset = 3.2f;
            iscomplet = false;
            ischange = true;
        }
    }
    // Still true all through the rest, where it sets the same flags again; the reset of fooset
    // above must come first, or the new sweep would end at once.
    if (fooset <= -3.2f) {
        iscomplet = true;
        ischange = false;
    }
    if (LiuguangMat && LiuguangMat->shader == kShader && _image) {
        // The image writes to its own copy, so other images sharing the material keep their band.
        _image->SetMaterialProperty("_fooset", fooset);
        LiuguangMat = _image->material();
    }
}

void LiuguangEffect::Serialize(engine::Fields& f) {
    f.Field("fooset", fooset);
    f.Field("speed", speed);
    f.Field("time", time);
}
