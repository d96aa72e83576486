// A look at XML bytes before libxml2 parses them: the attributes of each
// start tag counted, so that an element with very many is refused before the
// parser spends time that grows with the square of their number on it.
#pragma once

#include <cstddef>
#include <string_view>

class StartTagCounter {
public:
  explicit StartTagCounter(size_t bound) : bound_(bound) {}

  // Takes the next bytes of the document; false once a start tag has held
  // more than the bound's attributes.
  bool Feed(std::string_view bytes);

  // The line (from 1) of the start tag that passed the bound.
  long Line() const { return tagLine_; }

private:
  enum class State { Text, Open, Tag, Value, EndTag, Bang, Comment, CData, Declaration, Instruction };
  size_t bound_;
  State state_ = State::Text;
  char quote_ = 0;         // the quote of the value or declaration text being read
  size_t attributes_ = 0;  // in the start tag being read
  int depth_ = 0;          // of "[" in a declaration
  int run_ = 0;            // of "-", "]" or "?" just read
  long line_ = 1;
  long tagLine_ = 0;
};
