#include "battle/stage/SectionManager.h"

FrameWork::LoadToken SectionManager::Init() {
    return FrameWork::CompletedToken();
}
