/*
 * Collects the text in a PrintWriter, commits it, and turns the commit's status into an engine
 * outcome whose failure text includes the cause.
 */
#include "acute/inputs/TemporaryFile.h"

#include "platform/files/PrintWriter.h"

namespace acute {

EngineOutcome WriteTemporaryFile(const std::string& name, const std::string& text) {
  files::PrintWriter out;
  out.Open(name);
  out.Text(text);
  const files::Status written = out.Commit();
  if (written.ok()) return EngineOutcome::Done();
  return EngineOutcome::Failed("Can't write the file " + name + ": " + written.message() + ". Can't continue.");
}

}  // namespace acute
