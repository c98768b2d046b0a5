/*
 * Loads a residue file into flat tables and prints them, together with the RDL list, as a text
 * summary in fixed columns. SummaryReader goes through the file from front to back: header, RDL
 * entries, comment and number of pairs, then each commodity with its food forms. SummaryWriter
 * later builds the text from the state and tables so filled. Both number the food forms in one run
 * across all commodities, so a commodity's forms are found by counting through those of the rows
 * before it. A refusal ends the reading with a message, and the tables may then be partly filled.
 */
#include "calendar/loading/DietaryResidueSummary.h"

#include <algorithm>
#include <optional>

#include "calendar/inputs/InputMessage.h"
#include "common/AlignNumberText.h"
#include "common/RdlListing.h"
#include "common/ResidueFileLayout.h"
#include "platform/files/ItemReader.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

// Tables are indexed from 1 up to `highest`, so one more entry is needed for the unused element 0:
// a highest index of 5 gives 6 entries. Zero or a negative value still gives one entry.
size_t Entries(int16_t highest) { return static_cast<size_t>(std::max<int16_t>(highest, 0)) + 1; }

// ------------------------------------------------------------------ reading

class SummaryReader {
 public:
  SummaryReader(const SupportSettings& support, const std::string& path, DietaryResidueState& state,
                LookupTables& lookup, ResidueSummaryTables& tables)
      : support_(support), path_(path), state_(state), lookup_(lookup), t_(tables) {}

  // Returns a message when the file is refused and nullopt when it was read. The steps follow the
  // order of the file, since each read goes on where the last one stopped.
  std::optional<InputMessage> Run(int16_t& rowCount) {
    if (files::Status opened = in_.Open(path_); !opened.ok()) return UnopenedResidueFile(path_, opened);
    // Copied before the first read, so that the bounds check further down gets a reader still at
    // the start of the file while in_ has moved on.
    const files::ItemReader whole = in_;
    common::ResidueFileHeader header;
    common::ReadResidueFileStart(in_, header);
    state_.g_ChemicalName = header.chemicalName;
    const std::string version = CalendarVersionText(header.versionToken);
    // The make code may stand anywhere in the version text. This comes before the bounds check, so
    // a file of another version gets the version message and not one about its values.
    if (version.find(support_.g_MakeCode) == std::string::npos) {
      return InputMessage{"This residue file (" + path_ + ") was created before the RAC and Foodform list was "
                          "completed for VIVU version " + support_.g_MakeCode +
                              " and cannot be used here. Please open this file in the Pelq residiue file editor and "
                              "resave, after checking for new RACs and FoodForms.  Can't continue." +
                              OtherSurveySentence(header.versionToken),
                          ui::vbInformation, "Opening Residue File"};
    }
    if (std::optional<InputMessage> refused = OutOfBoundsResidueFile(path_, whole)) return refused;
    common::ReadResidueFileHeaderRest(in_, header, common::NoelLine::kAlways);
    // Cleared because a file whose version text lacks "MC" has its RDL section skipped; counts
    // left from an earlier file would otherwise choose the wrong layout.
    state_.g_NRDLs = 0;
    state_.g_RDLCount = 0;
    if (version.find("MC") != std::string::npos) {
      state_.g_RDLCount = in_.ReadInteger();
      InputMessage refused;
      // When the count itself could not be read, the entries are skipped and the test after the
      // comment reports the damage.
      if (in_.ok() && !ReadRdlEntries(in_, state_.g_RDLCount, state_, refused)) return refused;
    }
    std::string comment;
    state_.g_NRDLPairs = common::ReadCommentAndMarker(in_, comment);
    if (!in_.ok()) return DamagedResidueFile(path_, in_);
    // The number of pairs sizes the second dimension of the pointer and ratio tables and selects
    // the print columns, so it has to be in range before Dimension uses it.
    if (state_.g_NRDLPairs < 0 || state_.g_NRDLPairs > kMostRdlPairs) {
      return InputMessage{"The residue file " + path_ + " gives" + numtext::LeadingBlankText(state_.g_NRDLPairs) +
                              " RDL pointers per row; a residue file has 0 to 5. Can't use this residue file.",
                          ui::vbInformation, "Reading Residue File"};
    }
    Dimension();
    // Without RDLs the rows are read with no pairs, whatever number the file gives; the pair
    // columns of the tables are then left unfilled.
    const int pairs = state_.g_RDLCount != 0 ? state_.g_NRDLPairs : 0;
    int16_t r = 0;
    int16_t f = 0;
    while (!in_.AtEnd()) {
      const int16_t index = in_.ReadInteger();
      if (!in_.ok()) return DamagedResidueFile(path_, in_);
      // An index of 0 is passed over and does not count as a row.
      if (index == 0) continue;
      // Checked before Row stores anything, because the tables end at element g_HighRACIndex.
      if (++r > support_.g_HighRACIndex) return TooManyRows();
      // f goes along by reference and is not reset, so the food forms of the next commodity follow
      // directly on those of this one.
      if (std::optional<InputMessage> refused = Row(r, index, pairs, f)) return refused;
    }
    rowCount = r;
    if (r == 0) {
      return InputMessage{"File " + path_ + " has no foods or foodforms with residue values. No analysis can be "
                          "performed.",
                          ui::vbCritical, "Empty Residue File"};
    }
    return std::nullopt;
  }

