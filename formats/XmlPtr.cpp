/*
 * Switches off libxml2's loading of external resources for the process and copies attributes out
 * as strings.
 */
#include "XmlPtr.h"

#include <libxml/parserInternals.h>

namespace {

xmlParserInputPtr NoLoader(const char*, const char*, xmlParserCtxtPtr)
{
  return nullptr;
}

}  // namespace

void UseXml()
{
  static const bool done = [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(NoLoader);
    return true;
  }();
  (void)done;
}

std::optional<std::string> XmlAttribute(xmlTextReaderPtr r, const char* name)
{
  xmlChar* v = xmlTextReaderGetAttribute(r, reinterpret_cast<const xmlChar*>(name));
  if (!v)
    return std::nullopt;
  const auto free = [](xmlChar* p) { xmlFree(p); };
  // Frees libxml2's buffer even when making the string throws. An absent attribute gives nullopt,
  // an empty one "".
  const std::unique_ptr<xmlChar, decltype(free)> owned(v, free);
  return std::string(reinterpret_cast<const char*>(v));
}
