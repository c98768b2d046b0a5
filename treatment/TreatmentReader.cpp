#include "treatment/TreatmentReader.h"

#include <array>
#include <memory>
#include <optional>

#include "common/TreatmentBounds.h"
#include "library/LibraryFile.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ItemWriter.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "treatment/RudReader.h"
#include "treatment/SubsetLibraryImport.h"
#include "treatment/VarnelContext.h"

namespace treatment {
namespace {

// One embedded record in the library file's record layout: the type (the
// old fraction type -1 becomes the constant type 0) and its values, the
// description, empty group and source codes and no documentation.
void WriteTemporaryRecord(const TreatmentModel& m, const LibraryTable& t, int i, int& cumulative,
                          files::ItemWriter& out) {
  const int16_t type = t.Type[i];
  const auto& p = t.Param[i];
  out.Number(t.RecNo[i]).Number(static_cast<int16_t>(type < 0 ? 0 : type));
  auto params = [&](int n) {
    for (int k = 1; k <= n; ++k) out.Real(p[k]);
  };
  switch (type) {
    case -1: case 0: case 12: params(1); break;
    case 1: case 2: case 10: case 11: params(2); break;
    case 3: case 4: case 5: case 8: case 9: params(3); break;
    case 6: out.Text(t.FileName[i]); break;
    case 7: {
      // Each cumulative record gets a table of its own, numbered from 1.
      const double rounded = numtext::RoundHalfEven(p[1]);
      const int n = rounded >= 1 && rounded <= kMaxOldCumDists ? static_cast<int>(rounded) : 0;
      out.Number(++cumulative).Number(m.g_OldCumDistPairs[n]);
      for (int j = 1; j <= m.g_OldCumDistPairs[n]; ++j) out.Real(m.g_OldCumDistPct[n][j]).Real(m.g_OldCumDistAmt[n][j]);
      break;
    }
    case 13: out.Text(t.FileName[i]).Real(p[2]); break;
    default: break;
  }
  out.Text(t.Desc[i]).Text("").Text("").Number(int64_t{0}).EndLine();
}

bool WriteTemporaryLibrary(const TreatmentModel& m, int16_t kind, int16_t count, const std::string& path) {
  const LibraryTable& t = m.Library(kind);
  files::ItemWriter records;
  int cumulative = 0;
  for (int i = 1; i <= count && i <= t.Count; ++i) WriteTemporaryRecord(m, t, i, cumulative, records);
  files::AtomicFile file;
  files::Status written = file.Open(path);
  if (written.ok()) written = file.Write(library::KindLine(kind, library::kSubset) + "\r\n" + records.text());
  if (written.ok()) written = file.Commit();
  return written.ok();
}

// The records the library defines, by record number, from a quiet check of
// its records; none when it cannot be read.
std::optional<std::array<int16_t, kMaxLibRecords + 1>> DefinedRecords(int16_t kind, const std::string& path) {
  files::ItemReader in;
  if (!files::FileExists(path) || !in.Open(path).ok()) return std::nullopt;
  LibraryTable t;
  if (ReadLibraryRecords(t, kind, in, path, true).status != 0) return std::nullopt;
  return t.RowOfRec;
}

}  // namespace

std::string UndefinedNamedRecord(const TreatmentModel& m, const std::vector<NamedRecord>& named,
                                 const std::string& name, const std::string& folder) {
  static const char* const kRouteWords[kRoutes + 1] = {"", "inhalation", "dermal", "oral"};
  for (int r = 1; r <= kRoutes; ++r) {
    for (int16_t kind : {int16_t{1}, int16_t{2}}) {
      const std::string& library = kind == 1 ? m.g_ContactLibFile[r] : m.g_ResidueLibFile[r];
      const auto defined =
          DefinedRecords(kind, files::IsFullPath(library) ? library : files::WithFinalSeparator(folder) + library);
      if (!defined) continue;
      for (const NamedRecord& n : named) {
        if (n.route != r || n.kind != kind) continue;
        if (n.record >= 1 && n.record <= kMaxLibRecords && (*defined)[n.record] != 0) continue;
        return common::UndefinedRecordRefusal(name, kRouteWords[r], kind == 1 ? "contact" : "residue", n.record,
                                              n.line, "", library);
      }
    }
  }
  return "";
}

TreatmentReadOutcome ReadTreatmentText(TreatmentModel& m, EditorState& st, files::ItemReader in,
                                       const std::string& name, int16_t append) {
  return RudReader(m, st, std::move(in), name, append).Run();
}

std::string WriteTemporaryLibraries(TreatmentModel& m, std::string& projectFolder) {
  projectFolder = files::WithFinalSeparator(projectFolder);
  const int16_t r = m.g_OldFileRoute;
  if (r < 1 || r > kRoutes) return "";
  const std::string number = std::to_string(r);
  m.g_ContactLibFile[r] = projectFolder + "TempCon" + number + ".SCN";
  if (!WriteTemporaryLibrary(m, library::kContact, m.g_OldConLibCount, m.g_ContactLibFile[r]))
    return m.g_ContactLibFile[r];
  m.g_ResidueLibFile[r] = projectFolder + "TempRes" + number + ".SRS";
  if (!WriteTemporaryLibrary(m, library::kResidue, m.g_OldResLibCount, m.g_ResidueLibFile[r]))
    return m.g_ResidueLibFile[r];
  return "";
}

void ReadTreatmentFile(VarnelContext& cx, const std::string& name, int16_t append, int16_t& status) {
  files::ItemReader in;
  if (!files::FileExists(name) || !in.Open(name).ok()) {
    cx.host.MsgBox("Can't find file " + name, ui::vbOKOnly, "Warning");
    status = 1;
    return;
  }
  // Read into a copy: an append that is refused leaves the scenario as it
  // was.  The model is large, so the copy lives on the heap.
  auto model = std::make_unique<TreatmentModel>(cx.model);
  EditorState state = cx.state;
  const TreatmentReadOutcome outcome = ReadTreatmentText(*model, state, std::move(in), name, append);
  for (const TreatmentNotice& n : outcome.notices) cx.host.MsgBox(n.text, n.style, n.title);
  int16_t result = outcome.status;
  // A record a route names that its library lacks: the windows cannot show
  // or keep it, and the run would refuse the file.
  if (result == 0 && append == 0) {
    const size_t end = name.find_last_of(":\\/");
    const std::string refusal =
        UndefinedNamedRecord(*model, outcome.named, name, end == std::string::npos ? "" : name.substr(0, end + 1));
    if (!refusal.empty()) {
      cx.host.MsgBox(refusal, ui::vbOKOnly, "Warning");
      result = 1;
    }
  }
  if (result == 0 && outcome.temporaryLibrariesDue) {
    const std::string failed = WriteTemporaryLibraries(*model, cx.lib().g_ProjectFolder);
    if (!failed.empty()) {
      cx.host.MsgBox("The temporary library file " + failed + " could not be written.", ui::vbOKOnly, "Warning");
      result = 1;
    }
  }
  if (result == 0 || append == 0) {
    cx.model = std::move(*model);
    cx.state = std::move(state);
  }
  if (result != 0) status = result;
}

}  // namespace treatment
