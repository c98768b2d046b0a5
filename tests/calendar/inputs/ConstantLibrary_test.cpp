/*
 * Checks how LoadConstantLibrary follows a reference, made of a library file and a record number,
 * to a distribution. Resolve puts one reference into data.library, has the result tables sized,
 * runs the loader, and returns 0 or 2. Type, Param and g_ConstRefDistFile then show what was
 * stored for reference 1. The libraries are built by Master, whose records cover the kinds that
 * load and one that is refused.
 */
#include "calendar/inputs/ConstantLibrary.h"

#include <gtest/gtest.h>

#include "platform/text/Strings.h"
#include "tests/calendar/inputs/InputsFixture.h"

namespace calendar {
namespace {

using testing::Box;
using testing::InputsTest;
using testing::OkBox;

// Records 1 to 4 of a master residue library: a record with twelve
// documentation lines, a point value, a lognormal, a distribution file.
std::string Master(const std::string& kindLine = "RESIDUEMASTER") {
  std::string text = "\"Documentation of the master\"\r\n" + kindLine + "\r\n";
  // The last field of a record is its number of documentation lines. The reader has to skip
  // exactly these 12 lines, or it would take documentation for record 2. Type 9 is not one a
  // constant may have, yet the tests that ask for later records succeed, so only the type of the
  // wanted record matters.
  text += "1,9,2,3,4,\"Sum\",\"\",\"\",12\r\n";
  for (int i = 1; i <= 12; ++i) text += "\"documentation line " + std::to_string(i) + "\"\r\n";
  // A point value has type 0 in the library and is stored as type -1, with its value .75 as the
  // first parameter.
  text += "2,0,.75,\"Point\",\"\",\"\",0\r\n";
  text += "3,5,5,1.5,20,\"Lognormal\",\"G\",\"S\",1\r\n\"one line\"\r\n";
  // Type 6 has a file name where the other records have numbers. This name is bare and the one in
  // record 5 has a folder, which gives the two cases for completing it.
  text += "4,6,\"res.rdf\",\"File\",\"\",\"\",0\r\n";
  text += "5,6,\"" + std::string("/elsewhere/full.rdf") + "\",\"Full path\",\"\",\"\",0\r\n";
  // Type 7 lies outside the types allowed for a constant, so asking for record 6 must be refused
  // even though the record is found.
  text += "6,7,1,2,0,1,1,5,\"Cumulative\",\"\",\"\",0\r\n";
  return text;
}

struct ConstantTest : InputsTest {
  // Reference 1 to record r of `name`.
  int16_t Resolve(const std::string& name, int16_t r, const std::string& script = "answer OK\n") {
    // The list is sized before its element 1 is filled, and the result tables are made anew for
    // each call, so nothing from an earlier Resolve can be mistaken for a new result. The default
    // script answers a refusal; on success the answer goes unused and leaves no trace in the
    // transcript.
    SizeConstRefList(data.library, 1);
    data.library.g_NConstRefs = 1;
    data.library.g_ConstRefFile[1] = folder.File(name);
    data.library.g_ConstRefRecord[1] = r;
    DimensionConstRefResults(data.library);
    Host(script);
    return Show(LoadConstantLibrary(data.library, 1)) ? 0 : 2;
  }
  int16_t Type() const { return data.library.g_ConstRefType[1]; }
  float Param(int k) const { return data.library.g_ConstRefParams(1, k); }
  std::string Prefix(const std::string& name) const {
    return "Constant Library attempting to load distribution from Residue file " + folder.File(name);
  }
};

TEST_F(ConstantTest, TheRecordIsFoundPastRecordsWithDocumentation) {
  folder.Write("Lib.MRS", Master());
  EXPECT_EQ(Resolve("Lib.MRS", 2), 0);
  EXPECT_EQ(Type(), -1);
  EXPECT_EQ(Param(1), 0.75f);
  EXPECT_EQ(Resolve("Lib.MRS", 3), 0);
  EXPECT_EQ(Type(), 5);
  // The record reads 3,5,5,1.5,20: index 3, type 5, then the parameters 5, 1.5 and 20, so
  // parameter 3 is 20.
  EXPECT_EQ(Param(3), 20.0f);
  EXPECT_EQ(Transcript(), "");
}

TEST_F(ConstantTest, ADistributionFileGetsTheLibrarysFolderWhenBare) {
  folder.Write("Lib.MRS", Master());
  EXPECT_EQ(Resolve("Lib.MRS", 4), 0);
  EXPECT_EQ(Type(), 6);
  EXPECT_EQ(data.library.g_ConstRefDistFile[1], folder.File("res.rdf"));
  EXPECT_EQ(Resolve("Lib.MRS", 5), 0);
  EXPECT_EQ(data.library.g_ConstRefDistFile[1], "/elsewhere/full.rdf");
}

TEST_F(ConstantTest, TheKindComesFromTheNamesExtension) {
  // A folder's ".srs" is no kind: the file is a contact subset library.
  folder.Write("a.srs/Lib.SCN", Master("  residuesubset "));
  // Taking the first dot of the path would find .srs and accept the residue subset. The kind must
  // come from .SCN, which asks for a contact file, so the marker in the text does not fit.
  EXPECT_EQ(Resolve("a.srs/Lib.SCN", 2), 2);
  EXPECT_EQ(Transcript(), OkBox("Warning", "information",
                                folder.File("a.srs/Lib.SCN") + " is not a valid Contact Library file."));
  folder.Write("a.srs/Lib.v2.SCN", Master("  contactsubset "));
  // The last dot of the name decides, not the one before v2. The marker is accepted in small
  // letters and with blanks around it.
  EXPECT_EQ(Resolve("a.srs/Lib.v2.SCN", 2), 0);
  EXPECT_EQ(Type(), -1);
  folder.Write("Lib.TXT", Master());
  // The content is a valid master library, but .TXT names no kind of library, so the refusal rests
  // on the extension alone.
  EXPECT_EQ(Resolve("Lib.TXT", 2), 2);
  EXPECT_EQ(Transcript(), OkBox("Reading File for Individual Constant", "information",
                                "Incorrect file type. This file must be a master or subset contact or residue file."));
  folder.Write("Lib.MCN", Master());
  EXPECT_EQ(Resolve("Lib.MCN", 2), 2);
  EXPECT_EQ(Transcript(), OkBox("Warning", "information",
                                folder.File("Lib.MCN") + " is not a valid Contact Library file."));
}

TEST_F(ConstantTest, EachRefusalHasItsMessageAndStoresNothing) {
  folder.Write("Lib.MRS", Master());
  EXPECT_EQ(Resolve("Lib.MRS", 6), 2);
  // Type 0 is what the freshly sized table holds, so the refused type 7 was not written to it.
  EXPECT_EQ(Type(), 0);
  EXPECT_EQ(Transcript(), OkBox("Loading Constant Distributions", "information",
                                Prefix("Lib.MRS") + ". Distribution type for index number6 is7. It must be between 0 "
                                                    "and 6 or 12 if it is to be used in a Constant Library.  Constant "
                                                    "library was not completely loaded. Can't continue."));
  // The library ends at record 6, so the search runs to the end of the file without finding 9.
  // That gives a box of its own, with the exclamation icon.
  EXPECT_EQ(Resolve("Lib.MRS", 9), 2);
  EXPECT_EQ(Transcript(), Box("Processing Constant Library File", "exclamation", "[OK]",
                              "While processing the constant library file, record #9 in library file " +
                                  folder.File("Lib.MRS") +
                                  " could not be located. Please check this target file and the library file referring "
                                  "to this target file and record number and correct this problem."));
  // Record 3 is wanted, but the search meets index 2001 first, which is above 1000, and stops
  // there. The index 0 below is caught in the same way with another wording.
  folder.Write("Bad.MRS", "RESIDUEMASTER\r\n2001,0,1,\"\",\"\",\"\",0\r\n");
  EXPECT_EQ(Resolve("Bad.MRS", 3), 2);
  EXPECT_EQ(Transcript(), OkBox("Loading Constant Distributions", "information",
                                Prefix("Bad.MRS") + " File " + folder.File("Bad.MRS") +
                                    " is invalid. Last valid Function index number was2001  Constant library was not "
                                    "completely loaded. Can't continue."));
  folder.Write("Bad.MRS", "RESIDUEMASTER\r\n0,0,1,\"\",\"\",\"\",0\r\n");
  EXPECT_EQ(Resolve("Bad.MRS", 3), 2);
  EXPECT_EQ(Transcript(), OkBox("Loading Constant Distributions", "information",
                                Prefix("Bad.MRS") + " File " + folder.File("Bad.MRS") +
                                    " is invalid. Index numbers must be between 1 and 1000.   Constant library was not "
                                    "completely loaded. Can't continue."));
  EXPECT_EQ(Resolve("Gone.MRS", 3), 2);
  EXPECT_EQ(Transcript(), Box("Warning", "none", "[OK]",
                              "Can't find file " + folder.File("Gone.MRS") +
                                  "; this is referenced as a constant library source file."));
}

}  // namespace
}  // namespace calendar
