// The matching-file generator's shipped files of the generated
// installation: the category file read back with the attribute-list
// reader, as the intake report reads it.
#include "tools/make-installation/GeneratorFiles.h"

#include <gtest/gtest.h>

#include "common/MasterLists.h"
#include "tests/support/TempFolder.h"

namespace installation {
namespace {

TEST(GeneratorFilesTest, TheCategoryFileHoldsTheCataloguesAttributeLists) {
  testing_support::TempInstallation folder(2, 10);
  const Catalogue& c = folder.catalogue();
  common::FoodformAttributeNames names;
  ASSERT_TRUE(common::ReadFoodformAttributeNames(kCategoryNamesFile, names).ok());
  const std::vector<std::string>* lists[] = {&names.g_FoodformAttr1, &names.g_FoodformAttr2, &names.g_FoodformAttr3};
  for (size_t l = 0; l < 3; ++l) {
    EXPECT_EQ(names.g_FoodformAttrTitle[l + 1], c.attributes[l].title);
    for (size_t d = c.attributes[l].firstDigit; d < c.attributes[l].words.size(); ++d)
      EXPECT_EQ((*lists[l])[d], c.attributes[l].words[d]) << l << " " << d;
  }
  EXPECT_NE(folder.folder().Read(kGeneratorHelpFile).find("Menumatch"), std::string::npos);
}

TEST(GeneratorFilesTest, OnlyTheTwoDaySurveyHasThem) {
  testing_support::TempInstallation folder(0, 10);
  EXPECT_FALSE(std::filesystem::exists(folder.folder() / kCategoryNamesFile));
}

}  // namespace
}  // namespace installation
