// Integer fields of the resource layer's own content files: a number that does not fit is a load
// error of that file, never a silent conversion.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "resources/AudioResourceDic.h"
#include "resources/BundleConfig.h"
#include "resources/LightingScenarioData.h"

namespace {

// The number is kept as text because it is spliced into each JSON document; a C++ number could not
// hold every case or tell 12 from 12.0.
struct Case_ContentIntegers {
    std::string value;  // JSON text of the number
    bool loads;
};

// 2147483648 is one more than a 32-bit int can hold. 18446744073709551615 is the largest unsigned
// 64-bit value, which a plain cast to int would typically turn into -1. A fraction of zero, as in
// 12.0, is accepted.
const Case_ContentIntegers kCases[] = {{"12", true},
                                       {"12.0", true},
                                       {"-7", true},
                                       {"1e30", false},
                                       {"-1e30", false},
                                       {"2147483648", false},
                                       {"18446744073709551615", false}};

TEST(ContentIntegers, OutOfRangeNumbersRefuseTheFileThatHoldsThem) {
    engine::Log::SetEcho(false);
    for (const Case_ContentIntegers& c : kCases) {
        SCOPED_TRACE(c.value);
        auto audio = std::make_shared<engine::DataAsset>("Audio/table");
        audio->data = nlohmann::json::parse(R"({"audios": [{"id": "a", "order": )" + c.value + "}]}");
        // These loaders refuse a file by returning null, whereas the BundleConfig conversion below
        // throws.
        EXPECT_EQ(AudioResourceDic::FromAsset(audio) != nullptr, c.loads);

        EXPECT_EQ(LightMaps::LightingScenarioData::FromJson(R"({"lightmapsMode": )" + c.value + "}") != nullptr, c.loads);
        EXPECT_EQ(LightMaps::LightingScenarioData::FromJson(R"({"fog": {"Mode": )" + c.value + "}}") != nullptr, c.loads);

        auto entry = nlohmann::json::parse(R"({"name": "n", "md5": "m", "size": )" + c.value + "}");
        // The conversion checks only that the size fits, so -7 is read without an error.
        if (c.loads)
            EXPECT_NO_THROW(entry.get<BundleConfig>());
        else
            EXPECT_THROW(entry.get<BundleConfig>(), std::out_of_range);
    }
}

}  // namespace
