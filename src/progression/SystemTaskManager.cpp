#include "progression/SystemTaskManager.h"

void SystemTaskManager::Init() {
    // placeholder: the "refreshTask" and task-table handlers and their maps come with progression.
}
