/*
 * Builds folder paths for the running platform, passes MD5 work to engine::Paths and turns texts
 * into colours and maps. The path functions only compose text and touch no file. The parsers check
 * their input with Assert::Be as they go. ParseJsonData flattens its text through ValueTokens and
 * converts each paired token with ToInt32_Util, while ParseJsonDataToHashTable builds the JSON
 * value and keeps the members as they are.
 */
#include "core/Util.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "core/Assert.h"
#include "core/CommonConstants.h"
#include "engine/device/Device.h"
#include "engine/device/Paths.h"

std::string Util::DataPath() {
    // The persistent data folder is the one writable folder on every platform this engine runs,
    // so the desktop and other forms (next to the application, "c:/") are not used.
    return engine::Paths::DataFolder() + "/" + Wexlo::CommonConstants::GAME_NAME + "/";
}

std::string Util::AppContentPath() {
    const std::string dataPath = engine::Paths::AppDataFolder();
    switch (engine::Device::Platform()) {
        case engine::Platform::IPhonePlayer:
            return dataPath + "/Raw/";
        case engine::Platform::Android:
            // On Android the packaged files sit inside the application archive, so this is a URL
            // into it and not a path that ordinary file calls can open.
            return "jar:file://" + dataPath + "!/assets/";
        default:
            return dataPath + "/StreamingAssets/";
    }
}

// Only the iPhone form ends in "/"; with the others the caller has to supply the separator before
// adding a name.
std::string Util::AppContentResourcesPath() {
    const std::string dataPath = engine::Paths::AppDataFolder();
    switch (engine::Device::Platform()) {
        case engine::Platform::IPhonePlayer:
            return dataPath + "/Raw/";
        case engine::Platform::Android:
            return "jar:file://" + dataPath + "!/assets/resources/pve/prop";
        default:
            return dataPath + "/Resources/PVE/Prop";
    }
}

std::string Util::MD5(const std::string& strIn) {
    return engine::Paths::Md5OfText(strIn);
}

std::optional<std::string> Util::md5file(const std::string& file, std::string* error) {
    std::optional<std::string> md5;
    std::string cause;
    // Tested apart from the read so that the message can tell a missing file from an unreadable
    // one.
    if (!engine::Paths::IsFile(file)) {
        cause = "no file at " + file;
    } else {
        md5 = engine::Paths::Md5OfFile(file);
        if (!md5) cause = "cannot read " + file;
    }
    // On success `error` is left untouched, so the returned value decides, not the text.
    if (!md5 && error) *error = "md5file() fail, error:" + cause;
    return md5;
}

// "#FF8000" is read as the pairs FF, 80 and 00, that is 255, 128 and 0, giving the channels 1.0,
// about 0.502 and 0.0.
engine::Color Util::Parse(const std::string& hexstring) {
    std::string hex = hexstring;
    if (hex.rfind('#', 0) == 0) hex.erase(0, 1);
    if (hex.rfind("0x", 0) == 0) hex.erase(0, 2);
    // Ensures that three pairs can be read below without running past the end. Digits after the
    // sixth are ignored, so an alpha pair has no effect.
    Assert::Be(hex.size() >= 6, "\"{0}\" is not a colour", hexstring);
    float channel[3];
    for (int i = 0; i < 3; ++i) {
        unsigned value = 0;
        const char* first = hex.data() + 2 * i;
        auto [end, ec] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops quietly at the first character that is no hex digit: "1G" would pass as
        // 1 if the end were not compared too.
        Assert::Be(ec == std::errc() && end == first + 2, "\"{0}\" is not a colour", hexstring);
        channel[i] = static_cast<float>(value) / 255.0f;
    }
    return engine::Color{channel[0], channel[1], channel[2], 1.0f};
}

namespace {

// Walks the tokens of a JSON text and keeps, as texts or numbers, those that carry a value.
class ValueTokens : public nlohmann::json_sax<nlohmann::json> {
public:
    // Member names and values together, in the order of the text.
    std::vector<nlohmann::json> values;

