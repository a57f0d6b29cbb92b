#pragma once
// Puts a battle item into an item slot or takes it out.
#include "services/UnservedRequests.h"

// placeholder: the service itself; the request is only recorded (see UnservedRequests).
class ChangeItmeSkillService {
public:
    static ChangeItmeSkillService& Instance() {
        static auto* instance = new ChangeItmeSkillService();
        return *instance;
    }
    void ChangeSkill(const ServiceRequest& request, const ServiceSuccess&) {
        UnservedRequests::Record("ChangeItmeSkillService.ChangeSkill", request);
    }

private:
    ChangeItmeSkillService() = default;
};
