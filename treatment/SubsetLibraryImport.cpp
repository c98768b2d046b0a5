/*
 * Turns the text of a subset library into a LibraryTable and the table into grid rows. A load
 * reads the file twice through RecordPass: the checking pass counts rows and finds duplicate
 * numbers, the table is sized from what it found, and the loading pass stores the values.
 * ImportLibrary does this in a separate table and moves it into the model once both passes
 * succeed. The passes hand back their results through g_NumCumDists and g_LastLibRecordRead, which
 * each new pass resets. Status travels by reference and is written on failure, so callers start it
 * at 0.
 */
#include "treatment/SubsetLibraryImport.h"

#include <algorithm>

#include "common/LibraryCheck.h"
#include "library/LibraryTables.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"
#include "platform/ui/Constants.h"
#include "treatment/VarnelContext.h"

namespace treatment {
namespace {

constexpr int16_t kContactKind = 1;
constexpr int16_t kResidueKind = 2;
// The refusal message in Record spells this limit out as 14, so the two have to change together.
constexpr int16_t kMaxImportType = 14;

// The texts of one kind of library.
struct KindTexts {
  const char* extension;
  const char* master;
  const char* subset;
  const char* lower;        // "contact"
  const char* upper;        // "CONTACT"
  const char* capital;      // "Contact"
  const char* libraryName;  // "Contact Function Library"
  const char* validTail;    // what follows the name where a file is called invalid
  const char* masterText;
  const char* noRecords;
};

const KindTexts kContactTexts{
    "SCN", "CONTACTMASTER", "CONTACTSUBSET", "contact", "CONTACT", "Contact", "Contact Function Library", " file",
    " is a Master Contact Function Library file. You cannot import master contact files into an RUD file because "
    "library files are subject to further editing in the RUD file editor. Master files should only be edited in the "
    "Library Manager module of Sorvane. Use the Library Manager to create a subset library file from the master "
    "file.",
    " It has no contact distributions."};
const KindTexts kResidueTexts{
    "SRS", "RESIDUEMASTER", "RESIDUESUBSET", "residue", "RESIDUE", "Residue", "Residue Function Library", "",
    " is a Master Residue Function Library file. You cannot import master residue files into an RUD file because "
    "library files are subject to further editing in the RUD file editor. Master files should only be edited in the "
    "Library Manager module of Sorvane. Use the Library Manager to create a subset library file from the master "
    "file.",
    " It has no residue distributions."};

// Any kind other than 2 gets the contact texts; there is no error for an unknown kind.
const KindTexts& TextsOf(int16_t kind) { return kind == kResidueKind ? kResidueTexts : kContactTexts; }

std::string ErrorTitle(const KindTexts& x) { return std::string(x.upper) + " LIBRARY File Error"; }

// Number of parameter items a record of the type carries (types 6, 7 and
// 13 have their own items).
int ParamCount(int16_t type) {
  switch (type) {
    case 0: case 12: return 1;
    case 1: case 2: case 10: case 11: return 2;
    case 3: case 4: case 5: case 8: case 9: case 14: return 3;
    default: return 0;
  }
}

// Trims outside the quotes first, then takes at most one quote from each end, so blanks inside the
// quotes stay. A text that is a single quote mark becomes empty at the first step, which is why
// the second tests for empty again.
std::string Description(const std::string& item) {
  std::string s = strings::Trim(item);
  if (!s.empty() && s.front() == '"') s.erase(0, 1);
  if (!s.empty() && s.back() == '"') s.pop_back();
  return s;
}

// One pass over one file. The row marks, the end flag and the outcome build up in the object, so
// it serves a single Run. It keeps references to the table, the reader and the name, which must
// outlive it.
class RecordPass {
 public:
  RecordPass(LibraryTable& t, int16_t kind, files::ItemReader& in, const std::string& name, bool check)
      : t_(t), x_(TextsOf(kind)), in_(in), name_(name), check_(check) {}

