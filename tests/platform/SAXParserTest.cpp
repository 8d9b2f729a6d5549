/*
 * Compares the two ways of SAXParser to turn XML into events: parseIntrusive, which works on a
 * writable buffer, and parse, which goes through tinyxml2. Recorder turns each callback into a
 * line of text, so that a whole run can be compared as a list. The helpers intrusive() and plain()
 * set up a parser and a recorder, run one document and return the answer with the events. The
 * remaining tests cover the error flag, length limits, deep nesting, a missing delegate and
 * reading through the file service.
 */
#include <cstring>
#include <string>
#include <vector>

#include "FileUtilsFixture.h"
#include "platform/SAXParser.h"

namespace gx::test {
namespace {

// Writes each event as one line: "<name a=1 b=2" / ">name" / "'text'/length".
class Recorder : public SAXDelegator {
 public:
  explicit Recorder(SAXParser* parser) : parser_(parser) {}

  // atts holds names and values in turn and ends with a null name, hence the step of two. A null
  // value is written as "(null)", because appending a null pointer to a string is undefined.
  void startElement(void* ctx, const char* name, const char** atts) override {
    EXPECT_EQ(ctx, parser_);
    std::string line = std::string("<") + name;
    size_t entries = 0;
    for (; atts[entries]; entries += 2) {
      line += std::string(" ") + atts[entries] + "=" + (atts[entries + 1] ? atts[entries + 1] : "(null)");
    }
    events.push_back(line);
  }
  void endElement(void* ctx, const char* name) override {
    EXPECT_EQ(ctx, parser_);
    events.push_back(std::string(">") + name);
  }
  // The text is taken by its length and not up to a NUL; len counts bytes, so "h\xC3\xA9llo" gives
  // 6 for five letters.
  void textHandler(void* ctx, const char* s, int len) override {
    EXPECT_EQ(ctx, parser_);
    events.push_back("'" + std::string(s, static_cast<size_t>(len)) + "'/" + std::to_string(len));
  }

  std::vector<std::string> events;

