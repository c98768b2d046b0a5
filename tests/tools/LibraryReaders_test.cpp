// The subset libraries of the generated installation, each with one rule of
// the library format broken, read by every program that reads a library:
// shelvo9's open, append and append pre-check, varnel9's route import,
// sorv914's loader and constant library, and distview3.  Each refuses the
// damaged file naming the file, the line and the record; each takes the
// sound layouts that hand-made and older libraries have.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calendar/inputs/ConstantLibrary.h"
#include "calendar/loading/LibraryLoaders.h"
#include "distdoc/DistributionFileNames.h"
#include "library/LibraryAppend.h"
#include "library/LibraryFile.h"
#include "platform/files/ItemReader.h"
#include "platform/ui/ScriptedHost.h"
#include "tests/support/TempFolder.h"
#include "tools/make-installation/SubsetLibraryFiles.h"
#include "treatment/SubsetLibraryImport.h"

namespace {

// What a reader made of a file: "" when it took it, else its message.
using Reader = std::function<std::string(const std::string& path, int16_t kind)>;

library::LibraryTables ManagerTables(int16_t kind) {
  library::LibraryTables t;
  library::InitTables(t, "9.01");
  library::SetLibraryKind(t, kind);
  library::SizeRecordTables(t);
  return t;
}

std::string ManagerRead(const std::string& path, int16_t kind, bool append) {
  library::LibraryTables t = ManagerTables(kind);
  files::ItemReader in;
  (void)in.Open(path);
  return library::ReadLibraryText(t, in, path, append).message;
}

std::string PreCheck(const std::string& path, int16_t kind) {
  files::ItemReader in;
  (void)in.Open(path);
  return library::ReadLibraryForAppend(ManagerTables(kind), in, path).message;
}

// The checking pass, the tables sized for what it counted, the loading pass.
std::string RouteImport(const std::string& path, int16_t kind) {
  treatment::LibraryTable t;
  for (bool check : {true, false}) {
    files::ItemReader in;
    (void)in.Open(path);
    const treatment::LibraryPassOutcome o = treatment::ReadLibraryRecords(t, kind, in, path, check);
    if (o.status != 0) return o.message;
    if (check) t.Size(t.Count, o.numCumDists);
  }
  return "";
}

// The run check's scan of the row's library, then its fill.
std::string RunLoader(const std::string& path, int16_t kind) {
  const std::string folder = files::FolderPart(path);
  calendar::SorvData d;
  d.program.g_AGMFolder = folder;
  d.agm.g_RunRUDNames = {"", folder + "Lawn.RUD"};
  calendar::DimensionRowTables(d.scenario, 1);
  (kind == library::kContact ? d.scenario.g_RUDContactLibPath : d.scenario.g_RUDResidueLibPath)(1) =
      files::FilePart(path);
  calendar::DimensionLibraryCounts(d.library, 1);
  calendar::SizeConstRefList(d.library, calendar::kMaxConstRefs);
  for (int16_t mode : {1, 0}) {
    int16_t status = 0, files = 0, tables = 0, time = 0;
    const calendar::EngineOutcome o = kind == library::kContact
                                          ? calendar::LoadContactLibrary(d, 1, mode, files, tables, status, time)
                                          : calendar::LoadResidueLibrary(d, 1, mode, files, tables, 0, status);
    if (!o.ok()) return o.message.text;
    if (mode == 0) break;
    calendar::Raise(d.sizes.g_MaxCumDists, tables);
    calendar::DimensionLibraryTables(d.library, d.sizes, 1, false);
    calendar::SizeConstRefList(d.library, d.library.g_NConstRefs);
  }
  return "";
}

// A type-13 record of another library naming record `record` of this one;
// in the matrix record 13, a binary record past every record the rows
// change.
std::string ConstantLibrary(const std::string& path, int16_t, int16_t record = 13) {
  calendar::LibraryTables t;
  calendar::SizeConstRefList(t, 1);
  t.g_NConstRefs = 1;
  t.g_ConstRefFile[1] = path;
  t.g_ConstRefRecord[1] = record;
  calendar::DimensionConstRefResults(t);
  const calendar::EngineOutcome o = calendar::LoadConstantLibrary(t, 1);
  return o.ok() ? "" : o.message.text;
}

std::string Documentation(const std::string& path, int16_t kind) {
  ui::ScriptedHost host("answer OK\n");
  distdoc::DocumentSource source;
  std::string library = path;
  const bool contact = kind == library::kContact;
  (void)distdoc::ReadLibraryFileNames(host, contact ? distdoc::kCDFinRUD : distdoc::kRDFinRUD,
                                      files::FolderPart(path) + "Lawn.RUD", library, contact ? "CDF" : "RDF", source);
  return host.Transcript();
}

const struct {
  const char* name;
  Reader read;
} kReaders[] = {
    {"shelvo9 open", [](const std::string& p, int16_t k) { return ManagerRead(p, k, false); }},
    {"shelvo9 append", [](const std::string& p, int16_t k) { return ManagerRead(p, k, true); }},
    {"shelvo9 append pre-check", PreCheck},
    {"varnel9 route import", RouteImport},
    {"sorv914 run check", RunLoader},
    {"sorv914 constant library", [](const std::string& p, int16_t k) { return ConstantLibrary(p, k); }},
    {"distview3", Documentation},
};

// One change to the sample library: `from` replaced by `to` (the first
// time it stands), or `to` added at the end when `from` is empty.
struct Change {
  const char* what;
  std::string from, to;
  int line = 0;    // the line a refusal names; 0 for a layout every reader takes
  int record = 0;  // the record it names
};

std::string Changed(std::string text, const Change& c) {
  if (c.from.empty()) return text + c.to;
  const size_t at = text.find(c.from);
  EXPECT_NE(at, std::string::npos) << c.what;
  if (at != std::string::npos) text.replace(at, c.from.size(), c.to);
  return text;
}

// The sample subsets, line by line: two lines of documentation, the kind
// line, record 1 with two documentation lines (4 to 6), records 2 to 6 on
// lines 7 to 11, record 6's documentation line 12, records 7 to 15 on
// lines 13 to 21.
const Change kDamage[] = {
    {"a negative point value", "1,0,.25,", "1,0,-.25,", 4, 1},
    {"a negative normal mean", "5,4,10,2,0,", "5,4,-10,2,0,", 10, 5},
    {"negative cumulative amounts", "8,7,1,3,0,1,.5,2.5,1,4,", "8,7,1,3,0,-4,.5,-2.5,1,-1,", 14, 8},
    {"a uniform high below its low", "2,1,1,3,", "2,1,3,1,", 7, 2},
    {"a binary probability of 1", "13,12,.3,", "13,12,1,", 19, 13},
    {"a record that names itself", "9,8,1,2,0,", "9,8,9,2,0,", 15, 9},
    {"a record number used twice", "6,5,5,", "5,0,99,\"Duplicate 5\",\"C\",\"S3\",0\r\n6,5,5,", 11, 5},
    {"a documentation count one too high", "\"S1\",2\r\n", "\"S1\",3\r\n", 7, 1},
    {"a documentation count one too low", "\"S1\",2\r\n", "\"S1\",1\r\n", 6, 1},
    {"a documentation count one too low, the line unquoted", "\"S1\",2\r\n\"Measured once\"\r\n\"at the test site\"",
     "\"S1\",1\r\n\"Measured once\"\r\nat the test site", 6, 1},
    {"a closing quote gone", "\"Uniform 1 to 3\",\"A\",\"S1\"", "\"Uniform 1 to 3,\"\",\"\"", 7, 2},
    {"a text after a closing quote", "\"Pareto\",", "\"Pareto\" x,", 8, 3},
    {"a quote inside an unquoted item", "3,2,1.5,", "3,2,1\"5,", 8, 3},
    {"a control character in a description", "\"Pareto\",", "\"Par\x01eto\",", 8, 3},
    {"a table that ends on two equal probabilities", "8,7,1,3,0,1,.5,2.5,1,4,", "8,7,1,3,0,1,.5,2.5,.5,4,", 14, 8},
    {"a table whose probabilities fall", "8,7,1,3,0,1,.5,2.5,1,4,", "8,7,1,3,0,1,.7,2.5,.5,4,", 14, 8},
    {"a table that does not start at 0", "8,7,1,3,0,1,.5,2.5,1,4,", "8,7,1,3,.1,1,.5,2.5,1,4,", 14, 8},
};

const Change kSound[] = {
    {"the sample as it is", "", ""},
    {"items continued on the next line", "2,1,1,3,\"Uniform 1 to 3\",", "2,1,1,3,\"Uniform 1 to 3\"\r\n"},
    {"a documentation line holding a double quote", "\"Measured once\"", "\"Measured at 3\" depth\""},
    {"an unquoted documentation line", "\"at the test site\"", "at the test site"},
    {"the end mark -1", "", "-1\r\n"},
    {"equal probabilities before the end", "8,7,1,3,0,1,.5,2.5,1,4,", "8,7,1,4,0,1,.5,2.5,.5,3,1,4,"},
    {"a table that ends below 1", "8,7,1,3,0,1,.5,2.5,1,4,", "8,7,1,2,0,1,.9,4,"},
};

struct LibraryReadersTest : ::testing::Test {
  testing_support::TempInstallation installation;
  const testing_support::TempFolder& folder = installation.folder();

