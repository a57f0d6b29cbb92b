#pragma once
// Full-screen movies from the package ("gameStart.mp4"). Nothing is shown: a movie runs for its
// registered length (or the default length) of real time, or until a touch cancels it, while
// frames keep running; the playback is awaitable by routines (IsDone) and says how it ended.
#include <memory>
#include <string>

namespace engine {

enum class MovieEnd {
    None,       // still playing
    Finished,   // ran its length
    Cancelled,  // a touch, Cancel(), or another movie started
    Missing,    // no such file in the package: ends at once
};

class MoviePlayback {
public:
    const std::string& file() const { return file_; }
    bool IsDone() const { return end_ != MovieEnd::None; }
    MovieEnd how() const { return end_; }
    float length() const { return length_; }  // seconds of real time
    double startedAt() const { return startedAt_; }

private:
    friend class Movie;
    std::string file_;
    float length_ = 0;
    double startedAt_ = 0;  // real time when it started
    int startFrame_ = 0;    // a touch of that frame came before the movie
    bool cancelOnTouch_ = true;
    MovieEnd end_ = MovieEnd::None;
};

class Movie {
public:
    // A movie of the package plays now; one already playing is cancelled. A name that would leave
    // the package folder, or no such file and no registered length, is Missing.
    static std::shared_ptr<MoviePlayback> Play(const std::string& file, bool cancelOnTouch = true);
    static bool IsPlaying();
    static std::shared_ptr<MoviePlayback> Current();  // null when none plays
    // Ends the playing movie as a touch would.
    static void Cancel();

    // --- lengths (seconds of real time) ---
    // A registered movie plays even without a file (tests, content that ships no video).
    static void Register(const std::string& file, float seconds);
    static void SetDefaultLength(float seconds);  // for files of the package without a registration
    static float DefaultLength();

    // The movie pass: ends the playing movie by time or touch.
    static void Update();
    static void Reset();  // tests: nothing playing, no lengths registered, the default length
};

}  // namespace engine
