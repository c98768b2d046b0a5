#include "dietary/frmPrintOption.h"

#include "dietary/PelqContext.h"

namespace dietary {

frmPrintOption::frmPrintOption(PelqContext& context) : ui::Form(context.host, "frmPrintOption"), context_(context) {}

void frmPrintOption::Design() {}

}  // namespace dietary
