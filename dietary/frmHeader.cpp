#include "dietary/frmHeader.h"

#include "dietary/PelqContext.h"

namespace dietary {

frmHeader::frmHeader(PelqContext& context) : ui::Form(context.host, "frmHeader"), context_(context) {}

void frmHeader::Design() {}

}  // namespace dietary
