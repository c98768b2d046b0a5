// What the print system says of a queue and of the job just sent to it.
//
// Qt sends a document to the print system when its painter ends and keeps
// no word of the answer: a queue that refuses jobs leaves the painter's end
// true and the printer idle.  These ask the print system itself.
#pragma once

#include <string>

namespace qtui {

/// A queue as the print system knows it now.
struct QueueState {
  /// False when it says the queue does not accept jobs now; true when it
  /// accepts them or cannot be asked (the printer's own failure then shows
  /// when the job is sent).
  bool accepting = true;
  /// The queue is stopped: it takes jobs and keeps them until it is resumed.
  bool paused = false;
};

/// The state of a queue, a name as Qt gives it ("queue" or
/// "queue/instance").
QueueState StateOfQueue(const std::string& queue);

/// True when the print system refused or failed the last request made on
/// this thread: right after a painter on a queue ends, the job Qt sent for
/// it.
bool JobSentWasRefused();

}  // namespace qtui
