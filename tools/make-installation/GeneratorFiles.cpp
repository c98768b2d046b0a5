/*
 * Composes two text files for the matching-file generator in memory and hands each to the Output
 * under its fixed name. The category names come from the catalogue through AttributeNameLists,
 * which the names file of the master lists uses too, so both show the same words. For a data set
 * other than 2 nothing is written.
 */
#include "tools/make-installation/GeneratorFiles.h"

#include "common/MasterLists.h"
#include "platform/files/PrintWriter.h"
#include "tools/make-installation/MasterLists.h"

namespace installation {
namespace {

const char* const kHelpLines[] = {
    "Menumatch: the dietary matching file generator (synthetic installation)",
    "",
    "1. File|Start New or File|Open Existing names the documentation file (*.DMXN).",
    "2. Tick the demographic matching criteria of each age group.",
    "3. Calculate Cohort Sizes shows how many two-day participants each cohort holds.",
    "4. File|Save, then Generate writes the 365-day matching file (*.DMFN) beside",
    "   the documentation file and saves the criteria used with it.",
    "5. The record reports show one participant's matched days or survey record;",
    "   Count VIVU Intake Records checks how often each survey day was used.",
};

}  // namespace

void WriteGeneratorFiles(Output& out, const Options& options, const Catalogue& catalogue) {
  if (options.dataSet != 2) return;
  out.WriteText(kCategoryNamesFile, common::ComposeFoodformAttributeNames(AttributeNameLists(catalogue)));
  // Never opened: the writer serves as a text buffer here, and out.WriteText creates the file.
  files::PrintWriter help;
  for (const char* line : kHelpLines) help.Text(line).EndLine();
  out.WriteText(kGeneratorHelpFile, help.text());
}

}  // namespace installation
