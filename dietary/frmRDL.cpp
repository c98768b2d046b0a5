#include "dietary/frmRDL.h"

#include "dietary/PelqContext.h"

namespace dietary {

frmRDL::frmRDL(PelqContext& context) : ui::Form(context.host, "frmRDL"), context_(context) {}

void frmRDL::Design() {}

}  // namespace dietary
