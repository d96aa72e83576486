// What one Draw of the cached painter did.
#pragma once

enum class DrawResult {
  Nothing,  // no tile changed
  Parts,    // only the changed tiles were painted
  Whole,    // every tile was painted
  Shifted,  // the picture moved by one step and the tiles that changed otherwise were painted
};
