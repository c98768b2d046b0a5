/*
 * Writes one daily residue curve in two forms, side by side: dated text lines in the series file
 * and 4-byte single values in the value file. The header, which names the series and its years,
 * follows once both are finished. Both forms take their numbers from WaterResidue.
 */
#include "tools/make-installation/WaterFiles.h"

#include <cstdio>
#include <string>

#include "calendar/inputs/WaterFiles.h"
#include "platform/files/PrintWriter.h"
#include "platform/files/RecordFile.h"
#include "platform/files/RecordView.h"
#include "platform/text/NumberText.h"

namespace installation {
namespace {

constexpr int kMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::string Date(int month, int day, int year) {
  char text[40];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", month, day, year);
  return text;
}

}  // namespace

// A seasonal curve with a peak in early summer, higher each year.
float WaterResidue(int year, int day) {
  // Day 160 of 2004 gives 1 * 0.001 * 200 = 0.2, and of 2006 0.6. The distance is capped at 200,
  // so day 365, 205 days off, gives 0 instead of a negative residue.
  const int fromPeak = day > 160 ? day - 160 : 160 - day;
  return static_cast<float>(year - kWaterFirstYear + 1) * 0.001f * static_cast<float>(200 - (fromPeak > 200 ? 200 : fromPeak));
}

void WriteWaterFiles(Output& out) {
  files::PrintWriter series;
  series.Open(out.Path(kWaterSeriesFile));
  files::RecordFile values;
  out.Check(values.Open(out.Path(kWaterValueFile), 4, files::RecordMode::kCreate), kWaterValueFile);
  // Runs on across the years, while the day restarts: three years fill records 1 to 1095.
  int64_t record = 0;
  for (int year = kWaterFirstYear; year <= kWaterLastYear; ++year) {
    int day = 0;
    for (int month = 1; month <= 12; ++month) {
      for (int d = 1; d <= kMonthDays[month]; ++d) {
        const float residue = WaterResidue(year, ++day);
        series.Text(Date(month, d, year) + "," + numtext::RoundTripText(residue)).EndLine();
        files::RecordBuilder bytes(4);
        bytes.SetSingle(0, residue);
        out.Check(values.Write(++record, bytes.bytes()), kWaterValueFile);
        // February 29 goes to the series alone and advances neither day nor record, so every year
        // keeps 365 values. Its 0.5 lies off the curve.
        if (month == 2 && d == 28 && year % 4 == 0) series.Text(Date(2, 29, year) + ",0.5").EndLine();
      }
    }
  }
  out.Check(series.Commit(), kWaterSeriesFile);
  out.Check(values.Close(), kWaterValueFile);
  files::PrintWriter header;
  header.Open(out.Path(kWaterHeaderFile));
  header.Text(calendar::ComposeWaterHeader(kWaterSeriesFile, kWaterFirstYear, kWaterLastYear, "02-03-2001/04:05:06",
                                           "Synthetic PRZM-EXAMS series"));
  out.Check(header.Commit(), kWaterHeaderFile);
}

}  // namespace installation
