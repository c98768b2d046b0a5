// The index sort by single keys.
#include "acute/engine/SortIndexByValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace acute {
namespace {

// Sorts through the index and returns the keys in the order it gives. The keys themselves stay in
// place: for {3, 1, 2} the index becomes 2, 3, 1.
std::vector<float> SortedKeys(const std::vector<float>& keys) {
  const int32_t n = static_cast<int32_t>(keys.size());
  std::vector<float> key(1, 0.0f);  // keys from 1
  key.insert(key.end(), keys.begin(), keys.end());
  std::vector<int32_t> index(keys.size() + 1);
  for (int32_t i = 1; i <= n; ++i) index[static_cast<size_t>(i)] = i;
  SortIndexByValue(n, index, key);
  // A sorted copy must read 1..n, which catches a number lost or doubled; the index itself is left
  // as it is for the read-out below.
  std::vector<int32_t> seen;
  for (int32_t i = 1; i <= n; ++i) seen.push_back(index[static_cast<size_t>(i)]);
  std::sort(seen.begin(), seen.end());
  for (int32_t i = 1; i <= n; ++i) EXPECT_EQ(seen[static_cast<size_t>(i - 1)], i);  // a permutation
  std::vector<float> out;
  for (int32_t i = 1; i <= n; ++i) out.push_back(key[static_cast<size_t>(index[static_cast<size_t>(i)])]);
  return out;
}

TEST(SortIndexByValueTest, SmallAndOrderedLists) {
  // Lists of 0 and 1 keys are included as the smallest cases. Equal keys are compared by value, so
  // their order among themselves is left open.
  for (const std::vector<float>& keys : std::vector<std::vector<float>>{
           {}, {1}, {2, 1}, {1, 2}, {3, 3, 3}, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, {3, 1, 2}, {2, 2, 1, 1}}) {
    std::vector<float> expected = keys;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(SortedKeys(keys), expected);
  }
}

TEST(SortIndexByValueTest, RandomListsWithRepeatedKeys) {
  // A fixed seed makes a failing trial repeatable by its number.
  std::mt19937 generator(5);
  for (int trial = 0; trial < 200; ++trial) {
    std::vector<float> keys(generator() % 60);
    // Seven possible keys in lists of up to 59 force many repeats.
    for (float& k : keys) k = static_cast<float>(generator() % 7);
    std::vector<float> expected = keys;
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(SortedKeys(keys), expected) << "trial " << trial;
  }
}

}  // namespace
}  // namespace acute