 private:
  // Gives every table its full size for this installation's lists and clears it, so nothing of an
  // earlier file remains. The food form code list in lookup_ is cleared with them.
  void Dimension() {
    const size_t rows = Entries(support_.g_HighRACIndex);
    const size_t forms = Entries(support_.g_NRACFF);
    const int32_t pairs = state_.g_NRDLPairs;
    t_.index.assign(rows, 0);
    t_.code.assign(rows, "");
    t_.cropGroup.assign(rows, "");
    t_.name.assign(rows, "");
    t_.comment.assign(rows, "");
    t_.residue.assign(rows, 0);
    t_.adj1.assign(rows, 0);
    t_.adj2.assign(rows, 0);
    t_.foodforms.assign(rows, 0);
    t_.pointer.Dim({{0, static_cast<int32_t>(rows) - 1}, {0, pairs}});
    t_.ratio.Dim({{0, static_cast<int32_t>(rows) - 1}, {0, pairs}});
    t_.ffCode.assign(forms, 0);
    t_.ffDescription.assign(forms, "");
    t_.ffComment.assign(forms, "");
    t_.ffResidue.assign(forms, 0);
    t_.ffAdj1.assign(forms, 0);
    t_.ffAdj2.assign(forms, 0);
    t_.ffPointer.Dim({{0, static_cast<int32_t>(forms) - 1}, {0, pairs}});
    t_.ffRatio.Dim({{0, static_cast<int32_t>(forms) - 1}, {0, pairs}});
    lookup_.g_RACFFCode.assign(forms, 0);
  }

  // Reads the rest of a commodity whose index the caller has already taken, then its food forms.
  // On return f is the number of the last food form stored.
  std::optional<InputMessage> Row(int16_t r, int16_t index, int pairs, int16_t& f) {
    common::CommodityResidueRow row;
    common::ReadCommodityRowRest(in_, pairs, row);
    if (!in_.ok()) return DamagedResidueFile(path_, in_);
    const size_t i = static_cast<size_t>(r);
    t_.index[i] = index;
    std::string code = strings::Trim(row.code);
    // A seven-character code gets a leading zero to make eight: "1234567" becomes "01234567".
    // Codes of other lengths are kept as they are after trimming.
    if (code.size() == 7) code = "0" + code;
    t_.code[i] = code;
    t_.cropGroup[i] = row.cropGroup;
    t_.name[i] = row.name;
    t_.comment[i] = row.comment;
    t_.residue[i] = row.residue;
    t_.adj1[i] = row.adj1;
    t_.adj2[i] = row.adj2;
    t_.foodforms[i] = row.nFoodforms;
    // Pairs are numbered from 1 in the row as well as in the tables, so column 0 stays unused.
    for (int k = 1; k <= pairs; ++k) {
      t_.pointer(r, k) = row.pointers[static_cast<size_t>(k)];
      t_.ratio(r, k) = row.ratios[static_cast<size_t>(k)];
    }
    for (int n = 1; n <= row.nFoodforms; ++n) {
      // The limit applies to the food forms of all commodities together, not to those of one, and
      // is tested before f is used as an index.
      if (++f > support_.g_NRACFF) return TooManyRows();
      common::FoodformResidueRow ff;
      common::ReadFoodformRow(in_, pairs, ff);
      if (!in_.ok()) return DamagedResidueFile(path_, in_);
      const size_t j = static_cast<size_t>(f);
      lookup_.g_RACFFCode[j] = ff.code;
      t_.ffCode[j] = ff.code;
      t_.ffDescription[j] = ff.description;
      t_.ffComment[j] = ff.comment;
      t_.ffResidue[j] = ff.residue;
      t_.ffAdj1[j] = ff.adj1;
      t_.ffAdj2[j] = ff.adj2;
      for (int k = 1; k <= pairs; ++k) {
        t_.ffPointer(f, k) = ff.pointers[static_cast<size_t>(k)];
        t_.ffRatio(f, k) = ff.ratios[static_cast<size_t>(k)];
      }
    }
    return std::nullopt;
  }

