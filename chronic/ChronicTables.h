// What the chronic program reads from an installation at start-up: the
// support file, the set-up file, the names file's code tables and the
// master lists' food attributes; and the food-form description its reports
// print.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "chronic/ChronicData.h"
#include "platform/files/FileStatus.h"

namespace chronic {

/// A message that ends the program at start-up.
struct StartUpMessage {
  std::string text;
  int style = 0;  ///< icon (and buttons) as MsgBox takes them
  std::string title;
};

/// Reads "PelqSupport.txt" of the current folder into data.support (the
/// reports print its population names), checks that the data files it
/// names are there, then reads the set-up file. nullopt when all went
/// well; otherwise the message to show before the program ends: the
/// support file missing or damaged (also when it names more populations
/// than a mean-consumption record holds), data files missing, the set-up
/// file missing or damaged.
std::optional<StartUpMessage> ReadChronicSupportFile(ChronicData& data);

/// Reads "SetupPELQNH.txt" of the current folder into data.setup; a file
/// that cannot be read or is damaged leaves it as it was and says why.
files::Status ReadChronicSetupFile(ChronicData& data);

/// Reads the names file: the three word tables of food-form codes and the
/// crop groups with their total flags. A damaged file gives a status that
/// names it.
files::Status ReadCodeTables(ChronicData& data);

/// Reads the food-form master list (g_FoodformMasterCode, records 1..K)
/// and the commodity master list (each commodity's food forms and crop-group
/// code, under its own index). A damaged list gives a status that names it.
files::Status ReadFoodAttributes(ChronicData& data);

/// Fills g_PopulationColumn: population p is column p of the
/// mean-consumption records, whose columns follow the support file's
/// populations in every data set.
void FillPopulationColumns(ChronicData& data);

/// The description the chronic reports print for a food-form code given as
/// decimal digits: the code padded to three digits ("005"), "-" and the
/// words of its three digits separated by blanks.
std::string DescribeChronicFoodForm(const common::Catalogue& catalogue, std::string_view code);

}  // namespace chronic
