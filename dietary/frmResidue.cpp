#include "dietary/frmResidue.h"

#include "dietary/PelqContext.h"

namespace dietary {

frmResidue::frmResidue(PelqContext& context, bool nhanes, std::string_view name)
    : ui::Form(context.host, name),
      chkCG(frameCGChoice, "chkCG", nhanes ? 1 : 39),
      context_(context),
      nhanes_(nhanes) {}

void frmResidue::Design() {
  SetCaption("PELQ Residue File Editor");
  SetWidth(nhanes_ ? 13890 : 11880);
  SetHeight(nhanes_ ? 9885 : 8310);
}

void frmResidue::SaveAs(std::string& /*FileName*/, int16_t /*FileType*/, int16_t& Bu) { Bu = 1; }

void frmResidue::CheckWater(int16_t& Bu) { Bu = 0; }

void AskSaveFileName(PelqContext& /*context*/, std::string& /*name*/, int16_t /*mode*/, int16_t& cancelled) {
  cancelled = 1;
}

}  // namespace dietary