  LibraryPassOutcome Run() {
    // FindKeyword has already put the status and message into the outcome when it returns false.
    if (!FindKeyword()) return out_;
    // Judged whole before a record is counted or stored: a damaged
    // library is refused, never shown with records missing.
    const common::LibraryFault fault = common::CheckLibraryRecords(in_, library::kSubset);
    if (fault.found()) {
      Refuse(std::string(x_.capital) + " file " + name_ + common::LibraryFaultText(fault) + "  " + x_.capital +
                 " library was not completely loaded.",
             std::string(x_.capital) + " Function File", ui::vbCritical);
      return out_;
    }
    // Counted in a local and copied to the table after the loop, so a record refused half-way
    // leaves the table's count alone. MaxRec and RowOfRec have no such protection: Record changes
    // them as it goes.
    int16_t rows = 0;
    // The end mark or the plain end of the file finishes the loop normally; a false from Record
    // means the refusal is already in the outcome.
    while (!in_.AtEnd() && !ended_)
      if (!Record(rows)) return out_;
    out_.lastRecordRead = last_;
    t_.Count = rows;
    if (rows == 0) Refuse(NotValid() + x_.noRecords, "Warning", ui::vbOKOnly);
    return out_;
  }

 private:
  // Skips lines until one equals a keyword in full, in upper or lower case. Whichever of the two
  // keywords comes first decides, and on success the reader stands at the line after it.
  bool FindKeyword() {
    while (!in_.AtEnd()) {
      const std::string line = strings::UpperCase(in_.ReadLine());
      if (line == x_.master) {
        // Set by hand because Refuse would give status 1. LoadLibrarySide adds its own warning to
        // every 1, but to a 2 only when asked.
        out_.status = 2;
        out_.message = name_ + x_.masterText;
        out_.title = "Warning: Master Library File";
        out_.style = ui::vbInformation;
        return false;
      }
      if (line == x_.subset) return true;
    }
    return Refuse(NotValid(), "Warning", ui::vbOKOnly);
  }

  std::string NotValid() const { return name_ + " is not a valid " + x_.libraryName + x_.validTail + "."; }

  // Returns false in every case so that a caller can record the refusal and leave in one
  // statement.
  bool Refuse(const std::string& message, const std::string& title, int style) {
    out_.status = 1;
    out_.message = message;
    out_.title = title;
    out_.style = style;
    return false;
  }

  bool Invalid(const std::string& what) {
    return Refuse(std::string(x_.capital) + " file " + name_ + " is invalid. " + what + "  " + x_.capital +
                      " library was not completely loaded.",
                  std::string(x_.capital) + " Function File", ui::vbCritical);
  }
  // A record that does not follow the layout: the last valid record number.
  bool LastValid(int n) { return Invalid("Last valid Function index number was" + std::to_string(n)); }
  bool Cut() { return LastValid(current_); }

  // Reads one record. True means it was read whole or the end mark was met; false means the
  // outcome already carries the refusal.
  bool Record(int16_t& rows) {
    const int16_t n = in_.ReadInteger();
    if (!in_.ok()) return LastValid(last_);
    // The assignment is also the return value: Run sees true, then stops on ended_ without a row
    // having been counted.
    if (common::IsLibraryEndMark(n, in_)) return ended_ = true;
    if (n == 0) return Invalid("Index number must be between 1 and" + std::to_string(kMaxLibRecords) + ". ");
    // The number is used as an index into RowOfRec below, so it must be proved in range first.
    // Zero was taken above because it has a message of its own.
    if (n < 0 || n > kMaxLibRecords) return LastValid(n);
    current_ = n;
    t_.MaxRec = std::max(t_.MaxRec, n);
    // Rows count from 1, which leaves 0 in RowOfRec free to mean that a number is not used.
    const int16_t r = ++rows;
    if (check_) {
      // With records 5, 9, 5 the first two set RowOfRec[5] to 1 and RowOfRec[9] to 2; the third
      // finds the 1 and is refused. The loading pass cannot make this test, since the same numbers
      // may still be marked from the checking pass.
      if (t_.RowOfRec[n] != 0) return Invalid("Index #" + std::to_string(n) + " is used more than once in this file.");
    } else {
      // Row r needs r + 1 elements because element 0 is not used for a record: row 3 fits when the
      // size is at least 4.
      if (r >= static_cast<int>(t_.RecNo.size())) return Cut();  // more rows than the checking pass counted
      t_.RecNo[r] = n;
    }
    t_.RowOfRec[n] = r;
    const int16_t type = in_.ReadInteger();
    if (!in_.ok()) return Cut();
    if (type < 0 || type > kMaxImportType)
      return Invalid("Distribution type for index number" + std::to_string(n) + " must be between 0 and 14.");
    // Starts at zero so that parameters the type does not carry are stored as 0; the grid relies
    // on this when it tests the third one.
    std::array<float, kMaxParams + 1> p{};
    std::string file;
    if (!Items(type, p, file)) return false;
    const std::string desc = Description(in_.ReadItem());
    // Neither code is stored, but both must be read to bring the reader to the line count.
    in_.ReadItem();  // group code
    in_.ReadItem();  // source code
    // Number of text lines that follow the record and are passed over. Zero or less skips nothing,
    // and the test of ok() ends the loop early when a large count runs past the end of the file.
    const int16_t lines = in_.ReadInteger();
    for (int i = 1; i <= lines && in_.ok(); ++i) in_.ReadLine();
    // One test covers every read since the description, so ok() has to stay false once a read has
    // failed.
    if (!in_.ok()) return Cut();
    // Stored after the last item was read, so a record cut short leaves no type, parameters or
    // description in its row.
    if (!check_) {
      t_.Type[r] = type;
      t_.Param[r] = p;
      t_.FileName[r] = file;
      t_.Desc[r] = desc;
    }
    last_ = n;
    return true;
  }

