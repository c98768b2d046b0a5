// MTRNG: the suite's own uniform generator, the published Mersenne Twister
// MT19937 with its single-word seeding.  For a seed it yields exactly the
// reference implementation's sequence, so seeded acute and calendar runs
// repeat across machines and versions.
//
// One instance belongs to one program context (no global state); it holds
// the 624 state words and allocates nothing.  Not thread-safe.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace common {

/// Shown by the caller when a draw fails because MTInit was never called.
inline constexpr std::string_view kMTUnseededMessage =
    "The random number generator was used before it was seeded.";

class MTRNG {
 public:
  static constexpr int32_t kStateWords = 624;
  /// Next index meaning "regenerate the state before the next draw".
  static constexpr int32_t kRegenerate = 624;
  /// Next index meaning "never seeded".
  static constexpr int32_t kNeverSeeded = 625;
  /// The reference implementation's default seed.
  static constexpr int32_t kDefaultSeed = 5489;

  /// Seeds with the seed's 32-bit pattern (negative seeds included) and
  /// restarts the sequence; may be called again at any time.
  void MTInit(int32_t seed);

  /// The next tempered 32-bit output as its bit pattern.  A draw before any
  /// MTInit is a caller's error: the generator seeds itself with 5489 so that
  /// its state is defined, and the draw fails (nullopt; the caller stops with
  /// kMTUnseededMessage).  Draws after that give the seed-5489 sequence.
  std::optional<int32_t> MTNextInt32();
  /// MTNextInt32 read as unsigned, 0..4294967295, in a double; nullopt as
  /// for MTNextInt32.
  std::optional<double> MTNextUnsigned();
  /// MTNextUnsigned times 2^-32: a multiple of 2^-32 in [0, 1), never 1.0;
  /// nullopt as for MTNextInt32.
  std::optional<double> MTNextReal();

  /// Whether MTInit has run (also the self-seeding of a failed draw).
  bool Seeded() const { return seeded_; }
  /// The index of the next state word to temper: 0..623, kRegenerate or
  /// kNeverSeeded.
  int32_t NextIndex() const { return nextIndex_; }

 private:
  void Regenerate();

  std::array<uint32_t, kStateWords> words_{};
  int32_t nextIndex_ = kNeverSeeded;
  bool seeded_ = false;
};

/// The one conversion of an MT19937 value u in [0, 1) to the single that the
/// acute engine and the calendar runs use: the nearest single, except that a
/// single of exactly 1.0 (u of (2^32 - 128) / 2^32 and above) becomes the
/// single with bits 0x3F7FFFFE (0.99999988), so Int(n * u) + 1 stays <= n.
float ToSingleUniform(double u);

}  // namespace common
