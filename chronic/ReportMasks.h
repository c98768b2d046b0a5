// The number masks of the chronic reports, in one place: how many digits
// each kind of figure shows and where its thousands separators stand.  A
// figure that two reports print alike shares its mask.
#pragma once

namespace chronic {

// Residues and adjustment factors (the residue listing, the complete report).
inline constexpr const char* kResidueMask = "###.######";
inline constexpr const char* kFactorMask = "##.###";

// Exposures: the complete report's and the critical report's food form
// lines, the critical report's other rows, the summary's population lines.
inline constexpr const char* kExposureMask = "###.#######";
inline constexpr const char* kRowExposureMask = "####.#######";
inline constexpr const char* kSummaryExposureMask = "###.######";

// Percents of the RfD or PAD (complete report, summary), of the critical
// report's listed total and NOEL, of its rows' RfD or PAD, and a share of
// the total exposure.
inline constexpr const char* kPercentMask = "###,###.#";
inline constexpr const char* kCriticalPercentMask = "##,###.#";
inline constexpr const char* kRfdPercentMask = "##,###.##";
inline constexpr const char* kShareMask = "###.##";

// Percents of the NOEL: the complete report's, the summary's.
inline constexpr const char* kCompleteNoelPercentMask = "####.#";
inline constexpr const char* kSummaryNoelPercentMask = "#,###.##";

// Margins of exposure (summary, critical report; the complete report's
// narrower one), and the cancer risk.
inline constexpr const char* kMarginMask = "#,###,###";
inline constexpr const char* kCompleteMarginMask = "###,###";
inline constexpr const char* kRiskMask = "###.######";

}  // namespace chronic
