// Helpers of the treatment model tests: a fresh model and state, the text
// of a model as the writer composes it, and reads of a text or a fixture.
#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "library/LibraryTables.h"
#include "treatment/EditorState.h"
#include "treatment/TreatmentFile.h"
#include "treatment/TreatmentModel.h"
#include "treatment/TreatmentReader.h"

namespace treatment {

/// A model, editor state and library module data as the editor starts.
struct TreatmentData {
  TreatmentData() : model(std::make_unique<TreatmentModel>()) {
    FillNameTables(state);
    InitTreatmentModel(*model, state.g_NumPopulations);
    lib.g_VersionText = "9.02";
  }

  /// The writer's text, stamped 2001-02-03 04:05:06.
  std::string Compose() {
    TreatmentFileText t = ComposeTreatmentFile(*model, state, lib, ui::DateTime{2001, 2, 3, 4, 5, 6});
    return t.text;
  }

  TreatmentReadOutcome Read(const std::string& text, int16_t append = 0, const std::string& name = "T.RUD") {
    return ReadTreatmentText(*model, state, files::ItemReader::FromText(text, name), name, append);
  }

  std::unique_ptr<TreatmentModel> model;
  EditorState state;
  library::LibraryTables lib;
};

/// The lines of a text, without their CR LF.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

/// The bytes of a fixture of tests/treatment.
inline std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The last notice of a read: the refusal's message.
inline std::string LastNotice(const TreatmentReadOutcome& o) { return o.notices.empty() ? "" : o.notices.back().text; }

}  // namespace treatment
