#include "platform/qt/PrintQueue.h"

#include <cups/cups.h>

namespace qtui {

bool QueueAcceptsJobs(const std::string& queue) {
  const std::string::size_type slash = queue.find('/');
  const std::string name = queue.substr(0, slash);
  const std::string instance = slash == std::string::npos ? std::string() : queue.substr(slash + 1);
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), instance.empty() ? nullptr : instance.c_str());
  if (dest == nullptr) return true;
  const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
  const bool accepts = accepting == nullptr || std::string(accepting) != "false";
  cupsFreeDests(1, dest);
  return accepts;
}

bool JobSentWasRefused() { return cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE; }

}  // namespace qtui
