/*
 * Saves participant lines as delimited items and loads them again. Nothing in a line names its
 * items, so the writer and the reader must keep the same 14 items in the same order, and a field
 * added to one has to be added to the other.
 */
#include "matching/PidDemogFile.h"

#include "platform/files/ItemReader.h"

namespace matching {
namespace {

std::string Character(char c) { return std::string(1, c); }

// A one-character item: its first character, a blank for an empty item.
char FirstCharacter(const std::string& item) { return item.empty() ? ' ' : item[0]; }

}  // namespace

void WritePidDemogLine(files::ItemWriter& out, const PidDemogLine& l) {
  out.Number(l.pid)
      .Text(l.code)
      .Number(l.seqn)
      .Text(Character(l.sex))
      .Number(l.age)
      .Number(static_cast<double>(l.region))
      .Number(l.ethnicity)
      .Number(l.income)
      .Real(l.weight)
      .Number(l.height)
      .Real(l.bmi)
      .Number(l.statWeight)
      .Text(Character(l.personCode))
      .Text(Character(l.breastFed))
      .EndLine();
}

files::Status ReadPidDemogFile(const std::string& name, std::vector<PidDemogLine>& lines) {
  // Cleared before the open, so a failed open leaves an empty list and no lines of an earlier
  // read.
  lines.clear();
  files::ItemReader in;
  if (files::Status opened = in.Open(name); !opened.ok()) return opened;
  while (!in.AtEnd()) {
    PidDemogLine l;
    l.pid = in.ReadInteger();
    l.code = in.ReadItem();
    l.seqn = in.ReadLong();
    l.sex = FirstCharacter(in.ReadItem());
    l.age = in.ReadInteger();
    l.region = in.ReadInteger();
    l.ethnicity = in.ReadInteger();
    l.income = in.ReadInteger();
    l.weight = in.ReadSingle();
    l.height = in.ReadInteger();
    l.bmi = in.ReadSingle();
    l.statWeight = in.ReadLong();
    l.personCode = FirstCharacter(in.ReadItem());
    l.breastFed = FirstCharacter(in.ReadItem());
    // Checked before the append, so a line with a failed item is never added.
    if (!in.ok()) return in.status();
    lines.push_back(std::move(l));
  }
  return files::Status::Ok();
}

}  // namespace matching
