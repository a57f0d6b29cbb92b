/*
 * Runs the image effects of each active camera at the end of a frame and records their blits
 * instead of drawing. The first effect ever constructed hooks RenderAll into the engine; RenderAll
 * gathers the cameras and Render passes temporary images down each one's chain. Temporaries,
 * shaders, blit records and the list of live effects share one state object. ClearRecords resets
 * the records but leaves the effects and the hook in place.
 */
#include "engine/camera/ImageEffect.h"

#include <algorithm>
#include <map>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"

namespace engine {
namespace {

struct State_ImageEffect {
    std::vector<std::unique_ptr<RenderTexture>> temporaries;
    // Not reset by ClearRecords, so temporary names go on counting up.
    int counter = 0;
    std::map<std::string, std::shared_ptr<Shader>> shaders;
    bool imageEffects = true;
    std::vector<Graphics::BlitRecord> blits;
    std::vector<ImageEffect*> effects;  // live, in creation order
    bool hooked = false;
};
// Kept for the whole process: image effects on objects still alive at exit unregister after the
// statics are gone.
State_ImageEffect& S_ImageEffect() {
    static State_ImageEffect* s = new State_ImageEffect();
    return *s;
}

}  // namespace

// The list owns the image through a unique_ptr, so the returned pointer stays valid while the list
// grows, until the image is released or the records are cleared.
RenderTexture* RenderTexture::GetTemporary(int width, int height) {
    auto& list = S_ImageEffect().temporaries;
    list.push_back(
        std::make_unique<RenderTexture>(width, height, "temp#" + std::to_string(++S_ImageEffect().counter)));
    return list.back().get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    std::erase_if(S_ImageEffect().temporaries, [&](const auto& t) { return t.get() == texture; });
}

int RenderTexture::TemporaryCount() {
    return static_cast<int>(S_ImageEffect().temporaries.size());
}

// An unknown name creates a supported shader, and later calls return that same object.
std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& shader = S_ImageEffect().shaders[name];
    if (!shader) shader = std::make_shared<Shader>(name);
    return shader;
}

// Works before anyone has looked the shader up, since Find creates it; holders of the shader see
// the change too.
void Shader::SetSupported(const std::string& name, bool supported) {
    if (auto shader = Find(name)) shader->isSupported = supported;
}

bool SystemInfo::supportsImageEffects() {
    return S_ImageEffect().imageEffects;
}
void SystemInfo::SetSupportsImageEffects(bool on) {
    S_ImageEffect().imageEffects = on;
}

void Graphics::Blit(RenderTexture* source, RenderTexture* destination, Material* material, int pass) {
    const int w = destination ? destination->width : Device::ScreenWidth();
    const int h = destination ? destination->height : Device::ScreenHeight();
    // On reaching 8192 records the oldest 4096 go, so the next push leaves 4097. Dropping half at
    // once avoids shifting the vector on every blit.
    auto& blits = S_ImageEffect().blits;
    // A long run keeps its recent passes only.
    if (blits.size() >= 8192) blits.erase(blits.begin(), blits.begin() + 4096);
    // Names are copied, so a record outlives the images and material it mentions.
    blits.push_back({source ? source->name : "", destination ? destination->name : "screen",
                     material ? material->name() : "", pass, w, h});
}

const std::vector<Graphics::BlitRecord>& Graphics::Blits() {
    return S_ImageEffect().blits;
}

// Destroys temporaries still handed out, so pointers from GetTemporary must not be used
// afterwards. Shaders held elsewhere live on, but Find then makes new objects.
void Graphics::ClearRecords() {
    S_ImageEffect().blits.clear();
    S_ImageEffect().temporaries.clear();
    S_ImageEffect().shaders.clear();
    S_ImageEffect().imageEffects = true;
}

ImageEffect::ImageEffect() {
    S_ImageEffect().effects.push_back(this);
    // The flag is never cleared: a second hook would run every chain twice a frame.
    if (!S_ImageEffect().hooked) {
        S_ImageEffect().hooked = true;
        Engine::AddSystem(Engine::Pass::EndOfFrame, [] { RenderAll(); });
    }
}

ImageEffect::~ImageEffect() {
    std::erase(S_ImageEffect().effects, this);
}

void ImageEffect::RenderAll() {
    if (S_ImageEffect().effects.empty()) return;
    // Cameras are collected before anything renders, so effects created or destroyed by a callback
    // do not disturb the loop over the live list. A camera with two effects is added once.
    std::vector<Camera*> cameras;
    for (ImageEffect* e : S_ImageEffect().effects) {
        Camera* cam = e->gameObject() ? e->gameObject()->GetComponent<Camera>() : nullptr;
        if (cam && cam->isActiveAndEnabled() && std::find(cameras.begin(), cameras.end(), cam) == cameras.end())
            cameras.push_back(cam);
    }
    for (Camera* cam : cameras) Render(*cam);
}

void ImageEffect::Render(Camera& camera) {
    std::vector<ImageEffect*> chain;
    for (const auto& c : camera.gameObject()->components())
        if (auto* e = dynamic_cast<ImageEffect*>(c.get()); e && e->isActiveAndEnabled()) chain.push_back(e);
    if (chain.empty()) return;
    // Each effect reads what the one before wrote; the last writes the screen.
    RenderTexture* source = RenderTexture::GetTemporary(Device::ScreenWidth(), Device::ScreenHeight());
    // Replaces the "temp#" name, so records show where the chain begins.
    source->name = "source";
    // With three effects and a fresh counter, the images run source to temp#2, temp#2 to temp#3,
    // then temp#3 to the screen; the source itself used up number 1.
    for (size_t i = 0; i < chain.size(); ++i) {
        const bool last = i + 1 == chain.size();
        RenderTexture* destination =
            last ? nullptr : RenderTexture::GetTemporary(Device::ScreenWidth(), Device::ScreenHeight());
        // A throwing effect is logged and the chain goes on, so the images are still released and
        // later effects still run.
        try {
            chain[i]->OnRenderImage(source, destination);
        } catch (const std::exception& e) {
            Log::Exception("image effect", e);
        }
        // The input is finished with once its effect returns, and the output becomes the next
        // input. After the last effect source is null, and each image the chain took has been
        // given back.
        RenderTexture::ReleaseTemporary(source);
        source = destination;
    }
}

}  // namespace engine
