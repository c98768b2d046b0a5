/*
 * Lays out two windows that only display text: a bare box filled by one wrapping label, and a
 * legend with one label per distribution type. Nothing here sets the text of the first; its label
 * is public, so the opener can. The legend holds a reference to a flag owned elsewhere and sets it
 * to zero from each of its closing handlers.
 */
#include "treatment/frmShowDist.h"

#include <string>

namespace treatment {

frmShowDist::frmShowDist(ui::Host& host) : ui::Form(host, "frmShowDist") {}

void frmShowDist::Design() {
  SetCaption("");
  SetControlBox(false);
  SetBorderStyle(ui::vbFixedSingle);
  // The label fills 4680 by 2400; the added 120 and 405 leave room for the window frame.
  SetWidth(4680 + 120);
  SetHeight(2400 + 405);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);
  lblShowDist.SetWordWrap(true);
  lblShowDist.Move(0, 0, 4680, 2400);
}

// Keeps a reference, not a copy, so the flag must outlive this window.
frmDistType::frmDistType(ui::Host& host, int16_t& shown) : ui::Form(host, "frmDistType"), shown_(shown) {}

void frmDistType::Design() {
  SetCaption("Distribution Type Codes and Associated Parameters");
  SetWidth(8820 + 120);
  SetHeight(4065 + 405);
  SetFontName("MS Sans Serif");
  SetFontSize(8.25f);
  // The position in the list is the type number. The empty entry holds place 5, whose text is
  // built in the loop; without it, types 6 to 14 would each show the wrong caption.
  const char* const kCaptions[] = {
      "0 = No distribution:           Param #1 = single deterministic value",
      "1 = Uniform distribution:    Param #1 = low bound; #2 = high bound",
      "2 = Pareto distribution:      Param #1 = location; #2 = shape",
      "3 = Triangular distribution: Param #1 = low bound; #2 = most likely; #3 = high bound",
      "4 = Normal distribution:      Param #1 = mean; #2 = standard deviation; #3 = high bound (0=no high bound)",
      "",
      "6 = Distribution values retrieved from EDF, RDF, or CDF file: Param #1 = filename (with extension)",
      "7 = Cumulative distribution: Param #1 = index in cumulative distribution library",
      "8 = Build new distribution by multiplying referenced distributions together (recursive)",
      "9 = Build new distribution by adding referenced distributions together (recursive)",
      "10 = Build new distribution by dividing 1st referenced distribution by 2nd referenced distribution "
      "(recursive)",
      "11 = Build new distribution by raising 1st referenced distribution to power of 2nd referenced distribution "
      "(recursive)",
      "12 = Binary (0 or 1): Param #1 = probability of drawing 1 (as %)",
      "13 = 'Individual Constant': Param #1 = Library File Name; #2 = record number",
      "14 = 'Either-Or Index': Param #1 = Prob of drawing first index (as %);, #2 = first index;  #3 = second index",
  };
  int32_t top = 120;
  for (int16_t t = 0; t < 15; ++t) {
    ui::Label& label = lblDistType(t);
    // Type 5 runs over two lines: its second part wraps after the blanks.
    const bool twoLines = t == 5;
    // The run of 54 blanks pushes the remark onto the second line, so the break depends on the
    // font and the label width set here.
    label.SetCaption(twoLines ? "5 = Lognormal distribution: Param #1 = mean; #2 = standard deviation; #3 = high "
                                "bound (0=no high bound)" +
                                    std::string(54, ' ') + "(Use arithmetic mean and standard deviation)"
                              : kCaptions[t]);
    label.SetWordWrap(twoLines);
    label.Move(0, top, 8820, twoLines ? 480 : 240);
    // Type 5 starts at 1320 and takes 480, so type 6 starts at 1800. The last label ends at 3960,
    // within the 4065 allowed for content.
    top += twoLines ? 480 : 240;
  }
}

// The three handlers may run one after another for a single closing; repeating the assignment
// changes nothing, and none of them cancels the close.
void frmDistType::Form_QueryUnload(int16_t& /*Cancel*/, int16_t /*UnloadMode*/) { shown_ = 0; }
void frmDistType::Form_Unload(int16_t& /*Cancel*/) { shown_ = 0; }
void frmDistType::Form_Terminate() { shown_ = 0; }

}  // namespace treatment
