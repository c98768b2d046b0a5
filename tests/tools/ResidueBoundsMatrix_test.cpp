// The sample residue files with one field at a time broken, read by every
// program that reads residue files: each refuses the file, naming it, the
// line and the rule, before it computes or shows anything.  The unbroken
// samples are taken by all of them.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "acute/engine/RunResidueTables.h"
#include "acute/inputs/AcuteResidueFile.h"
#include "calendar/SorvData.h"
#include "calendar/inputs/CalendarSupportFile.h"
#include "calendar/inputs/DietaryResidueFile.h"
#include "calendar/inputs/LookupFiles.h"
#include "calendar/loading/DietaryResidueSummary.h"
#include "chronic/ChronicResidueFile.h"
#include "common/ResidueFileBounds.h"
#include "convert/R98File.h"
#include "convert/ReferenceTables.h"
#include "dietary/ResidueFile.h"
#include "distdoc/DistributionFileNames.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/acute/RunFixture.h"
#include "tests/chronic/ChronicFixture.h"
#include "tests/dietary/LoadedInstallation.h"

namespace installation {
namespace {

using common::ResidueBound;

// Cuts the text into lines without their ends, so that line n of the file is element n - 1, the
// numbering the cases and the expected messages use. Joined puts the ends back.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline stops at the line feed and leaves the carriage return, which is cut off here. In a
  // line without one, find gives npos and substr keeps the whole line.
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find('\r')));
  return lines;
}

// The last line gets its end too, so a line appended by Again stands on its own.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

using Breaking = std::function<void(std::vector<std::string>&)>;

// The first `from` of line `number` (from 1) becomes `to`.
Breaking Replace(int number, std::string from, std::string to) {
  // The captures are copies because the returned function runs long after the arguments of Replace
  // are gone.
  return [=](std::vector<std::string>& lines) {
    std::string& line = lines.at(static_cast<size_t>(number - 1));
    const size_t at = line.find(from);
    // The assertion leaves just this lambda, not the test. When a sample's layout changes, the
    // case goes on with an unbroken file and its reader checks fail as well; this message, with
    // the line's number and text, tells the cause.
    ASSERT_NE(at, std::string::npos) << number << ": " << line;
    line.replace(at, from.size(), to);
  };
}

// The food-form code of line `from` given to line `to` too.
Breaking SameCode(int from, int to) {
  return [=](std::vector<std::string>& lines) {
    // The code is whatever stands before the first quote, spaces included, so the columns of the
    // target line stay as they were.
    auto code = [](const std::string& line) { return line.substr(0, line.find('"')); };
    std::string& target = lines.at(static_cast<size_t>(to - 1));
    // The rest of the target line, from its first quote on, is kept, so the two lines share the
    // code but keep their own values. A target without a quote makes substr throw.
    target = code(lines.at(static_cast<size_t>(from - 1))) + target.substr(target.find('"'));
  };
}

// Line `number` again at the end, with its residue `residue`.
Breaking Again(int number, std::string residue, std::string was) {
  return [=](std::vector<std::string>& lines) {
    lines.push_back(lines.at(static_cast<size_t>(number - 1)));
    Replace(static_cast<int>(lines.size()), was, residue)(lines);
  };
}

// True when `text` holds `where` ("line 2") not followed by a digit.
bool NamesLine(const std::string& text, const std::string& where) {
  for (size_t at = text.find(where); at != std::string::npos; at = text.find(where, at + 1)) {
    const size_t next = at + where.size();
    // A hit at the very end of the text counts. The cast is needed because isdigit is undefined
    // for a negative char.
    if (next >= text.size() || !std::isdigit(static_cast<unsigned char>(text[next]))) return true;
  }
  return false;
}

// One way to break a sample and what the refusal must then say. The change is held as a function
// on the lines, so a case can edit a field, copy a code or append a line.
struct Case {
  const char* what;
  const char* file;  // in residues/
  Breaking breaking;
  std::string where;  // "line 22" or "lines 9 and 10"
  // The wording of the rule is looked up with BoundOf when the test runs, so a changed text needs
  // no change here.
  ResidueBound bound;
};

