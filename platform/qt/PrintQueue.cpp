/*
 * Asks CUPS for a queue's options before a job, and afterwards for its last request's status.
 */
#include "platform/qt/PrintQueue.h"

#include <cups/cups.h>

namespace qtui {

QueueState StateOfQueue(const std::string& queue) {
  // "lab/duplex" gives name "lab" and instance "duplex"; without a slash, npos keeps the whole
  // name.
  const std::string::size_type slash = queue.find('/');
  const std::string name = queue.substr(0, slash);
  const std::string instance = slash == std::string::npos ? std::string() : queue.substr(slash + 1);
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), instance.empty() ? nullptr : instance.c_str());
  QueueState state;
  if (dest == nullptr) return state;
  const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  state.accepting = accepting == nullptr || std::string(accepting) != "false";
  // IPP's printer-state: 3 idle, 4 processing, 5 stopped.
  const char* printerState = cupsGetOption("printer-state", dest->num_options, dest->options);
  state.paused = printerState != nullptr && std::string(printerState) == "5";
  // The option strings belong to dest, so it is freed after both comparisons.
  cupsFreeDests(1, dest);
  return state;
}

// Success codes end here; another CUPS request in between would replace the status.
bool JobSentWasRefused() { return cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE; }

}  // namespace qtui