 private:
  // Kept just to compare with the ctx of each callback; the recorder does not own it.
  SAXParser* parser_;
};

using Events = std::vector<std::string>;

struct Outcome {
  bool ok;
  Events events;
};

// Taken by value because parseIntrusive gets a writable buffer, so the caller's text stays whole
// for the next run.
Outcome intrusive(std::string xml, int64_t length) {
  SAXParser parser;
  Recorder recorder(&parser);
  parser.setDelegator(&recorder);
  const bool ok = parser.parseIntrusive(xml.data(), length);
  return {ok, recorder.events};
}

Outcome plain(const std::string& xml) {
  SAXParser parser;
  EXPECT_TRUE(parser.init("UTF-8"));
  Recorder recorder(&parser);
  parser.setDelegator(&recorder);
  const bool ok = parser.parse(xml.data(), xml.size());
  return {ok, recorder.events};
}

const std::string kBom = "\xEF\xBB\xBF";

TEST(SAXParser, EventsPerInput) {
  // The rows also record where the two parsers differ. For "<r><i>t</b ></r>" the intrusive one
  // accepts the closing tag and reports ">b", though <i> was open, yet it rejects a stray "</r>"
  // and an element left open. It also reports blanks between tags on one line, which tinyxml2
  // drops.
  struct Case {
    const char* name;
    std::string xml;
    bool intrusiveOk;
    Events intrusiveEvents;
    Events plainEvents;  // what tinyxml2 makes of it; parse() always answers true
  } cases[] = {
      {"two attributes in order", R"(<a x="1" y='two'/>)", true, {"<a x=1 y=two", ">a"}, {"<a x=1 y=two", ">a"}},
      {"text length in bytes", "<p>h\xC3\xA9llo</p>", true,
       {"<p", "'h\xC3\xA9llo'/6", ">p"}, {"<p", "'h\xC3\xA9llo'/6", ">p"}},
      {"BOM and whitespace first", kBom + " \n\t<r><i>t</i></r>", true,
       {"<r", "<i", "'t'/1", ">i", ">r"}, {"<r", "<i", "'t'/1", ">i", ">r"}},
      {"leading letter", "abc<r/>", false, {}, {"'abc'/3", "<r", ">r"}},
      {"entities", R"(<t v="&lt;&#x41;&bogus;">a&amp;b &#233;</t>)", true,
       {"<t v=<A&bogus;", "'a&b \xC3\xA9'/6", ">t"}, {}},
      {"whitespace between tags", "<r>\n  <i/>\n</r>", true,
       {"<r", "<i", ">i", ">r"}, {"<r", "<i", ">i", ">r"}},
      {"blanks between tags on one line", "<r><b>x</b> \t<i>y</i> </r>", true,
       {"<r", "<b", "'x'/1", ">b", "' \t'/2", "<i", "'y'/1", ">i", "' '/1", ">r"},
       {"<r", "<b", "'x'/1", ">b", "<i", "'y'/1", ">i", ">r"}},
      {"text keeps its surrounding whitespace", "<r> a b </r>", true, {"<r", "' a b '/5", ">r"},
       {"<r", "' a b '/5", ">r"}},
      {"declaration, comment, CDATA", R"(<?xml version="1.0"?><!-- c --><r><![CDATA[<x>]]></r>)", true,
       {"<r", "'<x>'/3", ">r"}, {"<r", "'<x>'/3", ">r"}},
      {"truncated keeps earlier events", "<r><i>", false, {"<r", "<i"}, {}},
      {"stray closing tag", "</r>", false, {}, {}},
      {"mismatched closing tag reports its own name", "<r><i>t</b ></r>", true,
       {"<r", "<i", "'t'/1", ">b", ">r"}, {}},
      {"unquoted attribute", "<r a=1/>", false, {}, {}},
      {"empty", "", true, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome in = intrusive(c.xml, static_cast<int64_t>(c.xml.size()));
    EXPECT_EQ(in.ok, c.intrusiveOk);
    EXPECT_EQ(in.events, c.intrusiveEvents);
    // Length 0 means "up to the NUL", which std::string supplies after its last character, so the
    // outcome must equal the run with the exact length.
    Outcome terminated = intrusive(c.xml, 0);  // the same buffer read up to its NUL
    EXPECT_EQ(terminated.ok, c.intrusiveOk);
    EXPECT_EQ(terminated.events, c.intrusiveEvents);
    Outcome p = plain(c.xml);
    EXPECT_TRUE(p.ok);
    // These two rows leave plainEvents empty without meaning that nothing is reported, so they are
    // not compared. The entities are checked below with the unknown &bogus; taken out.
    if (std::string(c.name) != "entities" && std::string(c.name).rfind("mismatched", 0) != 0) {
      EXPECT_EQ(p.events, c.plainEvents);
    }
  }
  // tinyxml2 knows only the named entities it defines; the numeric ones it translates.
  Outcome p = plain(R"(<t v="&lt;&#x41;">a&amp;b &#233;</t>)");
  EXPECT_EQ(p.events, (Events{"<t v=<A", "'a&b \xC3\xA9'/6", ">t"}));
}

// parse keeps answering true; the rejection is asked for separately and is
// forgotten by the next document.
TEST(SAXParser, ParseErrorIsReportedPerDocument) {
  SAXParser parser;
  EXPECT_FALSE(parser.hasParseError());
  const std::string broken = "<r><i>";
  EXPECT_TRUE(parser.parse(broken.data(), broken.size()));
  EXPECT_TRUE(parser.hasParseError());
  const std::string good = "<r/>";
  EXPECT_TRUE(parser.parse(good.data(), good.size()));
  EXPECT_FALSE(parser.hasParseError());
  // Sets the flag again first; otherwise the last check could not show that a failed parseFile
  // clears it.
  EXPECT_TRUE(parser.parse(broken.data(), broken.size()));
  EXPECT_FALSE(parser.parseFile("no-such-file.xml"));
  EXPECT_FALSE(parser.hasParseError());
}

TEST(SAXParser, IntrusiveStopsAtTheGivenLengthOrTheFirstNul) {
  Outcome bounded = intrusive("<a/>garbage", 4);
  EXPECT_TRUE(bounded.ok);
  EXPECT_EQ(bounded.events, (Events{"<a", ">a"}));

  // The explicit size 9 is needed, as building from the literal alone would stop at its inner NUL
  // and lose "<b/>".
  std::string withNul("<a/>\0<b/>", 9);
  Outcome nul = intrusive(withNul, static_cast<int64_t>(withNul.size()));
  EXPECT_TRUE(nul.ok);
  EXPECT_EQ(nul.events, (Events{"<a", ">a"}));

  // A negative length reads up to the NUL, just as 0 does, and a second element at the top level
  // is accepted.
  Outcome several = intrusive("<a/><b></b>", -1);
  EXPECT_TRUE(several.ok);
  EXPECT_EQ(several.events, (Events{"<a", ">a", "<b", ">b"}));

  // Cut inside a name or a value: an error, never a read past the length.
  const std::string cut = "<element attr=\"value\"/>";
  // Starts at 1 because 0 would mean the whole text, and ends one short of the full size, where
  // the parse would succeed.
  for (size_t length = 1; length < cut.size(); ++length) {
    std::string copy = cut;
    SAXParser parser;
    EXPECT_FALSE(parser.parseIntrusive(copy.data(), static_cast<int64_t>(length))) << length;
  }
}

// A parser that called itself for each level would need 200000 nested calls here.
TEST(SAXParser, DeepNestingDoesNotExhaustTheStack) {
  const int depth = 200000;
  std::string xml;
  for (int i = 0; i < depth; ++i) xml += "<a>";
  for (int i = 0; i < depth; ++i) xml += "</a>";
  SAXParser parser;
  EXPECT_TRUE(parser.parseIntrusive(xml.data(), static_cast<int64_t>(xml.size())));
  EXPECT_TRUE(parser.parse(xml.data(), xml.size()));  // tinyxml2 refuses the depth itself
}

TEST(SAXParser, NoDelegateIsHarmless) {
  SAXParser parser;
  std::string xml = "<a x=\"1\">t</a>";
  EXPECT_TRUE(parser.parseIntrusive(xml.data(), 0));
  // parse answers true whatever the intrusive pass has left in the buffer, so reusing xml does not
  // affect this check.
  EXPECT_TRUE(parser.parse(xml.data(), xml.size()));
  EXPECT_FALSE(parser.parseIntrusive(nullptr, 0));
}

using SAXParserFile = FileUtilsTest;

TEST_F(SAXParserFile, ParseFileReadsThroughTheFileService) {
  bundle.write("map.xml", "<map w=\"2\"><tile/></map>");
  SAXParser parser;
  Recorder recorder(&parser);
  parser.setDelegator(&recorder);
  // The missing file comes first, so the empty event list shows that a failed read calls no
  // handler.
  EXPECT_FALSE(parser.parseFile("missing.xml"));
  EXPECT_TRUE(recorder.events.empty());
  EXPECT_TRUE(parser.parseFile("map.xml"));
  EXPECT_EQ(recorder.events, (Events{"<map w=2", "<tile", ">tile", ">map"}));
}

}  // namespace
}  // namespace gx::test
