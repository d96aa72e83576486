/*
 * Checks from a table that Split cuts at the first separator alone and that, with no separator
 * present, the whole string comes back as the tail.
 */
#include <gtest/gtest.h>

#include "geometry/Geometry.h"

TEST(Split, FirstSeparatorOnly)
{
  struct Case {
    std::string s, sep, head, tail;
  };
  const Case cases[] = {
      {"V0,1,2", ",", "V0", "1,2"},
      {"no separator", ",", "", "no separator"},
      {",x", ",", "", "x"},
      {"x,", ",", "x", ""},
      {"", ",", "", ""},
      {"edgesize=", "=", "edgesize", ""},
      {"V:a:b", ":", "V", "a:b"},
  };
  for (const Case& c : cases) {
    auto [h, t] = Split(c.s, c.sep);
    EXPECT_EQ(h, c.head) << c.s;
    EXPECT_EQ(t, c.tail) << c.s;
  }
}
