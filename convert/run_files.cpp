// convert/run_files.cpp: fixed slots for the run's files and an async-signal-safe
// handler that removes them.
#include "convert/run_files.h"

#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <utility>

namespace vexil {
namespace {

// The files of the run under way, for the signal handler. A slot is taken (kFilling),
// gets its path and only then becomes kHeld; the handler reads the paths of held slots
// only. Outputs are few at a time: an output's temporary file, and for the page the
// first pass's file and the second pass's temporary one.
enum SlotState : int { kFree, kFilling, kHeld };
struct RunFileSlot {
  std::atomic<int> state{kFree};
  char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the slots' states");
constexpr int kRunFileSlots = 8;
RunFileSlot run_files[kRunFileSlots];

constexpr int kRunSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Removes the held files and ends the program by the signal's default action. Only
// async-signal-safe calls: unlink, sigaction, raise. The signal raised stays blocked
// until the handler returns, and then ends the program.
void RemoveRunFilesAndDie(int signal_number) {
  for (RunFileSlot& slot : run_files)
    if (slot.state.load() == kHeld) ::unlink(slot.path);
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal_number, &action, nullptr);
  ::raise(signal_number);
}

}  // namespace

void RemoveRunFilesOnSignal() {
  struct sigaction action {};
  action.sa_handler = RemoveRunFilesAndDie;
  sigemptyset(&action.sa_mask);
  for (const int signal_number : kRunSignals) sigaddset(&action.sa_mask, signal_number);
  for (const int signal_number : kRunSignals) {
    struct sigaction before {};
    if (::sigaction(signal_number, nullptr, &before) == 0 && !(before.sa_flags & SA_SIGINFO) &&
        before.sa_handler == SIG_DFL)
      ::sigaction(signal_number, &action, nullptr);
  }
}

void RemovedIfInterrupted::Hold(std::string_view path) {
  if (slot_ < 0) {
    for (int slot = 0; slot < kRunFileSlots && slot_ < 0; ++slot) {
      int free = kFree;
      if (run_files[slot].state.compare_exchange_strong(free, kFilling)) slot_ = slot;
    }
    if (slot_ < 0) return;
  }
  RunFileSlot& slot = run_files[slot_];
  slot.state.store(kFilling);
  std::atomic_signal_fence(std::memory_order_seq_cst);  // no byte of the path before it
  if (path.size() >= sizeof slot.path) return;
  std::memcpy(slot.path, path.data(), path.size());
  slot.path[path.size()] = '\0';
  slot.state.store(kHeld);
}

void RemovedIfInterrupted::Release() {
  if (slot_ >= 0) run_files[std::exchange(slot_, -1)].state.store(kFree);
}

}  // namespace vexil
