// What the converter reads of its installation: the support file
// "PelqSupport.txt" of the current folder, the newer survey's commodity and
// food-form master lists, and the food-form attribute names of the names
// file.  Without them nothing can be converted: each procedure that meets a
// missing, unnamed or damaged file says so and ends the program.
#pragma once

#include "convert/ConverterData.h"
#include "platform/ui/Host.h"

namespace convert {

/// Reads the support file's data-base version and the three file names
/// into data.support; ends the program when the file is not in the current
/// folder, or when it names a data set other than the two-day survey.
/// Whether the named files exist is not tested here.
void ReadConverterSupportFile(ui::Host& host, ConverterData& data);

/// Empties the conversion data (ClearConversion) and fills the reference
/// tables from both master lists: the commodity list record by record from
/// the first (records of index 0 passed over) up to the record of index
/// kLastCommodity, food-form records 1..kLastFoodform as far as the list
/// has them.  A commodity takes its master factor #1 and factor #2 1, a
/// food form likewise.  Ends the program when a list is unnamed, missing or
/// damaged (an index outside 1..kLastCommodity, food forms outside the
/// food-form list, a food form with default factor #1 0).
void ReadCommodityTables(ui::Host& host, ConverterData& data);

/// Loads data.attributeNames from the names file; ends the program when it
/// is unnamed, missing or damaged.
void ReadCropGroups(ui::Host& host, ConverterData& data);

}  // namespace convert
