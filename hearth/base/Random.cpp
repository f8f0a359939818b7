#include "hearth/base/Random.h"

#include <random>

namespace hearth {
namespace {

// xoshiro128** (Blackman & Vigna): small, fast and statistically sound for games.
struct Xoshiro128 {
    std::uint32_t s[4];

    static std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    std::uint32_t next() {
        const std::uint32_t result = rotl(s[1] * 5, 7) * 9;
        const std::uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 11);
        return result;
    }
};

// splitmix64 spreads one 64-bit seed over the whole state, so nearby seeds give unrelated
// streams and the state is never all zero.
std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Xoshiro128 makeSeeded(std::uint64_t seed) {
    Xoshiro128 g{};
    const std::uint64_t a = splitmix64(seed);
    const std::uint64_t b = splitmix64(seed);
    g.s[0] = static_cast<std::uint32_t>(a);
    g.s[1] = static_cast<std::uint32_t>(a >> 32);
    g.s[2] = static_cast<std::uint32_t>(b);
    g.s[3] = static_cast<std::uint32_t>(b >> 32);
    return g;
}

std::uint64_t osSeed() {
    std::random_device rd;
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
}

Xoshiro128& generator() {
    static Xoshiro128 g = makeSeeded(osSeed());
    return g;
}

}  // namespace

std::uint32_t random32() {
    return generator().next();
}

float randomUnit() {
    // 24 bits so the float result can never round up to 1.0f.
    return static_cast<float>(random32() >> 8) * (1.0f / 16777216.0f);
}

float randomMinus1To1() {
    return randomUnit() * 2.0f - 1.0f;
}

namespace Random {
void seed(std::uint64_t value) {
    generator() = makeSeeded(value);
}
void seedFromOs() {
    generator() = makeSeeded(osSeed());
}
}  // namespace Random

}  // namespace hearth
