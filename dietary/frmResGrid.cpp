#include "dietary/frmResGrid.h"

#include "dietary/PelqContext.h"

namespace dietary {

frmResGrid::frmResGrid(PelqContext& context) : ui::Form(context.host, "frmResGrid"), context_(context) {}

void frmResGrid::Design() {}

void frmResGrid::ShowFoods(int16_t /*Status*/) {}

void frmResGrid::GridToArray(int16_t& Status) { Status = 0; }

}  // namespace dietary
