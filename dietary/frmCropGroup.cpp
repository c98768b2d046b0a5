#include "dietary/frmCropGroup.h"

#include "dietary/PelqContext.h"

namespace dietary {

frmCropGroup::frmCropGroup(PelqContext& context, bool /*nhanes*/, std::string_view name)
    : ui::Form(context.host, name), context_(context) {}

void frmCropGroup::Design() {}

}  // namespace dietary