  InputMessage TooManyRows() const {
    return {"The residue file " + path_ + " holds more commodities or food forms than this installation's lists (" +
                numtext::ShortText(support_.g_HighRACIndex) + " and " + numtext::ShortText(support_.g_NRACFF) +
                "). Can't use this residue file.",
            ui::vbInformation, "Reading Residue File"};
  }

  const SupportSettings& support_;
  // A reference, like the members around it, so the path must outlive the reader; the one use here
  // is a temporary that ends with its call.
  const std::string& path_;
  DietaryResidueState& state_;
  LookupTables& lookup_;
  ResidueSummaryTables& t_;
  files::ItemReader in_;
};

// ------------------------------------------------------------------ writing

enum class Layout { kNoRdl, kOnePair, kPairs };

// Print columns of one pair: where its RDL index starts and where its ratio starts.
struct PairColumns {
  int pointer;
  int ratio;
};

// Columns of pairs 1..5 for 2 to 5 pairs a row.
const std::vector<PairColumns>& PairColumnsOf(int pairs) {
  static const std::vector<PairColumns> kTwo = {{48, 52}, {61, 65}};
  static const std::vector<PairColumns> kThree = {{48, 52}, {61, 65}, {74, 78}};
  static const std::vector<PairColumns> kFour = {{48, 52}, {59, 63}, {70, 74}, {81, 85}};
  static const std::vector<PairColumns> kFive = {{48, 52}, {58, 62}, {68, 72}, {78, 82}, {88, 92}};
  switch (pairs) {
    case 2: return kTwo;
    case 3: return kThree;
    case 4: return kFour;
    default: return kFive;
  }
}

// The same mask formats the number and aligns it, so the two steps cannot disagree about the
// width.
std::string Masked(std::string_view mask, float v) { return common::AlignNumberText(mask, numtext::FormatMask(v, mask)); }
std::string Residue(float v) { return Masked("###.######", v); }
std::string Factor(float v) { return Masked("##.###", v); }
std::string Pointer(int16_t v) { return common::AlignNumberText("###", numtext::FormatMask(v, "###")); }

class SummaryWriter {
 public:
  SummaryWriter(const DietaryResidueState& state, const ResidueSummaryTables& tables, bool comments)
      : s_(state), t_(tables), comments_(comments) {
    pairs_ = state.g_NRDLPairs;
    // The RDL count decides first, because a file can give a number of pairs and still have no
    // RDLs. Zero pairs with RDLs present falls under the one-pair layout.
    layout_ = state.g_RDLCount == 0 ? Layout::kNoRdl : pairs_ <= 1 ? Layout::kOnePair : Layout::kPairs;
  }

