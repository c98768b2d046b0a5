// The steps of one read of a treatment scenario file (TreatmentReader.h):
// the current layout in RudReader.cpp, the layouts older than version 7 in
// RudReaderOld.cpp.  Every step returns false once the read has failed;
// the failure's message is then the outcome's last notice.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/TreatmentBounds.h"
#include "platform/files/ItemReader.h"
#include "treatment/EditorState.h"
#include "treatment/TreatmentModel.h"
#include "treatment/TreatmentReader.h"

namespace treatment {

class RudReader {
  using Field = common::TreatmentField;

 public:
  RudReader(TreatmentModel& m, EditorState& st, files::ItemReader in, const std::string& name, int16_t append)
      : m_(m), st_(st), in_(std::move(in)), name_(name), append_(append != 0) {}

  TreatmentReadOutcome Run();

 private:
  // The current layout.
  bool Documentation();
  bool Version();
  bool GeneralSettings();
  bool Routes();
  bool Populations();
  bool Schedules(int16_t kind);
  bool ScheduleBlock(int16_t kind);
  bool Days(float p);
  bool Weeks();
  bool SkipToOccexpos();
  bool RouteBlocks();
  bool RouteBlock(int r);
  bool ContactSet(int r, int c, bool applicators, const std::string& populationFailure);
  bool Scenario(int r, int s);
  bool AssignLine(int s);
  bool Assignments(int r, int s);
  bool ThroughDays(int r, int s);
  bool HandToMouth(bool old);
  void ChemicalAndComment();

  // Older layouts.
  bool OldRoute();
  bool OldRouteBlock(int r);
  bool EmbeddedRecords(int16_t kind, int16_t& count);
  bool ValueFields(bool contact, int16_t type, std::array<float, kMaxParams + 1>& p, std::string& file);
  bool CumulativeDistributions();
  bool EmbeddedTablesHeld();
  bool OldScenario(int r, int s);
  void ConvertPersistence(int r);
  bool Applicators(int r);

  // Fields.
  bool Int(int16_t& v);
  bool Int(int16_t& v, int low, int high);
  bool Single(float& v);
  /// A field of the format's bounds: a value outside them refuses the file.
  bool Bounded(int16_t& v, common::TreatmentField field);
  bool Bounded(float& v, common::TreatmentField field);
  bool Text(std::string& v);
  bool Line(std::string& v);
  /// The keyword line's first `width` characters in upper case.
  std::string KeywordLine(size_t width);
  bool IncludedPopulation(int p) const { return m_.g_PopIncluded[p] != 0; }
  int NumPopulations() const { return st_.g_NumPopulations; }

  // Failures and notices.
  bool Fail(const std::string& text, int style = 0, const std::string& title = "Warning", int16_t status = 1);
  bool FieldFailed();
  bool OutOfBounds(int line);
  /// True for no refusal (""); otherwise fails with it.
  bool Accepted(const std::string& refusal);
  void Notice(const std::string& text, int style, const std::string& title);
  /// Notes a record of route r's library of the kind, just read (0 names none).
  void Named(int r, int16_t kind, int16_t record);
  std::string InFile() const { return "In file " + name_; }
  std::string AtAssign(int s) const { return InFile() + " at ASSIGN." + std::to_string(s); }

  TreatmentModel& m_;
  EditorState& st_;
  files::ItemReader in_;
  const std::string& name_;
  bool append_;
  TreatmentReadOutcome out_;

  float version_ = 0;
  bool old_ = false;   ///< older than version 7
  float p_ = 0;        ///< the file's probability of self-application
  ApplicationSchedules scratch_;  ///< what an append reads and drops
  // Older files: the route, the hand-to-mouth flag, and each kind's
  // active period and time unit as the old schedule header gives them.
  int16_t route_ = 0;
  bool handToMouth_ = false;
  std::array<int16_t, 3> activePeriod_{};
  std::array<int16_t, 3> timeUnit_{};
  /// The cumulative distributions an older file holds, by number.
  std::array<bool, kMaxOldCumDists + 1> held_{};
  int lastLine_ = 0;  ///< where the last field started, for messages
  common::TreatmentBounds bounds_{""};
};

}  // namespace treatment
