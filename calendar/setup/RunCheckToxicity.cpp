// The checker's toxicity and Monte Carlo stage.
#include "calendar/setup/AnalysisSetUp.h"
#include "calendar/setup/RunCheck.h"
#include "calendar/setup/RunChecker.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {
namespace {

bool Ticked(const ui::CheckBox& box) { return box.Value() == ui::vbChecked; }

// The box text is read by LeadingNumber and narrowed to float, so the RfD, NOEL and maximum
// exposure values all go through the same conversion.
float SingleOf(const std::string& text) { return static_cast<float>(numtext::LeadingNumber(text)); }

int16_t CheckValue(const ui::CheckBox& box) { return box.Value() == ui::vbChecked ? 1 : 0; }

}  // namespace

// Copies settings into run_ as it goes, so a refusal part way leaves the earlier fields already
// replaced. It must run before TreatmentScenarios, which reads the g_NonDietaryYN set here.
bool RunCheck::Toxicity() {
  run_.g_DietaryYN = Ticked(w_.chkDietary) ? "Y" : "N";
  run_.g_NonDietaryYN = Ticked(w_.chkNonDietary) ? "Y" : "N";
  const bool nonDietary = run_.g_NonDietaryYN == "Y";

  // The comment, its first ten lines as the box shows them; a double quote
  // would end a quoted item.
  run_.g_AnalystComments = {};
  std::string text = w_.txtComment.Text();
  for (char& c : text)
    if (c == '"') c = '\'';
  const std::vector<std::string> shown = strings::SplitLines(text);
  int16_t lines = 0;
  // Comment slots count from 1 and the split lines from 0, so shown[0] goes to slot 1. A text of
  // twelve lines stops at lines = 10 and the last two are dropped.
  while (lines < 10 && lines < static_cast<int16_t>(shown.size())) {
    ++lines;
    run_.g_AnalystComments[lines] = shown[static_cast<size_t>(lines - 1)];
  }
  run_.g_NCommentLines = lines;

  const char* const amountTitle = kCheckerTitle;
  if (numtext::LeadingNumber(w_.txtMOEOral.Text()) <= 0)
    return Refuse("Oral NOEL or RfD value must be greater than zero. Use 1 if not needed.", ui::vbExclamation,
                  amountTitle, &w_.txtMOEOral);
  // The dermal and inhalation values are required only when non-dietary exposure is included;
  // otherwise they are still read below but may be zero.
  if (nonDietary) {
    if (numtext::LeadingNumber(w_.txtMOEDerm.Text()) <= 0)
      return Refuse("Dermal NOEL or RfD value must be greater than zero. Use 1 if not needed.", ui::vbExclamation,
                    amountTitle, &w_.txtMOEDerm);
    if (numtext::LeadingNumber(w_.txtMOEInhal.Text()) <= 0)
      return Refuse("Inhalation NOEL or RfD value must be greater than zero. Use 1 if not needed.", ui::vbExclamation,
                    amountTitle, &w_.txtMOEInhal);
  }
  const float oral = SingleOf(w_.txtMOEOral.Text());
  const float dermal = SingleOf(w_.txtMOEDerm.Text());
  const float inhalation = SingleOf(w_.txtMOEInhal.Text());
  // Only the exact text "RfD" selects that basis; everything else in the box counts as NOEL.
  const bool rfd = w_.cmbMOE.Text() == "RfD";
  run_.g_ToxBasis = rfd ? "R" : "N";
  // One of the two sets is zeroed on each pass, so values from an earlier choice of basis cannot
  // linger. With RfD and oral 0.5, g_RfDOral becomes 0.5 and g_NOELOral 0.
  run_.g_RfDOral = rfd ? oral : 0;
  run_.g_RfDDermal = rfd ? dermal : 0;
  run_.g_RfDInhalation = rfd ? inhalation : 0;
  run_.g_NOELOral = rfd ? 0 : oral;
  run_.g_NOELDermal = rfd ? 0 : dermal;
  run_.g_NOELInhalation = rfd ? 0 : inhalation;

  run_.g_IncludeOral = CheckValue(w_.chkIncludeOral);
  run_.g_IncludeInhalation = CheckValue(w_.chkIncludeInhal);
  run_.g_IncludeDermal = CheckValue(w_.chkIncludeDermal);
  // Each flag is 0 or 1, so the sum is the number of routes ticked, 0 to 3.
  routeCount_ = static_cast<int16_t>(run_.g_IncludeOral + run_.g_IncludeInhalation + run_.g_IncludeDermal);
  if (!nonDietary) {
    // Dietary and drinking-water exposure count as oral.
    routeCount_ = 1;
    run_.g_IncludeOral = 1;
  }
  const int16_t type = run_.g_AnalysisType;
  // Can refuse only a run with non-dietary exposure, because the count was just set to 1 for the
  // others.
  if ((type == 8 || type == 9) && routeCount_ == 0)
    return Refuse("When you are conducting an exposure analysis to find the maximum daily or weekly exposure for each "
                  "individual in the assigned time period, you must check the exposure routes that are to be "
                  "combined and used as the basis for the maximum exposure amount. (Under 'margin of exposure "
                  "calculations,' see boxes labeled 'include in total calc.') ",
                  ui::vbInformation, "Warning!");
  // Only RfD runs with at least two routes are compared. RouteCombination has already shown its
  // message and set status_ when it returns false.
  if (rfd && routeCount_ > 1 && !RouteCombination()) return false;

  run_.g_UseSecondAdjustment = CheckValue(w_.chkUseSecond);
  const double iterations = numtext::LeadingNumber(w_.txtNSIMS.Text());
  if (iterations <= 0 || iterations > 5000)
    return Refuse("Number of Monte Carlo iterations must be greater than zero.", ui::vbExclamation, kCheckerTitle,
                  &w_.txtNSIMS);
  run_.g_Iterations = numtext::ToInt16(iterations).value_or(0);
  // Zero passes here; IndividualSeed has already refused it for a run on one person.
  const double seed = numtext::LeadingNumber(w_.txtSeed.Text());
  if (seed < 0 || seed > 1000)
    return Refuse("Seed value for MCA must be between 0 and 1000.", ui::vbInformation, "Invalid Seed", &w_.txtSeed);
  run_.g_Seed = numtext::ToInt16(seed).value_or(0);
  // The first button wins, and 0 stands for neither being set. The check list words its generator
  // line from these same three values.
  run_.g_RNGOption = w_.optRNGMT.Value() ? 1 : w_.optRNGMT2.Value() ? 2 : 0;
  run_.g_PerBodyWeight = CheckValue(w_.chkbw);
  run_.g_UseStatWeights = CheckValue(w_.chkStatWts);
  selfCalibration_ = CheckValue(w_.chkSelfCal);
  run_.g_MaxExpDermal = SingleOf(w_.cmbMaxExpDermal.Text());
  run_.g_MaxExpOral = SingleOf(w_.cmbMaxExpOral.Text());
  run_.g_MaxExpInhalation = SingleOf(w_.cmbMaxExpInhal.Text());
  return true;
}

