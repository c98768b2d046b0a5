// The order in which handlers ran, for the event-rule tests.
#pragma once

#include <string>
#include <vector>

namespace ui_test {

struct EventLog {
  std::vector<std::string> events;

  void operator()(const std::string& event) { events.push_back(event); }
  void Clear() { events.clear(); }
  /// The events joined by ", ".
  std::string Text() const {
    std::string s;
    for (const std::string& e : events) s += (s.empty() ? "" : ", ") + e;
    return s;
  }
};

}  // namespace ui_test
