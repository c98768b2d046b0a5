// The run tables of a generated installation, for the engine's tests.
#pragma once

#include "acute/engine/RunResidueTables.h"
#include "tools/make-installation/Catalogue.h"

namespace acute {

/// The master-list tables of a generated catalogue.
inline MasterListTables MasterOf(const installation::Catalogue& c) {
  MasterListTables m;
  m.g_CommodityNFFMaster.assign(1, 0);
  m.g_CommodityFirstFF.assign(1, 0);
  for (const installation::Commodity& commodity : c.commodities) {
    m.g_CommodityNFFMaster.push_back(commodity.nFoodforms);
    m.g_CommodityFirstFF.push_back(commodity.firstFoodform);
  }
  m.g_FfCode.assign(1, 0);
  for (const installation::Foodform& f : c.foodforms) m.g_FfCode.push_back(f.code);
  return m;
}

inline RunResidueTables SizedTables(const installation::Catalogue& c) {
  RunResidueTables t;
  SizeRunResidueTables(static_cast<int16_t>(c.nCommodities()), static_cast<int16_t>(c.nFoodforms()), t);
  return t;
}

}  // namespace acute
