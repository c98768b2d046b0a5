// The writer of one annotated listing (TreatmentListing.h): the sections
// before the routes in TreatmentListing.cpp, the route blocks in
// RouteListing.cpp, in the listing's number forms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/PrintWriter.h"
#include "treatment/TreatmentModel.h"

namespace treatment {

class VarnelContext;

/// The listing's own route labels, each with a trailing blank.
inline constexpr const char* kListingRouteLabels[] = {"", "Inhalation ", "Dermal ", "Oral "};

/// The value formatted with the digit mask and lined up under it.
std::string Masked(double v, std::string_view mask);
std::string Masked(float v, std::string_view mask);
std::string Masked(int64_t v, std::string_view mask);
/// 100 times the fraction, in single precision, masked.
std::string Percent(float fraction, std::string_view mask);

class ListingWriter {
 public:
  explicit ListingWriter(VarnelContext& cx);

  /// The whole listing; false when a route's library could not be read.
  bool Write();
  const std::string& text() const { return out_.text(); }

 private:
  // Before the routes.
  void Header();
  void Routes();
  void Documentation();
  void TreatmentProbability();
  void Populations();
  void ScheduleSection(int16_t kind);
  void ScheduleLine(const ApplicationSchedules& s, int d, const std::string& unitWord);
  void DayProbabilities(const ApplicationSchedules& s);
  void WeekTable(int16_t kind);

  // Route blocks.
  bool RouteBlock(int r);
  bool LibraryPart(int r, int16_t kind);
  void RecordLine(const LibraryTable& t, int16_t kind, int n);
  void ContactAssignments(int r);
  void ContactTable(int r, int c);
  void ResidueScenarios(int r);
  void ResidueScenario(int r, int s);
  void HandToMouth();

  bool ApplicatorRows() const;
  void Line(std::string_view text = {}) { out_.Text(text).EndLine(); }
  /// A population name (or "Applicator") in its field of 12 characters.
  void NameField(const std::string& name);

  VarnelContext& cx_;
  TreatmentModel& m_;
  files::PrintWriter out_;
};

}  // namespace treatment
