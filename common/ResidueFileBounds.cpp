/*
 * Reads a residue file once, in layout order, and stops at the first value that breaks a row of
 * the bounds table. The list entries come first and record which slots hold a distribution; the
 * commodity and food-form rows are then judged against that record, so the two steps cannot be
 * swapped. Each check answers with a bool: false ends the pass, and the fault text says why, or
 * stays empty when the layout ended it. The check of a single entry keeps no state and can be
 * called without a pass.
 */
#include "common/ResidueFileBounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

#include "platform/text/NumberText.h"

namespace common {
namespace {

using B = ResidueBound;

// Parameter #2 must be above 0: the smallest single above 0 is the bound.
constexpr double kAboveZero = std::numeric_limits<float>::denorm_min();
// Leaves a range open at the top: every finite single lies below the largest double.
constexpr double kAny = std::numeric_limits<double>::max();

// The grid stores residues and factors of 0 to 1000, pointers 0 to 500 and
// ratios 0 to 1, and sums a row's ratios in single precision against
// 0.999999 and 1.000001; the list window holds entries to their types.
constexpr ResidueFileBound kBounds[] = {
    {B::kResidue, 0, 1000, "residues must be between 0 and 1000"},
    {B::kAdjustmentFactor, 0, 1000, "adjustment factors must be between 0 and 1000"},
    {B::kPointerTemporary, -1, -1,
     "RDL pointers with temporary value -1 must be changed to 0 or a valid RDL pointer value"},
    {B::kPointerRange, 0, 500, "RDL pointers must be 0-500"},
    {B::kPointerEmptySlot, 1, 500,
     "a non-zero RDL pointer must name an entry of the residue distribution list that holds a distribution"},
    {B::kRatioRange, 0, 1, "RDL ratios must be in the range of 0-1"},
    {B::kRatioSum, 0.999999, 1.000001, "the RDL ratios of a row must add to 1 (0.999999 to 1.000001)"},
    {B::kEntryType, -1, 7, "a distribution type must be -1 (a constant), 0 (an empty slot) or 1 to 7"},
    {B::kEntryParameter1, 0, kAny, "parameter #1 must be 0 or more"},
    {B::kEntryParameter2, kAboveZero, kAny, "parameter #2 must be above 0"},
    {B::kUniformOrder, 0, 0, "the upper bound of a uniform distribution cannot be less than its lower bound"},
    {B::kTriangularParameter3, kAboveZero, kAny, "parameter #3 of a triangular distribution must be above 0"},
    {B::kTriangularOrder, 0, 0, "the parameters of a triangular distribution must be in increasing order"},
    {B::kUpperBound, 0, 0,
     "the upper bound (parameter #3) of a Pareto, normal or lognormal distribution must be zero or at least as "
     "large as parameter #1"},
    {B::kEntryFileName, 0, 0, "an entry of type 6 must name its residue distribution file"},
    {B::kCommodityTwice, 0, 0, "a commodity stands once in a residue file"},
    {B::kFoodformTwice, 0, 0, "a food form stands once under its commodity"},
    {B::kSlotTwice, 0, 0, "an entry of the residue distribution list stands once"},
    {B::kQuoteInText, 0, 0, "the texts of a residue file hold no double quote"},
};

bool Holds(ResidueBound bound, double value) { return BoundOf(bound).Holds(value); }

std::string Number(double value) { return numtext::ShortText(static_cast<float>(value)); }

// "line 13, commodity 27: adjustment factor #1 is -1; adjustment ...".
std::string Fault(int32_t line, const std::string& subject, const std::string& what, ResidueBound bound) {
  return "line " + std::to_string(line) + ", " + subject + ": " + what + "; " + BoundOf(bound).rule;
}

std::string Twice(int32_t first, int32_t second, const std::string& subject, ResidueBound bound) {
  return "lines " + std::to_string(first) + " and " + std::to_string(second) + " both hold " + subject + "; " +
         BoundOf(bound).rule;
}

std::string EntrySubject(const RdlEntry& e) {
  return "entry " + std::to_string(e.slot) + " of the residue distribution list";
}

std::string Parameter(int k, float value) { return "parameter #" + std::to_string(k) + " is " + Number(value); }

// The values of one commodity or food-form row.
struct RowValues {
  std::string subject;
  int32_t line = 0;
  float residue = 0;
  float adj1 = 0;
  float adj2 = 0;
  // Both pointers borrow the arrays of the row just read, which must outlive the check; the
  // callers pass local rows that do.
  const PointerArray* pointers = nullptr;
  const RatioArray* ratios = nullptr;
};

// One object serves one file and one call of Run, because the reader moves forward and the records
// of slots and commodities fill up as it goes.
class BoundsPass {
 public:
  BoundsPass(files::ItemReader in, NoelLine noel) : in_(std::move(in)), noel_(noel) {}

