/*
 * Pins down the text rules for the analysis's file names and percentile fields through direct
 * calls to free functions, with no fixture, files or shared state, so the tests can run in any
 * order. The expected strings are compared exactly, including message wording and blank padding,
 * so rewording a message or changing the padding fails here.
 */
#include "acute/FieldRules.h"

#include <gtest/gtest.h>

namespace acute {
namespace {

TEST(FieldRulesTest, ExtensionsAreKeptReplacedOrAppended) {
  struct Case {
    const char* name;
    const char* wanted;
    const char* other;
    const char* result;
  };
  // Extensions match without regard to case, and a kept name retains its own spelling: "run1.ac8"
  // stays as typed. An ending that is neither `wanted` nor `other` counts as part of the name, so
  // "a.b" becomes "a.b.PLT".
  const Case cases[] = {
      {"run1.ac8", ".AC8", "", "run1.ac8"},          {"run1.txt", ".AC8", "", "run1.txt.AC8"},
      {"run1", ".AC8", "", "run1.AC8"},              {"x.dwp", ".PLT", ".DWP", "x.PLT"},
      {"x", ".PLT", ".DWP", "x.PLT"},                {"x.plt", ".DWP", ".PLT", "x.DWP"},
      {"", ".CEC", ".CSV", ".CEC"},                  {"a.b", ".PLT", ".DWP", "a.b.PLT"},
  };
  for (const Case& c : cases) EXPECT_EQ(WithExtension(c.name, c.wanted, c.other), c.result) << c.name;
  EXPECT_EQ(WithCecExtension("run.cec", true), "run.CSV");
  EXPECT_EQ(WithCecExtension("run.CSV", false), "run.CEC");
}

TEST(FieldRulesTest, BareNamesRefusePathsAndIllegalCharacters) {
  EXPECT_EQ(BareNameRefusal("run1", "report"), "");
  EXPECT_EQ(BareNameRefusal("c:run", "plot"),
            "Do not include a path with the plot filename (or do not use the characters \\ or : in the filename).");
  EXPECT_EQ(BareNameRefusal("a\\b", "CEC"),
            "Do not include a path with the CEC filename (or do not use the characters \\ or : in the filename).");
  EXPECT_EQ(BareNameRefusal("a<b", "report"),
            "Illegal character in filename a<b  Do not use the following characters: ?*/<>|\"");
  for (const char* name : {"a?", "*", "a/b", ">", "|x", "\"q\""}) EXPECT_NE(BareNameRefusal(name, "report"), "") << name;
}

TEST(FieldRulesTest, PercentileTextsAndTheHighList) {
  EXPECT_EQ(PercentileOfText(" 97.5% "), 97.5f);
  // Blank and unreadable texts both give 0, so a caller can't tell them from a typed zero.
  EXPECT_EQ(PercentileOfText("99.9"), 99.9f);
  EXPECT_EQ(PercentileOfText("  "), 0.0f);
  EXPECT_EQ(PercentileOfText("x%"), 0.0f);
  using List = std::vector<std::string>;
  // The list holds seven entries whatever the bound: those strictly above it, then blanks. A bound
  // of 97 drops "96%" and "97%", leaving five entries and two blanks.
  EXPECT_EQ(HighPercentileEntries(95), (List{"96%", "97%", "97.5%", "98%", "99%", "99.9%", "100%"}));
  EXPECT_EQ(HighPercentileEntries(96.5f), (List{"97%", "97.5%", "98%", "99%", "99.9%", "100%", "  "}));
  EXPECT_EQ(HighPercentileEntries(97), (List{"97.5%", "98%", "99%", "99.9%", "100%", "  ", "  "}));
  EXPECT_EQ(HighPercentileEntries(97.5f), (List{"98%", "99%", "99.9%", "100%", "  ", "  ", "  "}));
  // From this bound on, the filler is three spaces instead of two.
  EXPECT_EQ(HighPercentileEntries(98), (List{"99%", "99.9%", "100%", "   ", "   ", "   ", "   "}));
  EXPECT_EQ(HighPercentileEntries(99.5f), (List{"99.9%", "100%", "   ", "   ", "   ", "   ", "   "}));
  // The bound is the single 99.9, the value a "99.9%" text reads as.
  EXPECT_EQ(HighPercentileEntries(PercentileOfText("99.9%")), (List{"100%", "   ", "   ", "   ", "   ", "   ", "   "}));
}

TEST(FieldRulesTest, FullOutputNamesTakeTheResidueFolder) {
  EXPECT_EQ(FullOutputName(" run1.AC8 ", "c:\\res\\"), "c:\\res\\run1.AC8");
  // A name that already has a path keeps it, and the folder is not put in front.
  EXPECT_EQ(FullOutputName("/home/u/run1.AC8", "c:\\res\\"), "/home/u/run1.AC8");
}

}  // namespace
}  // namespace acute
