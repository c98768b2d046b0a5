// The residue grid on a full commodity list: drawing it (SetUpGrid and
// ShowFoods) and storing it with all checks (GridToArray), every commodity
// and food form in the file and five pointer pairs shown.
#include <memory>

#include <benchmark/benchmark.h>

#include "dietary/PelqContext.h"
#include "platform/ui/ScriptedHost.h"

namespace {

using dietary::PelqContext;

/// A data set of `commodities` commodities with `forms` food forms each,
/// all with residues, the pointer pairs 3, 4, 5, 6, 7 with ratios .2 each.
struct FullGrid {
  // Fills the settings, catalogue and residue data first and shows the window last, because
  // loading it draws from these tables.
  FullGrid(int commodities, int forms) : host(""), context(host) {
    common::SupportFileSettings& s = context.support;
    s.g_DataSetFlag = 2;
    s.g_NCommodities = s.g_NMasterCommodities = static_cast<int16_t>(commodities);
    s.g_NFoodforms = static_cast<int16_t>(commodities * forms);
    common::Catalogue& cat = context.catalogue;
    cat.g_FoodformAttr1 = {"Uncooked", "Cooked", "Baked", "Boiled", "Fried", "Canned", "Frozen", "Smoked", "Dried", "Other"};
    cat.g_FoodformAttr2 = {"", "Dried", "Juice", "Puree", "Paste", "Oil", "Flour", "Raw", "Cut", "Whole"};
    cat.g_FoodformAttr3 = cat.g_FoodformAttr2;
    // Commodities count from 1, so each table has one slot more than there are commodities.
    const size_t n = static_cast<size_t>(commodities) + 1;
    cat.g_CodeOrder.assign(n, 0);
    cat.g_AlphaOrder.assign(n, 0);
    cat.g_CommodityCode.assign(n, "");
    cat.g_CommodityCropGroup.assign(n, "");
    cat.g_CommodityName.assign(n, "");
    cat.g_CommodityNFFMaster.assign(n, 0);
    cat.g_CommodityFirstFF.assign(n, 0);
    cat.g_CatNo.slots.assign(n, {0, 0, 0, 0});
    dietary::ResidueDataSet& d = context.data;
    d.SizeTables(commodities, commodities * forms);
    // Seven entries are declared so that the pointers 3 to 7 used below all refer to an existing
    // entry.
    for (int k = 1; k <= 7; ++k) d.g_RdlType[k] = 1;
    d.g_NRdlEntries = 7;
    d.g_NPointerColumns = d.g_NPointerColumnsShown = 5;
    d.g_ResidueFileName = "/data/full.R08";
    const dietary::PointerArray pointers{0, 3, 4, 5, 6, 7};
    // Slot 0 is unused; the five ratios of .2 add up to 1 and pair with the pointers slot by slot,
    // matching the five columns set above.
    const dietary::RatioArray ratios{0, .2f, .2f, .2f, .2f, .2f};
    for (int c = 1; c <= commodities; ++c) {
      cat.g_CodeOrder[c] = static_cast<int16_t>(c);
      // The reverse of the code order: with 600 commodities slot 1 holds 600 and slot 600 holds 1,
      // so the two orders really differ.
      cat.g_AlphaOrder[c] = static_cast<int16_t>(commodities + 1 - c);
      // Ten-digit codes that rise with c, from 1000009000 for the first, which keeps them in step
      // with g_CodeOrder.
      cat.g_CommodityCode[c] = std::to_string(1000000000LL + c * 9000LL);
      cat.g_CommodityName[c] = "Commodity, raw " + std::to_string(c);
      cat.g_CommodityCropGroup[c] = "1A";
      cat.g_CommodityNFFMaster[c] = static_cast<int16_t>(forms);
      // Food forms are numbered in one unbroken run: with three forms, commodity 1 has 1 to 3 and
      // commodity 2 starts at 4. The food form loop below relies on this to cover every one.
      cat.g_CommodityFirstFF[c] = static_cast<int16_t>((c - 1) * forms + 1);
      d.g_CommodityResidue[c] = 1.25f;
      d.g_CommodityAdj1[c] = d.g_CommodityAdj2[c] = 1;
      d.g_CommodityComment[c] = "bench";
      d.g_CommodityRdlPointer[c] = pointers;
      d.g_CommodityRdlRatio[c] = ratios;
      ++d.g_NIncludedCommodities;
    }
    for (int f = 1; f <= commodities * forms; ++f) {
      // Codes stay between 100 and 899, so they repeat in lists of more than 800 food forms.
      d.g_FoodformCode[f] = static_cast<int16_t>(100 + f % 800);
      d.g_FoodformResidue[f] = .5f;
      d.g_FoodformAdj1[f] = d.g_FoodformAdj2[f] = 1;
      d.g_FoodformRdlPointer[f] = pointers;
      d.g_FoodformRdlRatio[f] = ratios;
    }
    context.gridForm.Show();  // the window's load draws the grid once
  }

  // Must stay declared before the context: members are built in this order, and the context's
  // constructor is handed the host.
  ui::ScriptedHost host;
  PelqContext context;
};

// The grid is built outside the timed loop, so the time is that of a redraw on a window already
// loaded.
void BM_DrawGrid(benchmark::State& state) {
  FullGrid grid(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  dietary::frmResGrid& form = grid.context.gridForm;
  for (auto _ : state) {
    form.SetUpGrid();
    form.ShowFoods(0);
  }
  // A plain size, not a rate: it tells how large the grid was that the time belongs to.
  state.counters["cells"] = static_cast<double>(form.grdRes.Rows()) * form.grdRes.Cols();
}
BENCHMARK(BM_DrawGrid)->Args({600, 3})->Args({950, 5})->Unit(benchmark::kMillisecond);

// Stores the grid that FullGrid's constructor has drawn. The rows are not edited in between, so
// each iteration checks and stores the same contents, and a nonzero status means the data set made
// above breaks one of the checks.
void BM_StoreGrid(benchmark::State& state) {
  FullGrid grid(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  dietary::frmResGrid& form = grid.context.gridForm;
  for (auto _ : state) {
    int16_t status = 0;
    form.GridToArray(status);
    if (status != 0) state.SkipWithError("the store refused the grid");
  }
  state.counters["cells"] = static_cast<double>(form.grdRes.Rows()) * form.grdRes.Cols();
}
BENCHMARK(BM_StoreGrid)->Args({600, 3})->Args({950, 5})->Unit(benchmark::kMillisecond);

}  // namespace