    bool null() override { return true; }
    bool boolean(bool v) override { return push(v); }
    bool number_integer(number_integer_t v) override { return push(v); }
    bool number_unsigned(number_unsigned_t v) override { return push(v); }
    bool number_float(number_float_t v, const string_t&) override { return push(v); }
    bool string(string_t& v) override { return push(v); }
    bool binary(binary_t&) override { return true; }
    // Brackets leave no trace in the list, so [3,5,7,1] leads to the same map as {"3":5,"7":1}.
    bool start_object(std::size_t) override { return true; }
    bool key(string_t& v) override { return push(v); }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // Returning false makes sax_parse answer false, which the caller then asserts on; nothing is
    // thrown from here.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    // The true result tells the parser to carry on with the next token.
    bool push(nlohmann::json v) {
        values.push_back(std::move(v));
        return true;
    }
};

int32_t ToInt32_Util(const nlohmann::json& v) {
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (v.is_number_integer()) {
        auto n = v.get<int64_t>();
        Assert::Be(n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max(),
                   "{0} does not fit an integer", n);
        return static_cast<int32_t>(n);
    }
    if (v.is_number_unsigned()) {
        auto n = v.get<uint64_t>();
        Assert::Be(n <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()),
                   "{0} does not fit an integer", n);
        return static_cast<int32_t>(n);
    }
    if (v.is_number_float()) {
        // Rounding comes before the range check, so the cast below gets a whole number that fits:
        // 2.5 gives 2 and 3.5 gives 4.
        double d = std::nearbyint(v.get<double>());  // halves to even
        Assert::Be(d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max(),
                   "{0} does not fit an integer", d);
        return static_cast<int32_t>(d);
    }
    // Only texts are left here, since ValueTokens stores nothing but booleans, numbers and
    // strings; get_ref would throw on another type.
    const std::string& s = v.get_ref<const std::string&>();
    int32_t n = 0;
    // from_chars accepts a minus but no plus, so a leading "+" is stepped over and "+7" reads as
    // 7.
    const char* first = s.data() + (!s.empty() && s[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(first, s.data() + s.size(), n);
    // The whole text has to be used up: "12a" and " 12" are refused, and "3000000000" fails as out
    // of range.
    Assert::Be(!s.empty() && ec == std::errc() && end == s.data() + s.size(), "\"{0}\" is not an integer", s);
    return n;
}

}  // namespace

// For {"3":5,"7":1} the tokens are "3", 5, "7", 1: the step at i = 0 stores 3 -> 5 and the one at
// i = 2 stores 7 -> 1. The result keeps the order of the text.
nlohmann::ordered_map<int32_t, int32_t> Util::ParseJsonData(const std::string& data) {
    ValueTokens tokens;
    bool ok = nlohmann::json::sax_parse(data, &tokens);
    Assert::Be(ok, "not JSON: {0}", data);
    nlohmann::ordered_map<int32_t, int32_t> out;
    // Writing the bound as i + 1 keeps an empty list from underflowing and leaves out a last token
    // that has no partner.
    for (size_t i = 0; i + 1 < tokens.values.size(); i += 2) {
        int32_t key = ToInt32_Util(tokens.values[i]);
        // Compared after conversion, so "3" and "+3" count as the same key.
        Assert::Be(out.find(key) == out.end(), "key {0} repeated in {1}", key, data);
        out[key] = ToInt32_Util(tokens.values[i + 1]);
    }
    return out;
}

std::map<std::string, nlohmann::json> Util::ParseJsonDataToHashTable(const std::string& data) {
    // With exceptions off, malformed text yields a discarded value, which is no object either, so
    // the one check below covers both cases.
    nlohmann::json parsed = nlohmann::json::parse(data, nullptr, false);
    Assert::Be(parsed.is_object(), "not a JSON object: {0}", data);
    std::map<std::string, nlohmann::json> out;
    // Nested values are copied whole, and the std::map orders them by name, not by their place in
    // the text.
    for (auto& [k, v] : parsed.items()) out[k] = v;
    return out;
}
