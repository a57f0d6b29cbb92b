#pragma once
// The sliding chat panel of the lobby; there is no chat service behind it.
#include <any>

#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Types.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/effects/UIAniAgent.h"

class Chatting : public engine::Behaviour {
public:
    Chatting();

    // The button's name (or the button itself): "Talk" sends "UI_Chat_Move", "SenExit" puts the
    // chat panel back at (0, 0); other buttons do nothing.
    void OnChatPanel(const std::any& button);
    void OnRankListClickPop();   // plays "ChattingUp"
    void OnRankListClickPush();  // plays "ChattingDown"

    // The handler of "UI_Chat_Move": slides from `OutPsition` to `InPsition` over `duration`.
    MaybeOptions OnChatMove(bool hasCallback, const MaybeOptions& options);

    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::RectTransform> ChatPanel;
    engine::Ref<engine::RectTransform> rectTrans;  // its own rectangle
    engine::Vector2 OutPsition{0, 0}, InPsition{0, 0};
    float duration = 0.3f;  // seconds of game time
    float elapse = 0;       // seconds of the running slide
    engine::Ref<UIAniAgent> _aniAgent;

private:
    engine::Routine Slide();

    engine::RoutineHandle _slide;
    bool _listening = false;
};
