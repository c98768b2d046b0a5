// The quick finds of the residue grid window: they move the grid's current
// cell to a commodity code, to a part of a commodity name or to a residue
// distribution list pointer, and change no data. Each reads its text box
// of context.gridForm, shows a message when nothing is found (then row 1 is
// current) and leaves the focus on the grid.
#pragma once

namespace dietary {

class PelqContext;

/// The first row, from row 1, whose code cell reads exactly as
/// txtQuickFind (case and blanks count); enables the grid window again.
void QuickFindCommodityCode(PelqContext& context);
/// The next row below the current one whose name cell contains
/// txtQuickWord, in any letter case, going round to row 1; the code of the
/// row's commodity goes into txtQuickFind. An empty word does nothing.
void QuickFindCommodityName(PelqContext& context);
/// The next pointer cell after the current pointer pair whose value equals
/// the number of txtQuickIndex (rounded half to even; a blank cell and a
/// text that is no number read 0), going round to row 1; ratio cells are
/// not searched. The code of the row's commodity goes into txtQuickFind.
/// An empty text does nothing.
void QuickFindRdlPointer(PelqContext& context);

}  // namespace dietary
