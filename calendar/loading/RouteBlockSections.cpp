// A route block of a treatment scenario file up to the end of its CONTACT
// section: the route's two library names, whose libraries are loaded for
// the analysed route, and the contact sets; at the block's end, the check
// that the libraries define every record the analysed route names.
#include "calendar/inputs/LibraryTables.h"
#include "calendar/loading/LibraryLoaders.h"
#include "calendar/loading/TreatmentParse.h"
#include "platform/files/Paths.h"
#include "platform/text/NumberText.h"
#include "platform/text/Strings.h"

namespace calendar {

void TreatmentParse::RouteBlock(int16_t route) {
  const bool analysed = Analysed(route);
  Libraries(analysed);
  ContactSection(analysed);
  Assignments(route);
  if (route == 2) OralSection();
  if (analysed && fill()) NamedRecordsDefined(route);
  if (checker_ || !analysed) return;
  const int16_t carried = d_.library.g_NEDFiles.Value(t_);
  if (edfCount_ != carried) {
    Fail("QA check nedftest =" + numtext::ShortText(edfCount_) + " <> g_NEDFiles(t) =" + numtext::ShortText(carried) +
             " in " + path_ + ". Can't continue.",
         ui::vbCritical, "Sorvane computational module");
  }
}

// The contact library is loaded before the residue library's name is read.
// The run driver puts the treatment file's folder in front of a bare name;
// the check keeps the name as written and the loaders find it there.
void TreatmentParse::Libraries(bool analysed) {
  if (!analysed) {
    Field();
    Field();
    return;
  }
  const int16_t loaderMode = scan() ? 1 : 0;
  auto named = [&](const std::string& name) {
    return checker_ || files::IsFullPath(name) ? name : folder_ + name;
  };
  writtenLibrary_[0] = Field();
  At(s_.g_RUDContactLibPath, t_) = named(writtenLibrary_[0]);
  if (checker_ && s_.g_RUDContactLibPath(t_).empty()) {
    Fail("The contact file needed for this analysis does not have a file name.", ui::vbInformation, "Set up error",
         2);
  }
  int16_t cdfCount = 0;
  int16_t highestContact = 0;
  int16_t status = 0;
  int16_t checkTimeFlag = 0;
  // The load sets the status it stops with: it is read after the load, in
  // a statement of its own.
  const EngineOutcome contact = LoadContactLibrary(d_, t_, loaderMode, cdfCount, highestContact, status,
                                                   checker_ ? checkTimeFlag : d_.library.g_ContactTimeMode);
  Loaded(contact, status);

  writtenLibrary_[1] = Field();
  At(s_.g_RUDResidueLibPath, t_) = named(writtenLibrary_[1]);
  if (checker_ && s_.g_RUDResidueLibPath(t_).empty()) {
    Fail("The residue file needed for this analysis does not have a file name.", ui::vbInformation, "Set up error");
  }
  int16_t highestResidue = 0;
  edfCount_ = 0;
  const EngineOutcome residue =
      LoadResidueLibrary(d_, t_, loaderMode, edfCount_, highestResidue, highestContact, status);
  Loaded(residue, status);
  // A row's residue tables are numbered after its contact tables.
  if (scan()) Raise(z_.g_MaxCumDists, static_cast<int16_t>(highestContact + highestResidue));
}

void TreatmentParse::Loaded(const EngineOutcome& outcome, int16_t status) {
  if (!outcome.ok()) throw ParseStop{outcome.message, status};
}

void TreatmentParse::ContactSection(bool analysed) {
  if (strings::UpperCase(Field()) != "CONTACT") {
    Fail("In RUD file " + path_ + " the contact key word is missing or out of place. Version 7 and higher only. "
                                  "Can't continue.",
         ui::vbInformation, "Reading RUD file");
  }
  const int16_t weekMode = Bounded(Bound::kWeekMode);
  if (analysed) At(s_.g_RUDContactWeekMode, t_) = weekMode;
  ContactSet(1, analysed);
  if (weekMode != 0) ContactSet(2, analysed);
}

// A contact set: its periods' thru-weeks, the record of each included
// population group per period, and the applicator's record per period.
void TreatmentParse::ContactSet(int16_t set, bool analysed) {
  const bool keep = analysed && fill();
  const int16_t periods = Bounded(Bound::kContactPeriods);
  if (analysed && scan()) Raise(z_.g_MaxContactPeriodsFound, periods);
  if (keep) At(s_.g_NContactPeriods, t_, set) = periods;
  bounds_.Start(Bound::kContactThru);
  for (int16_t p = 1; p <= periods; ++p) {
    const int16_t week = Bounded(Bound::kContactThru);
    if (keep) At(s_.g_RUDContactThruWeek, t_, set, p) = week;
  }
  for (int16_t group = 1; group <= kPopulationGroups; ++group) {
    if (!IncludedGroup(group)) continue;
    if (Int() != group && analysed) {
      Fail("In RUD file " + path_ +
               " the population code for contact weeks is incorrect. Can't use this RUD file until this is "
               "corrected. Can't continue.",
           ui::vbInformation, "Reading RUD file");
    }
    for (int16_t p = 1; p <= periods; ++p) {
      const int16_t record = Int();
      if (!keep) continue;
      At(s_.g_RUDContactIndex, t_, set, group, p) = record;
      contactNamed_.push_back({record, itemLine_});
    }
  }
  for (int16_t p = 1; p <= periods; ++p) {
    const int16_t record = Int();
    if (!keep) continue;
    At(s_.g_RUDApplicatorContactIndex, t_, set, p) = record;
    contactNamed_.push_back({record, itemLine_});
  }
}

// A record that the library lacks would give 0 on every day that uses it,
// as if the route exposed nobody: the file and its library do not agree,
// and the run would report less than the treatment gives.
void TreatmentParse::NamedRecordsDefined(int16_t route) {
  static constexpr const char* kRoutes[4] = {"", "inhalation", "dermal", "oral"};
  const auto number = [](int32_t r) { return " record " + numtext::ShortText(r); };
  for (const bool contact : {true, false}) {
    for (const auto [record, line] : contact ? contactNamed_ : residueNamed_) {
      const UndefinedRecord undefined = FindUndefinedRecord(d_.library, t_, contact, record);
      if (undefined.missing == 0) continue;
      const std::string kind = contact ? "contact" : "residue";
      // The way from the record named to the one missing: direct, through
      // the record named, or through a record further down.
      std::string way;
      if (undefined.via == record) {
        way = ", which names" + number(undefined.missing);
      } else if (undefined.via != 0) {
        way = ", which through" + number(undefined.via) + " names" + number(undefined.missing);
      }
      Fail(common::UndefinedRecordRefusal(path_, kRoutes[route], kind, record, line, way,
                                                writtenLibrary_[contact ? 0 : 1]), ui::vbInformation,
           "Reading RUD file");
    }
  }
}

}  // namespace calendar
