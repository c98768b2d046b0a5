// A limit on the size of the files this process writes, for tests of
// failed writes that bind the super-user too.
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace testing_support {

/// Lets files of this process grow to `bytes` at most while it lives, as
/// a full disk would; a write past it fails (EFBIG) instead of raising
/// SIGXFSZ.  Binds the super-user too.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    struct rlimit limit = previous_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  struct rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

}  // namespace testing_support
