// XML that would read other files or expand without bound: refused, or read
// with nothing taken from outside.
#include <gtest/gtest.h>

#include "FormatFixtures.h"
#include "base/Errors.h"

namespace {

// Planted in both secret files, so finding it in an outcome proves that outside content was read.
const char kSecret[] = "SECRET-4f1c";

// What the reader makes of the document: the message of its refusal, or the
// labels it read.
std::string Outcome(const std::string& path)
{
  try {
    const Imported r = GraphMLFormat().read(path);
    std::string labels = "read:";
    for (const ImportedVertex& v : r.vertices)
      labels += " [" + v.label + "]";
    return labels;
  } catch (const Exception& e) {
    // Only the program's own Exception counts as a refusal; any other exception escapes and fails
    // the test.
    return std::string("refused: ") + e.what();
  }
}

struct Case {
  const char* name;
  // Takes the directory of the secret files, which the external references name by full path; the
  // two expansion cases ignore it.
  std::string (*document)(const std::string& dir);
};

std::string ExternalEntity(const std::string& dir)
{
  // The entity is the node's whole label, so a reader that resolved it would return "read:
  // [SECRET-4f1c]".
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [ <!ENTITY leak SYSTEM \"file://" + dir +
         "/secret.txt\"> ]>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
         "<key id=\"l\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>\n"
         "<graph edgedefault=\"undirected\"><node id=\"a\"><data key=\"l\">&leak;</data></node></graph></graphml>\n";
}

std::string ParameterEntity(const std::string& dir)
{
  // leak is declared only inside secret.dtd, so &leak; has a value only if %p; was fetched.
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [ <!ENTITY % p SYSTEM \"file://" + dir +
         "/secret.dtd\"> %p; ]>\n<graphml><graph><node id=\"a\"><data "
         "key=\"l\">&leak;</data></node></graph></graphml>\n";
}

std::string ExternalSubset(const std::string& dir)
{
  // Here the DOCTYPE itself points at secret.dtd, with no internal declaration at all.
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml SYSTEM \"file://" + dir +
         "/secret.dtd\">\n<graphml><key id=\"l\" for=\"node\" attr.name=\"label\"/>"
         "<graph><node id=\"a\"><data key=\"l\">x&leak;y</data></node></graph></graphml>\n";
}

std::string BillionLaughs(const std::string&)
{
  std::string d = "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [\n <!ENTITY l0 \"lol\">\n";
  // Each level holds ten references to the one below: l1 is 10 copies of "lol", l9 is 10^9, about
  // 3 GB of text.
  for (int i = 1; i <= 9; ++i) {
    d += " <!ENTITY l" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k)
      d += "&l" + std::to_string(i - 1) + ";";
    d += "\">\n";
  }
  d += "]>\n<graphml><key id=\"l\" for=\"node\" attr.name=\"label\"/>"
       "<graph><node id=\"a\"><data key=\"l\">&l9;</data></node></graph></graphml>\n";
  return d;
}

std::string QuadraticBlowup(const std::string&)
{
  // One flat entity of 50,000 characters used 20,000 times also makes 10^9 characters, without any
  // nesting.
  std::string d = "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [ <!ENTITY a \"" + std::string(50000, 'a') +
                  "\"> ]>\n<graphml><graph><node id=\"n\"><data key=\"l\">";
  for (int i = 0; i < 20000; ++i)
    d += "&a;";
  return d + "</data></node></graph></graphml>\n";
}

const Case kCases[] = {
    {"external_entity", ExternalEntity}, {"external_parameter_entity", ParameterEntity},
    {"billion_laughs", BillionLaughs},   {"quadratic_blowup", QuadraticBlowup},
    {"external_subset", ExternalSubset},
};

TEST(GraphMLSecurity, ReadsNothingFromOutsideAndExpandsNoEntity)
{
  TempDir dir;
  // Both files must exist before the reads, or a missing file could pass for a refusal.
  WriteFile(dir.Path("secret.txt"), kSecret);
  WriteFile(dir.Path("secret.dtd"), std::string("<!ENTITY leak \"") + kSecret + "\">\n");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.Path(std::string(c.name) + ".graphml");
    WriteFile(path, c.document(dir.Dir()));
    const std::string outcome = Outcome(path);
    EXPECT_EQ(outcome.find(kSecret), std::string::npos) << outcome;
    // Two adjacent copies appear as soon as l1 is expanded.
    EXPECT_EQ(outcome.find("lollol"), std::string::npos) << outcome.substr(0, 200);
    // rfind from position 0 matches only at the start.
    EXPECT_EQ(outcome.rfind("refused: ", 0), 0u) << outcome.substr(0, 200);
    EXPECT_NE(outcome.find("\"" + path + "\""), std::string::npos) << outcome;
  }
}

}  // namespace