// SampleMC.R08: the list on lines 6 to 14 (entries 1, 2, 4, 5, 6, 7 on lines
// 7, 9, 10, 11, 12, 14), commodity 1 on line 17 with food forms on 18 to
// 21, commodity 2 (Lettuce) on 22, 11 on 23, 12 on 24, 40 on 27.
// Sample.R08: Lettuce on line 13.
std::vector<Case> Cases() {
  const char* mc = "SampleMC.R08";
  const std::string lettuce = "1.5  1  .6  2  .4  1  1  0";
  // Where a value breaks one rule, the others are kept if possible: ratios -.6 and 1.6 still add
  // to 1, so just their range is wrong. Ratios 1.5 and .4 add to 1.9 and break the sum too, yet
  // the range is the rule that must be named. A sum of .99 is already refused, so any tolerance
  // for rounding must be smaller than .01.
  return {
      {"factor #1 negative", "Sample.R08", Replace(13, "1.5  1  1  0", "1.5 -1  1  0"), "line 13",
       ResidueBound::kAdjustmentFactor},
      {"factor #1 negative (MC)", mc, Replace(22, lettuce, "1.5  1  .6  2  .4 -1  1  0"), "line 22",
       ResidueBound::kAdjustmentFactor},
      {"food-form factor #2 negative", mc, Replace(18, "  1 \"\"", " -.5 \"\""), "line 18",
       ResidueBound::kAdjustmentFactor},
      {"factor above 1000", mc, Replace(22, lettuce, "1.5  1  .6  2  .4  1E+30  1  0"), "line 22",
       ResidueBound::kAdjustmentFactor},
      {"residue above 1000", mc, Replace(22, lettuce, "2000  1  .6  2  .4  1  1  0"), "line 22",
       ResidueBound::kResidue},
      {"residue negative", "Sample.R08", Replace(13, "1.5  1  1  0", "-2  1  1  0"), "line 13",
       ResidueBound::kResidue},
      {"negative constant", mc, Replace(10, " 4 -1  .03  0", " 4 -1 -.03  0"), "line 10",
       ResidueBound::kEntryParameter1},
      {"triangular out of order", mc, Replace(9, " 2  5  .02  .01  .5", " 2  3  1  3  2"), "line 9",
       ResidueBound::kTriangularOrder},
      {"Pareto of negative shape", mc, Replace(9, " 2  5  .02  .01  .5", " 2  2  1 -2  0"), "line 9",
       ResidueBound::kEntryParameter2},
      {"uniform falling", mc, Replace(7, " 1  1  .01  .1", " 1  1  .1  .01"), "line 7", ResidueBound::kUniformOrder},
      {"lognormal cap below its mean", mc, Replace(9, " 2  5  .02  .01  .5", " 2  5  .02  .01  .01"), "line 9",
       ResidueBound::kUpperBound},
      {"no such type", mc, Replace(10, " 4 -1  .03  0", " 4  9  0"), "line 10", ResidueBound::kEntryType},
      {"type 6 without a name", mc, Replace(11, "\"Plain.RDF\"", "\"\""), "line 11", ResidueBound::kEntryFileName},
      {"ratios adding to 1.9", mc, Replace(22, lettuce, "1.5  1  1  2  .9  1  1  0"), "line 22",
       ResidueBound::kRatioSum},
      {"ratios adding to .99", mc, Replace(22, lettuce, "1.5  1  .59  2  .4  1  1  0"), "line 22",
       ResidueBound::kRatioSum},
      {"ratio above 1", mc, Replace(22, lettuce, "1.5  1  1.5  2  .4  1  1  0"), "line 22", ResidueBound::kRatioRange},
      {"negative ratio", mc, Replace(22, lettuce, "1.5  1 -.6  2  1.6  1  1  0"), "line 22",
       ResidueBound::kRatioRange},
      {"pointer -1", mc, Replace(22, lettuce, "1.5 -1  .6  2  .4  1  1  0"), "line 22",
       ResidueBound::kPointerTemporary},
      {"pointer to an empty slot", mc, Replace(22, lettuce, "1.5  9  .6  2  .4  1  1  0"), "line 22",
       ResidueBound::kPointerEmptySlot},
      {"ratios without a pointer adding to .5", mc, Replace(22, lettuce, "1.5  0  .5  0  0  1  1  0"), "line 22",
       ResidueBound::kRatioSum},
      {"food form without residue pointing to an empty slot", mc, Replace(21, "0  0      0  0", "0  9      1  0"),
       "line 21", ResidueBound::kPointerEmptySlot},
      {"pointer above 500", mc, Replace(22, lettuce, "1.5  501  .6  2  .4  1  1  0"), "line 22",
       ResidueBound::kPointerRange},
      {"commodity twice", "Sample.R08", Again(13, "9  1  1  0", "1.5  1  1  0"), "lines 13 and 19",
       ResidueBound::kCommodityTwice},
      {"commodity twice (MC)", mc, Again(22, "9  1  .6", "1.5  1  .6"), "lines 22 and 28",
       ResidueBound::kCommodityTwice},
      {"food form twice", mc, SameCode(18, 19), "lines 18 and 19", ResidueBound::kFoodformTwice},
      {"list entry twice", mc, Replace(10, " 4 -1", " 2 -1"), "lines 9 and 10", ResidueBound::kSlotTwice},
      {"quote in a comment", "Sample.R08", Replace(13, "\"Field trials\"", "\"Field \"A\" trials\""), "line 13",
       ResidueBound::kQuoteInText},
      {"quote in the chemical name", mc, Replace(1, "\"Samplechlor", "\"Sample\"chlor"), "line 1",
       ResidueBound::kQuoteInText},
  };
}

