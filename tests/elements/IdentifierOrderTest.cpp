// SPDX-License-Identifier: GPL-3.0-or-later
#include "IdentifierOrder.h"

#include <gtest/gtest.h>

namespace {
struct TOrderCase {
  const char* A;
  const char* B;
  int Sign; // of CompareIdentifiers(A, B)
};

int Sign(int v) {
  return (v > 0) - (v < 0);
}

TEST(IdentifierOrder, NaturalOrderOfIdentifiers) {
  const TOrderCase cases[] = {
      {"R2", "R10", -1},         // trailing numbers compare as numbers
      {"R10", "R2", 1},          //
      {"r5", "R5", 0},           // case does not matter
      {"C1", "R1", -1},          // middle parts first
      {"R1", "R01", 0},          // leading zeros are just a number
      {"2R1", "1R1", 1},         // leading number last
      {"2R1", "1R2", -1},        // trailing before leading
      {"X", "X0", 0},            // no number is 0
      {"R3=10k", "R3 = 22k", 0}, // only the part before "=" counts, trimmed
      {"R3 =", "R12", -1},       //
      {"", "A", -1},             //
      {"K1.2", "K1.10", -1},     // the last digit run is the trailing number
      {"R99999999999", "R1", 1}, // too long for 32 bits still compares consistently
  };
  for (const TOrderCase& c : cases)
    EXPECT_EQ(Sign(CompareIdentifiers(QString::fromLatin1(c.A), QString::fromLatin1(c.B))), c.Sign)
        << c.A << " vs " << c.B;
}

TEST(IdentifierOrder, OnlyNinetyCharactersAfterTheLeadingNumberCount) {
  const QString longMiddle(90, u'A');
  // The digits beyond the 90th character are cut off, so both trailing numbers are 0.
  EXPECT_EQ(CompareIdentifiers(longMiddle + u'1', longMiddle + u'2'), 0);
  EXPECT_LT(CompareIdentifiers(QString(89, u'A') + u'1', QString(89, u'A') + u'2'), 0);
}
} // namespace
