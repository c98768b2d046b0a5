/*
 * Drives the help window for the residue distribution list: a script picks a topic, presses Show
 * and answers the message boxes that follow. The expected texts are compared by their beginnings
 * or by telling fragments, so the full help wording is not repeated here.
 */
#include "dietary/frmDistHelp.h"

#include <gtest/gtest.h>

#include <string>

#include "dietary/PelqContext.h"
#include "platform/ui/ScriptedHost.h"

namespace dietary {
namespace {

// Runs one script in a fresh context and returns the transcript. It also checks that the window
// has unloaded itself, so that holds for each script passed in, even the one that picks no topic.
std::string Help(const std::string& script) {
  ui::ScriptedHost host(script);
  PelqContext context(host);
  context.distHelpForm.Show();
  host.Play();
  EXPECT_FALSE(context.distHelpForm.Loaded());
  return host.Transcript();
}

TEST(frmDistHelpTest, EachTopicInItsBoxes) {
  struct Case {
    const char* option;
    const char* start;
  };
  const Case cases[] = {
      {"optGeneral",
       "box \"General Information for Residue Distribution List\" information [OK]: The Residue "
       "Distribution List is used to provide a list of indexed residue distribution functions "
       "specific to commodities or commodity\\foodform combinations"},
      {"optHeadings",
       "box \"Column Heading Help Messages\" information [OK]: Index: Preassigned indices for rows "
       "1-500.\\n\\nDistribution Type:"},
      {"optNavigation", "box \"Navigation through grid\" information [OK]: Use the mouse to point and click"},
  };
  for (const Case& c : cases) {
    const std::string t =
        Help(std::string("click frmDistHelp.") + c.option + "\nclick frmDistHelp.cmdShow\nanswer OK\n");
    // A match at position 0 proves that the box comes first; the check below proves that the
    // transcript ends with its answer.
    EXPECT_EQ(t.rfind(c.start, 0), 0u) << t;
    EXPECT_EQ(t.substr(t.size() - 10), "answer OK\n");
  }
}

// The button topic is split over two boxes. "Yes" leads to the continued one, "No" stops after the
// first, and pressing Show with no topic chosen logs nothing.
TEST(frmDistHelpTest, CommandButtonsOfferMoreAndNoTopicShowsNothing) {
  const std::string more = Help("click frmDistHelp.optButtons\nclick frmDistHelp.cmdShow\nanswer Yes\nanswer OK\n");
  EXPECT_EQ(more.rfind("box \"Command Button Help Messages\" question [Yes]/No: Code Defs: Defines the 7 residue "
                       "distributions codes (0-6)",
                       0),
            0u)
      << more;
  EXPECT_NE(more.find("\\n\\nDo you want to see more help messages?\nanswer Yes\nbox \"Command Button Help Messages "
                      "(continued)\" information [OK]: Del(ete) unused rows:"),
            std::string::npos);
  const std::string enough = Help("click frmDistHelp.optButtons\nclick frmDistHelp.cmdShow\nanswer No\n");
  EXPECT_EQ(enough.find("(continued)"), std::string::npos);
  EXPECT_EQ(Help("click frmDistHelp.cmdShow\n"), "");
}

}  // namespace
}  // namespace dietary