// A reader of residue files: the refusal it gives for the file at `path`
// (in the program folder, the current folder), empty when it takes it.
struct Reader {
  const char* program;
  // The functions below build their data afresh on each call, so a refused file leaves nothing
  // behind for the next case.
  std::function<std::string(const std::string& path)> refusal;
  /// False where the program's window puts the file's name before the
  /// reader's fault (its own tests show that box).
  bool namesFile = true;
};

std::string Texts(const std::vector<common::ResidueFileNotice>& notices) {
  std::string all;
  for (const common::ResidueFileNotice& n : notices) all += n.text + "\n";
  return all;
}

// The readers, over the installation of the current folder.
std::vector<Reader> Readers(const testing_support::TempInstallation& install) {
  // Built here and copied into the calendar reader's lambda, since the local is gone when the
  // lambda runs. The engine's reader holds install by reference instead, so the installation must
  // outlive the returned readers.
  const std::string consumption = install.folder().path() + "/consumption/";
  return {
      {"pelqmain31",
       [](const std::string& path) {
         common::SupportFileSettings support;
         common::Catalogue catalogue;
         dietary::ResidueDataSet data;
         // A failed load returns a text and not an empty string, because empty means the file was
         // taken and would hide the failure in the check of the unbroken samples.
         if (!dietary::LoadInstallation(support, catalogue, data).ok()) return std::string("no installation");
         data.g_ResidueFileName = path;
         const dietary::ResidueFileReadOutcome read = dietary::ReadResidueFile(support, catalogue, data);
         // The prefix keeps a refusal from looking like an accepted file should the fault be
         // empty.
         return read.result == 0 ? std::string() : "refused: " + read.fault;
       },
       false},
      {"kavrin31 window",
       [](const std::string& path) {
         common::SupportFileSettings support;
         common::ReadSupportSettings(common::kSupportFileName, support);
         acute::AcuteResidueData data;
         const acute::AcuteResidueReadOutcome read = acute::ReadAcuteResidue(support, path, data);
         // Notices are passed on just for a failed read; those of a successful one must not count
         // as a refusal.
         return read.failure == 0 ? std::string() : Texts(read.notices);
       }},
      {"kavrin31 engine",
       [&install](const std::string& path) {
         const acute::MasterListTables master = acute::MasterOf(install.catalogue());
         acute::RunResidueTables t = acute::SizedTables(install.catalogue());
         const common::EngineOutcome read = acute::ReadMonteCarloList(path, 1, 0, master, t);
         return read.ok() ? std::string() : read.message.text;
       }},
      {"tarro31",
       [](const std::string& path) {
         chronic::ChronicData data;
         common::ReadSupportSettings(common::kSupportFileName, data.support);
         data.residue.g_ResidueFileName = path;
         const chronic::ChronicResidueReadOutcome read = chronic::ReadChronicResidueFile(data);
         std::string all;
         // These notices have a type of their own, so Texts cannot join them.
         for (const chronic::ChronicNotice& n : read.notices) all += n.text + "\n";
         return read.status == 0 ? std::string() : all;
       }},
      {"sorv914 run",
       [consumption](const std::string& path) {
         calendar::SorvData data;
         if (!calendar::ReadCalendarSupportFile("SorvSupport.txt", data.support, consumption).ok()) {
           return std::string("the support file cannot be read");
         }
         calendar::LoadLookupFiles(data.support, data.lookup);
         calendar::DietaryResidueTables tables;
         // The tables are dimensioned from the support settings, so the support file has to be
         // read before this, and both come before the residue file.
         calendar::DimensionDietaryResidueTables(data.support, tables);
         int16_t rows = 0;
         const common::EngineOutcome read =
             calendar::ReadDietaryResidueFile(data.support, data.lookup, path, path, data.residue, tables, 1, rows);
         return read.ok() ? std::string() : read.message.text;
       }},
      {"sorv914 run check",
       [](const std::string& path) {
         calendar::DietaryResidueState state;
         // Although it is called for the list, this reader is held to all the cases, including
         // faults on commodity and food-form lines after the list.
         const common::EngineOutcome read = calendar::ReadDietaryResidueFileRdlList(path, state);
         return read.ok() ? std::string() : read.message.text;
       }},
      {"distview3",
       [](const std::string& path) {
         // The reader reports through a box, so the script holds one answer for it and the refusal
         // is taken from the host's transcript.
         ui::ScriptedHost host("answer OK\n");
         distdoc::DocumentSource source;
         const int16_t status = distdoc::ReadResidueFileRDFList(host, path, source);
         return status == 0 ? std::string() : host.Transcript();
       }},
      {"tovex08",
       [](const std::string& path) {
         // The converter reads the same layout under the older survey's token.
         std::ifstream file(path, std::ios::binary);
         std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
         // The layout decides the older token: a sample whose text holds MCNH2 gets the Monte
         // Carlo one, the others the plain one.
         const std::string token = text.find("MCNH2") != std::string::npos ? "VIVUMC1" : "VIVU1";
         const size_t at = text.find("05-10-a");
         // Replaces the token up to, but not including, the next comma. No line end is touched, so
         // the line numbers in a refusal still fit the broken file. A text without the token makes
         // replace throw, so a new sample must carry it.
         text.replace(at, text.find(',', at) - at, token);
         ui::ScriptedHost host("");
         convert::ConverterData data;
         convert::ReadConverterSupportFile(host, data);
         convert::ReadCommodityTables(host, data);
         // The altered text is read from memory, and the file on disk stays as the other readers
         // see it.
         files::ItemReader in = files::ItemReader::FromText(text, path);
         std::vector<std::string> notes;
         const convert::R98ReadOutcome read = convert::ReadR98(in, data, notes);
         return read.status == convert::kConverted ? std::string() : "refused: " + read.fault;
       },
       false},
  };
}

