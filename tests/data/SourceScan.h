#pragma once
// Reading the game's sources for the content tests: whole files and the arguments of a call.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace sourcescan {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text from `open` (just past an opening parenthesis) to its closing one, string literals
// skipped whole.
inline std::string Arguments(const std::string& code, size_t open) {
    int depth = 1;
    for (size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"') {
            for (++i; i < code.size() && code[i] != '"'; ++i)
                if (code[i] == '\\') ++i;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return code.substr(open, i - open);
        }
    }
    return "";
}

// The argument at `index` of an argument list, split at its top-level commas.
inline std::string Argument(const std::string& args, int index) {
    int depth = 0, at = 0;
    size_t start = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const char c = args[i];
        if (c == '"') {
            for (++i; i < args.size() && args[i] != '"'; ++i)
                if (args[i] == '\\') ++i;
        } else if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 0) {
            if (at++ == index) return args.substr(start, i - start);
            start = i + 1;
        }
    }
    return at == index ? args.substr(start) : "";
}

// Each of the game's own sources (the engine and the content build tool left out) with its path
// from the source folder.
inline void ForEachGameSource(
    const std::function<void(const std::string& where, const std::string& code)>& visit) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(LONGSHOT_SOURCE_DIR) / "src")) {
        const fs::path& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        const std::string where = fs::relative(path, LONGSHOT_SOURCE_DIR).string();
        if (where.rfind("src/engine/", 0) == 0 || where.rfind("src/tools/", 0) == 0) continue;
        visit(where, ReadFile(path));
    }
}

}  // namespace sourcescan
