#pragma once
// Camera image passes as state: after each frame every enabled camera hands its rendered image to the
// enabled image effects on its object, in component order; each writes the next image (the last one
// the screen) through material passes and temporary images. Nothing is drawn: images are sizes, and
// every blit is recorded for tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"

namespace engine {

class Camera;

// A rendered image: its size and a name for the records ("screen", "source", "temp#3").
class RenderTexture {
public:
    RenderTexture(int w, int h, std::string n) : width(w), height(h), name(std::move(n)) {}
    int width, height;
    std::string name;

    static RenderTexture* GetTemporary(int width, int height);
    // Gives the image back; a pointer not handed out by GetTemporary is ignored.
    static void ReleaseTemporary(RenderTexture* texture);
    static int TemporaryCount();  // handed out and not yet released
};

// A shader by name: every shader is supported unless a test says otherwise.
class Shader {
public:
    explicit Shader(std::string n) : name(std::move(n)) {}
    std::string name;
    bool isSupported = true;
    // None for an empty name.
    static std::shared_ptr<Shader> Find(const std::string& name);
    static void SetSupported(const std::string& name, bool supported);
};

class SystemInfo {
public:
    static bool supportsImageEffects();
    static void SetSupportsImageEffects(bool on);
};

class Graphics {
public:
    // Passes `source` into `destination` (none: the screen) through the material's pass (-1 all).
    static void Blit(RenderTexture* source, RenderTexture* destination, Material* material = nullptr,
                     int pass = -1);
    struct BlitRecord {
        std::string source, destination, material;
        int pass;
        int width, height;  // of the destination
    };
    static const std::vector<BlitRecord>& Blits();
    static void ClearRecords();
};

// A component that works on its camera's image.
class ImageEffect : public Behaviour {
public:
    ImageEffect();
    ~ImageEffect() override;
    // Must write `destination` (a plain Blit(source, destination) passes it on unchanged).
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;

    // Runs the chain of every enabled camera with effects once (the frame does it after its end-of-frame
    // work); the images have the screen's size.
    static void RenderAll();
    // The chain of one camera.
    static void Render(Camera& camera);
};

}  // namespace engine
