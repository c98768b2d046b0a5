// The main window's commodity contribution run.
#include "chronic/ChronicContext.h"
#include "chronic/frmChronic.h"

namespace chronic {

void frmChronic::RunCommodityAnalysis(const std::string& /*reportPath*/) {
  MsgBox("The commodity contribution analysis is not available in this version.", ui::vbInformation,
         "Commodity Analysis");
}

}  // namespace chronic
