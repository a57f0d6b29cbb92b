#pragma once
// A fresh device for each test: an empty data folder with its settings, removed afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/Paths.h"
#include "engine/device/Settings.h"

namespace platformtest {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        char pattern[] = "/tmp/longshot-platform-XXXXXX";
        folder_ = mkdtemp(pattern);
        ASSERT_TRUE(engine::Paths::SetDataFolder(folder_ + "/data"));
        engine::Settings::Reload();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

private:
    std::string folder_;
};

}  // namespace platformtest