  // Reads the items that depend on the type, in file order. Both passes must consume exactly the
  // same items, or the description and line count after them would be read from the wrong place.
  bool Items(int16_t type, std::array<float, kMaxParams + 1>& p, std::string& file) {
    if (type == 6) {
      file = in_.ReadItem();
    } else if (type == 13) {
      file = in_.ReadItem();
      // Goes to p[2], not p[1], because the grid shows the file name in the column of the first
      // parameter and p[2] in the next one.
      p[2] = in_.ReadSingle();
    } else if (type == 7) {
      p[1] = in_.ReadSingle();
      p[2] = in_.ReadSingle();
      // Tested before the two numbers are used, since one becomes an array index and the other a
      // loop bound.
      if (!in_.ok()) return Cut();
      // The numbers are read as floats and rounded with halves going to the even neighbour: 2.5
      // gives 2 and 3.5 gives 4. They stay doubles until the range test, as converting an
      // oversized value to int would be undefined.
      const double table = numtext::RoundHalfEven(p[1]);
      const double pairs = numtext::RoundHalfEven(p[2]);
      if (table < 1 || table > library::kMaxCumTables || pairs < 0 || pairs > kMaxCumPairs) return Cut();
      const int t = static_cast<int>(table);
      // Keeps the highest table number, not how many there are: tables 1 and 4 give 4, so that
      // sizing makes room for index 4.
      out_.numCumDists = std::max<int16_t>(out_.numCumDists, static_cast<int16_t>(t));
      for (int k = 1; k <= static_cast<int>(pairs); ++k) {
        const float pct = in_.ReadSingle();
        const float amt = in_.ReadSingle();
        // The pair has been read by now, which moves the reader on in both passes. It is stored in
        // the loading pass alone, and only when the table was sized for this number.
        if (check_ || t >= static_cast<int>(t_.CumPct.size())) continue;
        t_.CumPct[t][k] = pct;
        t_.CumAmt[t][k] = amt;
      }
    } else {
      for (int k = 1; k <= ParamCount(type); ++k) p[k] = in_.ReadSingle();
    }
    return in_.ok() || Cut();
  }

