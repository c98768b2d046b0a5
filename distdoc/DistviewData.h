// The documentation tool's data, kept for the whole run: the settings that
// the window and the documentation procedures share, what the window has
// designated for documentation, and the per-file counts of a documented
// list of distribution files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace distdoc {

/// What is documented, as the source option buttons choose it.
enum SourceKind : int16_t {
  kSingleRDF = 1,  ///< one residue distribution file
  kSingleCDF = 2,  ///< one contact distribution file
  kSingleEDF = 3,  ///< one exposure distribution file
  kRDFinR08 = 4,   ///< the residue distribution files of a residue file
  kRDFinRUD = 5,   ///< the residue distribution files of a treatment scenario file
  kCDFinRUD = 6,   ///< its contact distribution files
  kEDFinRUD = 7,   ///< its exposure distribution files
  kRDFinRS7 = 8,   ///< the residue distribution files of an older residue file
  kRDFinR98 = 9,   ///< the residue distribution files of an older survey's residue file
};

/// Single-file kinds, residue-file kinds and treatment-scenario kinds.
inline bool IsSingleFileKind(int16_t kind) { return kind >= kSingleRDF && kind <= kSingleEDF; }
inline bool IsResidueFileKind(int16_t kind) { return kind == kRDFinR08 || kind == kRDFinRS7 || kind == kRDFinR98; }
inline bool IsTreatmentFileKind(int16_t kind) { return kind >= kRDFinRUD && kind <= kEDFinRUD; }

/// Report destinations.
inline constexpr int16_t kToPrinter = 1;
inline constexpr int16_t kToScreen = 2;
inline constexpr int16_t kToDiskFile = 3;

/// The report file of the screen and the printer, in the program folder.
inline constexpr const char* kTempReportFile = "temprdf.fil";

/// The title of boxes that name no title of their own.
inline constexpr const char* kProgramTitle = "Distview";

/// Settings shared by the window and the documentation procedures.
struct DistviewSettings {
  /// The default data folder: initial folder of every dialog, put in front
  /// of file names that are not full paths.
  std::string g_DefaultPath;
  int16_t g_SourceKind = kSingleRDF;
  int16_t g_ReportDestination = kToScreen;
  std::string g_ReportFile = kTempReportFile;
  /// 1 while a documentation or distribution run is in progress.
  int16_t g_Busy = 0;
  std::string g_VersionText;
};

/// Distribution file names, positions from 1 (position 0 unused).  An
/// empty position names no file.
using FileList = std::vector<std::string>;

/// What the window has designated for documentation.
struct DocumentSource {
  std::string g_ProgramFolder;  ///< the current folder at start-up
  FileList g_FileList{""};
  int16_t g_FileCount = 0;
  /// The residue or treatment scenario file whose named files are
  /// documented; empty when a single file is.
  std::string g_SourceFile;
  std::string g_FileType = "RDF";  ///< "RDF", "CDF" or "EDF"
  std::string g_LastSingleFile;    ///< the name last chosen in a single-file dialog
};

/// The counts of each documented file, positions 1..n as in the file list
/// (position 0 unused); all 0 for a position that names no file.
struct DistributionFileCounts {
  std::vector<int32_t> TotalZ;     ///< declared zeros ("TOTALZ")
  std::vector<int32_t> TotalNZ;    ///< values without frequency (cumulative: rows)
  std::vector<int32_t> TotalLOD;   ///< declared residues at the limit of detection
  std::vector<float> LodRes;       ///< their value ("LODRES")
  std::vector<int16_t> TotalFreq;  ///< frequency-residue pairs
  std::vector<int16_t> NChemicals; ///< chemical-specific residues a row; 0: not cumulative

  /// Re-creates every array for positions 1..n, all 0.
  void Reset(int16_t n);
};

struct DistviewData {
  DistviewSettings settings;
  DocumentSource source;
};

/// The full name of a listed file: a full path as it stands, any other
/// name behind the default folder (with a separator when the folder lacks
/// one).
std::string FullFileName(const std::string& defaultPath, const std::string& name);

}  // namespace distdoc
