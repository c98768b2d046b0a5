/*
 * Builds a complete sample installation by running one writer per family of files. The catalogue
 * is made once from the options and shared by the writers that need it, so codes, names and
 * indexes agree across their files. One Output carries the target folder and the failure text
 * through the whole run.
 */
#include "tools/make-installation/Installation.h"

#include "tools/make-installation/BatchFiles.h"
#include "tools/make-installation/CalendarSetupFile.h"
#include "tools/make-installation/CalendarIntakeFiles.h"
#include "tools/make-installation/CalendarSupportFiles.h"
#include "tools/make-installation/CalendarTreatmentFiles.h"
#include "tools/make-installation/DistributionFiles.h"
#include "tools/make-installation/DocumentationFiles.h"
#include "tools/make-installation/GeneratorFiles.h"
#include "tools/make-installation/LibraryFiles.h"
#include "tools/make-installation/MasterLists.h"
#include "tools/make-installation/MeanConsumptionFiles.h"
#include "tools/make-installation/OldResidueFiles.h"
#include "tools/make-installation/Output.h"
#include "tools/make-installation/ResidueFiles.h"
#include "tools/make-installation/SubsetLibraryFiles.h"
#include "tools/make-installation/SupportFiles.h"
#include "tools/make-installation/SurveyFiles.h"
#include "tools/make-installation/TreatmentFiles.h"
#include "tools/make-installation/TimekeeperFiles.h"
#include "tools/make-installation/TreatmentListFiles.h"
#include "tools/make-installation/WaterFiles.h"

namespace installation {

// The folder has to exist before any writer runs, so a failure to create it ends the run at once.
// After that the writers are not checked one by one: a failure is recorded in the Output, the
// later writers still run, and the text is returned at the end. A returned failure can therefore
// leave a partly filled folder.
std::string WriteInstallation(const Options& options) {
  const Catalogue catalogue = MakeCatalogue(options);
  Output out(options.folder);
  out.CreateFolder();
  if (!out.failure().empty()) return out.failure();
  WriteSupportFiles(out, options, catalogue);
  WriteMasterLists(out, options, catalogue);
  WriteSurveyFiles(out, options, catalogue);
  WriteMeanConsumptionFiles(out, options, catalogue);
  WriteResidueFiles(out, options, catalogue);
  WriteOldResidueFiles(out, options, catalogue);
  // The writers that take no options write the same files for each data set.
  WriteDistributionFiles(out);
  WriteLibraryFiles(out);
  WriteBatchFiles(out, options);
  WriteCalendarSetupFile(out);
  WriteTreatmentFiles(out);
  WriteCalendarSupportFiles(out, options, catalogue);
  WriteCalendarIntakeFiles(out, options, catalogue);
  WriteGeneratorFiles(out, options, catalogue);
  WriteTimekeeperFiles(out);
  WriteWaterFiles(out);
  WriteTreatmentListFiles(out);
  WriteCalendarTreatmentFiles(out);
  WriteSubsetLibraryFiles(out);
  WriteDocumentationFiles(out);
  return out.failure();
}

}  // namespace installation
