#include "dietary/frmDistHelp.h"

#include "dietary/PelqContext.h"

namespace dietary {

frmDistHelp::frmDistHelp(PelqContext& context) : ui::Form(context.host, "frmDistHelp"), context_(context) {}

void frmDistHelp::Design() {}

}  // namespace dietary
