/*
 * Counts the attributes of each start tag with a state machine that reads one character at a time.
 * All its state lives in members, so the document can be fed in pieces cut at any place, even
 * inside a quoted value. Text leads through Open to a kind of markup, whose end leads back to
 * Text.
 */
#include "formats/XmlTags.h"

// Every attribute has one "=" outside its quoted value; comments, CDATA
// sections, declarations and processing instructions hold none that count.
// Bytes of any ASCII-compatible encoding (and UTF-16's ASCII) read alike.
bool StartTagCounter::Feed(std::string_view bytes)
{
  for (const char c : bytes) {
    if (c == '\n')
      ++line_;
    switch (state_) {
    case State::Text:
      if (c == '<')
        state_ = State::Open;
      break;
    case State::Open:
      if (c == '/') {
        state_ = State::EndTag;
      } else if (c == '!') {
        state_ = State::Bang;
        run_ = 0;
      } else if (c == '?') {
        state_ = State::Instruction;
        run_ = 0;
      } else {
        state_ = State::Tag;
        attributes_ = 0;
        tagLine_ = line_;
      }
      break;
    case State::Tag:
      if (c == '"' || c == '\'') {
        quote_ = c;
        state_ = State::Value;
      } else if (c == '=') {
        // With a bound of 2, a tag with two attributes passes; the third "=" returns false at once
        // and leaves the rest of the bytes unread.
        if (++attributes_ > bound_)
          return false;
      } else if (c == '>') {
        state_ = State::Text;
      }
      break;
    case State::Value:
      if (c == quote_)
        state_ = State::Tag;
      break;
    case State::EndTag:
      if (c == '>')
        state_ = State::Text;
      break;
    case State::Bang:
      // "<!--" opens a comment, "<![" a CDATA section, anything else a declaration.
      if (c == '-' && ++run_ == 2) {
        state_ = State::Comment;
        // Counting restarts, so that the opening dashes cannot serve as closing ones: "<!-->"
        // leaves the comment open.
        run_ = 0;
      } else if (c == '[' && run_ == 0) {
        state_ = State::CData;
      } else if (c != '-') {
        state_ = State::Declaration;
        quote_ = 0;
        depth_ = 0;
      }
      break;
    case State::Comment:
      if (c == '>' && run_ >= 2)
        state_ = State::Text;
      run_ = c == '-' ? run_ + 1 : 0;
      break;
    case State::CData:
      if (c == '>' && run_ >= 2)
        state_ = State::Text;
      run_ = c == ']' ? run_ + 1 : 0;
      break;
    case State::Declaration:
      if (quote_ != 0) {
        if (c == quote_)
          quote_ = 0;
      } else if (c == '"' || c == '\'') {
        quote_ = c;
      } else if (c == '[') {
        // A DOCTYPE's internal subset holds declarations with a ">" of their own, so only one
        // outside the brackets ends it.
        ++depth_;
      } else if (c == ']') {
        --depth_;
      } else if (c == '>' && depth_ <= 0) {
        state_ = State::Text;
      }
      break;
    case State::Instruction:
      if (c == '>' && run_ > 0)
        state_ = State::Text;
      run_ = c == '?' ? 1 : 0;
      break;
    }
  }
  return true;
}
