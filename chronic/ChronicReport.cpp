/*
 * Builds the total-exposure report as one text, together with the heading, margin and PAD helpers
 * that go with it. The endpoint code in the run options steers the whole output: it picks the dose
 * lines of the header, the table heading and the columns of each population line.
 * ComposeChronicReport holds a reference to the line counter in the report state and hands it to
 * the header functions, which add what they write; lines written directly are added by hand.
 * Exposures, the RfD, the NOEL and the PADs must therefore be in the data before it is called.
 */
#include "chronic/ChronicReport.h"

#include "chronic/ReportMasks.h"
#include "common/AlignNumberText.h"
#include "common/ReportDates.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace chronic {

namespace {

// An unknown flag gives an empty text; the header still ends and counts that line, so its height
// does not depend on the survey.
const char* SurveyLabel(int16_t dataSetFlag) {
  switch (dataSetFlag) {
    case 0: return "CSFII 1994-98";
    case 1: return "NHANES 1999-2006 1-day";
    case 2: return "NHANES 2003-2008 2-day";
    default: return "";
  }
}

// Ends the line that is being written, so text already placed with Text and Tab shares the line
// with `text` and the two count as one.
void Line(files::PrintWriter& out, const std::string& text, int16_t& counter) {
  out.Text(text).EndLine();
  ++counter;
}

// A text of a multi-line box as the box shows it: a counted line for each
// of its lines, whatever line break it holds.
void BoxLines(files::PrintWriter& out, const std::string& text, int16_t& counter) {
  for (const std::string& line : strings::SplitLines(text)) Line(out, line, counter);
}

const char* const kRfdLine1 = "          Population                         mg/kg             Percent of   ";
const char* const kRfdRule = "--------------------------------------   -------------       ----------------";
const char* const kNrLine1 = "          Population                         mg/kg       Margin of   Percent ";
const char* const kNrRule = "--------------------------------------   -------------  ----------  ----------";

// One table line of population p.
void PopulationLine(files::PrintWriter& out, const ChronicData& data, int p, const std::string& name) {
  // With an exposure of 0.002, an RfD of 0.05 and a NOEL of 5, the line shows 100 * 0.002 / 0.05 =
  // 4 percent of the RfD, a margin of 5 / 0.002 = 2500, or 100 * 0.002 / 5 = 0.04 percent of the
  // NOEL, as the code asks.
  const ChronicRunOptions& run = data.run;
  const std::string& code = run.g_EndpointCode;
  // Looked up in two steps: the population gives its column, and the column gives the exposure.
  const float e = data.g_ExposureByColumn[static_cast<size_t>(data.g_PopulationColumn[static_cast<size_t>(p)])];
  const bool lowerCase = WithReferenceDose(code);
  out.Text(name).Tab(43);
  // Must return before the margin is worked out, since that divides by the exposure.
  if (e == 0) {
    out.Text(lowerCase ? "  no exposure" : "  No Exposure").EndLine();
    return;
  }
  out.Text(common::AlignedNumber(kSummaryExposureMask, e));
  // A PAD above 0 takes the place of the RfD as divisor, population by population, so two lines of
  // one table can rest on different doses.
  const float pad = PadOf(data, code, p);
  const float percent = 100 * e / (pad > 0 ? pad : run.g_ChronicRfD);
  const float margin = run.g_ChronicNoel / e;
  // The order of these tests matters: WithNoel is true for "N" as well, so "N" has to be caught
  // before it. Codes that match none of them, "Q" among them, fall to the risk column, which is Q*
  // times the exposure.
  if (ReferenceDoseOnly(code)) {
    out.Tab(64).Text(common::AlignedNumber(kPercentMask, percent) + "%");
  } else if (code == "N") {
    const float percentNoel = 100 * e / run.g_ChronicNoel;
    out.Tab(57).Text(common::AlignedNumber(kSummaryNoelPercentMask, percentNoel)).Text("%");
    WriteMargin(out, margin, kMarginMask, 69, ">1,000,000)", 67);
  } else if (WithNoel(code)) {
    WriteMargin(out, margin, kMarginMask, 57, ">1,000,000", 55);
    out.Tab(68).Text(common::AlignedNumber(kPercentMask, percent)).Text("%");
  } else {
    out.Tab(60).Text(common::AlignedScientific(kSummaryExposureMask, run.g_QStar * e));
  }
  out.EndLine();
}

}  // namespace

