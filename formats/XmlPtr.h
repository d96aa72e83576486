// Owners of libxml2's handles, and its process-wide settings made once.
#pragma once

#include <libxml/xmlreader.h>

#include <memory>
#include <optional>
#include <string>

// Makes libxml2 load no external entity, DTD or other resource for any
// document, whatever the options of a parse: the program never wants one.
void UseXml();

struct XmlReaderFree {
  void operator()(xmlTextReaderPtr r) const { xmlFreeTextReader(r); }
};
using XmlReaderPtr = std::unique_ptr<xmlTextReader, XmlReaderFree>;

// An attribute of the reader's current element.
std::optional<std::string> XmlAttribute(xmlTextReaderPtr r, const char* name);