  std::string Compose(const std::string& path, int16_t rows, const std::string& today, const std::string& fileDate) {
    out_.Text("Pelq-VIVU Residue file: " + path).EndLine();
    out_.Text("Analysis Date " + today).Text("             Residue file dated: " + fileDate).EndLine();
    out_.Text("Chemical name: " + s_.g_ChemicalName).EndLine();
    out_.Text(std::string(80, '-')).EndLine();
    if (s_.g_RDLCount != 0) RdlBlock();
    Headings();
    // Food forms are numbered from 1, as the reader stored them. Row moves f on, so the
    // commodities must be printed in the order they were read.
    int16_t f = 1;
    for (int16_t r = 1; r <= rows && static_cast<size_t>(r) < t_.index.size(); ++r) Row(r, f);
    return out_.text();
  }

 private:
  void RdlBlock() {
    common::WriteRdlListingHeading(out_);
    // Goes through the slots up to g_MaxRDL, and not beyond the type list should that be shorter;
    // slots of type 0 print no line.
    for (int i = 1; i <= s_.g_MaxRDL && static_cast<size_t>(i) < s_.g_RDLDistType.size(); ++i) {
      const int16_t type = s_.g_RDLDistType[static_cast<size_t>(i)];
      if (type == 0) continue;
      // A parameter the table does not hold prints as 0.
      auto param = [this, i](int k) { return s_.g_RDLParams.Contains(i, k) ? s_.g_RDLParams(i, k) : 0.0f; };
      // Type -1 is shown as 0. A type outside -1 and 1 to 6 gets neither number nor parameters,
      // but still a line that can carry its comment.
      if (type == -1 || (type >= 1 && type <= 6)) {
        out_.Tab(2).Text(numtext::LeadingBlankText(i)).Tab(8).Text(type == -1 ? "0" : numtext::ShortText(type));
      }
      // The type decides how many parameters are printed: one for -1, two for 1, three for 2 to 5.
      // Type 6 has a file name in the first parameter's column instead.
      if (type == -1 || (type >= 1 && type <= 5)) out_.Tab(12).Number(param(1));
      if (type >= 1 && type <= 5) out_.Tab(35).Number(param(2));
      if (type >= 2 && type <= 5) out_.Tab(47).Number(param(3));
      if (type == 6) out_.Tab(12).Text(s_.g_RDLFileNames[static_cast<size_t>(i)]);
      const std::string& comment = s_.g_RDLComments[static_cast<size_t>(i)];
      if (comments_ && !comment.empty()) out_.Tab(59).Text(comment);
      out_.EndLine();
    }
    out_.EndLine();
  }