std::string NumberText(float value) { return numtext::LeadingBlankText(value); }

bool WithReferenceDose(const std::string& code) { return code == "R" || code == "P" || code == "NR" || code == "NP"; }

bool ReferenceDoseOnly(const std::string& code) { return code == "R" || code == "P"; }

bool WithNoel(const std::string& code) { return code == "N" || code == "NR" || code == "NP"; }

// The cap text has a column of its own because it is wider than the masked number; both table
// layouts here start it two columns further left.
void WriteMargin(files::PrintWriter& out, float margin, const char* mask, int column, const char* capText,
                 int capColumn) {
  // Compared in double: the cap holds from 1,000,000 itself on.
  if (static_cast<double>(margin) >= 1000000.0) {
    out.Tab(capColumn).Text(capText);
  } else {
    out.Tab(column).Text(common::AlignedNumber(mask, margin));
  }
}

// Gives 0 for a population outside the table too, so callers need only test for a value above 0.
// With 0.02 stored for population 3, "NP" gives 0.02 and "NR" gives 0, which sends the caller to
// the RfD.
float PadOf(const ChronicData& data, const std::string& code, int p) {
  if ((code != "P" && code != "NP") || p < 0 || static_cast<size_t>(p) >= data.pad.g_PadValue.size()) return 0;
  const float pad = data.pad.g_PadValue[static_cast<size_t>(p)];
  return pad > 0 ? pad : 0;
}

void PrintChronicReportHeader(files::PrintWriter& out, const ChronicData& data, int16_t page, int16_t& counter,
                              int16_t population, const ui::DateTime& now) {
  const ChronicRunOptions& run = data.run;
  const std::string& code = run.g_EndpointCode;
  // A counter of 0 marks the very start of a report and gets one more blank line. A counter of 1
  // skips it, so in both cases the counter stands at 2 before the company line.
  if (counter == 0) {
    out.EndLine();
    counter = 1;
  }
  out.EndLine();
  ++counter;
  out.Text(data.setup.g_CompanyName).Tab(65);
  Line(out, "Ver. " + data.startUp.g_VersionText + ", " + data.support.g_DataBaseVersionId, counter);
  out.Text("PELQ-VIVU Chronic analysis for " + strings::UpperCase(data.residue.g_ChemicalName)).Tab(60);
  Line(out, SurveyLabel(data.support.g_DataSetFlag), counter);
  out.Text("Residue file name: " + data.residue.g_ResidueFileName).Tab(50);
  Line(out, run.g_UseSecondAdjustment ? "    Adjustment factor #2 used." : "Adjustment factor #2 NOT used.", counter);
  out.Text("Analysis Date " + common::ReportDate(now) + "/" + common::ReportTime(now)).Tab(39);
  Line(out, "Residue file dated: " + data.residue.g_ResidueFileDate, counter);
  if (WithReferenceDose(code)) {
    const float pad = PadOf(data, code, population);
    Line(out,
         (pad > 0 ? "Pop Adj dose (PAD, Chronic) =" + NumberText(pad)
                  : "Reference dose (RfD, Chronic) =" + NumberText(run.g_ChronicRfD)) +
             " mg/kg bw/day",
         counter);
  }
  if (WithNoel(code)) Line(out, "NOEL (Chronic) =" + NumberText(run.g_ChronicNoel) + " mg/kg bw/day", counter);
  if (code == "Q") {
    out.Text("Q* =").Number(run.g_QStar).EndLine();
    ++counter;
  }
  // An empty comment writes no line and a long one several, so the height of the header varies;
  // callers must go by the counter, not by a fixed number.
  if ((page == 1 || data.report.g_CommentOnEveryPage == 2) && !run.g_RunComment.empty())
    BoxLines(out, "COMMENT 1: " + run.g_RunComment, counter);
  Line(out, std::string(79, '='), counter);
}

