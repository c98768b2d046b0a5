// The platform's own pseudo-random generator, which the acute and calendar
// runs use unless MT19937 is chosen.
//
// Runs seeded by the user repeat only when they reproduce this generator and
// its reset-then-seed protocol exactly, so the arithmetic below is fixed: a
// 24-bit linear congruential generator whose value is the state divided by
// 2^24, returned as a single.  One instance belongs to one program context;
// there is no global state.  Not thread-safe (the programs are single-threaded).
#pragma once

#include <cstdint>

namespace rng {

class PlatformRandom {
 public:
  /// The state the platform started every process with.
  static constexpr uint32_t kStartState = 327680;

  /// Steps the generator and returns the new value in [0, 1): the platform's
  /// draw with a positive argument or none.  Inline: the engines draw it
  /// once per food item and iteration.
  float Next() {
    // Only the low 24 bits of the product matter, so wrapping 32-bit
    // arithmetic gives the same state as the exact product taken mod 2^24.
    state_ = (state_ * kMultiplier + kIncrement) & kMask24;
    return Repeat();
  }
  /// The platform's draw with an explicit argument: negative re-seeds from the
  /// bits of the single argument, steps once and returns that value (the runs'
  /// "reset" is Next(-1.0f)); zero (also -0) repeats the last value; positive
  /// is Next().
  float Next(float argument);
  /// The last value again, without stepping (the draw with argument 0).
  /// Before any draw it is the value of the current state.
  float Repeat() const {
    // A 24-bit state converts to a single without rounding.
    return static_cast<float>(state_) * kScale;
  }
  /// Mixes the upper 32 bits of the double's pattern into the middle 16 bits
  /// of the state (bits 8..23), keeping the low byte.  After Next(-1.0f) the
  /// same seed therefore always gives the same sequence.
  void Randomize(double seed);
  /// Randomize with the timer's seconds since midnight, as the platform's
  /// argument-less randomising call did.
  void RandomizeFromTimer(double secondsSinceMidnight);

  /// The 24-bit state, 0..2^24-1.
  uint32_t State() const { return state_; }

 private:
  static constexpr uint32_t kMask24 = 0xFFFFFF;
  static constexpr uint32_t kMultiplier = 1140671485;
  static constexpr uint32_t kIncrement = 12820163;
  static constexpr float kScale = 1.0f / 16777216.0f;  // 2^-24, exact

  uint32_t state_ = kStartState;
};

}  // namespace rng
