/*
 * Reports the versions of igraph and libxml2 by asking the libraries themselves at run time.
 */
#include "formats/FormatLibraries.h"

#include <cstdlib>
#include <igraph_version.h>
#include <libxml/parser.h>
#include <libxml/xmlversion.h>

namespace {

// libxml2 names its version as digits: "21004" is 2.10.4.
std::string Dotted(const char* digits)
{
  // strtol stops at the first character that is no digit, so a suffix is ignored; null gives
  // 0.0.0.
  const long v = digits ? std::strtol(digits, nullptr, 10) : 0;
  return std::to_string(v / 10000) + "." + std::to_string(v / 100 % 100) + "." + std::to_string(v % 100);
}

}  // namespace

std::vector<Library> FormatLibraries()
{
  const char* igraph = nullptr;
  igraph_version(&igraph, nullptr, nullptr, nullptr);
  return {{"igraph", igraph ? igraph : "?"}, {"libxml2", Dotted(xmlParserVersion)}};
}
