#include "dietary/frmDistType.h"

#include "dietary/PelqContext.h"

namespace dietary {

frmDistType::frmDistType(PelqContext& context) : ui::Form(context.host, "frmDistType"), context_(context) {}

void frmDistType::Design() {}

}  // namespace dietary
