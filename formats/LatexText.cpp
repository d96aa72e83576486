/*
 * Copies text byte by byte into a new string, putting an escape in place of each character that
 * LaTeX would treat as markup.
 */
#include "formats/LatexText.h"

std::string LatexLiteral(std::string_view text)
{
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
    case '\\':
      // The empty braces end the command's name, so a following letter cannot join it.
      out += "\\textbackslash{}";
      break;
    case '{':
      out += "\\{";
      break;
    case '}':
      out += "\\}";
      break;
    case '#':
      out += "\\#";
      break;
    case '$':
      out += "\\$";
      break;
    case '%':
      out += "\\%";
      break;
    case '&':
      out += "\\&";
      break;
    case '_':
      out += "\\_";
      break;
    case '~':
      out += "\\textasciitilde{}";
      break;
    case '^':
      out += "\\textasciicircum{}";
      break;
    // Two breaks in a row would otherwise start a paragraph.
    case '\n':
    case '\r':
      out += ' ';
      break;
    default:
      out += c;
    }
  }
  return out;
}
