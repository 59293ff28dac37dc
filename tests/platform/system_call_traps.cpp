/*
 * Makes chosen system calls kill the calling process or fail, using signal handlers, a file size
 * limit and a seccomp filter. SetSystemCallTraps puts the handlers and the limit in place, then
 * loads the filter that Program builds. A seccomp filter cannot be removed again, so the call
 * belongs in a child process forked for the purpose.
 */
#include "system_call_traps.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

#if defined(__x86_64__)
constexpr std::uint32_t kThisArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kThisArch = AUDIT_ARCH_AARCH64;
#else
#error "no audit arch for this machine"
#endif

// The open calls and the index of their flags argument.
constexpr std::pair<long, int> kOpens[] = {
#ifdef __NR_open
    {__NR_open, 1},
#endif
    {__NR_openat, 2},
};

// SIGKILL cannot be caught, so no destructor or exit handler tidies up. Both calls are allowed
// inside a signal handler.
void KillSelf(int) {
  ::kill(::getpid(), SIGKILL);
}

sock_filter Load(std::uint32_t offset) {
  return BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offset);
}
sock_filter Return(std::uint32_t action) {
  return BPF_STMT(BPF_RET | BPF_K, action);
}
// On a match the next instruction runs; otherwise `skip` instructions are jumped over.
sock_filter SkipUnlessEqual(std::uint32_t value, std::uint8_t skip) {
  return BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, value, 0, skip);
}

// The low 32 bits of an argument: the flags of an open.
std::uint32_t LowWordOfArgument(int index) {
  // Arguments are 64 bits wide but a filter loads 32 at a time; on a big-endian machine the low
  // half comes second. Argument 2 on a little-endian one is at 16 + 8 * 2 = 32.
  const std::uint32_t high = std::endian::native == std::endian::little ? 0 : 4;
  return static_cast<std::uint32_t>(offsetof(seccomp_data, args) + 8 * index + high);
}

std::vector<sock_filter> Program(const SystemCallTraps& traps) {
  const std::uint32_t number = offsetof(seccomp_data, nr);
  // Calls of another machine's numbering pass.
  std::vector<sock_filter> program = {Load(offsetof(seccomp_data, arch)),
                                      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kThisArch, 1, 0),
                                      Return(SECCOMP_RET_ALLOW), Load(number)};
  for (const long call : traps.killAt) {
    program.push_back(SkipUnlessEqual(static_cast<std::uint32_t>(call), 1));
    // The trapped call is not carried out; the process gets SIGSYS instead.
    program.push_back(Return(SECCOMP_RET_TRAP));
  }
  if (traps.refuseUnnamedFiles) {
    for (const auto& [call, flags] : kOpens) {
      // A skip of 4 lands on the final reload of the call number, which the next comparison needs
      // because the flags overwrote it.
      program.push_back(SkipUnlessEqual(static_cast<std::uint32_t>(call), 4));
      program.push_back(Load(LowWordOfArgument(flags)));
      // O_TMPFILE also contains O_DIRECTORY, so testing its own bit alone lets ordinary folder
      // opens pass.
      program.push_back(BPF_STMT(BPF_ALU | BPF_AND | BPF_K, __O_TMPFILE));
      program.push_back(SkipUnlessEqual(__O_TMPFILE, 1));
      program.push_back(Return(SECCOMP_RET_ERRNO | EOPNOTSUPP));
      program.push_back(Load(number));
    }
  }
  program.push_back(Return(SECCOMP_RET_ALLOW));
  return program;
}

}  // namespace

bool SetSystemCallTraps(const SystemCallTraps& traps) {
  struct sigaction kill {};
  kill.sa_handler = KillSelf;
  if (::sigaction(SIGSYS, &kill, nullptr) != 0) return false;
  if (traps.fileSizeLimit > 0) {
    struct sigaction pastTheLimit {};
    // With SIGXFSZ ignored, a write at the limit fails with EFBIG. Under a limit of 32768, a write
    // of 65536 bytes first stores 32768, and the next one meets the signal or the error.
    pastTheLimit.sa_handler = traps.killPastTheLimit ? KillSelf : SIG_IGN;
    const rlimit limit{static_cast<rlim_t>(traps.fileSizeLimit), static_cast<rlim_t>(traps.fileSizeLimit)};
    if (::sigaction(SIGXFSZ, &pastTheLimit, nullptr) != 0 || ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
      return false;
  }
  std::vector<sock_filter> program = Program(traps);
  const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
  // Without privileges, the kernel accepts a filter only after no_new_privs is set. Loading it
  // last keeps it from trapping the setup calls above.
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) == 0;
}
