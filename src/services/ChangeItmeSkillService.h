#pragma once
// Puts a battle prop into one of the three prop slots or takes it out.
#include "services/ServiceUtil.h"

class ChangeItmeSkillService {
public:
    static ChangeItmeSkillService& Instance();

    // "equiped" (slot 1 to 3), "id" (prop id), "pid", "equipedCount" (0 takes the prop out).
    // 201 when the prop sits in another slot, 702 when fewer are owned than asked; the slot's
    // previous occupant loses its slot marks.
    void ChangeSkill(const ServiceRequest& request, const ServiceSuccess& succ);

private:
    ChangeItmeSkillService() = default;

    static void SetSlot(T_PlayerForce& force, int slot, int propId);
};
