// Where a family is built: the centre it is placed around, and what shows
// the grown graph. The generators paint nothing themselves.
#pragma once

#include <functional>

class Random;

struct Site {
  double cx = 0.0;  // the centre of the drawing area; (0, 0) without one
  double cy = 0.0;
  // Paints the grown graph; may throw, and the family is then rolled back.
  // Empty: nothing shows the graph.
  std::function<void()> show;
  // Paints the graph again after a rollback; throws nothing.
  std::function<void()> showAgain;
  // The draws of the random families, not owned; null: the program's source.
  Random* random = nullptr;
};