  // The tab stops here are those that Row, Values and Comment use for the data, so a column moved
  // in one place must be moved in the others.
  void Headings() {
    if (layout_ == Layout::kNoRdl) {
      out_.Text("  ORV   ").Tab(12).Text("Crop").Tab(50).Text(" Def Res  ").Tab(62).Text(" Adj.Factors ");
      if (comments_) out_.Tab(77).Text("Comment");
      out_.EndLine();
      out_.Text("  Code  ").Tab(12).Text(" Grp").Tab(17).Text(" Commodity Name").Tab(50).Text("  (ppm)   ");
      out_.Tab(62).Text("  #1    #2   ").EndLine();
      out_.Text("----------").Tab(12).Text("----").Tab(17).Text(std::string(31, '-')).Tab(50).Text("----------");
      out_.Tab(62).Text("------ ------");
      if (comments_) out_.Tab(77).Text("-------");
      out_.EndLine();
    } else if (layout_ == Layout::kOnePair) {
      out_.Text("  ORV   ").Tab(12).Text("Crop").Tab(17).Text("Commodity Name").Tab(50).Text(" Def Res  ");
      out_.Tab(62).Text(" Adj.Factors ").Tab(76).Text("RDL");
      if (comments_) out_.Tab(79).Text("Comment");
      out_.EndLine();
      out_.Text("   Code   ").Tab(12).Text(" Grp").Tab(50).Text("  (ppm)   ").Tab(62).Text("  #1     #2  ");
      out_.Tab(76).Text("Ind").EndLine();
      out_.Text("----------").Tab(12).Text("----").Tab(17).Text(std::string(31, '-')).Tab(50).Text("----------");
      out_.Tab(62).Text("------ ------").Tab(76).Text("---");
      if (comments_) out_.Tab(81).Text("-------");
      out_.EndLine();
    } else if (pairs_ <= kMostRdlPairs) {
      struct Titles {
        const char* title;
        const char* names;
        const char* rule;
      };
      static const Titles kTitles[] = {
          {"-RDL Indices and Ratios-", "I#1 Ratio#1  I#2 Ratio#2", "--- -------  --- -------"},
          {"-------RDL Indices and Ratios--------", "I#1 Ratio#1  I#2 Ratio#2  I#3 Ratio#3",
           "--- -------  --- -------  --- -------"},
          {"-----------RDL Indices and Ratios----------", "I#1 Rat #1 I#2 Rat #2 I#3 Rat #3 I#4 Rat #4",
           "--- ------ --- ------ --- ------ --- ------"},
          {"-------------RDL Indices and Ratios--------------", "I#1 Rat#1 I#2 Rat#2 I#3 Rat#3 I#4 Rat#4 I#5 Rat#5",
           "--- ----- --- ----- --- ----- --- ----- --- -----"},
      };
      // The titles start at two pairs, so two pairs take element 0 and five take element 3.
      const Titles& t = kTitles[pairs_ - 2];
      // The commodity name has just the columns from 17 to 22 here, which makes room for the pairs
      // from column 48. Comments get no heading, since they are printed on lines of their own.
      out_.Text("  ORV   ").Tab(12).Text("Crop").Tab(17).Text("Comm").Tab(23).Text(" Def Res  ");
      out_.Tab(34).Text(" Adj.Factors ").Tab(48).Text(t.title).EndLine();
      out_.Text("  Code  ").Tab(12).Text(" Grp").Tab(17).Text("Name").Tab(23).Text("  (ppm)   ");
      out_.Tab(34).Text("  #1     #2  ").Tab(48).Text(t.names).EndLine();
      out_.Text("----------").Tab(12).Text("----").Tab(17).Text("----").Tab(23).Text("----------");
      out_.Tab(34).Text("------ ------").Tab(48).Text(t.rule).EndLine();
    }
  }

  // A commodity without food forms prints its own values. One that has them prints the values of
  // each form instead, and its own residue and factors do not appear.
  void Row(int16_t r, int16_t& f) {
    const size_t i = static_cast<size_t>(r);
    out_.Tab(1).Text(t_.code[i]).Tab(12).Text(t_.cropGroup[i]).Tab(17).Text(t_.name[i].substr(0, 34));
    const int16_t forms = t_.foodforms[i];
    if (forms <= 0) {
      // In this layout the values start at column 23, where a longer name would still be running,
      // so they go on the next line.
      if (layout_ == Layout::kPairs) out_.EndLine();
      Values(t_.residue[i], t_.adj1[i], t_.adj2[i], t_.pointer, t_.ratio, r);
      Comment(t_.comment[i], layout_ == Layout::kOnePair ? "    Full comment: " : "");
      return;
    }
    out_.EndLine();
    // f moves on even for a form that the tables do not hold, which keeps the forms of the
    // following commodities in step.
    for (int n = 0; n < forms; ++n, ++f) {
      const size_t j = static_cast<size_t>(f);
      if (j >= t_.ffResidue.size()) continue;
      out_.Tab(19).Text(numtext::LeadingBlankText(t_.ffCode[j]) + "-" + t_.ffDescription[j]);
      Values(t_.ffResidue[j], t_.ffAdj1[j], t_.ffAdj2[j], t_.ffPointer, t_.ffRatio, f);
      Comment(t_.ffComment[j], "");
    }
  }

