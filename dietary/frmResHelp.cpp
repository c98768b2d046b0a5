#include "dietary/frmResHelp.h"

#include "dietary/PelqContext.h"

namespace dietary {

frmResHelp::frmResHelp(PelqContext& context) : ui::Form(context.host, "frmResHelp"), context_(context) {}

void frmResHelp::Design() {}

}  // namespace dietary
