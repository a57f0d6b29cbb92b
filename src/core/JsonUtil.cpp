#include "core/JsonUtil.h"

#include <cstddef>

#include "engine/core/Log.h"

namespace {

// Walks the text without building it and stops at the first level past the limit, so a deep text
// costs no more than its first kMaxDepth + 1 openings.
class DepthCheck : public nlohmann::json_sax<nlohmann::json> {
public:
    bool tooDeep = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool Open() {
        tooDeep = ++depth_ > JsonUtil::kMaxDepth;
        return !tooDeep;
    }
    bool Close() {
        --depth_;
        return true;
    }
    int depth_ = 0;
};

std::string Size(std::string_view text) { return std::to_string(text.size()) + " bytes"; }

}  // namespace

nlohmann::json JsonUtil::ParseOutside(std::string_view text, const std::string& what) {
    // The parser takes a NUL byte for the end of the text, so "{}\0junk" would pass; a NUL is
    // never JSON (not white space, and escaped inside strings), so the whole text is refused.
    DepthCheck check;
    if (text.find('\0') != std::string_view::npos ||
        !nlohmann::json::sax_parse(text.begin(), text.end(), &check)) {
        if (check.tooDeep)
            engine::Log::Error(what + ": JSON nested more than " + std::to_string(kMaxDepth) + " levels deep (" +
                               Size(text) + "); refused");
        else
            engine::Log::Error(what + ": not JSON (" + Size(text) + ")");
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}
