#include "platform/files/ItemReader.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/files/WholeFile.h"
#include "platform/text/NumberText.h"

namespace files {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The text of a number as std::from_chars takes it: no "+" sign and "E" in
// place of the platform's "D" exponent.  Only called on texts that
// ParseNumber accepted.
std::string ForFromChars(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c == '+') continue;
    out.push_back(c == 'd' || c == 'D' ? 'E' : c);
  }
  return out;
}

// True for a number item written plainly: an optional minus sign, digits
// with at most one point, at least one digit.  Such an item is a number
// whatever its digits, and std::from_chars reads it as it is written.
bool IsPlainDecimal(std::string_view s) {
  size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
  bool digit = false, point = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

// The value of a plain decimal (IsPlainDecimal) as std::from_chars reads
// it, correctly rounded; empty beyond the range of T, which the full rule
// then decides.
template <typename T>
std::optional<T> PlainDecimalValue(std::string_view s) {
  T v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

Status ItemReader::Open(std::string_view name) {
  *this = ItemReader();
  name_ = std::string(name);
  return ReadWholeFile(name, text_);
}

ItemReader ItemReader::FromText(std::string text, std::string name) {
  ItemReader r;
  r.text_ = std::move(text);
  r.name_ = std::move(name);
  return r;
}

bool ItemReader::NextItemQuoted() const {
  if (!status_.ok()) return false;
  size_t at = pos_;
  while (at < text_.size() && IsBlank(text_[at])) ++at;
  return at < text_.size() && text_[at] == '"';
}

bool ItemReader::IsLineEnd(size_t at) const {
  return at < text_.size() && (text_[at] == '\r' || text_[at] == '\n');
}

void ItemReader::Fail(ErrorKind kind, std::string_view what, int line) {
  if (!status_.ok()) return;
  status_ = Status::Error(kind, name_ + ", line " + std::to_string(line) +
                                    ": " + std::string(what));
}

bool ItemReader::BeginRead() {
  if (!status_.ok()) return false;
  if (pos_ >= text_.size()) {
    Fail(ErrorKind::kPastEnd, "read past the end of the file", line_);
    return false;
  }
  return true;
}

void ItemReader::SkipBlanks() {
  while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
}

void ItemReader::ConsumeLineEnd() {
  if (pos_ >= text_.size()) return;
  if (text_[pos_] == '\r') {
    ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    ++line_;
  } else if (text_[pos_] == '\n') {
    ++pos_;
    ++line_;
  }
}

// Moves forward to `to`, counting the line ends passed over (a quoted item
// may span lines).
void ItemReader::MoveTo(size_t to) {
  for (; pos_ < to; ++pos_) {
    char c = text_[pos_];
    if (c == '\n') {
      ++line_;
    } else if (c == '\r' && (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '\n')) {
      ++line_;
    }
  }
}

// After an item: one comma or one line end.
void ItemReader::ConsumeItemEnd() {
  if (pos_ >= text_.size()) return;
  if (text_[pos_] == ',') {
    ++pos_;
  } else {
    ConsumeLineEnd();
  }
}

// At an opening quote: the text up to the next quote; the rest of the line
// up to the next comma or line end is passed over.
std::string ItemReader::ReadQuoted() {
  size_t close = text_.find('"', pos_ + 1);
  if (close == std::string::npos) {
    Fail(ErrorKind::kUnterminatedQuote, "quoted item without its closing quote", line_);
    MoveTo(text_.size());  // the item runs to the end: nothing is left after it
    return "";
  }
  std::string item = text_.substr(pos_ + 1, close - pos_ - 1);
  MoveTo(close + 1);
  const int closeLine = line_;
  SkipBlanks();
  if (quotedOverrunLine_ == 0 && pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(pos_))
    quotedOverrunLine_ = closeLine;
  while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(pos_)) ++pos_;
  ConsumeItemEnd();
  return item;
}

std::string ItemReader::ReadItem() {
  if (!BeginRead()) return "";
  SkipBlanks();
  if (pos_ < text_.size() && text_[pos_] == '"') return ReadQuoted();
  size_t start = pos_;
  while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(pos_)) ++pos_;
  std::string_view item(text_.data() + start, pos_ - start);
  while (!item.empty() && IsBlank(item.back())) item.remove_suffix(1);
  std::string out(item);
  ConsumeItemEnd();
  return out;
}

