/*
 * Composes the residue file listing as one string: a page head, then the commodity rows in file
 * order. A row without food forms takes one line with its values; a row with them gives a name
 * line followed by a line of values for each form. Header and Values write to the same PrintWriter
 * and set their columns by separate Tab stops, so a column that moves must be changed in both.
 */
#include "chronic/ChronicListing.h"

#include "chronic/ChronicTables.h"
#include "chronic/ReportMasks.h"
#include "common/AlignNumberText.h"
#include "common/ReportDates.h"
#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace chronic {

namespace {

// "Field trial" shows as "Field " in the column and then in full on the next line; a comment of
// six characters or fewer gets no second line.
constexpr size_t kCommentShown = 6;

// The endpoint texts are printed as given, without conversion to numbers. An unknown or empty code
// gives "", and Header still ends the line, so the head keeps its height.
std::string EndpointLine(const std::string& code, const EndpointTexts& boxes) {
  if (code == "NR" || code == "NP")
    return "Reference dose (RfD) = " + boxes.rfd + "  (NOEL) = " + boxes.noel + " mg/kg bw/day";
  if (code == "R" || code == "P") return "Reference dose (RfD) = " + boxes.rfd + " mg/kg bw/day";
  if (code == "N") return "Reference dose (NOEL) = " + boxes.noel + " mg/kg bw/day";
  if (code == "Q") return "Q* = " + boxes.qStar;
  return "";
}

void Header(files::PrintWriter& out, const ChronicData& data, const EndpointTexts& boxes, const ui::DateTime& now,
            bool comments) {
  const ChronicRunOptions& run = data.run;
  out.Text(data.setup.g_CompanyName).Tab(65);
  out.Text("Ver. " + data.startUp.g_VersionText + ", " + data.support.g_DataBaseVersionId).EndLine();
  out.Text("PELQ-VIVU Chronic analysis for " + strings::UpperCase(data.residue.g_ChemicalName)).EndLine();
  out.Text("Residue file: " + data.residue.g_ResidueFileName);
  // The longer text starts four columns earlier, so both end in the same column: 64 + 15 and 60 +
  // 19 are both 79.
  if (run.g_UseSecondAdjustment) {
    out.Tab(64).Text("Adjust. #2 used").EndLine();
  } else {
    out.Tab(60).Text("Adjust. #2 NOT used").EndLine();
  }
  out.Text("Analysis Date " + common::ReportDate(now) + "             Residue file dated: " + data.residue.g_ResidueFileDate)
      .EndLine();
  out.Text(EndpointLine(run.g_EndpointCode, boxes)).EndLine();
  out.TextLines(run.g_RunComment.empty() ? "" : "Comment:" + run.g_RunComment).EndLine();
  out.Text(std::string(82, '-')).EndLine();
  out.Tab(2).Text("Food").Tab(12).Text("Crop").Tab(50).Text(" Residue").Tab(58).Text("   ").Tab(64).Text(" Adj.Factors");
  if (comments) out.Tab(80).Text("Comment");
  out.EndLine();
  out.Text("ORV Code").Tab(12).Text(" Grp").Tab(17).Text(" Food Name").Tab(49).Text("  (ppm) ");
  out.Tab(62).Text("  #1 ").Tab(73).Text("  #2 ").EndLine();
  out.Text(std::string(10, '-')).Tab(12).Text(std::string(4, '-')).Tab(17).Text(std::string(31, '-'));
  out.Tab(51).Text(std::string(10, '-')).Tab(62).Text(std::string(6, '-')).Tab(73).Text(std::string(6, '-'));
  if (comments) out.Tab(82).Text(std::string(7, '-'));
  out.EndLine();
}

// The values of a line and, with comments, the comment's start and the
// whole comment on a line of its own when it is longer.
void Values(files::PrintWriter& out, float residue, float adj1, float adj2, const std::string& comment,
            bool comments) {
  out.Tab(50).Text(common::AlignedNumber(kResidueMask, residue));
  out.Tab(62).Text(common::AlignedNumber(kFactorMask, adj1));
  out.Tab(73).Text(common::AlignedNumber(kFactorMask, adj2));
  if (comments) out.Tab(82).Text(comment.substr(0, kCommentShown));
  out.EndLine();
  if (comments && comment.size() > kCommentShown) out.Text("  Full comment: " + comment).EndLine();
}

}  // namespace

std::string ComposeResidueListing(const ChronicData& data, const EndpointTexts& boxes, const ui::DateTime& now) {
  // Only a capital "Y" turns the comments on; the flag goes to both Header and Values so that
  // heading and column appear together.
  const bool comments = data.setup.g_PrintCommentsYN == "Y";
  files::PrintWriter out;
  Header(out, data, boxes, now, comments);
  const ChronicCommodityTable& t = data.rows;
  const ChronicFoodformTable& f = data.foodforms;
  const std::vector<std::string>& cropGroups = data.catalogue.g_CommodityCropGroup;
  for (int i = 1; i <= data.residue.g_NCommodityRows; ++i) {
    const size_t c = static_cast<size_t>(t.g_RowCommodity[i]);
    // An index beyond the crop-group table prints an empty group. A negative one becomes a very
    // large size_t in the cast and is caught by the same test.
    out.Text(t.g_RowCode[i]).Tab(12).Text(c < cropGroups.size() ? cropGroups[c] : "").Tab(17);
    if (t.g_RowNFF[i] == 0) {
      // Cut to 32 characters because the values follow on this line: from column 17 the name ends
      // at 48, clear of the residue at 50. The name line below carries no values and may run to
      // 36.
      out.Text(t.g_RowName[i].substr(0, 32));
      Values(out, t.g_RowResidue[i], t.g_RowAdj1[i], t.g_RowAdj2[i], t.g_RowComment[i], comments);
      continue;
    }
    out.Text(t.g_RowName[i].substr(0, 36)).EndLine();
    // Food-form rows are numbered through the whole file, so a first row of 5 with 3 forms covers
    // 5, 6 and 7.
    for (int j = t.g_RowFirstFf[i]; j < t.g_RowFirstFf[i] + t.g_RowNFF[i]; ++j) {
      const std::string code = numtext::ShortText(f.g_FfCode[j]);
      out.Tab(19).Text(DescribeChronicFoodForm(data.catalogue, code));
      Values(out, f.g_FfResidue[j], f.g_FfAdj1[j], f.g_FfAdj2[j], f.g_FfComment[j], comments);
    }
  }
  return out.text();
}

}  // namespace chronic
