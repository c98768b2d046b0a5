/*
 * Stores the residue grid into the data set and, on a full store, tidies and checks the pointer
 * pairs of the stored rows. GridToArray first asks StoredCopies which copy of each commodity
 * counts, then walks the rows from the top, taking a row with an index as a commodity and the rows
 * without one below it as its food forms. A full store passes each stored row through
 * TidyPointerPairs and each row with a residue above 0 through CheckPointerPairs, in that order.
 * Only the first failure is turned into text by Describe and shown once the walk is done.
 */
#include "dietary/ResGridStore.h"

#include <algorithm>

#include "dietary/PelqContext.h"
#include "dietary/ResGridLayout.h"
#include "dietary/frmResGrid.h"
#include "platform/text/NumberText.h"

namespace dietary {
namespace {

/// The members a grid row is stored into.
struct RowMembers {
  // References into the data set's tables, so a copy of this struct still writes to the tables
  // themselves. They hold only as long as the tables are not resized.
  float& residue;
  float& adj1;
  float& adj2;
  PointerArray& pointers;
  RatioArray& ratios;
  std::string& comment;
};

/// The first failure of a full store.
struct StoreFailure {
  int32_t row = 0;  ///< 0: none yet
  int column = 0;
  std::string message;
  std::string title;
};

/// The message of a failed check. `code` is the commodity's code as the
/// grid shows it; `foodformCode` is read on a food-form row only.
void Describe(const PairCheck& check, const std::string& code, bool foodform, int16_t foodformCode,
              StoreFailure& failure) {
  // The blank before the code is added here, because the texts below end in "commodity code"
  // without one.
  const std::string c = " " + code;
  const std::string f = numtext::LeadingBlankText(foodformCode);
  const std::string s = numtext::ShortText(check.sum);
  failure.column = check.column;
  switch (check.failure) {
    case PairCheck::kTemporaryPointer:
      failure.title = "RDL pointer error";
      failure.message = "RDL pointers with temporary value -1 must be changed to 0 or a valid RDL pointer value.";
      break;
    case PairCheck::kUndefinedSlot:
      failure.title = "RDL pointer error";
      failure.message =
          "The RDL does not have a valid distribution function for pointer" +
          numtext::LeadingBlankText(check.pointer) +
          (foodform ? " referenced in this residue file.  Use 'Show RDL' to display current list of distribution "
                      "functions."
                    : " used in this residue file.  Use 'Show RDL' to display a current list of RDL distribution "
                      "functions.");
      break;
    case PairCheck::kSumAbove:
      failure.title = "Distribution ratio error";
      failure.message = foodform ? "The sum of RDL ratios (" + s + ") for commodity code" + c + ", food form" + f +
                                       " exceeds 1.0.  You must change this now."
                                 : "The sum of distribution ratios for non-zero RDL pointers (" + s +
                                       ") for commodity code" + c + " exceeds 1.0.  You must change this now.";
      break;
    case PairCheck::kSumBelow:
      failure.title = "Distribution ratio error";
      failure.message = foodform ? "The sum of distribution ratios (" + s + ") for commodity code" + c +
                                       ", food form" + f + " is less than 1.0.  You must change this now."
                                 : "The sum of distribution ratios for non-zero RDL pointers (" + s +
                                       ") for commodity code" + c + " is less than 1.0.  You must change this now.";
      break;
    case PairCheck::kNone:
      break;
  }
}

}  // namespace

// Pointers 0, 0, 7 become 7, 0, 0 and the ratio of 7 travels with it. Pointers 0, 5, 7 become 5,
// 0, 7, since pair 3 has been passed before pair 2 falls empty.
void TidyPointerPairs(PointerArray& pointers, RatioArray& ratios, int shown) {
  // CheckPointerPairs adds every shown ratio whatever its pointer, so a ratio left beside an empty
  // pointer would distort the sum.
  for (int i = 1; i <= shown; ++i)
    if (pointers[i] == 0) ratios[i] = 0;
  // Descending, so a pointer moved into pair h - 1 is looked at again as
  // pair h - 1 and may travel further left in the same pass.
  for (int h = shown; h >= 2; --h) {
    // The test is for above 0, so a temporary -1 keeps its own column, the one CheckPointerPairs
    // then reports.
    if (pointers[h - 1] == 0 && pointers[h] > 0) {
      pointers[h - 1] = pointers[h];
      ratios[h - 1] = ratios[h];
      pointers[h] = 0;
      ratios[h] = 0;
    }
  }
  // All kPointerPairs pairs are looked at, so a pointer in a pair that is not shown keeps the
  // ratio at 0.
  bool lone = pointers[1] >= 1 && ratios[1] == 0;
  for (int k = 2; k <= kPointerPairs; ++k) lone = lone && pointers[k] == 0;
  if (lone) ratios[1] = 1.0f;
}

// The loop runs on after a failure, because the sum and the clearing of pointers above the last
// slot cover every shown pair. `defined` must have kRdlSlots + 1 entries, as it is indexed by the
// pointer itself.
PairCheck CheckPointerPairs(PointerArray& pointers, const RatioArray& ratios, int shown,
                            const std::vector<bool>& defined) {
  PairCheck check;
  float sum = 0;
  for (int i = 1; i <= shown; ++i) {
    const int16_t p = pointers[i];
    if (p == -1 && check.failure == PairCheck::kNone) {
      check.failure = PairCheck::kTemporaryPointer;
      check.column = PointerColumn(i);
    }
    // This test comes before the look into `defined` and so keeps that index within range.
    if (p > kRdlSlots) {
      pointers[i] = 0;
    } else if (p >= 1 && !defined[static_cast<size_t>(p)] && check.failure == PairCheck::kNone) {
      check.failure = PairCheck::kUndefinedSlot;
      check.column = PointerColumn(i);
      check.pointer = p;
    }
    sum += ratios[i];
  }
  check.sum = sum;
  // Pointer #1 may have been cleared just above: a row with the single pointer 600 arrives here
  // with 0 and its sum is not checked.
  if (pointers[1] == 0 || check.failure != PairCheck::kNone) return check;
  // Both bounds are singles, as the sum is.
  if (sum > 1.000001f) {
    check.failure = PairCheck::kSumAbove;
    check.column = 9;
  } else if (sum < 0.999999f) {
    // Three ratios of 0.33 add up to about 0.99 and end here. Both sum failures name column 9,
    // whatever number of pairs is shown.
    check.failure = PairCheck::kSumBelow;
    check.column = 9;
  }
  return check;
}

// ------------------------------------------------------------ the store

std::vector<int32_t> frmResGrid::StoredCopies() {
  // The crop-group view lists a commodity of several groups once under
  // each. Only one copy may be stored: the last edited one, else the first,
  // so that an unedited copy never overwrites an edit.
  const size_t n = context_.data.g_CommodityResidue.size();
  std::vector<int32_t> copy(n, 0);
  int c = 0;
  int32_t start = 0;
  bool edited = false;
  // Ends the block of the commodity row at `start`. For a commodity with blocks at rows 3 and 20,
  // no edit gives 3, an edit in the second block gives 20, and edits in both give 20.
  auto close = [&] {
    if (c != 0 && (copy[static_cast<size_t>(c)] == 0 || edited)) copy[static_cast<size_t>(c)] = start;
  };
  const int32_t rows = grdRes.Rows();
  for (int32_t r = 1; r < rows; ++r) {
    const int index = CellWholeNumber(grdRes.TextMatrix(r, kIndexColumn));
    if (index != 0) {
      close();
      // An index outside the tables gives 0, and the rows of that block are then ignored.
      c = index >= 1 && static_cast<size_t>(index) < n ? index : 0;
      start = r;
      edited = false;
    }
    // Edits in the food-form rows count for the commodity row above them, as the block is stored
    // as a whole.
    edited = edited || (static_cast<size_t>(r) < rowEdited_.size() && rowEdited_[static_cast<size_t>(r)] != 0);
  }
  // The last block has no commodity row after it to close it.
  close();
  return copy;
}

// On entry a Status of 0 asks for a full store; any other value only copies the cells, without
// tidying or checking. On return it is 0, or the failing row plus 1. A failure does not stop the
// walk or undo anything: the failing row and the rows after it are stored too.
void frmResGrid::GridToArray(int16_t& Status) {
  ResidueDataSet& d = context_.data;
  const common::Catalogue& cat = context_.catalogue;
  const bool full = Status == 0;
  // A file without pairs sets the shown count to 0, yet the first pair is still read, so at least
  // 1 is used.
  const int shown = std::clamp<int>(d.g_NPointerColumnsShown, 1, kPointerPairs);
  grdRes.SetVisible(false);
  std::vector<bool> defined(kRdlSlots + 1, false);
  // With an empty list no slot counts as defined, even if a type is still held in g_RdlType.
  if (d.g_NRdlEntries != 0) {
    for (int k = 1; k <= kRdlSlots; ++k) defined[static_cast<size_t>(k)] = d.g_RdlType[static_cast<size_t>(k)] != 0;
  }
  int highest = 0;
  StoreFailure failure;
  const std::vector<int32_t> copies = StoredCopies();
  const int foodforms = static_cast<int>(d.g_FoodformResidue.size()) - 1;

  // Reads the row's cells into the members; on a full store tidies the
  // pairs; counts the highest pair in use.
  auto store = [&](int32_t r, RowMembers m) {
    m.residue = static_cast<float>(CellValue(grdRes.TextMatrix(r, kResidueColumn)));
    m.adj1 = static_cast<float>(CellValue(grdRes.TextMatrix(r, kAdj1Column)));
    m.adj2 = static_cast<float>(CellValue(grdRes.TextMatrix(r, kAdj2Column)));
    for (int i = 1; i <= shown; ++i) {
      m.pointers[i] = CellWholeNumber(grdRes.TextMatrix(r, PointerColumn(i)));
      // With one pair shown the ratio keeps its stored value, and TidyPointerPairs gives a lone
      // pointer with ratio 0 the ratio 1.
      if (shown >= 2) m.ratios[i] = static_cast<float>(CellValue(grdRes.TextMatrix(r, RatioColumn(i))));
    }
    m.comment = grdRes.TextMatrix(r, CommentColumn);
    if (full) TidyPointerPairs(m.pointers, m.ratios, shown);
    for (int i = 1; i <= shown; ++i)
      if (m.pointers[i] != 0 && i > highest) highest = i;
  };
  auto check = [&](int32_t r, RowMembers m, int c, bool foodform, int16_t foodformCode) {
    const PairCheck result = CheckPointerPairs(m.pointers, m.ratios, shown, defined);
    // Later rows still pass through the check, which clears their pointers above the last slot,
    // but their failures are dropped.
    if (result.failure == PairCheck::kNone || failure.row != 0) return;
    failure.row = r;
    Describe(result, GridCodeText(cat.g_CommodityCode[c]), foodform, foodformCode, failure);
  };

  int c = 0;
  int k = 0;
  const int32_t rows = grdRes.Rows();
  for (int32_t r = 1; r < rows; ++r) {
    const int index = CellWholeNumber(grdRes.TextMatrix(r, kIndexColumn));
    if (index != 0) {
      // A copy that is not stored takes its food-form rows with it.
      c = index >= 1 && static_cast<size_t>(index) < copies.size() && copies[static_cast<size_t>(index)] == r ? index : 0;
      k = 0;
      if (c == 0) continue;
      RowMembers m{d.g_CommodityResidue[c], d.g_CommodityAdj1[c],       d.g_CommodityAdj2[c],
                   d.g_CommodityRdlPointer[c], d.g_CommodityRdlRatio[c], d.g_CommodityComment[c]};
      store(r, m);
      if (!full) continue;
      // A residue of exactly 0 empties the shown pairs; a negative one leaves them as they are,
      // unchecked.
      if (m.residue > 0) {
        check(r, m, c, false, 0);
      } else if (m.residue == 0) {
        for (int i = 1; i <= shown; ++i) {
          m.pointers[i] = 0;
          m.ratios[i] = 0;
        }
      }
      continue;
    }
    if (c == 0) continue;
    // Food-form rows carry no index and are matched by position: with a first food form of 40, the
    // third row below the commodity is 42. The grid must therefore list them in catalogue order.
    const int f = cat.g_CommodityFirstFF[c] + k;
    ++k;
    // Only the commodity's own food forms: a row beyond them belongs to none.
    if (k > cat.g_CommodityNFFMaster[c] || f < 1 || f > foodforms) continue;
    // A commodity without food forms in use gets their values zeroed instead of read from the
    // cells.
    if (d.g_CommodityNFF[c] == 0) {
      d.g_FoodformResidue[f] = d.g_FoodformAdj1[f] = d.g_FoodformAdj2[f] = 0;
      d.g_FoodformComment[f].clear();
      continue;
    }
    RowMembers m{d.g_FoodformResidue[f],     d.g_FoodformAdj1[f],     d.g_FoodformAdj2[f],
                 d.g_FoodformRdlPointer[f], d.g_FoodformRdlRatio[f], d.g_FoodformComment[f]};
    store(r, m);
    if (full && m.residue > 0) check(r, m, c, true, d.g_FoodformCode[f]);
  }

  d.g_NPointerColumns = static_cast<int16_t>(highest);
  if (failure.row == 0) {
    Status = 0;
    return;
  }
  grdRes.SetVisible(true);
  MsgBox(failure.message, ui::vbInformation, failure.title);
  // Rows start at 1, so a failure gives at least 2 and cannot be mistaken for success.
  Status = static_cast<int16_t>(failure.row + 1);
  grdRes.SetRow(failure.row);
  // The failure's column may lie beyond the grid's last one, so the cursor stops there.
  grdRes.SetCol(std::min(failure.column, grdRes.Cols() - 1));
}

}  // namespace dietary