  // The kinds' sample subsets: the name and the text as generated.
  std::vector<std::pair<int16_t, std::string>> Samples() const {
    return {{library::kContact, installation::kContactSubsetLibrary},
            {library::kResidue, installation::kResidueSubsetLibrary}};
  }
};

TEST_F(LibraryReadersTest, EveryReaderRefusesEachBrokenRuleNamingTheFileTheLineAndTheRecord) {
  for (const auto& [kind, name] : Samples()) {
    const std::string sample = folder.Read(name);
    for (const Change& c : kDamage) {
      folder.Write(name, Changed(sample, c));
      const std::string where = "line " + std::to_string(c.line) + ", record " + std::to_string(c.record) + ":";
      for (const auto& reader : kReaders) {
        const std::string said = reader.read(folder / name, kind);
        SCOPED_TRACE(std::string(reader.name) + ", " + name + ": " + c.what);
        EXPECT_NE(said.find(name), std::string::npos) << said;
        EXPECT_NE(said.find(where), std::string::npos) << said;
      }
    }
    folder.Write(name, sample);
  }
}

// A record number outside 1 to 1000, and a -1 before other records, are
// refused by each reader in its own words; the constant library, which
// stops at the record it wants, refuses them after it.
TEST_F(LibraryReadersTest, EveryReaderRefusesARecordNumberOutsideTheLibrarysRange) {
  const std::vector<Change> numbers = {
      {"record 1001", "", "1001,0,1,\"x\",\"\",\"\",0\r\n"},
      {"records after the end mark", "", "-1\r\n16,0,1,\"x\",\"\",\"\",0\r\n"},
  };
  for (const auto& [kind, name] : Samples()) {
    const std::string sample = folder.Read(name);
    for (const Change& c : numbers) {
      folder.Write(name, Changed(sample, c));
      for (const auto& reader : kReaders) {
        EXPECT_NE(reader.read(folder / name, kind).find(name), std::string::npos) << reader.name << ": " << c.what;
      }
    }
    folder.Write(name, sample);
  }
}

TEST_F(LibraryReadersTest, EveryReaderTakesTheSoundLayouts) {
  for (const auto& [kind, name] : Samples()) {
    const std::string sample = folder.Read(name);
    for (const Change& c : kSound) {
      folder.Write(name, Changed(sample, c));
      for (const auto& reader : kReaders)
        EXPECT_EQ(reader.read(folder / name, kind), "") << reader.name << ", " << name << ": " << c.what;
    }
    folder.Write(name, sample);
  }
}

// Every sample library opens and writes back byte for byte, and every
// reader takes it as written.
TEST_F(LibraryReadersTest, EverySampleLibraryReadsAndWritesBackTheSame) {
  const struct {
    const char* name;
    int16_t kind;
    bool subset;
  } samples[] = {{"Sample.MCN", library::kContact, false}, {"Sample.MRS", library::kResidue, false},
                 {"Calendar.SCN", library::kContact, true}, {"Calendar.SRS", library::kResidue, true},
                 {"work/Sample.SCN", library::kContact, true}, {"work/Sample.SRS", library::kResidue, true},
                 {"work/Dermal.SCN", library::kContact, true}};
  for (const auto& s : samples) {
    SCOPED_TRACE(s.name);
    library::LibraryTables t = ManagerTables(s.kind);
    files::ItemReader in;
    ASSERT_TRUE(in.Open(folder / s.name).ok());
    const library::LibraryReadOutcome read = library::ReadLibraryText(t, in, s.name, false);
    ASSERT_EQ(read.status, 0) << read.message;
    t.g_LibState = read.stateFound;
    t.g_NumCumDists = read.tables;
    EXPECT_EQ(library::EncodeLibraryFile(t, {1}, t.g_LibFileDoc), folder.Read(s.name));
    for (const auto& reader : kReaders) {
      const std::string who = reader.name;
      // The route import and the run load subsets only; the pre-check
      // refuses types 15 and 16, which the masters hold.
      if (!s.subset && (who == "varnel9 route import" || who == "sorv914 run check" ||
                        who == "shelvo9 append pre-check"))
        continue;
      // Record 1, which every sample has.
      if (who == "sorv914 constant library") {
        EXPECT_EQ(ConstantLibrary(folder / s.name, s.kind, 1), "");
        continue;
      }
      EXPECT_EQ(reader.read(folder / s.name, s.kind), "") << who;
    }
  }
}

}  // namespace