  // Every return hands back fault_, so a step that stops for the layout needs no text of its own:
  // it leaves fault_ empty and the caller sees no broken bound.
  std::string Run() {
    ResidueFileHeader header;
    ReadResidueFileStart(in_, header);
    if (!Readable()) return fault_;
    ReadResidueFileHeaderRest(in_, header, noel_);
    if (!Readable()) return fault_;
    int16_t count = 0;
    if (IsMonteCarloToken(header.versionToken)) {
      count = ReadRdlCount(in_);
      if (!Readable() || count < 0 || count > kRdlSlots) return fault_;
      for (int e = 0; e < count; ++e)
        if (!Entry()) return fault_;
    }
    std::string comment;
    const int16_t pairs = ReadCommentAndMarker(in_, comment);
    if (!Readable() || pairs < 0) return fault_;
    // Without list entries the marker's pair count is set aside. The row readers are then told 0
    // pairs, and both pair checks loop over nothing and pass.
    pairs_ = count == 0 ? 0 : pairs;
    while (!in_.AtEnd())
      if (!Commodity()) return fault_;
    return fault_;
  }

 private:
  // False when the reader has failed (the layout is the reader's to judge)
  // or a quoted text held a double quote.
  bool Readable() {
    if (!in_.ok()) return false;
    if (const int line = in_.QuotedItemOverrunLine(); line != 0) {
      fault_ = "line " + std::to_string(line) + ": a quoted text is followed by more than a comma; " +
               BoundOf(B::kQuoteInText).rule;
      return false;
    }
    return true;
  }

  // Returns false in every case, so that a check can store its words and stop in one return
  // statement.
  bool Fail(std::string fault) {
    fault_ = std::move(fault);
    return false;
  }

  bool FailRow(const RowValues& r, const std::string& what, ResidueBound bound) {
    return Fail(Fault(r.line, r.subject, what, bound));
  }

  bool Entry() {
    // Taken before the entry is read, since reading moves the reader on.
    const int32_t line = in_.LineNumber();
    RdlEntry e;
    ReadRdlEntry(in_, e);
    // A slot outside the list leaves the layout: its reader says so.
    if (!Readable() || e.slot < 1 || e.slot > kRdlSlots) return false;
    if (std::string fault = RdlEntryFault(e, line); !fault.empty()) return Fail(std::move(fault));
    // The slot range check above keeps this index inside the array, whose element 0 stays unused.
    // An empty slot records its line too, so listing it a second time is also refused.
    int32_t& first = slotLine_[static_cast<size_t>(e.slot)];
    if (first != 0) return Fail(Twice(first, line, EntrySubject(e), B::kSlotTwice));
    first = line;
    // A listed slot of type 0 stays false, just like a slot that is not listed, so a pointer to
    // either is refused.
    filled_[static_cast<size_t>(e.slot)] = e.type != 0;
    return true;
  }

