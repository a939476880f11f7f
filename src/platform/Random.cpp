/*
 * Draws and seedings all act on one 64-bit Mersenne Twister created on first use, so any reseeding
 * changes the sequence for every later caller.
 */
#include "platform/Random.h"

#include <chrono>
#include <random>

namespace platform {
namespace {

std::mt19937_64 &generator()
{
    // Seeded at its first use, so draws made before any explicit seeding still differ between
    // runs.
    static std::mt19937_64 g(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    return g;
}

bool g_randomizeFromClock = true;

} // namespace

double Random()
{
    // 53 random bits: every value is a multiple of 2^-53 below 1.
    return double(generator()() >> 11) * 0x1.0p-53;
}

void Randomize()
{
    if (g_randomizeFromClock)
        generator().seed(std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

void SetRandomizeFromClock(bool on) { g_randomizeFromClock = on; }

void SetRandSeed(std::uint32_t seed) { generator().seed(seed); }

} // namespace platform
