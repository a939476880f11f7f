#pragma once
#include <cstdint>

// The process's one uniform random generator, as the toolkit's Random / Randomize / RandSeed. The test
// simulations draw plausible values from it; tests seed it to make draws repeatable.
namespace platform {

// A uniform value in [0, 1).
double Random();

// Seeds the generator from the clock (done once at start-up, and again by the simulation windows).
void Randomize();
// Whether Randomize seeds from the clock (the default). Tests turn it off: Randomize then leaves the generator as
// it is, so that the seed a test sets decides the draws of a window that reseeds before each run.
void SetRandomizeFromClock(bool on);

// Seeds the generator with a fixed value: the same seed gives the same sequence of draws.
void SetRandSeed(std::uint32_t seed);

} // namespace platform
