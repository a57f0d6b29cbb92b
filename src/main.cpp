// longshot: runs the game headless on a content folder and prints what happens.
//   longshot [--content DIR] [--data DIR] [--frames N] [--script FILE] [--quiet] [--verbose] [--check-reach]
#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/GameRoot.h"
#include "app/RunSummary.h"
#include "app/ScreenReachCheck.h"
#include "core/CommonConstants.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/DataFolderLock.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"
#include "engine/device/Script.h"
#include "engine/device/StopSignals.h"

namespace {

constexpr int kMostFrames = 100000000;  // about 19 days of game at 60 frames per second

std::string Shown(const std::string& text) {
    return engine::Trace::Shown(text);
}

struct Arguments {
    std::string content = LONGSHOT_BUILT_CONTENT;
    std::string data;
    int frames = 60 * 60;  // one minute of game at 60 frames per second
    std::string script;
    bool quiet = false;
    bool verbose = false;
    bool checkReach = false;  // every screen that comes on top is checked as "reach" does
};

void Usage(std::FILE* to = stderr) {
    std::fprintf(to,
                 "usage: longshot [--content DIR] [--data DIR] [--frames N] [--script FILE] [--quiet] [--verbose] "
                 "[--check-reach]\n");
}

bool Parse(int argc, char** argv, Arguments& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "longshot: %s needs a value\n", Shown(a).c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (a == "--content") {
            if (!value(o.content)) return false;
        } else if (a == "--data") {
            if (!value(o.data)) return false;
            // An empty folder name would quietly mean the player's own data folder.
            if (o.data.empty()) {
                std::fprintf(stderr, "longshot: --data needs a folder, not an empty name\n");
                return false;
            }
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--frames") {
            std::string n;
            if (!value(n)) return false;
            // Digits only: no sign, blank or exponent slips through.
            int v = 0;
            auto [end, failed] = std::from_chars(n.data(), n.data() + n.size(), v);
            const bool digits =
                !n.empty() && std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (!digits || failed != std::errc() || end != n.data() + n.size() || v < 1 || v > kMostFrames) {
                std::fprintf(stderr, "longshot: --frames takes a whole number from 1 to %d, not '%s'\n",
                             kMostFrames, Shown(n).c_str());
                return false;
            }
            o.frames = v;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--check-reach") {
            o.checkReach = true;
        } else if (a == "--help" || a == "-h") {
            Usage(stdout);
            std::exit(0);
        } else {
            std::fprintf(stderr, "longshot: unknown argument '%s'\n", Shown(a).c_str());
            return false;
        }
    }
    return true;
}

// A player file kept in the data folder by an earlier run.
bool HoldsAPlayer(const std::string& data) {
    std::error_code ec;
    for (const std::string& name :
         {Wexlo::CommonConstants::PLAYER_DB_LOCK, Wexlo::CommonConstants::PLAYER_DB})
        if (std::filesystem::exists(std::filesystem::path(data) / "DB" / name, ec)) return true;
    return false;
}

std::string DefaultDataFolder() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/longshot";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/longshot";
    return "./longshot-data";
}

// How the run ended, for the trace's line at its end.
std::string EndNote() {
    if (const int signal = engine::StopSignals::Caught()) return std::string(" (") + engine::StopSignals::Name(signal) + ")";
    return engine::Engine::QuitRequested() ? " (quit)" : "";
}