void PrintPopulationHeader(files::PrintWriter& out, const std::string& code, float qStar, int16_t& counter) {
  counter = static_cast<int16_t>(counter + 3);
  // Stays null until a known code sets it; the last branch returns for other codes, so null never
  // reaches the printing below.
  const char* line2 = nullptr;
  const char* line1 = kRfdLine1;
  const char* rule = kRfdRule;
  if (code == "R") {
    line2 = "           Subgroup                       body wt/day             Rfd       ";
  } else if (code == "P") {
    line2 = "           Subgroup                       body wt/day             PAD       ";
  } else if (code == "N") {
    line1 = "          Population                         mg/kg       Percent   Margin of";
    line2 = "           Subgroup                       body wt/day    of NOEL   Exposure ";
    rule = "--------------------------------------   -------------  ---------  ----------";
  } else if (code == "NR" || code == "NP") {
    line1 = kNrLine1;
    line2 = code == "NR" ? "           Subgroup                       body wt/day    Exposure    of RfD "
                         : "           Subgroup                       body wt/day    Exposure    of PAD ";
    rule = kNrRule;
  } else if (code == "Q") {
    // The Q* value is part of this heading, so the branch writes its own three lines and returns
    // before the common ones.
    out.Text("          Population                         mg/kg         Lifetime risk").EndLine();
    out.Text("           Subgroup                       body wt/day       (Q*=" + NumberText(qStar) + ")").EndLine();
    out.Text("--------------------------------------   -------------     --------------").EndLine();
    return;
  } else {
    return;
  }
  out.Text(line1).EndLine();
  out.Text(line2).EndLine();
  out.Text(rule).EndLine();
}

std::string ComposeChronicReport(ChronicData& data, const ui::DateTime& now) {
  files::PrintWriter out;
  // A reference, not a copy: what the called functions add lands in the report state at once.
  int16_t& counter = data.report.g_ReportLineCount;
  counter = 0;
  PrintChronicReportHeader(out, data, 1, counter, 0, now);
  out.Text(std::string(20, ' ') + "Total exposure by population subgroup").EndLine();
  out.Text(std::string(79, '-')).EndLine();
  out.EndLine();
  out.Text(std::string(52, ' ') + "Total Exposure").EndLine();
  out.Text(std::string(41, ' ') + std::string(35, '-')).EndLine();
  // The five lines just written without Line: title, rule, blank line, column title and its rule.
  counter = static_cast<int16_t>(counter + 5);
  PrintPopulationHeader(out, data.run.g_EndpointCode, data.run.g_QStar, counter);
  bool padFootnote = false;
  // Populations count from 1.
  for (int p = 1; p <= data.support.g_NStdPopulations; ++p) {
    std::string name = data.support.g_StdPopulationName[static_cast<size_t>(p)];
    // The PAD differs by population, so it is shown beside the name; one such name is enough to
    // call for the footnote under the table.
    if (const float pad = PadOf(data, data.run.g_EndpointCode, p); pad > 0) {
      name += " (" + numtext::ShortText(pad) + "*)";
      padFootnote = true;
    }
    PopulationLine(out, data, p, name);
    ++counter;
  }
  out.EndLine();
  if (padFootnote) {
    out.Text(" *PAD in mg/kg-bw-day").EndLine();
    ++counter;
  }
  out.Text(std::string(79, '-')).EndLine();
  // The blank line after the table and the closing rule; the footnote has already counted itself.
  counter = static_cast<int16_t>(counter + 2);
  return out.text();
}

}  // namespace chronic
