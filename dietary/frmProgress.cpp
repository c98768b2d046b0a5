#include "dietary/frmProgress.h"

#include "dietary/PelqContext.h"

namespace dietary {

frmProgress::frmProgress(PelqContext& context) : ui::Form(context.host, "frmProgress"), context_(context) {}

void frmProgress::Design() {}

}  // namespace dietary