TEST(ResidueBoundsMatrixTest, EveryReaderRefusesEachBrokenFieldNamingTheFileAndTheLine) {
  testing_support::TempInstallation install(2);
  const std::vector<Reader> readers = Readers(install);
  for (const char* sample : {"Sample.R08", "SampleMC.R08"}) {
    const std::string path = install.folder().path() + "/residues/" + sample;
    // The unbroken samples come first: they show that a refusal further down is due to the broken
    // field and not to the sample or the reader's set-up.
    for (const Reader& r : readers) EXPECT_EQ(r.refusal(path), "") << r.program << " " << sample;
  }
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    // The sample is read anew for each case, so breakages do not add up, although Broken.R08 is
    // written over every time.
    std::vector<std::string> lines = Lines(install.folder().Read(std::string("residues/") + c.file));
    c.breaking(lines);
    const std::string path = install.folder().Write("residues/Broken.R08", Joined(lines));
    const std::string rule = common::BoundOf(c.bound).rule;
    for (const Reader& r : readers) {
      const std::string refusal = r.refusal(path);
      EXPECT_NE(refusal, "") << r.program;
      if (r.namesFile) {
        EXPECT_NE(refusal.find(path), std::string::npos) << r.program << ": " << refusal;
      }
      EXPECT_TRUE(NamesLine(refusal, c.where)) << r.program << ": " << refusal;
      EXPECT_NE(refusal.find(rule), std::string::npos) << r.program << ": " << refusal;
    }
  }
}

// No residue file of a sample installation breaks a bound, whatever its
// data set and layout (older and converter-made files included).
TEST(ResidueBoundsMatrixTest, NoSampleResidueFileBreaksABound) {
  for (int dataSet : {0, 2}) {
    testing_support::TempInstallation install(dataSet);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(install.folder().path() + "/residues")) {
      const std::string ext = entry.path().extension().string();
      // The folder also holds files that are not residue files, such as the distributions the list
      // entries name, so the extension decides.
      if (ext != ".R08" && ext != ".R98") continue;
      ++files;
      files::ItemReader in;
      ASSERT_TRUE(in.Open(entry.path().string()).ok());
      EXPECT_EQ(common::ResidueFileBoundsFault(in), "") << entry.path();
    }
    // Without a lower limit the loop would pass when it found no file to check.
    EXPECT_GE(files, 3) << dataSet;
  }
}

}  // namespace
}  // namespace installation
