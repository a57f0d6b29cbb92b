#pragma once
// The battle's objectives, checked once per frame. Only the start-up call exists so far.
#include "core/Options.h"
#include "core/Singleton.h"

class TaskManager : public FrameWork::Singleton<TaskManager> {
public:
    // Hooks the per-frame objective check to the app root and listens for "AiLoadEnd".
    void Init();
    // Drops the objectives of the battle being left.
    // placeholder: the objectives come with stage play; there are none to drop yet.
    void Clear();

private:
    void Update();
    void OnDestroy();
    MaybeOptions OnAiLoadEnd(bool hasCallBack, const MaybeOptions& options);
};
