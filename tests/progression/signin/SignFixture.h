/*
 * Sets up sign-in screens for tests that bring their own configuration. Begin starts the services
 * with the shared goods followed by the test's tables and then enters the lobby, so it comes
 * before Open, which registers a pop-up's prefab and shows it. At moves the device clock, and
 * Shown reads what the opened page displays.
 */
#pragma once
// The sign-in screens over each test's own configuration and the sample player, in a lobby of
// their own, on a clock the test sets (UTC, no server offset).
#include <string>

#include "armory/ArmoryFixture.h"
#include "common/TimeUtil.h"
#include "engine/core/Format.h"
#include "engine/device/DeviceClock.h"
#include "ui/navigation/PageManager.h"
#include "services/ServiceFixture.h"

namespace signtest {

// Placed before each test's configuration, so that text must not create Props again.
inline const std::string kProps = R"(
CREATE TABLE Props (id INTEGER PRIMARY KEY, name TEXT, type INTEGER, tname TEXT, icon TEXT, icon_special TEXT,
                    color INTEGER, "desc" TEXT);
INSERT INTO Props VALUES (900001, 'money1', 0, '', 'icon_gold', 'icon_s_gold', 1, 'gold_desc'),
                         (900002, 'money2', 0, 'prop_type_0', 'icon_diamond', 'icon_s_diamond', 3, 'gem_desc'),
                         (5001, 'frag_5001', 4, 'prop_type_4', 'icon_5001', 'icon_s_5001', 2, 'frag_desc');
)";

class SignTest : public servicetest::ServiceTest {
protected:
    void Begin(const std::string& config, const std::string& player = "") {
        StartServices(kProps + config, player);
        TimeUtil::_serverOffset = 0;
        armorytest::EnterTestLobby();
    }
    // Noon by default, well away from a change of date.
    static void At(int y, int mo, int d, int h = 12) {
        engine::DeviceClock::Set(TimeUtil::GetTotalSecound(*engine::DateTime::FromParts(y, mo, d, h, 0, 0)));
    }
    template <class Page>
    static Page* Open(const std::string& name) {
        armorytest::RegisterContent({("ABPath/Prefabs/UI/PopPages/" + name).c_str()});
        return dynamic_cast<Page*>(PageManager::Instance().PopPage(name, std::nullopt));
    }
    // Scene objects carry the active flag themselves; components reach it through their object. An
    // empty reference counts as not shown.
    template <class T>
    static bool Shown(const engine::Ref<T>& ref) {
        if constexpr (std::is_same_v<T, engine::SceneObject>) return ref && ref->activeSelf();
        else return ref && ref->gameObject()->activeSelf();
    }
};

}  // namespace signtest
