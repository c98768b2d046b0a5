/*
 * Writes five sample distribution files into the residues folder. Each is built as a list of text
 * lines and passed to one helper, which opens the file, writes the lines in order and reports the
 * result of the commit to the shared Output. Counts declared in a header must agree with the data
 * listed under it, so change the two together.
 */
#include "tools/make-installation/DistributionFiles.h"

#include <string>
#include <vector>

#include "platform/files/PrintWriter.h"
#include "platform/text/NumberText.h"

namespace installation {
namespace {

void WriteLines(Output& out, const char* name, const std::vector<std::string>& lines) {
  files::PrintWriter file;
  file.Open(out.Path(std::string("residues/") + name));
  for (const std::string& line : lines) file.Text(line).EndLine();
  out.Check(file.Commit(), name);
}

}  // namespace

// Lines 1 to 4 are the header.
void WriteDistributionFiles(Output& out) {
  std::vector<std::string> plain = {"Sample residue distribution: plain values (ppm)",
                                    "' one residue value a line", "", ""};
  // Squaring i spreads the values unevenly, from 0.004 (i = 1) to 2.5 (i = 25).
  for (int i = 1; i <= 25; ++i) plain.push_back(numtext::ShortText(0.004f * static_cast<float>(i * i)));
  WriteLines(out, kPlainDistributionFile, plain);
  // TOTALFREQ is the number of rows, 5, not the sum of their frequencies, which is 28.
  WriteLines(out, kFrequencyDistributionFile,
             {"Sample residue distribution: frequency, residue (ppm)", "TOTALFREQ = 5", "", "", "12, 0.01",
              "8, 0.05 ' field trial 2", "5, 0.2", "2, 0.6", "1, 1.2"});
  std::vector<std::string> counted = {"Sample residue distribution: zeros and residues at the LOD", "TOTALZ = 20",
                                      "TOTALLOD = 10  LODRES = 0.01", "TOTALNZ = 70"};
  // Lists just the 70 values that TOTALNZ declares, 0.015 to 0.36; the 20 zeros and 10 LOD
  // residues appear as counts alone.
  for (int i = 1; i <= 70; ++i) counted.push_back(numtext::ShortText(0.01f + 0.005f * static_cast<float>(i)));
  WriteLines(out, kZerosLodDistributionFile, counted);
  // Each row's first number must equal the sum of the parts after it, as in 0.5 = 0.2 + 0.3.
  WriteLines(out, kCumulativeDistributionFile,
             {"Sample cumulative residue distribution: total, then each chemical (ppm)", "NCHEMICALS = 2",
              "CHEMICAL(1) = Samplechlor", "CHEMICAL(2) = Otherchlor", "0.5, 0.2, 0.3", "0.12, 0.1, 0.02",
              "1, 0.25, 0.75", "0.3, 0.3, 0", "0.05, 0.01, 0.04 ' below the tolerance", "2, 1.5, 0.5"});
  WriteLines(out, kCumulativeDistributionFile2,
             {"Second cumulative residue distribution (ppm)", "NCHEMICALS = 2", "CHEMICAL(1) = OTHERCHLOR",
              "CHEMICAL(2) = Thirdchlor", "0.4, 0.1, 0.3", "0.2, 0.2, 0", "0.06, 0.05, 0.01", "1.1, 0.6, 0.5"});
}

}  // namespace installation
