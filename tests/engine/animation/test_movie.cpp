// Movie playback: ends after its length in real time, on a touch, or at once when missing.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/Movie.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/device/Paths.h"

using namespace engine;

namespace {

struct Booter : Behaviour {
    std::string trace;
    Routine PlayIntro() {
        auto movie = Movie::Play("gameStart.mp4");
        co_await movie;
        trace = movie->how() == MovieEnd::Finished ? "finished" : "cancelled";
    }
};

class MovieTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Time::setFrameStep(0.25f);
        Movie::Register("gameStart.mp4", 2);
    }
};

}  // namespace

TEST_F(MovieTest, EndsAfterItsLengthInRealTime) {
    auto* booter = SceneObject::Create("Booter")->AddComponent<Booter>();
    booter->StartCoroutine(booter->PlayIntro());
    Time::setTimeScale(0);  // the movie does not follow the game's time scale
    Engine::RunFrames(7);
    EXPECT_TRUE(Movie::IsPlaying());
    Engine::Frame();
    EXPECT_FALSE(Movie::IsPlaying());
    EXPECT_EQ(booter->trace, "");  // the waiting routine goes on in the next frame
    Engine::Frame();
    EXPECT_EQ(booter->trace, "finished");
}

TEST_F(MovieTest, ATouchAfterTheStartCancelsIt) {
    Input::SetTouches({Touch{}});
    Engine::Frame();
    // A finger already down when the movie starts does not cancel it.
    auto movie = Movie::Play("gameStart.mp4");
    Engine::Frame();
    EXPECT_FALSE(movie->IsDone());
    Input::SetTouches({Touch{}});
    Engine::Frame();
    EXPECT_TRUE(movie->IsDone());
    EXPECT_EQ(movie->how(), MovieEnd::Cancelled);

    // Cancel() does what a touch does; a new movie cancels the one playing.
    auto second = Movie::Play("gameStart.mp4");
    Movie::Cancel();
    EXPECT_EQ(second->how(), MovieEnd::Cancelled);
    auto third = Movie::Play("gameStart.mp4");
    auto fourth = Movie::Play("gameStart.mp4", false);
    EXPECT_EQ(third->how(), MovieEnd::Cancelled);
    Input::SetTouches({Touch{}});
    Engine::RunFrames(2);
    EXPECT_FALSE(fourth->IsDone());  // not cancellable by touch
}

TEST_F(MovieTest, PackagedFilesPlayForTheDefaultLengthAndMissingOnesEndAtOnce) {
    auto folder = std::filesystem::temp_directory_path() / ("movie_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Paths::SetPackageFolder(folder.string());
    ASSERT_TRUE(Paths::WriteText((folder / "oneGot.mp4").string(), "not really a movie"));
    Movie::SetDefaultLength(0.5f);

    auto packaged = Movie::Play("oneGot.mp4");
    Engine::Frame();
    EXPECT_FALSE(packaged->IsDone());
    Engine::Frame();
    EXPECT_EQ(packaged->how(), MovieEnd::Finished);

    for (const char* name : {"tenGot.mp4", "../oneGot.mp4"}) {
        auto missing = Movie::Play(name);
        EXPECT_EQ(missing->how(), MovieEnd::Missing) << name;
    }
    EXPECT_TRUE(Log::Contains("movie tenGot.mp4 not found"));
    std::filesystem::remove_all(folder);
}
