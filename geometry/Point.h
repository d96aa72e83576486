// A point of the graph or of a picture, in the units of its owner.
#pragma once

struct Point {
  double x = 0.0;
  double y = 0.0;
};
