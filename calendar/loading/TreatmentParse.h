// One parse of a treatment scenario file, the state its sections share.
// The frame (TreatmentParse.cpp) opens the file and reads the header and
// the route loop; ScheduleSections.cpp, RouteBlockSections.cpp and
// AssignmentSections.cpp read the sections.  Private to the parsers of
// TreatmentScenarioFile.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/SorvData.h"
#include "calendar/inputs/InputMessage.h"
#include "common/TreatmentBounds.h"
#include "platform/files/ItemReader.h"

namespace calendar {

/// A parse that stops: its message (a library loader's own, when one
/// stopped it) and its status.
struct ParseStop {
  InputMessage message;
  int16_t status = 1;
};

/// A probe that found hand-to-mouth values: the parse ends with status 0.
struct ProbeDone {};

class TreatmentParse {
  using Bound = common::TreatmentField;

 public:
  /// `checker`: the scan parse (mode as passed); otherwise the run
  /// driver's load, which always fills.
  TreatmentParse(SorvData& data, const std::string& path, int16_t row, bool checker, int16_t mode,
                 int16_t analysedRoute);

  /// Reads the file; `status` comes back as the status of the parse, the
  /// outcome fails with the message of a parse that stops.
  EngineOutcome Run(int16_t& status);
  int16_t versionFlag = 0;

 private:
  // The frame.
  void Open();
  void Start();
  void Version();
  bool Header();
  void Sections();
  void RouteLoop();
  void End();

  // Application schedules.
  void ScheduleSection(int16_t kind);
  void ScheduleLine(int16_t kind, int16_t model, int16_t& last);
  void DaySection();
  void WeekSection(int16_t kind);
  void WeekProbabilities(int16_t kind, int16_t rows);

  // A route block.
  void RouteBlock(int16_t route);
  void Libraries(bool analysed);
  /// Stops the parse with a library loader's message and status when it
  /// did not load.
  static void Loaded(const EngineOutcome& outcome, int16_t status);
  void ContactSection(bool analysed);
  void ContactSet(int16_t set, bool analysed);
  /// Stops the parse when the analysed route names a record that its
  /// library does not define, directly or through records that name others.
  void NamedRecordsDefined(int16_t route);

  // Residue scenarios and hand-to-mouth.
  void Assignments(int16_t route);
  void Assignment(int16_t k, bool analysed);
  void DayTable(int16_t k, int16_t n, const std::vector<int16_t>& throughDays);
  void OralSection();

  // Reading: each throws ParseStop when the item does not read.
  int16_t Int();
  float Single();
  std::string Line();
  std::string Field();
  /// An Integer or Single field of the format's bounds: a value outside
  /// them stops the parse.
  int16_t Bounded(Bound field);
  float BoundedSingle(Bound field);
  /// Stops the parse with a refusal of the bounds ("" goes on).
  void Judged(const std::string& refusal);
  void Keyword(const char* keyword, size_t compared, const char* checkerText, const char* loaderPrefix);

  // Messages.
  [[noreturn]] void Fail(const std::string& text, int style, const std::string& title, int16_t status = 1);
  [[noreturn]] void ReadFailure();
  /// A value read at `line` that the tables cannot hold.
  [[noreturn]] void OutOfBounds(int line);

  /// The element of a table the fill writes; a fill that finds no such
  /// element fails as out of bounds (the file changed after its scan).
  template <typename T, size_t Rank, typename... I>
  T& At(DimArray<T, Rank>& table, I... index) {
    if (!table.Contains(index...)) OutOfBounds(itemLine_);
    return table(index...);
  }

  /// Stores into an element only when the table holds it: the check's fill
  /// keeps what its own tables have room for.
  template <typename T, size_t Rank, typename... I>
  void StoreIfHeld(DimArray<T, Rank>& table, T value, I... index) {
    if (table.Contains(index...)) table(index...) = value;
  }

  bool scan() const { return checker_ && mode_ != 0; }
  bool fill() const { return !scan(); }
  bool probe() const { return analysed_ == -1; }
  /// Whether the route being read is the analysed one.
  bool Analysed(int16_t route) const { return route == analysed_; }
  bool IncludedGroup(int16_t group) const;

  SorvData& d_;
  ScenarioTables& s_;
  ScenarioTableSizes& z_;
  const std::string path_;  ///< the name as passed
  const int16_t t_;
  const bool checker_;
  const int16_t mode_;
  const int16_t analysed_;
  std::string resolved_;
  std::string folder_;      ///< the file's folder, as its name gives it
  files::ItemReader in_;
  int itemLine_ = 0;       ///< the line the last item read stood on
  common::TreatmentBounds bounds_;
  int16_t edfCount_ = 0;    ///< distribution files of the analysed route's residue library
  /// A record of its libraries that the analysed route names, as read,
  /// and the line it stands on.
  struct Named {
    int16_t record;
    int line;
  };
  std::vector<Named> contactNamed_;
  /// The analysed route's contact and residue library names as written.
  std::string writtenLibrary_[2];
  std::vector<Named> residueNamed_;
};

}  // namespace calendar
