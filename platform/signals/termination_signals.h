// SPDX-License-Identifier: GPL-3.0-or-later
// The system's requests to end the program -- SIGTERM (a logout, a shutdown,
// `kill`) and SIGHUP (the terminal or the session gone) -- turned into a byte
// on a pipe that the program's event loop watches, so that the program ends
// through its own shutdown rather than at once.
//
// The handler does only what is safe inside a signal handler: it writes the
// signal's number to the pipe. Everything else happens when the event loop
// reads it. Plain POSIX, no Qt: the window side watches ReadEnd().
#pragma once

namespace gridwell {

class TerminationSignals {
  public:
    // Installs the handlers of SIGTERM and SIGHUP. One instance at a time
    // (asserted): a signal's handler is the process's.
    TerminationSignals();
    // Puts the handlers that were there before back, and closes the pipe.
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the pipe could not be made: then the handlers stay as they
    // were, and a signal ends the program as it always did.
    bool Watching() const { return readEnd_ >= 0; }
    // The descriptor that becomes readable when a signal has come.
    int ReadEnd() const { return readEnd_; }
    // Empties the pipe without waiting: the number of the last signal that
    // came since the last call, or 0 when none did.
    int TakeSignal();

  private:
    int readEnd_ = -1;
    int writeEnd_ = -1;
};

}  // namespace gridwell
