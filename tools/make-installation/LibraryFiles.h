// The sample installation's library files: a contact and a residue master
// with every distribution type, the distribution files their type-6
// records name (one left missing on purpose), an old contact file in each
// older layout, an old cumulative distribution library, and the library
// manager's rich-text help and unit files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/LibraryTables.h"
#include "tools/make-installation/Output.h"

namespace installation {

inline constexpr const char* kContactMasterLibrary = "Sample.MCN";
inline constexpr const char* kResidueMasterLibrary = "Sample.MRS";
inline constexpr const char* kOldStartContactFile = "OldStart.CON";   ///< headed "START"
inline constexpr const char* kOldLibContactFile = "OldLib.CON";       ///< headed "CONTACTLIB"
/// An old cumulative distribution library of kSampleCumDistEntries entries.
inline constexpr const char* kCumDistLibraryFile = "Sample.CDL";
inline constexpr int kSampleCumDistEntries = 3;
/// Distribution files named by the masters' type-6 records.
inline constexpr const char* kContactDistributionFile = "Contact1.CDF";
inline constexpr const char* kResidueDistributionFile = "Residue1.RDF";
inline constexpr const char* kExposureDistributionFile = "Exposure1.EDF";
/// Named by a type-6 record of each master and not written.
inline constexpr const char* kMissingContactFile = "Missing.CDF";
inline constexpr const char* kMissingResidueFile = "Missing.RDF";
/// Records of each master: one of each type 0 to 16, then a second
/// cumulative table and the missing type-6 file.
inline constexpr int kSampleLibraryRecords = 19;

/// One record of a sample library; record numbers are positions from 1.
/// A type-7 record's p2 is its pair count (2 or 3), its table numbered in
/// order; its pairs are made up.
struct SampleRecord {
  int16_t type;
  float p1, p2, p3;
  const char* file;  // types 6 and 13
  const char* desc;
  const char* group;
  const char* source;
  const char* doc;
};

/// The records of each master: record r of type r - 1 (0 to 16), then a
/// second cumulative table and the missing type-6 file.
std::vector<SampleRecord> SampleRecords(int16_t kind);

/// A library of the kind (library::kContact, kResidue) and state
/// (kMaster, kSubset) holding the records, with the file documentation.
library::LibraryTables SampleLibrary(int16_t kind, int16_t state, const std::vector<SampleRecord>& records,
                                     const std::string& doc);

/// Writes the files above into the installation's folder.
void WriteLibraryFiles(Output& out);

/// The sample master library of the kind (library::kContact, kResidue),
/// written as `name` ("work/Sample.MRS").
void WriteMasterLibrary(Output& out, int16_t kind, const std::string& name);

/// A sample distribution file of twelve values (5.1, 10.2, ... 60.2) under
/// a title line and three header lines, written as `name` ("work/x.CDF").
void WriteSampleDistributionFile(Output& out, const std::string& name, const std::string& title);

}  // namespace installation