// Compares the RfDs of the ticked routes only, by exact inequality. With oral 0.1, dermal 0.1 and
// inhalation 0.2, ticking all three is refused, while oral and dermal alone pass.
bool RunCheck::RouteCombination() {
  const bool oral = run_.g_IncludeOral == 1;
  const bool inhalation = run_.g_IncludeInhalation == 1;
  const bool dermal = run_.g_IncludeDermal == 1;
  bool differ = false;
  // Comparing both others with oral is enough for three routes, since two values equal to oral are
  // equal to each other.
  if (oral && inhalation && dermal) {
    differ = run_.g_RfDInhalation != run_.g_RfDOral || run_.g_RfDDermal != run_.g_RfDOral;
  } else if (oral && dermal) {
    differ = run_.g_RfDDermal != run_.g_RfDOral;
  } else if (oral && inhalation) {
    differ = run_.g_RfDInhalation != run_.g_RfDOral;
  } else if (inhalation && dermal) {
    differ = run_.g_RfDInhalation != run_.g_RfDDermal;
  }
  if (!differ) return true;
  s_.host.MsgBox("Sorry. You cannot combine exposure pathways using different RfD's.", ui::vbExclamation,
                 "Exposure run parameters");
  // All three boxes are cleared, so the user has to choose the routes again; the flags in run_
  // keep their values until Toxicity next reads the boxes.
  for (ui::CheckBox* c : {&w_.chkIncludeOral, &w_.chkIncludeInhal, &w_.chkIncludeDermal}) c->SetValue(ui::vbUnchecked);
  status_ = 1;
  return false;
}

}  // namespace calendar
