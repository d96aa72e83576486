/*
 * Turns libxml2's reports into one kept XmlError and stops it from loading outside resources.
 * Structured and printf-style reports both end in Keep, which holds on to the first and drops the
 * rest. An XmlErrorCapture swaps libxml2's global handlers and puts the former ones back when it
 * ends, so nested captures must end in reverse order and the XmlError must outlive its capture.
 */
#include "formats/XmlPtr.h"

#include <libxml/parserInternals.h>

#include <cstdarg>
#include <cstdio>

namespace {

xmlParserInputPtr NoLoader(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

void Keep(XmlError& first, std::string message, long line)
{
  if (!first.message.empty())
    return;
  for (char& c : message)
    if (c == '\n' || c == '\r')
      c = ' ';
  while (!message.empty() && message.back() == ' ')
    message.pop_back();
  // The stored message is never empty, because an empty one means that nothing has been kept yet.
  first.message = message.empty() ? "malformed XML" : message;
  first.line = line;
}

// The few reports libxml2 writes as text, printf-style.
void KeepGenericError(void* arg, const char* format, ...)
{
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Keep(*static_cast<XmlError*>(arg), text, 0);
}

}  // namespace

void KeepFirstXmlError(void* arg, xmlErrorPtr e)
{
  if (!e || e->level < XML_ERR_ERROR)
    return;
  Keep(*static_cast<XmlError*>(arg), e->message ? e->message : "", e->line);
}

XmlErrorCapture::XmlErrorCapture(XmlError& first)
    : generic_(xmlGenericError), genericContext_(xmlGenericErrorContext), structured_(xmlStructuredError),
      structuredContext_(xmlStructuredErrorContext)
{
  xmlSetGenericErrorFunc(&first, KeepGenericError);
  xmlSetStructuredErrorFunc(&first, KeepFirstXmlError);
}

XmlErrorCapture::~XmlErrorCapture()
{
  xmlSetGenericErrorFunc(genericContext_, generic_);
  xmlSetStructuredErrorFunc(structuredContext_, structured_);
}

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
  // Owned before the copy, so that the buffer is freed even if making the string throws.
  const std::unique_ptr<xmlChar, decltype(free)> owned(v, free);
  return std::string(reinterpret_cast<const char*>(v));
}
