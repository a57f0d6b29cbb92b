#pragma once
// The sample game booted up to its main lobby page, which the tests drive.
#include <gtest/gtest.h>

#include "lobby/GameMainPage.h"
#include "ui/navigation/NavigationFixture.h"

namespace lobbytest {

class MainPageTest : public navtest::NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
        BootToMainPage();
        if (HasFatalFailure()) return;
        lobby = dynamic_cast<GameMainPage*>(Pages()._reusePages.at("GameMainPage")->page.get());
        ASSERT_NE(lobby, nullptr);
    }
    GameMainPage* lobby = nullptr;
};

}  // namespace lobbytest
