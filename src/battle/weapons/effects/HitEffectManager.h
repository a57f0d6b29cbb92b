#pragma once
// A scene's impact effects and holes by surface kind (nothing in the game asks it), and the empty
// blood marker.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class HitEffectManager : public engine::Behaviour {
public:
    enum class HitEffectType { None = 0, Stone = 1, Metal = 2, Other = 3 };
    struct HitEffectConfig {
        HitEffectType EffectType = HitEffectType::None;
        std::string effect, hole;  // templates
        void Serialize(engine::Fields& f);
    };

    static HitEffectManager* Instance() { return mgr.get(); }
    // The effect and the hole of the tag's kind, or of "Other"; isLoop changes nothing.
    void PlayEffect(const std::string& tag, const engine::Vector3& position, const engine::Quaternion& rotation,
                    bool isLoop);

    void Awake() override;
    void Serialize(engine::Fields& f) override;

    std::vector<HitEffectConfig> EffectConfigs;
    std::map<std::string, std::string> hitEffectDic, holeEffectDic;  // by kind name

private:
    static inline engine::Ref<HitEffectManager> mgr;
};

class HitBlood : public engine::Behaviour {};