// A run a signal stopped ends with 128 + its number, as a shell reports one; one whose standard
// output went away as SIGPIPE would have ended it.
int ExitStatus(int status) {
    if (const int signal = engine::StopSignals::Caught()) return 128 + signal;
    return engine::Trace::OutputFailed() ? 128 + SIGPIPE : status;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments o;
    if (!Parse(argc, argv, o)) {
        Usage();
        return 2;
    }
    namespace fs = std::filesystem;
    if (!fs::is_directory(o.content) || !fs::is_regular_file(fs::path(o.content) / "scenes" / "Boot.json")) {
        std::fprintf(stderr,
                     "longshot: '%s' is not a content folder (no scenes/Boot.json); build it with 'make'\n",
                     Shown(o.content).c_str());
        return 2;
    }
    std::error_code ec;
    // A folder opens as a stream too, and would read as an empty script.
    if (!o.script.empty() && !fs::is_regular_file(o.script, ec)) {
        std::fprintf(stderr, "longshot: the script '%s' is not a file\n", Shown(o.script).c_str());
        return 2;
    }
    if (o.data.empty()) o.data = DefaultDataFolder();  // no --data given

    // Without a script of its own the program plays the content's built-in run, which is written for
    // a new player: a player kept from an earlier run has moved past its first steps.
    const fs::path builtIn = fs::path(o.content) / "default_run.script";
    const bool scriptAsked = !o.script.empty();  // the built-in run may be cut short by --frames
    bool builtInPassed = false;                  // said once the folder is ours: a refused run says only why
    if (o.script.empty() && fs::is_regular_file(builtIn, ec)) {
        if (HoldsAPlayer(o.data))
            builtInPassed = true;
        else
            o.script = builtIn.string();
    }
    if (!o.script.empty()) {
        std::ifstream in(o.script);
        if (!in) {
            std::fprintf(stderr, "longshot: cannot read the script '%s'\n", Shown(o.script).c_str());
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        if (!engine::Script::Load(text.str(), error)) {
            std::fprintf(stderr, "longshot: %s: %s\n", Shown(o.script).c_str(), error.c_str());
            return 2;
        }
    }
    // Only a script that reads well gets a data folder made or written.
    fs::create_directories(o.data, ec);
    if (ec) {
        std::fprintf(stderr, "longshot: cannot create the data folder '%s': %s\n", Shown(o.data).c_str(),
                     ec.message().c_str());
        return 2;
    }
    // One run at a time on a data folder: a second one stops before it writes anything there.
    if (std::string why; !engine::DataFolderLock::Hold(o.data, why)) {
        std::fprintf(stderr, "longshot: the data folder '%s' cannot be used: %s; nothing was run\n",
                     Shown(o.data).c_str(), Shown(why).c_str());
        return 1;
    }
    if (builtInPassed)
        std::fprintf(
            stderr,
            "longshot: the data folder '%s' already holds a player, so the built-in run (written for "
            "a new player) is not played; give '--script %s' to play it anyway\n",
            Shown(o.data).c_str(), Shown(builtIn.string()).c_str());
    engine::StopSignals::Catch();

    engine::Paths::SetPackageFolder(o.content);
    engine::Paths::SetDataFolder(o.data);
    // Settings that are there but cannot be read would run the game without its keys and addresses:
    // the log line above says why, and nothing runs.
    const std::string settings = o.content + "/settings.json";
    if (!engine::ProgramSettings::Load(settings) && fs::exists(settings, ec)) {
        std::fprintf(
            stderr,
            "longshot: the start stopped: the content's settings '%s' cannot be read; nothing was run\n",
            Shown(settings).c_str());
        return 1;
    }
    engine::Random::InitState(engine::ProgramSettings::GetInt("seed", 12345));
    engine::Trace::Enable(!o.quiet);
    engine::Trace::SetVerbose(o.verbose);
    if (o.checkReach) ScreenReachCheck::Enable();

    // The device clock goes on from where the last run on this data folder left it.
    engine::DeviceClock::Resume();
    engine::Trace::Line("start", "content " + Shown(o.content) + ", data " + Shown(o.data));
    // Without its first scene nothing would ever start.
    if (!engine::SceneManager::Exists("Boot")) {
        std::fprintf(stderr, "longshot: the start stopped: the scene Boot in '%s' cannot be loaded\n",
                     Shown(o.content).c_str());
        return 1;
    }
    engine::SceneManager::LoadScene("Boot");
    int frames = 0;
    RunSummary summary;
    const bool showProgress = o.quiet && RunSummary::OnTerminal();
    while (frames < o.frames && !engine::Engine::QuitRequested() && !engine::StopSignals::Caught() &&
           !engine::Trace::OutputFailed()) {
        engine::Engine::Frame();
        ++frames;
        if (showProgress) summary.Progress(frames, o.frames);
    }
    summary.Clear();
    engine::Trace::Line("start", "run ended after " + std::to_string(frames) + " frames" + EndNote());
    engine::DeviceClock::Keep();
    const int status = RunSummary::Finish(scriptAsked);
    if (!GameRoot::StartFailure().empty()) {
        std::fprintf(stderr, "longshot: the start stopped at %s\n", Shown(GameRoot::StartFailure()).c_str());
        return ExitStatus(1);
    }
    return ExitStatus(status);
}