  LibraryTable& t_;
  const KindTexts& x_;
  files::ItemReader& in_;
  const std::string& name_;
  bool check_;
  int16_t last_ = 0;     // the last record read whole
  int16_t current_ = 0;  // the record being read
  bool ended_ = false;   // the end mark was read
  LibraryPassOutcome out_;
};

}  // namespace

LibraryPassOutcome ReadLibraryRecords(LibraryTable& t, int16_t kind, files::ItemReader& in, const std::string& name,
                                      bool check) {
  // A fresh object for each call, so no row count or end flag carries over from the checking pass
  // to the loading pass.
  return RecordPass(t, kind, in, name, check).Run();
}

namespace {

// One pass of the reader into the table `t`, the kind's own or one of the
// caller's; the kind's grid is left to the caller.
void ReadLibraryFileInto(VarnelContext& cx, int16_t kind, LibraryTable& t, std::string& name, bool check,
                         std::string& folder, int16_t& status) {
  const KindTexts& x = TextsOf(kind);
  // A reference to the shared folder: the separator added to it below stays there for later users.
  std::string& project = cx.lib().g_ProjectFolder;
  // Both results are reset before any way out, so a file refused for its extension or given up by
  // the user does not leave the numbers of an earlier library.
  cx.model.g_LastLibRecordRead = 0;
  cx.lib().g_NumCumDists = 0;
  if (!files::HasExtension(name, x.extension)) {
    cx.host.MsgBox(std::string("The ") + x.lower + " library file '" + name +
                       "' referenced in the current RUD file does not have the extension '" + x.extension +
                       "' and is therefore invalid.",
                   ui::vbInformation, ErrorTitle(x));
    status = 2;
    return;
  }
  std::string file;
  // Each turn splits the name again and looks for the file. It ends when the file exists, or with
  // status 2 when the user says no or leaves the path blank; otherwise the answer becomes part of
  // the name and is tried in turn.
  while (true) {
    const size_t last = name.find_last_of(":\\/");
    bool valid = true;
    // A bare name belongs to the project folder. The folder itself is not tested here, so if it is
    // missing the user is told that the file was not found.
    if (last == std::string::npos) {
      project = files::WithFinalSeparator(project);
      folder = project;
      file = name;
    } else {
      folder = name.substr(0, last + 1);
      file = name.substr(last + 1);
      // Tested by asking for the folder: the current folder is left alone.
      valid = files::FolderExists(folder);
    }
    // Residue files get a second chance before the user is asked: the folder last entered, or the
    // current folder when none is remembered. Contact files go straight to the question.
    if (!valid && kind == kResidueKind) {
      const std::string& remembered = cx.state.g_LastLibraryPath;
      const std::string tried = files::WithFinalSeparator(remembered.empty() ? files::CurrentFolder() : remembered);
      if (files::FileExists(tried + file)) {
        folder = tried;
        name = folder + file;
        valid = true;
      }
    }
    if (valid && files::FileExists(folder + file)) break;
    const std::string question =
        valid ? "Can't find " + std::string(x.lower) + " library file '" + file + "' in the designated path (" +
                    folder + "). Do you want to try another path?"
              : "Path '" + folder + "' used with " + x.lower + " library file '" + file +
                    "' specified in the current RUD file is not a valid path. Do you want to try another path?";
    if (cx.host.MsgBox(question, ui::vbYesNo | ui::vbQuestion, ErrorTitle(x)) != ui::vbYes) {
      status = 2;
      return;
    }
    std::string answer = strings::Trim(cx.host.InputName(
        "Enter complete path (e.g., d:\\path1\\path2) for " + std::string(x.lower) + " library file '" + file +
            "' or leave blank to cancel the current RUD file. ",
        std::string("Enter ") + x.capital + " Library File Path", cx.state.g_LastLibraryPath));
    if (answer.empty()) {
      status = 2;
      return;
    }
    answer = files::WithFinalSeparator(answer);
    // An answer that is not a full path is taken from the root, so libs/ becomes /libs/.
    if (!files::IsFullPath(answer)) answer = "/" + answer;
    name = answer + file;
    // Offered as the default in the next prompt, and searched for residue files whose own folder
    // does not exist.
    cx.state.g_LastLibraryPath = answer;
  }
  files::ItemReader in;
  LibraryPassOutcome outcome;
  if (in.Open(folder + file).ok()) {
    outcome = ReadLibraryRecords(t, kind, in, name, check);
  } else {
    outcome.status = 1;
    outcome.message = name + " is not a valid " + x.libraryName + x.validTail + ".";
    outcome.title = "Warning";
  }
  // Copied out on failure as well. ReadBothPasses takes the table count for sizing from here.
  cx.model.g_LastLibRecordRead = outcome.lastRecordRead;
  cx.lib().g_NumCumDists = outcome.numCumDists;
  if (outcome.status != 0) {
    cx.host.MsgBox(outcome.message, outcome.style, outcome.title);
    status = outcome.status;
  }
}

// Both passes over `name` into `read`, which holds no library yet.
int16_t ReadBothPasses(VarnelContext& cx, int16_t kind, std::string& name, LibraryTable& read) {
  int16_t status = 0;
  std::string folder;
  // This pass may ask the user for a folder and writes the answer into the name, so the second
  // pass finds the file without asking again.
  ReadLibraryFileInto(cx, kind, read, name, true, folder, status);
  if (status != 0) return status;
  // Must stand between the passes: the loading pass writes into the rows made here, and its own
  // start resets g_NumCumDists to 0.
  read.Size(read.Count, cx.lib().g_NumCumDists);
  ReadLibraryFileInto(cx, kind, read, name, false, folder, status);
  return status;
}

}  // namespace

void ReadSubsetLibraryFile(VarnelContext& cx, int16_t kind, std::string& name, int16_t check, std::string& folder,
                           int16_t& status) {
  // Works on the model's own table, unlike ImportLibrary. Clearing the grid also sets the count to
  // 0, so a caller that runs both passes itself must size the table before asking for the loading
  // pass.
  LibraryTable& t = cx.model.Library(kind);
  if (t.Count != 0) ClearLibraryGrids(cx, kind);
  ReadLibraryFileInto(cx, kind, t, name, check != 0, folder, status);
}

void ReadContactLibraryFile(VarnelContext& cx, std::string& name, int16_t check, std::string& folder,
                            int16_t& status) {
  ReadSubsetLibraryFile(cx, kContactKind, name, check, folder, status);
}

void ReadResidueLibraryFile(VarnelContext& cx, std::string& name, int16_t check, std::string& folder,
                            int16_t& status) {
  ReadSubsetLibraryFile(cx, kResidueKind, name, check, folder, status);
}

int16_t ImportLibrary(VarnelContext& cx, int16_t kind, std::string& name, bool freshMaxRec, OnFailure failure) {
  LibraryTable& t = cx.model.Library(kind);
  // The library goes away from the window now unless a failure is to
  // leave it there.
  if (failure == OnFailure::kNoLibrary && t.Count != 0) ClearLibraryGrids(cx, kind);
  // Read beside the table: a read that stops part-way has found record
  // numbers that the table must not take for its own.
  LibraryTable read;
  // The passes raise this number but never lower it. With 40 in the table and 25 the highest in
  // the file, the result is 40, or 25 when started afresh.
  read.MaxRec = freshMaxRec ? 0 : t.MaxRec;
  const int16_t status = ReadBothPasses(cx, kind, name, read);
  if (status == 0) {
    // Has to come before the move: clearing the grid sets the table's count to 0, which would
    // otherwise wipe the count of the library just read.
    if (t.Count != 0) ClearLibraryGrids(cx, kind);
    t = std::move(read);
  } else if (failure == OnFailure::kNoLibrary) {
    t.Forget();
  }
  return status;
}

void CheckLibraryOnly(VarnelContext& cx, int16_t kind, std::string& name) {
  LibraryTable& t = cx.model.Library(kind);
  if (t.Count != 0) ClearLibraryGrids(cx, kind);
  // Takes the records and is thrown away; the pass is run for its messages and for the folder the
  // user may enter into the name.
  LibraryTable read;
  int16_t status = 0;
  std::string folder;
  ReadLibraryFileInto(cx, kind, read, name, true, folder, status);
  t.Forget();
}

void FillLibraryGrid(VarnelContext& cx, int16_t kind) {
  const LibraryTable& t = cx.model.Library(kind);
  ui::FlexGrid& grid = cx.contact.LibraryGrid(kind);
  grid.SetVisible(false);
  // Row 0 is not a record row, so record i of the table stands in grid row i.
  grid.SetRows(t.Count + 1);
  for (int i = 1; i <= t.Count; ++i) {
    const int16_t type = t.Type[i];
    // Leaves the row blank but in place, so later records keep their row numbers.
    if (type < 0) continue;
    const auto& p = t.Param[i];
    grid.SetTextMatrix(i, 0, std::to_string(t.RecNo[i]));
    if (!t.Desc[i].empty()) grid.SetTextMatrix(i, 1, t.Desc[i]);
    grid.SetTextMatrix(i, 2, std::to_string(type));
    grid.SetTextMatrix(i, 3, type == 6 || type == 13 ? t.FileName[i] : numtext::PlainText(p[1]));
    if (type != 0 && type != 6 && type != 12) grid.SetTextMatrix(i, 4, numtext::PlainText(p[2]));
    // Types whose third parameter is shown only when above 0. A contact record of type 10 reads
    // two parameters, so p[3] is 0 and column 5 stays empty. Types 3 to 5 show it even when 0, and
    // so does type 14 for residue, but not for contact.
    const bool optionalThird = kind == kContactKind ? type >= 8 && type <= 14 : type == 8 || type == 9;
    if ((type >= 3 && type <= 5) || (kind == kResidueKind && type == 14) || (optionalThird && p[3] > 0))
      grid.SetTextMatrix(i, 5, numtext::PlainText(p[3]));
  }
  // Without records there is no row 1 to scroll to.
  if (grid.Rows() >= 2) {
    grid.SetTopRow(1);
    grid.SetLeftCol(0);
  }
  grid.SetVisible(true);
}

void FillContactLibraryGrid(VarnelContext& cx) { FillLibraryGrid(cx, kContactKind); }
void FillResidueLibraryGrid(VarnelContext& cx) { FillLibraryGrid(cx, kResidueKind); }

void ClearLibraryGrids(VarnelContext& cx, int16_t mode) {
  for (int16_t kind : {kContactKind, kResidueKind}) {
    if (mode != 0 && mode != kind) continue;
    ui::FlexGrid& grid = cx.contact.LibraryGrid(kind);
    cx.contact.LibraryLabel(kind).SetCaption("");
    grid.SetVisible(false);
    // The texts are emptied while the rows still exist; row 0 is left as it is.
    for (int row = 1; row < grid.Rows(); ++row)
      for (int col = 0; col <= 5; ++col) grid.SetTextMatrix(row, col, "");
    // Only the count is reset. MaxRec stays, and ImportLibrary reads it after this call; dropping
    // the rest is left to Forget.
    cx.model.Library(kind).Count = 0;
    grid.SetRows(1);
    grid.SetVisible(true);
  }
}

namespace {

void ReloadAfterEdit(VarnelContext& cx, int16_t kind) {
  const int16_t route = cx.state.g_CurrentRoute;
  // Guards the array index below as well as the case of no current route.
  if (route < 1 || route > kRoutes) return;
  // A reference into the model, so a new folder entered during the reload is kept as the route's
  // file name.
  std::string& name = kind == kResidueKind ? cx.model.g_ResidueLibFile[route] : cx.model.g_ContactLibFile[route];
  if (name.empty()) return;
  // The residue twin warns of a refused library too.  The route names the
  // file just saved: a failure leaves it no library, not the one from
  // before the edit.
  LoadLibrarySide(cx, kind, name, kind == kResidueKind, OnFailure::kNoLibrary);
}

}  // namespace

bool LoadLibrarySide(VarnelContext& cx, int16_t kind, std::string& name, bool warnRefused, OnFailure failure) {
  ui::Screen& screen = cx.host.screen();
  // The pointer found here is put back before the warning is shown, whatever the import returned.
  const int16_t pointer = screen.MousePointer();
  screen.SetMousePointer(ui::vbHourglass);
  const int16_t status = ImportLibrary(cx, kind, name, false, failure);
  screen.SetMousePointer(pointer);
  if (status == 1 || (status == 2 && warnRefused))
    cx.host.MsgBox("File " + name + " is not a valid " + std::string(TextsOf(kind).libraryName) +
                       " file. Try another file name.",
                   ui::vbExclamation, "Warning");
  // Grid and label need no work here: ImportLibrary has already cleared or kept them as the
  // failure choice says.
  if (status != 0) return false;
  FillLibraryGrid(cx, kind);
  // Set after the import because clearing the grid empties the label, and because the import may
  // have changed the folder in the name.
  cx.contact.LibraryLabel(kind).SetCaption(name);
  return true;
}

void ReloadContactLibraryAfterEdit(VarnelContext& cx) { ReloadAfterEdit(cx, kContactKind); }
void ReloadResidueLibraryAfterEdit(VarnelContext& cx) { ReloadAfterEdit(cx, kResidueKind); }

}  // namespace treatment
