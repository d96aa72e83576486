// Owners of libxml2's handles, and its process-wide settings made once.
#pragma once

#include <libxml/xmlreader.h>

#include <memory>
#include <optional>
#include <string>

#include <libxml/xmlerror.h>

// Makes libxml2 load no external entity, DTD or other resource for any
// document, whatever the options of a parse: the program never wants one.
void UseXml();

struct XmlReaderFree {
  void operator()(xmlTextReaderPtr r) const { xmlFreeTextReader(r); }
};
using XmlReaderPtr = std::unique_ptr<xmlTextReader, XmlReaderFree>;

// The first error libxml2 reports, with its line (0 when it gives none).
struct XmlError {
  std::string message;
  long line = 0;
};

// A structured error handler that keeps the first error, or worse, in the
// XmlError that arg points at, on one line.
void KeepFirstXmlError(void* arg, xmlErrorPtr e);

// While it lives, libxml2's reports that belong to no parser (a failed
// conversion from the document's encoding, an input error) go to first, not
// to the standard error where libxml2 writes them by default.
class XmlErrorCapture {
public:
  explicit XmlErrorCapture(XmlError& first);
  ~XmlErrorCapture();
  XmlErrorCapture(const XmlErrorCapture&) = delete;
  XmlErrorCapture& operator=(const XmlErrorCapture&) = delete;

private:
  xmlGenericErrorFunc generic_;
  void* genericContext_;
  xmlStructuredErrorFunc structured_;
  void* structuredContext_;
};

// An attribute of the reader's current element.
std::optional<std::string> XmlAttribute(xmlTextReaderPtr r, const char* name);
