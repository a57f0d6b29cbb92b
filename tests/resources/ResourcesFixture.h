#pragma once
// A fresh package folder and data folder per test, file and zip writers, and the built sample
// bundles. The app root only hosts routines here; its start sequence is not part of these tests.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <zip.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/GameRoot.h"
#include "engine/core/Log.h"
#include "engine/device/Paths.h"
#include "resources/HUtils.h"

class ResourcesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/longshot_resources_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        ASSERT_TRUE(engine::Paths::SetDataFolder(root + "/data"));
        engine::Paths::SetPackageFolder(root + "/package");
        std::filesystem::create_directories(root + "/package");
        engine::Log::SetEcho(false);
        ASSERT_NE(GameRoot::Instance(), nullptr);
        GameRoot::Instance()->setEnabled(false);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    static void WriteFile(const std::string& file, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A built-in resource file of the package folder.
    void WritePackage(const std::string& rel, const std::string& text) {
        WriteFile(root + "/package/" + rel, text);
    }
    // A file of the content folder (where downloaded bundles lie).
    static std::string Content(const std::string& rel) {
        return FrameWork::HotUpdate::HUtils::DataPath() + rel;
    }

    static void WriteZip(const std::string& file,
                         const std::vector<std::pair<std::string, std::string>>& entries) {
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        int error = 0;
        zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(z, nullptr);
        for (auto& [name, bytes] : entries) {
            void* copy = malloc(bytes.size() + 1);
            memcpy(copy, bytes.data(), bytes.size());
            zip_source_t* src = zip_source_buffer(z, copy, bytes.size(), 1);
            ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0);
        }
        ASSERT_EQ(zip_close(z), 0);
    }

    // Copies a sample bundle built from content/bundle_sources into the content folder.
    static void InstallSampleBundle(const std::string& categoryAndName) {
        auto from = std::filesystem::path(LONGSHOT_BUILT_CONTENT) / "bundles" / categoryAndName;
        auto to = std::filesystem::path(Content(categoryAndName));
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    }

    std::string root;
};