  bool Commodity() {
    const double index = in_.ReadNumber();
    if (!in_.ok()) return false;
    if (index < 1) return true;  // an empty line
    // Must come before the cast, which is undefined for values that int16_t cannot hold. 32767
    // goes on; 32768 or 2.5 ends the pass without a fault text.
    if (index != std::floor(index) || index > std::numeric_limits<int16_t>::max()) return false;
    CommodityResidueRow row;
    row.index = static_cast<int16_t>(index);
    ReadCommodityRowRest(in_, pairs_, row);
    if (!Readable() || row.nFoodforms < 0) return false;
    const std::string subject = "commodity " + std::to_string(row.index);
    // When the index is already there, emplace leaves the stored line alone, so at->second is the
    // line of the first occurrence. This runs before the value checks, so a repeated commodity is
    // reported as such even if its values are also out of range.
    auto [at, fresh] = commodityLine_.emplace(row.index, row.residueLine);
    if (!fresh) return Fail(Twice(at->second, row.residueLine, subject, B::kCommodityTwice));
    if (!RowHolds({subject, row.residueLine, row.residue, row.adj1, row.adj2, &row.pointers, &row.ratios}))
      return false;
    // Made anew for each commodity: the same food form code may stand under two commodities, but
    // not twice under one.
    std::map<int16_t, int32_t> foodformLine;
    for (int k = 0; k < row.nFoodforms; ++k) {
      FoodformResidueRow form;
      ReadFoodformRow(in_, pairs_, form);
      if (!Readable()) return false;
      const std::string formSubject = "food form " + std::to_string(form.code) + " of " + subject;
      auto [formAt, formFresh] = foodformLine.emplace(form.code, form.residueLine);
      if (!formFresh) return Fail(Twice(formAt->second, form.residueLine, formSubject, B::kFoodformTwice));
      if (!RowHolds({formSubject, form.residueLine, form.residue, form.adj1, form.adj2, &form.pointers,
                     &form.ratios}))
        return false;
    }
    return true;
  }

  // The order of the checks decides which fault is reported when a row breaks several: residue,
  // then adjustment factors #1 and #2, then the pairs.
  bool RowHolds(const RowValues& r) {
    auto fail = [&](const std::string& what, ResidueBound bound) { return FailRow(r, what, bound); };
    if (!Holds(B::kResidue, r.residue)) return fail("the residue is " + Number(r.residue), B::kResidue);
    if (!Holds(B::kAdjustmentFactor, r.adj1))
      return fail("adjustment factor #1 is " + Number(r.adj1), B::kAdjustmentFactor);
    if (!Holds(B::kAdjustmentFactor, r.adj2))
      return fail("adjustment factor #2 is " + Number(r.adj2), B::kAdjustmentFactor);
    // The engines draw on a row's pairs whatever its residue: a row without
    // residue is let off only when its pairs are blank, as the grid writes it.
    if (!(r.residue > 0) && PairsBlank(r)) return true;
    // Also reached with residue 0 when a pair is not blank: a row with one pointer to a filled
    // slot and ratio 0.5 is judged here and fails on its sum.
    return PairsHold(r);
  }

  bool PairsBlank(const RowValues& r) const {
    // The smaller of the two counts keeps the index within the arrays when the file announces more
    // pairs than they hold.
    for (int k = 1; k <= std::min(pairs_, kPointerPairs); ++k)
      if ((*r.pointers)[static_cast<size_t>(k)] != 0 || (*r.ratios)[static_cast<size_t>(k)] != 0) return false;
    return true;
  }

  bool PairsHold(const RowValues& r) {
    auto fail = [&](const std::string& what, ResidueBound bound) { return FailRow(r, what, bound); };
    const int shown = std::min(pairs_, kPointerPairs);
    float sum = 0;  // in single precision, as the grid adds them
    int nonZero = 0;
    for (int k = 1; k <= shown; ++k) {
      const int16_t pointer = (*r.pointers)[static_cast<size_t>(k)];
      const float ratio = (*r.ratios)[static_cast<size_t>(k)];
      const std::string which = "RDL pointer #" + std::to_string(k) + " is " + std::to_string(pointer);
      // Must precede the range check, which -1 would fail as well, giving the general message
      // instead of the one for the temporary value.
      if (Holds(B::kPointerTemporary, pointer)) return fail(which, B::kPointerTemporary);
      if (!Holds(B::kPointerRange, pointer)) return fail(which, B::kPointerRange);
      // The range check above makes this index valid. Pointer 0 names no slot and is passed over.
      if (pointer != 0 && !filled_[static_cast<size_t>(pointer)]) return fail(which, B::kPointerEmptySlot);
      if (!Holds(B::kRatioRange, ratio))
        return fail("RDL ratio #" + std::to_string(k) + " is " + Number(ratio), B::kRatioRange);
      if (pointer != 0) ++nonZero;
      // Each ratio has passed its 0 to 1 check before it is added, so nothing cancels out and a
      // sum of 0 means that every ratio is 0.
      sum += ratio;
    }
    // A lone pointer whose ratio is 0 is stored by the grid with ratio 1.
    if (nonZero <= 1 && sum == 0) return true;
    // With one column no draw chooses among the pairs; with more, ratios
    // without a pointer still make the draw that picks a column.
    if (nonZero == 0 && shown == 1) return true;
    // The limits are narrowed to single to match the sum. Ratios 0.5 and 0.5 pass, while 0.5 and
    // 0.25 add to 0.75 and are refused. Two non-zero pointers with ratios of 0 also get this far
    // and fail with a sum of 0.
    const ResidueFileBound& b = BoundOf(B::kRatioSum);
    if (sum < static_cast<float>(b.low) || sum > static_cast<float>(b.high))
      return fail("its RDL ratios add to " + Number(sum), B::kRatioSum);
    return true;
  }

