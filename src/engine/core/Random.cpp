/*
 * Seeded random numbers from Mersenne Twister generators: one shared state serves the static
 * Random calls, while a PlainRandom draws from its own engine. The shared state seeds itself from
 * the "seed" setting at the first draw unless InitState came first, and Reset makes the next draw
 * read that setting again. Guids have a separate generator, so creating one does not shift the
 * sequence of numbers.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/device/ProgramSettings.h"

namespace engine {
namespace {

struct RandomState {
    bool seeded = false;
    std::mt19937 draws;
    std::mt19937 guids;
};

void Seed(RandomState& s, int seed) {
    s.seeded = true;
    s.draws.seed(static_cast<uint32_t>(seed));
    // The altered seed keeps the guid stream from repeating the draws stream.
    s.guids.seed(static_cast<uint32_t>(seed) ^ 0x9e3779b9u);
}

RandomState& Raw_Random() {
    static RandomState s;
    return s;
}

// Draws go through here; Reset and InitState use the raw state, so they never trigger the default
// seeding.
RandomState& S_Random() {
    auto& s = Raw_Random();
    if (!s.seeded) Seed(s, ProgramSettings::GetInt("seed", 12345));
    return s;
}

// Uniform in [a, b) without modulo bias; a when b <= a.
int Below(std::mt19937& g, int a, int b) {
    if (b <= a) return a;
    // Widened first, because b - a can overflow an int.
    const uint64_t span = static_cast<uint64_t>(int64_t(b) - int64_t(a));
    // Values past the last whole multiple of span are redrawn: for span 10 the limit is
    // 4294967290, rejecting the top six.
    const uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % span);
    uint64_t r;
    do r = g();
    while (r >= limit);
    return static_cast<int>(int64_t(a) + int64_t(r % span));
}

// [0, 1] with both ends reachable.
double Closed(std::mt19937& g) {
    return static_cast<double>(g()) / 4294967295.0;
}

}  // namespace

void Random::Reset() {
    Raw_Random() = RandomState{};
}

void Random::InitState(int seed) {
    Seed(Raw_Random(), seed);
}

int Random::Range(int a, int b) {
    return Below(S_Random().draws, a, b);
}

float Random::Range(float a, float b) {
    double v = double(a) + (double(b) - double(a)) * Closed(S_Random().draws);
    // The ends may come in either order, so they are sorted for the clamp.
    float lo = a < b ? a : b, hi = a < b ? b : a;
    float out = static_cast<float>(v);
    return out < lo ? lo : out > hi ? hi : out;
}

float Random::value() {
    return static_cast<float>(Closed(S_Random().draws));
}

Vector2 Random::insideUnitCircle() {
    // Redrawing points outside the circle keeps the spread even, but the number of draws used
    // varies.
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        float sqrLength = glm::dot(p, p);
        // Points too near the centre are redrawn, since dividing by their length would be
        // unreliable or undefined.
        if (sqrLength > 1e-6f) return p / std::sqrt(sqrLength);
    }
}

std::string Random::NewGuid() {
    auto& g = S_Random().guids;
    uint8_t bytes[16];
    for (int i = 0; i < 16; i += 4) {
        uint32_t r = g();
        // Shifts take the low byte first, so the text does not depend on the machine's byte order.
        for (int k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(r >> (8 * k));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0xf];
    }
    return out;
}

PlainRandom::PlainRandom(int seed) : engine_(static_cast<uint32_t>(seed)) {}

int PlainRandom::Next(int a, int b) {
    return Below(engine_, a, b);
}

double PlainRandom::NextDouble() {
    // 53 random bits, so 1 is never reached.
    uint64_t high = engine_() >> 5, low = engine_() >> 6;
    // Joins 27 high and 26 low bits as high * 2^26 + low, then divides by 2^53.
    return (static_cast<double>(high) * 67108864.0 + static_cast<double>(low)) / 9007199254740992.0;
}

}  // namespace engine