  // Prints the numbers of a commodity or of a food form, depending on the tables passed in; `at`
  // is the row in them. The line is left open, because Comment ends it.
  void Values(float residue, float adj1, float adj2, const DimArray<int16_t, 2>& pointers,
              const DimArray<float, 2>& ratios, int16_t at) {
    if (layout_ != Layout::kPairs) {
      out_.Tab(50).Text(Residue(residue)).Tab(62).Text(Factor(adj1)).Tab(69).Text(Factor(adj2));
      if (layout_ == Layout::kOnePair) {
        // A pointer of 0 stands for no RDL and prints as blank, not as 0.
        const int16_t pointer = pairs_ >= 1 && pointers.Contains(at, 1) ? pointers(at, 1) : 0;
        out_.Tab(76).Text(pairs_ == 0 ? "  " : pointer == 0 ? "" : Pointer(pointer));
      }
      return;
    }
    out_.Tab(23).Text(Residue(residue)).Tab(34).Text(Factor(adj1)).Tab(41).Text(Factor(adj2));
    const std::vector<PairColumns>& columns = PairColumnsOf(pairs_);
    // Five pairs leave each ratio five columns, so it loses a decimal: 0.1234 is shown to three
    // places, not four.
    const char* ratioMask = pairs_ < 5 ? "#.####" : "#.###";
    for (int k = 1; k <= pairs_ && static_cast<size_t>(k) <= columns.size(); ++k) {
      const int16_t pointer = pointers.Contains(at, k) ? pointers(at, k) : 0;
      const float ratio = ratios.Contains(at, k) ? ratios(at, k) : 0;
      const PairColumns& c = columns[static_cast<size_t>(k) - 1];
      // The ratio is left out together with its pointer, even if the table holds a value for it.
      out_.Tab(c.pointer).Text(pointer == 0 ? "" : Pointer(pointer));
      out_.Tab(c.ratio).Text(pointer == 0 ? "" : Masked(ratioMask, ratio));
    }
  }

  // The end of a row's value line: its comment column and full comment
  // (a commodity of the one-pair layout writes that line from column 1).
  void Comment(const std::string& comment, const char* fullFromColumnOne) {
    // Values has left the line open, so it must be ended here even when no comments are wanted.
    if (!comments_) {
      out_.EndLine();
      return;
    }
    // The pairs take up the space of a comment column, so the comment goes on a line of its own,
    // and a blank one adds no line.
    if (layout_ == Layout::kPairs) {
      out_.EndLine();
      if (!strings::Trim(comment).empty()) out_.Tab(13).Text("Comment: " + comment).EndLine();
      return;
    }
    // The column shows the first six characters. A comment of seven or more is then repeated in
    // full on the next line, while one of six or fewer is already complete.
    out_.Tab(layout_ == Layout::kNoRdl ? 77 : 81).Text(comment.substr(0, 6)).EndLine();
    if (comment.size() <= 6) return;
    if (*fullFromColumnOne != '\0') {
      out_.Text(fullFromColumnOne + comment).EndLine();
    } else {
      out_.Tab(13).Text("Full comment: " + comment).EndLine();
    }
  }

  // State and tables are held by reference and must stay unchanged and alive while the text is
  // composed.
  const DietaryResidueState& s_;
  const ResidueSummaryTables& t_;
  bool comments_;
  int pairs_ = 0;
  Layout layout_ = Layout::kNoRdl;
  // Collects the whole summary and is never emptied, so a writer serves for one Compose; a second
  // call would add to the first text.
  files::PrintWriter out_;
};

}  // namespace

EngineOutcome ReadDietaryResidueFileForSummary(const SupportSettings& support, const std::string& path,
                                               DietaryResidueState& state, LookupTables& lookup,
                                               ResidueSummaryTables& tables, int16_t& rowCount) {
  // Run does not reset this itself, and RdlBlock lists the slots up to it, so a value left from an
  // earlier file could bring old entries into the listing.
  state.g_MaxRDL = 0;
  return RefusalOutcome(SummaryReader(support, path, state, lookup, tables).Run(rowCount));
}

std::string ComposeResidueSummary(const std::string& path, const DietaryResidueState& state,
                                  const ResidueSummaryTables& tables, int16_t rowCount,
                                  const std::string& printSourcesYN, const std::string& today,
                                  const std::string& fileDate) {
  // Comments are printed for exactly "Y"; any other text, a small "y" included, leaves them out.
  SummaryWriter writer(state, tables, printSourcesYN == "Y");
  return writer.Compose(path, rowCount, today, fileDate);
}

}  // namespace calendar