  files::ItemReader in_;
  NoelLine noel_;
  int pairs_ = 0;
  std::array<int32_t, kRdlSlots + 1> slotLine_{};  // the line of each entry read, 0 for none
  std::array<bool, kRdlSlots + 1> filled_{};       // the entries that hold a distribution
  // Maps each commodity index to the line of its first row, for the message about a repeat.
  std::map<int16_t, int32_t> commodityLine_;
  std::string fault_;
};

}  // namespace

const ResidueFileBound& BoundOf(ResidueBound bound) { return BoundIn(kBounds, bound); }

// Leaves as soon as a type has nothing more to judge: types 0, 6 and 7 before any parameter, type
// -1 after parameter #1. Types 1 to 5 go on to parameter #2 and then to the rules that compare
// parameters.
std::string RdlEntryFault(const RdlEntry& e, int32_t line) {
  const std::string subject = EntrySubject(e);
  auto fault = [&](const std::string& what, ResidueBound bound) { return Fault(line, subject, what, bound); };
  if (!Holds(B::kEntryType, e.type)) return fault("its type is " + std::to_string(e.type), B::kEntryType);
  if (e.type == 0) return std::string();  // an empty slot, as older files list them
  // Indexed by parameter number, 1 to 3; element 0 is not looked at here.
  const std::array<float, 4>& p = e.param;
  if (e.type == 6)
    return e.fileName.empty() ? fault("it names no file", B::kEntryFileName) : std::string();
  if (e.type == 7) return std::string();  // a library index, whose library judges it
  if (!Holds(B::kEntryParameter1, p[1])) return fault(Parameter(1, p[1]), B::kEntryParameter1);
  if (e.type == -1) return std::string();
  if (!Holds(B::kEntryParameter2, p[2])) return fault(Parameter(2, p[2]), B::kEntryParameter2);
  const std::string all = "its parameters are " + Number(p[1]) + ", " + Number(p[2]) +
                          (e.type == 1 ? std::string() : ", " + Number(p[3]));
  // Equal bounds pass: 2 and 2 hold, 2 and 1 are refused.
  if (e.type == 1 && p[2] < p[1]) return fault(all, B::kUniformOrder);
  if (e.type == 3) {
    // Parameter #2 is already above 0 here, so a parameter #3 of 0 would fail the order test below
    // anyway; testing it first names the parameter at fault. In the order test equal neighbours
    // pass: 1, 1, 2 holds and 1, 3, 2 does not.
    if (!Holds(B::kTriangularParameter3, p[3])) return fault(Parameter(3, p[3]), B::kTriangularParameter3);
    if (!(p[1] <= p[2] && p[2] <= p[3])) return fault(all, B::kTriangularOrder);
  }
  // A parameter #3 of 0 or less is never compared. With parameter #1 at 10, a #3 of 0 or 10 passes
  // and a #3 of 5 is refused.
  if ((e.type == 2 || e.type == 4 || e.type == 5) && p[3] > 0 && p[3] < p[1]) return fault(all, B::kUpperBound);
  return std::string();
}

std::string ResidueFileBoundsFault(files::ItemReader in, NoelLine noel) {
  return BoundsPass(std::move(in), noel).Run();
}

}  // namespace common
