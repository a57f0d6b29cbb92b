#pragma once
// The blacklist target page ("EnterBlackList"): every target of the chapter flies out into its
// place, the chosen one ends enlarged in the centre, then the enter button (2 energy) starts the
// battle and changes scene at once.
#include <vector>

#include "core/Options.h"
#include "data/records/StageRecords.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modes/BlackItem.h"
#include "ui/navigation/PageBase.h"

class EnterBackList : public PageBase {
public:
    static constexpr const char* PageName = "EnterBlackList";

    EnterBackList();

    // Options: [the chosen StageLevel row].
    void Init(const MaybeOptions& options) override;
    void ChangeLevel();
    void LevelPosTaionChange();
    engine::Routine StartPosChange();
    // The second reveal; only a template starts it.
    engine::Routine StartMove();
    void EnterGame();
    void Close() override;

    void OnAwake() override;
    void Serialize(engine::Fields& fields) override;

    const Wexlo::StageLevel* _Level = nullptr;
    std::vector<engine::Ref<BlackItem>> _blackitem;
    std::vector<engine::Vector3> _itemlist;  // layout positions, recorded at the first opening
    engine::Ref<engine::SceneObject> StartPos;
    engine::Ref<engine::SceneObject> _transform;
    int pos = 0;
    float sp = 1.0f;
    float Lenght = 600.0f;
    engine::Ref<engine::Button> EnterBtn;
    engine::Ref<engine::Text> EnterBtnText;

private:
    // The enter button fades in and becomes usable.
    void RevealEnterButton(bool textToButtonColour);
};