// The text of the next number item, with what follows it consumed: a view
// of the text read, or of the quoted item kept in quoted_, valid until the
// next read.
std::string_view ItemReader::ReadNumberText() {
  if (!BeginRead()) return {};
  SkipBlanks();
  if (pos_ < text_.size() && text_[pos_] == '"') {
    quoted_ = ReadQuoted();
    return TrimBlanks(quoted_);
  }
  size_t start = pos_;
  while (pos_ < text_.size() && !IsBlank(text_[pos_]) && text_[pos_] != ',' &&
         !IsLineEnd(pos_)) {
    ++pos_;
  }
  std::string_view item(text_.data() + start, pos_ - start);
  SkipBlanks();
  ConsumeItemEnd();
  return item;
}

std::optional<ItemReader::NumberItem> ItemReader::NextNumber() {
  NumberItem n;
  n.line = line_;
  n.text = ReadNumberText();
  if (!status_.ok()) return std::nullopt;
  if (n.text.empty()) return n;
  n.plain = IsPlainDecimal(n.text);
  // ParseNumber gives a plain decimal the value from_chars does, but 0
  // without a sign.
  std::optional<double> v = n.plain ? PlainDecimalValue<double>(n.text) : std::nullopt;
  if (v && *v == 0) v = 0.0;
  if (!v) v = numtext::ParseNumber(n.text);
  if (!v) {
    Fail(ErrorKind::kNotANumber, "\"" + std::string(n.text) + "\" is not a number", n.line);
    return std::nullopt;
  }
  n.value = *v;
  return n;
}

double ItemReader::ReadNumber() {
  std::optional<NumberItem> n = NextNumber();
  return n ? n->value : 0;
}

float ItemReader::ReadSingle() {
  std::optional<NumberItem> n = NextNumber();
  if (!n || n->text.empty()) return 0;
  // Rounded once, from the decimal text straight to the single: going
  // through a double could round twice and miss the value a single field
  // was written from.
  if (n->plain) {
    if (std::optional<float> plain = PlainDecimalValue<float>(n->text)) return *plain;
  }
  std::string text = ForFromChars(n->text);
  float v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec == std::errc::result_out_of_range) {
    // A magnitude below the single's range reads as 0; above it is refused.
    if (std::fabs(n->value) > 1.0) {
      Fail(ErrorKind::kOutOfRange, "\"" + std::string(n->text) + "\" is too large for a single", n->line);
    }
    return 0;
  }
  if (ec != std::errc() || end != text.data() + text.size()) {
    Fail(ErrorKind::kNotANumber, "\"" + std::string(n->text) + "\" is not a number", n->line);
    return 0;
  }
  return v;
}

template <typename Int>
Int ItemReader::ReadWhole(std::optional<Int> (*convert)(double), const char* type) {
  int line = line_;
  double d = ReadNumber();
  if (!status_.ok()) return 0;
  std::optional<Int> v = convert(d);
  if (!v) {
    Fail(ErrorKind::kOutOfRange, numtext::ShortText(d) + " does not fit " + type, line);
    return 0;
  }
  return *v;
}

int16_t ItemReader::ReadInteger() { return ReadWhole<int16_t>(numtext::ToInt16, "an Integer"); }

int32_t ItemReader::ReadLong() { return ReadWhole<int32_t>(numtext::ToInt32, "a Long"); }

std::string ItemReader::ReadLine() {
  if (!BeginRead()) return "";
  size_t start = pos_;
  while (pos_ < text_.size() && !IsLineEnd(pos_)) ++pos_;
  std::string line = text_.substr(start, pos_ - start);
  ConsumeLineEnd();
  return line;
}

double ItemReader::ReadCountLine() {
  std::string line = ReadLine();
  if (!status_.ok()) return 0;
  size_t eq = line.find('=');
  std::string_view value(line);
  if (eq != std::string::npos) value.remove_prefix(eq + 1);
  return numtext::LeadingNumber(value);
}

}  // namespace files
