#pragma once
// Sends what is written to the process's standard error to nowhere while it lives, then puts the
// real stream back. For library calls that print their own diagnostics where we report the
// outcome ourselves; nothing of ours may log while one is alive.
namespace platform::audio {

class QuietStderr {
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;  // the real standard error, or -1 when it could not be set aside
};

}  // namespace platform::audio
