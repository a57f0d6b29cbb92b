#pragma once
// Bus events named after the values of this table ("Weapon_Unlock" for Weapon_Unlock).
#include <string>

enum class EventKeys {
    Weapon_EquipChange = 11,
    Weapon_Unlock = 12,
    Weapon_Update = 13,
};

// The event name of a value.
inline std::string EventName(EventKeys key) {
    switch (key) {
        case EventKeys::Weapon_EquipChange:
            return "Weapon_EquipChange";
        case EventKeys::Weapon_Unlock:
            return "Weapon_Unlock";
        case EventKeys::Weapon_Update:
            return "Weapon_Update";
    }
    return "";
}
